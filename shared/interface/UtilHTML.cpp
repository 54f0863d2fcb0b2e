/*
 * Checks whether a link is an http(s) address, and renders a scene object into a bitmap by
 * temporarily moving, pivoting and possibly rescaling it, then putting those three properties
 * back.
 */
#include "shared/interface/UtilHTML.hpp"

#include "platform/scene/render_texture.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace lks {

// A link from a message could be "javascript:" or a local file: only web addresses leave the game.
bool UtilHTML::estLienExterne(std::string_view url) {
  std::string debut(url.substr(0, 8));
  std::transform(debut.begin(), debut.end(), debut.begin(), [](unsigned char c) { return std::tolower(c); });
  return debut.rfind("http://", 0) == 0 || debut.rfind("https://", 0) == 0;
}

scene::Pixmap UtilHTML::exporterDisplayObjectVersCanvas(scene::Renderer& rendu, scene::Container& element,
                                                        std::optional<int> largeur, std::optional<int> hauteur,
                                                        bool adapterTaille) {
  const scene::Point position = element.position, pivot = element.pivot, echelle = element.scale;

  const scene::Rectangle bornes = element.getLocalBounds();
  double w = bornes.width * std::abs(echelle.x), h = bornes.height * std::abs(echelle.y);
  const double r = element.rotation;
  // The box of the rotated bounds: w = 100 and h = 50 at r = π/2 give 50 × 100.
  const double largeurTournee = std::abs(std::cos(r) * w) + std::abs(std::sin(r) * h);
  const double hauteurTournee = std::abs(std::cos(r) * h) + std::abs(std::sin(r) * w);
  // Only with both sizes given and the rotated size differing from them. The factor uses the
  // unrotated size: w = 200, h = 100 into 100 × 100 gives min(0.5, 1) = 0.5, halving the scale.
  if (adapterTaille && largeur && hauteur) {
    if (largeurTournee != *largeur || hauteurTournee != *hauteur) {
      const double facteur = std::min(*largeur / w, *hauteur / h);
      element.scale = {static_cast<float>(echelle.x * facteur), static_cast<float>(echelle.y * facteur)};
    }
  } else if (!largeur || !hauteur) {
    largeur = static_cast<int>(std::ceil(largeurTournee));
    hauteur = static_cast<int>(std::ceil(hauteurTournee));
  }
  // At least one pixel each way, so an empty object still gets a bitmap.
  const int l = std::max(*largeur, 1), ht = std::max(*hauteur, 1);

  // The centre of the bounds, in the object's own units, goes to the centre of the bitmap.
  element.pivot = {bornes.x + bornes.width / 2, bornes.y + bornes.height / 2};
  element.position = {l / 2.0f, ht / 2.0f};
  const auto texture = scene::RenderTexture::create(l, ht);
  rendu.render(element, texture.get());
  scene::Pixmap image = rendu.readPixels(*texture);

  // Rotation is never changed, so only these three are put back.
  element.position = position;
  element.pivot = pivot;
  element.scale = echelle;
  return image;
}

}  // namespace lks
