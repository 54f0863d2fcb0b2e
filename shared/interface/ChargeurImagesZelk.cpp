/*
 * Loads a list of named pictures through the shared texture cache and calls the finishing callback
 * once, from a zero-delay timer, when no picture is still loading. Each picture's loaded and
 * failed signals lead to verifier, which returns while any texture is in the Loading state, then
 * disconnects every signal and schedules the callback. The destructor disconnects the signals and
 * clears a pending timer, so the callback cannot run after the loader is gone.
 */
#include "shared/interface/ChargeurImagesZelk.hpp"

#include "platform/scene/texture_cache.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {

ChargeurImagesZelk::ChargeurImagesZelk(const Images& images, std::function<void()> fin) : fin_(std::move(fin)) {
  images_.reserve(images.size());
  for (const auto& [nom, adresse] : images) {
    Image image{nom, scene::TextureCache::shared().fromUrl(adresse)};
    auto& base = image.texture->base();
    image.surArrivee = base.loaded.connect([this] { verifier(); });
    image.surEchec = base.failed.connect([this](const std::string&) { verifier(); });
    images_.push_back(std::move(image));
  }
  // Checked once here for pictures the cache already holds; the timer still keeps the callback out
  // of the constructor.
  verifier();
}

ChargeurImagesZelk::~ChargeurImagesZelk() {
  oublierSignaux();
  if (appel_) platform::clearTimer(*appel_);
}

std::shared_ptr<scene::Texture> ChargeurImagesZelk::texture(std::string_view nom) const {
  for (const auto& image : images_) {
    if (image.nom == nom) return image.texture;
  }
  throw ErreurZelk("Image non chargée : " + std::string(nom));
}

void ChargeurImagesZelk::verifier() {
  // A scheduled call means every picture was already settled, so later signals change nothing.
  if (appel_) return;
  for (const auto& image : images_) {
    if (image.texture->base().state() == scene::BaseTexture::State::Loading) return;
  }
  oublierSignaux();
  // Later, so that the scene is whole before it starts, even when every picture was already there.
  appel_ = platform::setTimeout(0, [this] {
    // The callback is moved out and cleared before it runs, so it runs at most once, even if it
    // re-enters the loader.
    const auto fin = std::move(fin_);
    fin_ = nullptr;
    if (fin) fin();
  });
}

void ChargeurImagesZelk::oublierSignaux() {
  for (auto& image : images_) {
    auto& base = image.texture->base();
    base.loaded.disconnect(image.surArrivee);
    base.failed.disconnect(image.surEchec);
  }
}

}  // namespace lks
