/*
 * Builds a CSS font shorthand, leaving out style and weight when they are "normal".
 */
#include "platform/scene/text_style.hpp"

#include <sstream>

namespace lks::scene {

std::string TextStyle::cssFont() const {
  std::ostringstream font;
  if (fontStyle != "normal") font << fontStyle << ' ';
  if (fontWeight != "normal") font << fontWeight << ' ';
  font << fontSize << "px " << fontFamily;
  return font.str();
}

}  // namespace lks::scene
