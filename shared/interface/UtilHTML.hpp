#pragma once

#include <string_view>

namespace lks {

// Document helpers of the interface.
class UtilHTML {
 public:
  // Opens an http(s) address outside the game; any other kind of address is refused. Returns whether
  // it was asked for.
  static bool ouvrirLien(std::string_view url);
  static bool estLienExterne(std::string_view url);
};

}  // namespace lks
