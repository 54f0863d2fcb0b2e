#pragma once

#include <string_view>

namespace lks::platform {

// Diagnostics go to the page's console (standard error natively); there is no log file.
void logInfo(std::string_view text);
void logError(std::string_view text);

}  // namespace lks::platform
