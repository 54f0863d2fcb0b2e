#pragma once

#include <functional>

#include "platform/scene/container.hpp"

namespace lks {

// Drawn elements of the scene that answer the pointer like the HTML widgets: hand cursor, the hover
// highlight and the click sound.
class UtilPIXI {
 public:
  using Action = std::function<void(scene::Container& element)>;

  // Without either action the element stops being interactive and loses these reactions. A later
  // call replaces the reactions of an earlier one.
  static void rendreElementCliquable(scene::Container& element, Action fonction = nullptr, Action cliqueDroit = nullptr);
  static void rendreSurvolable(scene::Container& element, Action survol = nullptr, Action fin = nullptr);
};

}  // namespace lks
