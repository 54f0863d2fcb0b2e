#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/container.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/renderer.hpp"

namespace lks {

// Document helpers of the interface.
class UtilHTML {
 public:
  // Opens an http(s) address outside the game; any other kind of address is refused. Returns whether
  // it was asked for.
  static bool ouvrirLien(std::string_view url);
  static bool estLienExterne(std::string_view url);
  // Draws a scene object centred in a new bitmap of the given size; without a size, the size of its
  // bounds as turned. `adapterTaille` scales it to fit the size given. The object is left as it was.
  static scene::Pixmap exporterDisplayObjectVersCanvas(scene::Renderer& rendu, scene::Container& element,
                                                       std::optional<int> largeur = std::nullopt,
                                                       std::optional<int> hauteur = std::nullopt,
                                                       bool adapterTaille = false);
};

}  // namespace lks
