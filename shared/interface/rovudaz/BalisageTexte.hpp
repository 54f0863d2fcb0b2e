#pragma once

#include <string>
#include <string_view>

#include "platform/dom/node.hpp"

namespace lks {

// Keeps the formatting of a text given as markup (line breaks, bold, coloured and hidden spans) and
// leaves out anything that could run or load: other elements, event attributes, links, addresses in
// styles. The text of a dropped element stays, except inside script and style elements. A kept
// style comes out as the attribute ATTRIBUT_STYLE: the page's policy refuses style attributes in
// markup, so `appliquerStyles` sets them property by property once the markup is in place.
inline constexpr const char* ATTRIBUT_STYLE = "data-style";
std::string nettoyerBalisage(std::string_view balisage);
void appliquerStyles(dom::Node racine);

}  // namespace lks
