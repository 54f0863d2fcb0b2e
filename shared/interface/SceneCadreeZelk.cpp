/*
 * Builds the base of framed scenes: a black backdrop and four black bands as the first five
 * children, a fit of the 1920 × 1080 design space into the window, and ownership of tweens,
 * timeouts and one frame step so that all of them stop when the scene is destroyed. Content added
 * through ajouterContenu goes between the backdrop and the bands, which relies on the bands
 * staying the last four children.
 */
#include "shared/interface/SceneCadreeZelk.hpp"

#include <algorithm>

#include "platform/scene/sprite.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {
namespace {

// Far enough that the bands cover any window, whatever the fit's ratio.
constexpr float kBande = 20000;

scene::Ticker& tickerDuClient() {
  // The ticker is bound by reference in the constructor, so a scene cannot be built before
  // MoteurScene has one.
  if (!MoteurScene::instance().ticker) throw ErreurZelk("Scène sans boucle d'images");
  return *MoteurScene::instance().ticker;
}

std::unique_ptr<scene::Sprite> rectangleNoir(float x, float y, float largeur, float hauteur) {
  auto rectangle = std::make_unique<scene::Sprite>(scene::Texture::black());
  rectangle->position = {x, y};
  rectangle->setWidth(largeur);
  rectangle->setHeight(hauteur);
  return rectangle;
}

}  // namespace

SceneCadreeZelk::SceneCadreeZelk() : ticker_(tickerDuClient()) {
  // The backdrop spans -100…2020 by -100…1180. The top and bottom bands also reach kBande past
  // each side; the side bands cover only the height between haut and bas, since the top and bottom
  // bands already cover the corners.
  const float gauche = -MARGE, haut = -MARGE, droite = LARGEUR + MARGE, bas = HAUTEUR + MARGE;
  addChild(rectangleNoir(gauche, haut, droite - gauche, bas - haut));
  addChild(rectangleNoir(gauche - kBande, haut - kBande, droite - gauche + 2 * kBande, kBande));
  addChild(rectangleNoir(gauche - kBande, bas, droite - gauche + 2 * kBande, kBande));
  addChild(rectangleNoir(gauche - kBande, haut, kBande, bas - haut));
  addChild(rectangleNoir(droite, haut, kBande, bas - haut));
}

SceneCadreeZelk::~SceneCadreeZelk() {
  if (boucle_) ticker_.remove(*boucle_);
  for (const auto id : minuteries_) platform::clearTimer(id);
  for (const auto& animation : animations_) animation->supprimer();
}

void SceneCadreeZelk::changerTaille(double largeur, double hauteur) {
  // Example: a 1280 × 1080 window gives ratios 0.667 and 1, so 0.667; the content is 1280 × 720 at
  // (0, 180), and the bands fill the 180 px above and below.
  const double ratio = std::min(largeur / LARGEUR, hauteur / HAUTEUR);
  scale = {static_cast<float>(ratio), static_cast<float>(ratio)};
  position = {static_cast<float>((largeur - LARGEUR * ratio) / 2), static_cast<float>((hauteur - HAUTEUR * ratio) / 2)};
}

void SceneCadreeZelk::animer(double duree, double depart, double fin, Mouvement::Fonction mouvement,
                             std::function<void(double)> fonction, std::function<void()> finAnimation,
                             double decalage) {
  // Finished tweens are pruned whenever a new one starts, so the list does not grow; the
  // destructor calls supprimer on those left.
  std::erase_if(animations_, [](const auto& animation) { return animation->estTerminee(); });
  auto animation = AnimMath::animBoucle(duree, std::move(fonction), depart, fin, decalage);
  animation->defMouvement(mouvement);
  if (finAnimation) animation->defFonctionFin(std::move(finAnimation));
  animations_.push_back(animation);
  animation->boucleAuto();
}

void SceneCadreeZelk::apres(double ms, std::function<void()> action) {
  // Ids are kept only so the destructor can clear them; they stay in the list after their timer
  // fires.
  minuteries_.push_back(platform::setTimeout(ms, std::move(action)));
}

void SceneCadreeZelk::demarrerBoucle(std::function<void(double)> etape) {
  // One frame step at a time: a new one replaces the last.
  if (boucle_) ticker_.remove(*boucle_);
  // The ticker's own argument is ignored; the step receives wall-clock milliseconds.
  boucle_ = ticker_.add([etape = std::move(etape)](double) { etape(platform::nowMs()); });
}

void SceneCadreeZelk::retirer() {
  if (auto* parent = this->parent()) parent->removeChild(*this);
}

}  // namespace lks
