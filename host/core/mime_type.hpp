#pragma once

#include <string_view>

namespace lks::host {

// The MIME type of a file from its extension, or from its first bytes when the extension says nothing.
std::string_view mimeTypeFor(std::string_view path, std::string_view content);

bool isHtml(std::string_view mimeType);

}  // namespace lks::host
