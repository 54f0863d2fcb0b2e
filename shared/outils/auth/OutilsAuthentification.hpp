#pragma once

#include <string>

namespace lks {

class OutilsAuthentification {
 public:
  // The translated text of a login failure code; a code with no text of its own gives the generic
  // error text with the code, so the player always reads something.
  static std::string convertirErreurEnMessage(int code);
};

}  // namespace lks
