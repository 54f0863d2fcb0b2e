/*
 * Lays textured marks flat on the ground and animates them from a start date. The base class
 * centres the texture and places it at (x, 0, y). The two kinds fetch their texture by effect
 * code, then change scale and alpha in `boucle`. Each returns false once the elapsed time reaches
 * its duration.
 */
#include "game/_monde/effets/MarqueSolTRK.hpp"

#include <algorithm>
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

// The part of a ground mark's life at each end over which it fades.
constexpr double kPartFondu = 0.2;

}  // namespace

MarqueSolTRK::MarqueSolTRK(std::shared_ptr<scene::Texture> texture, double x, double y)
    : scene::Sprite3d(std::move(texture)) {
  anchor.set(0.5F, 0.5F);
  coucherAuSol(*this);
  position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
}

// Code 12 gives "fxsol/12.png".
std::string MarqueSolTRK::lienImage(int code) { return "fxsol/" + std::to_string(code) + ".png"; }

// The texture's radius is 200 at scale 1, so a radius of 100 gives 0.5.
FXSolTRK::FXSolTRK(int code, double x, double y, double rayon, double duree, std::uint32_t teinte, double depart)
    : MarqueSolTRK(LKSTrek::recupTextureDistante(lienImage(code)), x, y),
      echelleBase(rayon / 200),
      duree_(duree),
      depart_(depart) {
  tint = teinte;
  scale3d.set(static_cast<float>(echelleBase), static_cast<float>(echelleBase), 1);
}

bool FXSolTRK::boucle(double temps, double) {
  // Scale closes 10 % of the gap to `echelleBase` + 0.05 on each call, without delta. Alpha is 1 −
  // p⁴, which stays high most of the life: p = 0.5 gives 0.9375 and p = 0.9 gives 0.3439.
  const double p = std::min((temps - depart_) / duree_, 1.0);
  if (p >= 1) return false;
  const double echelle = scale3d.x + (echelleBase + 0.05 - scale3d.x) * 0.1;
  scale3d.set(static_cast<float>(echelle), static_cast<float>(echelle), 1);
  alpha = static_cast<float>(1 - std::pow(p, 4));
  return true;
}

FXEchelleAplatTRK::FXEchelleAplatTRK(int code, double x, double y, double echelleDebut, double echelleFin,
                                     double duree, std::uint8_t type, double depart)
    : MarqueSolTRK(LKSTrek::recupTextureDistante(lienImage(code)), x, y),
      echelleDebut_(echelleDebut),
      echelleFin_(echelleFin),
      duree_(duree),
      depart_(depart),
      type_(type) {
  // It starts transparent; the first `boucle` sets the alpha from the elapsed fraction.
  alpha = 0;
  scale3d.set(static_cast<float>(echelleDebut), static_cast<float>(echelleDebut), 1);
}

bool FXEchelleAplatTRK::boucle(double temps, double) {
  const double ecoule = temps - depart_;
  if (ecoule >= duree_) return false;
  const double distance = echelleFin_ - echelleDebut_;
  // Linear by default; type 1 uses easeOutExpo and type 2 easeOutQuad. Any other type stays
  // linear.
  double echelle = echelleDebut_ + distance * ecoule / duree_;
  if (type_ == 1) echelle = Mouvement::easeOutExpo(ecoule, echelleDebut_, distance, duree_);
  if (type_ == 2) echelle = Mouvement::easeOutQuad(ecoule, echelleDebut_, distance, duree_);
  scale3d.set(static_cast<float>(echelle), static_cast<float>(echelle), 1);
  const double p = ecoule / duree_;
  // min(p, 1 − p) / 0.2, clamped: p = 0.1 gives 0.5, p from 0.2 to 0.8 gives 1, and p = 0.95 gives
  // 0.25.
  alpha = static_cast<float>(std::clamp(std::min(p, 1 - p) / kPartFondu, 0.0, 1.0));
  return true;
}

}  // namespace lks
