#pragma once

#include <string_view>

namespace lks {

// The text without the spaces, tabs and line breaks at either end.
std::string_view sansEspacesAutour(std::string_view texte);

}  // namespace lks
