/*
 * Reads a zone's code and radius from its record. It lays a centred ground picture chosen by the
 * code, at 85% of its final scale, turned at random and at alpha 0.8. Each frame eases the
 * picture's scale and alpha toward full. Code 3 also gets a ring that grows and fades over
 * DUREE_CERCLE, then is hidden.
 */
#include "game/_monde/_mobile/types/MobileInterviewTRK.hpp"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// The ground picture of each code that is drawn by a picture.
const std::map<std::uint8_t, std::string> imageParCode = {
    {1, "fxsol/16.png"}, {3, "fxsol/13.png"}, {4, "fxsol/14.png"}, {6, "fxsol/15.png"}};

// The mobile takes ownership of the sprite, so the reference is taken before the move. An empty
// link leaves the sprite without a texture.
AplatMobileTRK& aplatCentre(MobileTRK& mobile, const std::string& lien, double echelle) {
  auto aplat = std::make_unique<AplatMobileTRK>();
  if (!lien.empty()) aplat->setTexture(LKSTrek::recupTextureDistante(lien));
  aplat->anchor.set(0.5F, 0.5F);
  aplat->scale3d.x = aplat->scale3d.y = static_cast<float>(echelle);
  AplatMobileTRK& resultat = *aplat;
  mobile.ajouterAplatMobile(std::move(aplat));
  return resultat;
}

}  // namespace

void MobileInterviewTRK::deserialisationSupplementaire(ChaineOctet& msg) {
  // Field order in the record: code as u8, then radius as u16.
  codeTemoignage = msg.l8();
  rayonInterview = msg.l16();
  const double e = echelleZone();
  const auto image = imageParCode.find(codeTemoignage);
  // Codes absent from imageParCode (0, 2, 5 and the rest) get an untextured sprite.
  effetProjection = &aplatCentre(*this, image == imageParCode.end() ? std::string() : image->second, 0.85 * e);
  // One engine, seeded once and shared by every zone.
  static std::mt19937 hasard{std::random_device{}()};
  effetProjection->euler.z =
      std::uniform_real_distribution<float>(0, 2 * static_cast<float>(std::numbers::pi))(hasard);
  effetProjection->alpha = 0.8F;
  if (codeTemoignage == 3) {
    cercle = &aplatCentre(*this, "fxsol/12.png", 0.5 * e);
    debutCercle = platform::nowMs();
  }
}

void MobileInterviewTRK::boucleSupplementaire(double temps, double delta) {
  const double e = echelleZone();
  // This is the fraction of the remaining gap closed each frame: 20% when delta is 1. It is capped
  // at 1, so a long frame lands exactly on the target instead of passing it.
  const double pas = std::min(0.2 * delta, 1.0);
  effetProjection->scale3d.x += static_cast<float>((e - effetProjection->scale3d.x) * pas);
  effetProjection->scale3d.y = effetProjection->scale3d.x;
  effetProjection->alpha += static_cast<float>((1 - effetProjection->alpha) * pas);
  if (!cercle) return;
  const double t = std::clamp((temps - debutCercle) / DUREE_CERCLE, 0.0, 1.0);
  const double p = Mouvement::easeOutExpo(t, 0, 1, 1);
  // Over its run the ring grows from half to full zone scale while its alpha falls from 1 to 0.
  cercle->scale3d.x = cercle->scale3d.y = static_cast<float>(e * (0.5 + 0.5 * p));
  cercle->alpha = static_cast<float>(1 - p);
  if (t >= 1) {
    // Hidden and forgotten, but it stays among the mobile's ground sprites.
    cercle->visible = false;
    cercle = nullptr;
  }
}

}  // namespace lks
