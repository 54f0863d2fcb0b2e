// The world's passing air and the streaks dashing mobiles leave on the ground.
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/Mathematiques.hpp"

namespace lks {
namespace {

constexpr double kRecul = 60;           // a streak starts this far behind where the motion began
constexpr double kLongueurImage = 32;   // the streak picture's length in pixels
constexpr float kAlphaTrainee = 0.8F;
constexpr double kFonduTrainee = 0.03;  // opacity lost per 60 Hz frame

}  // namespace

void MondeTRK::ajouterSouffle(double x, double y, double rayon, double puissance) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rayon) || !std::isfinite(puissance) || rayon <= 0) {
    platform::logError("Souffle ignoré : position ou rayon invalide");
    return;
  }
  listeSouffle_.push_back({x, y, rayon, puissance, rayon * rayon});
}

void MondeTRK::ajouterMorceauTrainee(double bx, double by, double px, double py) {
  if (!std::isfinite(bx) || !std::isfinite(by) || !std::isfinite(px) || !std::isfinite(py)) return;
  const double a = std::atan2(py - by, px - bx);
  auto morceau = std::make_unique<scene::Sprite3d>(LKSTrek::recupTextureRessource("trainee_ligne"));
  morceau->anchor.set(0, 0.5F);
  coucherAuSol(*morceau);
  // Turned on the ground the way the ground's y axis runs towards the viewer.
  morceau->euler.y = static_cast<float>(-a);
  morceau->position3d.set(static_cast<float>(bx - Mathematiques::cosRapide(a) * kRecul), 0,
                          static_cast<float>(by - Mathematiques::sinRapide(a) * kRecul));
  morceau->scale3d.x = static_cast<float>(std::hypot(px - bx, py - by) / kLongueurImage);
  morceau->alpha = kAlphaTrainee;
  Detachable<scene::Sprite3d> entree(std::move(morceau));
  entree.attacher(coucheSol());
  listeMorceauTrainee_.push_back(std::move(entree));
}

void MondeTRK::etapeTrainees(double delta) {
  std::erase_if(listeMorceauTrainee_, [delta](const Detachable<scene::Sprite3d>& morceau) {
    morceau->alpha -= static_cast<float>(kFonduTrainee * delta);
    return morceau->alpha <= 0;
  });
}

}  // namespace lks
