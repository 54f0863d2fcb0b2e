// Frames drawn ahead of time: an effect shown often costs one sprite per frame instead of its tree.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/scene/render_texture.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/ticker.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

// The bitmap keeps this margin around the frame's bounds, so smoothed edges are not cut.
constexpr float kMarge = 2;

// Pictures of the tree that are still on their way.
void texturesEnChargement(const scene::Container& noeud, std::vector<std::shared_ptr<scene::Texture>>& attente) {
  if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&noeud)) {
    const auto& texture = sprite->texture();
    if (texture && texture->base().state() == scene::BaseTexture::State::Loading) attente.push_back(texture);
  }
  for (const auto& enfant : noeud.children()) texturesEnChargement(*enfant, attente);
}

// Where an asynchronous pre-rendering stands between displayed frames.
struct RasterisationAsync {
  std::size_t idTicker = 0;
  int image = 0;
  bool imagePreparee = false;
  std::vector<std::shared_ptr<scene::Texture>> listeImageChargementAsync;
};

}  // namespace

void ClipAnim::rasterisation(scene::Renderer& rendu, scene::Ticker* ticker) {
  if (typeClipCode != TYPE_ANIMATION || nombreImage <= 0 || rasterisationActive || rasterisationAsyncEnCours) return;
  rasterisationListeImage = std::make_shared<std::vector<ImageRasterisee>>();
  if (!ticker) {
    for (int image = 0; image < nombreImage; ++image) rasteriserImage(rendu, image);
    finirRasterisation();
    return;
  }
  rasterisationAsyncEnCours = true;
  auto etat = std::make_shared<RasterisationAsync>();
  etat->idTicker = ticker->add([this, vie = lifetime(), &rendu, ticker, etat](double) {
    if (vie.expired()) {
      ticker->remove(etat->idTicker);
      return;
    }
    auto& attente = etat->listeImageChargementAsync;
    if (!etat->imagePreparee) {
      attente.clear();
      stop(etat->image);
      texturesEnChargement(*this, attente);
      etat->imagePreparee = true;
    }
    std::erase_if(attente, [](const auto& texture) {
      return texture->base().state() != scene::BaseTexture::State::Loading;
    });
    if (!attente.empty()) return;
    rasteriserImage(rendu, etat->image);
    etat->imagePreparee = false;
    if (++etat->image < nombreImage) return;
    rasterisationAsyncEnCours = false;
    finirRasterisation();
    ticker->remove(etat->idTicker);
  });
}

void ClipAnim::rasteriserImage(scene::Renderer& rendu, int image) {
  stop(image);
  const scene::Point positionAvant = position;
  const scene::Rectangle bornes = getLocalBounds();
  // The origin falls on a whole pixel of the bitmap, so a frame shown at a whole-pixel position is
  // drawn as the live clip would be, without resampling; the bounds still fit with a margin.
  const float accx = kMarge - std::floor(bornes.x);
  const float accy = kMarge - std::floor(bornes.y);
  position = {accx, accy};
  auto texture = scene::RenderTexture::create(static_cast<int>(std::ceil(bornes.width) + 2 * kMarge),
                                              static_cast<int>(std::ceil(bornes.height) + 2 * kMarge));
  rendu.render(*this, texture.get());
  position = positionAvant;
  rasterisationListeImage->push_back({std::move(texture), accx, accy});
}

void ClipAnim::finirRasterisation() {
  // The children are no longer needed: each frame is now one picture.
  for (auto& enfant : listeInfoEnfant) {
    enfant.clip = nullptr;
    enfant.clipCache.reset();
    enfant.estAffiche = false;
    enfant.sequenceEnCours = nullptr;
  }
  listeEnfantVisible.clear();
  listeEmplacement.clear();
  indexEmplacement.clear();
  removeChildren();
  rasterisationActive = true;
  afficherImageRasterisee(0);
  lecture(0);
}

}  // namespace lks
