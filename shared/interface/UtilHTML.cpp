#include "shared/interface/UtilHTML.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace lks {

// A link from a message could be "javascript:" or a local file: only web addresses leave the game.
bool UtilHTML::estLienExterne(std::string_view url) {
  std::string debut(url.substr(0, 8));
  std::transform(debut.begin(), debut.end(), debut.begin(), [](unsigned char c) { return std::tolower(c); });
  return debut.rfind("http://", 0) == 0 || debut.rfind("https://", 0) == 0;
}

}  // namespace lks
