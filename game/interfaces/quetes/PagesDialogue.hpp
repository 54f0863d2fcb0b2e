#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lks {

// How a dialogue's text is cut into pages: at the writer's "_P_" markers, then at the box's height.
namespace PagesDialogue {

inline constexpr std::string_view MARQUE_PAGE = "_P_";

struct Coupe {
  std::string avant;
  std::string apres;
};

// The text before the first marker and the text after it, both trimmed; without a marker, the whole
// text trimmed and nothing after.
Coupe separer(std::string_view texte);
// The page cut at its last line break, or else at its last space: the text before, and the cut-off part
// starting with the cutting character. None when the page has neither.
std::optional<Coupe> couperFin(std::string_view page);
// The overflow of a page goes in front of what remains, as a page of its own: the writer's next page
// still starts where the marker put it.
std::string reporter(std::string_view debord, std::string_view reste);

}  // namespace PagesDialogue
}  // namespace lks
