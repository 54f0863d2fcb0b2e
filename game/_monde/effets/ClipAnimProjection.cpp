/*
 * Plays a rasterised clip as a ground mark. The constructor starts rasterisation; each loop waits
 * until the frames are ready, then advances a fractional frame index by the elapsed time and
 * changes the texture only when the whole frame changes. Returning false from the loop ends the
 * effect.
 */
#include "game/_monde/effets/ClipAnimProjection.hpp"

#include <algorithm>
#include <cmath>

#include "shared/outils/affichage/animation/AnimMath.hpp"

namespace lks {

ClipAnimProjection::ClipAnimProjection(std::unique_ptr<ClipAnim> source, scene::Renderer* rendu,
                                       scene::Ticker* ticker)
    : MarqueSolTRK(nullptr, 0, 0), clipSource(std::move(source)) {
  if (clipSource && rendu) clipSource->rasterisation(*rendu, ticker);
  // With no clip, or with no renderer and no rasterisation running, the effect is marked for
  // removal at once.
  if (!clipSource || (!rendu && !clipSource->rasterisationActive)) destructionRequise = true;
}

void ClipAnimProjection::defPosition(double x, double y) {
  position3d.x = static_cast<float>(x);
  position3d.z = static_cast<float>(y);
}

bool ClipAnimProjection::boucle(double temps, double) {
  if (destructionRequise) return false;
  if (!pret_) {
    // While waiting, the effect stays alive only when no frame list exists yet or an asynchronous
    // rasterisation is under way.
    if (!clipSource->rasterisationActive) return !clipSource->rasterisationListeImage || clipSource->rasterisationAsyncEnCours;
    pret_ = true;
    nombreImage = static_cast<int>(clipSource->rasterisationListeImage->size());
    // A single frame has nothing to play.
    if (nombreImage <= 1) return false;
    // Timing starts at the first ready loop, so the wait is not played through; -1 forces the
    // first texture to be set.
    derniereBoucle_ = temps;
    imageEnCours = -1;
  }
  // The max with 0 keeps a clock going backwards from rewinding the clip.
  imageDecimale += std::max(0.0, (temps - derniereBoucle_) * vitesseLecture) / AnimMath::DUREE_IMAGE;
  derniereBoucle_ = temps;
  if (imageDecimale >= nombreImage) {
    if (jouerEnBoucle) {
      // The fraction is kept: with 10 frames, 10.4 becomes 0.4.
      imageDecimale = std::fmod(imageDecimale, nombreImage);
    } else {
      // A clip played once holds its last frame and asks for removal, so the next loop returns
      // false.
      imageDecimale = nombreImage - 1;
      destructionRequise = true;
    }
    // Called at each wrap of a looping clip, and once at the end of a single play.
    if (finAnim) finAnim();
  }
  const int image = static_cast<int>(imageDecimale);
  if (image != imageEnCours) {
    imageEnCours = image;
    const ImageRasterisee& rendue = (*clipSource->rasterisationListeImage)[static_cast<std::size_t>(image)];
    setTexture(rendue.textureRST);
    pivot.set(rendue.accx, rendue.accy);
  }
  return true;
}

}  // namespace lks
