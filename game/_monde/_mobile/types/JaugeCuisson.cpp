/*
 * Builds the pot gauge from three sprites: a dark rounded backing, a white fill tinted by state,
 * and a frame picture. defValeur scales the fill upward from its bottom anchor. It swaps the frame
 * picture only when the mode changes between cooking and cleaning. The two rounded textures are
 * drawn once into pixmaps and shared by every gauge.
 */
#include "game/_monde/_mobile/types/JaugeCuisson.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/scene/contours.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture.hpp"

namespace lks {
namespace {

constexpr int kLargeur = 20, kHauteur = 30, kMarge = 2;
constexpr float kRayon = 4;

// A rounded rectangle of the given size inset by the margin in a transparent frame.
std::shared_ptr<scene::Texture> rectangleArrondi(int largeur, int hauteur, std::uint32_t couleur) {
  // The image is one margin larger on each side, so the contour inset by kMarge fits whole. The
  // backing is a 20x30 shape in a 24x34 image.
  scene::Pixmap image(largeur + 2 * kMarge, hauteur + 2 * kMarge);
  scene::fillContours(image, {0, 0},
                      {scene::roundedRectangleContour(kMarge, kMarge, static_cast<float>(largeur),
                                                      static_cast<float>(hauteur), kRayon)},
                      couleur, 1);
  return scene::Texture::fromPixmap(std::move(image));
}

// Made once, shared by every gauge.
const std::shared_ptr<scene::Texture>& textureFond() {
  static const auto texture = rectangleArrondi(kLargeur, kHauteur, 0x222222);
  return texture;
}
const std::shared_ptr<scene::Texture>& textureJauge() {
  // The fill is two margins smaller: a 16x26 shape in a 20x30 image. White, so the sprite's tint
  // alone sets its colour.
  static const auto texture = rectangleArrondi(kLargeur - 2 * kMarge, kHauteur - 2 * kMarge, 0xFFFFFF);
  return texture;
}

// With the anchor at bottom centre, a vertical scale shrinks the sprite toward its base at `y`.
scene::Sprite& ancreeEnBas(scene::Container& parent, std::shared_ptr<scene::Texture> texture, float y) {
  auto sprite = std::make_unique<scene::Sprite>(std::move(texture));
  sprite->anchor.set(0.5F, 1);
  sprite->position.y = y;
  return parent.addChild(std::move(sprite));
}

}  // namespace

JaugeCuisson::JaugeCuisson() {
  fond = &ancreeEnBas(*this, textureFond(), 0);
  // Raised by kMarge, so with each texture's own margin the fill's shape sits 2 units inside the
  // backing on all four sides.
  jauge = &ancreeEnBas(*this, textureJauge(), -kMarge);
  cadre = &addChild(std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/jauge-cuisson.png")));
  cadre->position.set(3, 1);
}

void JaugeCuisson::defValeur(double valeur, bool nettoyage) {
  valeur = std::clamp(valeur, 0.0, 1.0);
  // The frame texture is fetched only when the mode flips, not on every call.
  if (nettoyage != nettoyage_) {
    nettoyage_ = nettoyage;
    cadre->setTexture(LKSTrek::recupTextureDistante(nettoyage ? "interface/jauge-lavage.png" : "interface/jauge-cuisson.png"));
  }
  // While cleaning, the fill shows 1 - valeur and always has the cleaning tint. For example,
  // valeur 0.25 gives a fill at 0.75 of its height.
  if (nettoyage) {
    jauge->scale.y = static_cast<float>(1 - valeur);
    jauge->tint = TEINTE_NETTOYAGE;
    return;
  }
  jauge->scale.y = static_cast<float>(valeur);
  // The tint is chosen by thirds: 0.2 gives TEINTE_BASSE, 0.5 gives TEINTE_MOYENNE, 0.7 gives
  // TEINTE_HAUTE.
  jauge->tint = valeur < 0.3333 ? TEINTE_BASSE : valeur < 0.6666 ? TEINTE_MOYENNE : TEINTE_HAUTE;
}

}  // namespace lks
