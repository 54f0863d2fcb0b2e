// A mobile's animated effects: one-shot clips, the loop effects the server keeps listing, the shield
// and the hit flash.
#include <algorithm>
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/color_matrix_filter.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Starting alpha given to the shield clip when it appears or absorbs a hit; boucleBouclier then
// eases it toward kAlphaBouclierRepos.
constexpr double kAlphaBouclierEclat = 3;
constexpr double kAlphaBouclierRepos = 0.2;
// Vertical scale put on the creature when a hit lands without a shield, so the creature looks
// squashed.
constexpr float kEcrasementTouche = 0.5F;
// Radius passed to souffler on every hit that gets past the flash delay, whether or not a shield
// takes it.
constexpr double kRayonSouffleTouche = 200;

// A one-shot effect without an end date goes once its clip has played through; a clip that cannot
// play (a still picture, a clip with no frame, one that stopped on its last frame) has nothing left
// to show.
bool fxTermine(const MobileTRK::FXEnCours& fx, double temps) {
  // A non-zero end date makes the effect timed, so it ends then whatever state its clip is in.
  if (fx.fin != 0) return temps >= fx.fin;
  const ClipAnim& clip = *fx.clip;
  if (clip.nombreImage <= 0 || !clip.lectureEnCours) return true;
  // A looping clip counts as done once its first loop has completed; a non-looping clip that is
  // still playing stays.
  return clip.jouerEnBoucle && clip.boucleEnCours >= 1;
}

}  // namespace

// Returns null, after logging, when the code is not in LKSTrek::indexFX or has no clip, so every
// caller must check the result.
std::unique_ptr<ClipAnim> MobileTRK::preparerFX(int code, double sx, double sy) {
  const auto it = LKSTrek::indexFX.find(code);
  if (it == LKSTrek::indexFX.end() || !it->second.clip) {
    platform::logError("Effet inconnu " + std::to_string(code) + " pour le mobile " + std::to_string(identifiantMobile));
    return nullptr;
  }
  const InfoFX& info = it->second;
  auto clip = LKSTrek::recupFX(code);
  // A stretchable effect ignores the requested scale and takes the shadow's width instead: with
  // largeurOmbre 40, decalageEtirement 8 and largeur 24, both sx and sy become (40 + 8) / 24 = 2.
  if (info.etirable && info.largeur > 0 && largeurOmbre > 0) sx = sy = (largeurOmbre + info.decalageEtirement) / info.largeur;
  clip->scale.set(static_cast<float>(sx), static_cast<float>(sy));
  if (info.orientable) {
    // Orientable clips are mirrored when the mobile faces left and kept in listeFXOrientable, so
    // the pointer must be erased from that list wherever the clip is removed.
    if (!estVersLaDroite) clip->scale.x = -clip->scale.x;
    listeFXOrientable.push_back(clip.get());
  }
  return clip;
}

// Returns null when the mobile is hidden or the effect is unknown; otherwise returns the clip,
// which its parent owns.
ClipAnim* MobileTRK::afficherFX(int code, double x, double y, double sx, double sy, double pause, std::uint8_t plan,
                                double angle, double duree) {
  if (!estVisible) return nullptr;
  auto clip = preparerFX(code, sx, sy);
  if (!clip) return nullptr;
  clip->position.set(static_cast<float>(x), static_cast<float>(y));
  clip->rotation = static_cast<float>(angle);
  if (pause > 0) clip->pausePendant(pause);
  // A carried mobile is drawn inside its carrier: its effects go with its creature.
  scene::Container& parent = porteur && creature_ ? static_cast<scene::Container&>(*creature_) : *this;
  // Plan 1 inserts at index 0, below everything already on the parent; any other plan puts the
  // clip on top.
  ClipAnim& fx = plan == 1 ? parent.addChildAt(std::move(clip), 0) : parent.addChild(std::move(clip));
  // A positive duree gives the effect an end date that many milliseconds from now; otherwise
  // fxTermine ends it when its clip finishes.
  listeFXEnCours.push_back({&fx, duree > 0 ? platform::nowMs() + duree : 0});
  return &fx;
}

void MobileTRK::majFX(const std::vector<std::int16_t>& codes) {
  // Each call stamps a new generation, wrapping after 99 back to 0, so entries still carrying the
  // previous stamp are the ones the server stopped listing.
  codeFXBoucle = static_cast<std::uint8_t>((codeFXBoucle + 1) % 100);
  for (const std::int16_t code : codes) {
    // try_emplace leaves running effects in place and only restamps them; a code listed twice is
    // set up only once.
    auto [it, nouveau] = indexFXBoucle.try_emplace(code);
    InfoFXBoucle& info = it->second;
    info.codeBoucle = codeFXBoucle;
    if (!nouveau) continue;
    info.code = code;
    // Codes of zero or below get an entry with no clip, but lancementEffet still runs for them.
    if (code > 0) {
      if (auto clip = preparerFX(code, 1, 1)) info.clipAnim = &addChild(std::move(clip));
      if (code == FX_BOUCLIER && info.clipAnim) {
        fxBouclierEnCours = info.clipAnim;
        fxBouclierEnCours->alpha = static_cast<float>(kAlphaBouclierEclat);
        if (estJoueurPrincipal) MoteurSon::jouerEffet("brille", 0.2);
      }
    }
    // Runs only for entries created by this call, never for effects already running.
    effetGraphique.lancementEffet(info);
  }
  // Sweeps out every effect that this message did not list; an empty list removes all of them.
  for (auto it = indexFXBoucle.begin(); it != indexFXBoucle.end();) {
    if (it->second.codeBoucle == codeFXBoucle) {
      ++it;
      continue;
    }
    finFXBoucle(it->second);
    it = indexFXBoucle.erase(it);
  }
}

// Clears each pointer that refers to the clip before detaching it, so listeFXOrientable and
// fxBouclierEnCours never point at a removed clip.
void MobileTRK::finFXBoucle(InfoFXBoucle& info) {
  if (info.fin) info.fin();
  if (info.clipAnim) {
    std::erase(listeFXOrientable, info.clipAnim);
    if (info.clipAnim == fxBouclierEnCours) fxBouclierEnCours = nullptr;
    if (info.clipAnim->parent()) info.clipAnim->parent()->removeChild(*info.clipAnim);
    info.clipAnim = nullptr;
  }
}

// One-shot effects advance first and are then tested, so a clip that reaches its last frame this
// tick is removed during this same tick.
void MobileTRK::boucleEffets(double temps, double delta) {
  std::erase_if(listeFXEnCours, [&](const FXEnCours& fx) {
    fx.clip->boucle(temps);
    if (!fxTermine(fx, temps)) return false;
    std::erase(listeFXOrientable, fx.clip);
    if (fx.clip->parent()) fx.clip->parent()->removeChild(*fx.clip);
    return true;
  });
  for (auto& [code, info] : indexFXBoucle) {
    if (info.clipAnim) info.clipAnim->boucle(temps);
    if (info.boucle) info.boucle(temps, delta);
  }
}

// Eases alpha toward the resting value by a tenth of the gap per unit of delta: from 3 with delta
// 1, alpha becomes 3 + (0.2 − 3) × 0.1 = 2.72.
void MobileTRK::boucleBouclier(double delta) {
  if (!fxBouclierEnCours) return;
  const double alpha = fxBouclierEnCours->alpha;
  fxBouclierEnCours->alpha = static_cast<float>(alpha + (kAlphaBouclierRepos - alpha) * 0.1 * delta);
}

void MobileTRK::effetTouche() {
  const double maintenant = platform::nowMs();
  // A hit that lands while the previous flash is still running is ignored entirely, the blow
  // included.
  if (maintenant < finFiltreTouche) return;
  souffler(kRayonSouffleTouche, 1);
  // A shield absorbs the hit: it flares and plays a sound, and the hit filter, the squash and the
  // hit sound are skipped.
  if (fxBouclierEnCours) {
    fxBouclierEnCours->alpha = static_cast<float>(kAlphaBouclierEclat);
    if (estJoueurPrincipal) MoteurSon::jouerEffet("ting", 0.4);
    return;
  }
  finFiltreTouche = maintenant + DUREE_FLASH_TOUCHE;
  majFiltre();
  // Players and frozen mobiles are never squashed.
  if (creature_ && !estUnJoueur && !estGele) creature_->scale.y = kEcrasementTouche;
  if (bibliothequeSon) bibliothequeSon->sonTouche();
}

// Builds the filter list again from nothing on each call, with the freeze filter first and then
// the hit filter while finFiltreTouche is non-zero.
void MobileTRK::majFiltre() {
  if (!creature_) return;
  std::vector<std::shared_ptr<scene::Filter>> filtres;
  if (estGele && LKSTrek::FILTRE_GEL) filtres.push_back(LKSTrek::FILTRE_GEL);
  if (finFiltreTouche != 0 && LKSTrek::FILTRE_TOUCHE) filtres.push_back(LKSTrek::FILTRE_TOUCHE);
  creature_->filters = std::move(filtres);
}

}  // namespace lks
