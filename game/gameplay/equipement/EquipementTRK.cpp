#include "game/gameplay/equipement/EquipementTRK.hpp"

#include <cmath>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/outils/HasardTRK.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

std::optional<EquipementTRK::Apparence> lireApparence(ChaineOctet& message) {
  const std::uint16_t code = message.l16();
  if (code == 0) return std::nullopt;
  EquipementTRK::Apparence apparence{code, {}};
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    EquipementTRK::Morceau morceau;
    morceau.nom = message.lChaine();
    morceau.bibliotheque = message.l16();
    morceau.ancreX = message.l16s();
    morceau.ancreY = message.l16s();
    apparence.morceaux.push_back(std::move(morceau));
  }
  return apparence;
}

I_Image& calque(I_Conteneur& icone, const std::string& chemin) {
  auto& image = icone.creer<I_Image>(LKSTrek::recupImageDistance(chemin));
  image.defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}});
  image.defLargeur(60).defHauteur(60);
  return image;
}

}  // namespace

EquipementTRK EquipementTRK::deserialiser(ChaineOctet& message) {
  EquipementTRK equipement(message.l16());
  equipement.apparence = lireApparence(message);
  equipement.apparenceSecondaire = lireApparence(message);
  equipement.estUneArme = message.lBool();
  if (equipement.estUneArme) equipement.typeArme = message.l8();
  return equipement;
}

EquipementTRK::Stats EquipementTRK::deserialiserStats(ChaineOctet& message) {
  Stats stats;
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    const std::uint16_t code = message.l16();
    std::vector<std::int32_t> valeurs;
    const std::uint8_t nombreValeurs = message.l8();
    for (std::uint8_t v = 0; v < nombreValeurs; ++v) valeurs.push_back(message.l32s());
    stats[code] = std::move(valeurs);
  }
  return stats;
}

double EquipementTRK::teinteSecours(std::uint16_t code) {
  const double c = code;
  return std::fmod(360.0 * (c * c * 29.0 / 7.0), 360.0);
}

const EquipementTRK::Apparence* EquipementTRK::apparencePour(SlotEquipementTRK slot) const {
  const auto& choisie = slot == SlotEquipementTRK::MAIN_GAUCHE ? apparenceSecondaire : apparence;
  return choisie ? &*choisie : nullptr;
}

std::unique_ptr<I_Conteneur> EquipementTRK::recupSpriteHTML(int taille) const {
  auto icone = std::make_unique<I_Conteneur>();
  icone->defLargeur(taille).defHauteur(taille);
  icone->defCSS({{"box-sizing", "border-box"}, {"position", "relative"}, {"flex-shrink", "0"}});
  icone->justifierEnfants("center").alignementEnfants("center");
  auto& fond = calque(*icone, "interface/icones/fond1.png");
  auto& cadre = calque(*icone, "interface/icones/cadre1.png");
  icone->ajouterElement(fond, cadre);
  // The picture goes between background and frame once it has arrived; without one, a square whose
  // hue tells the items apart.
  auto& image = calque(*icone, "interface/icones/" + std::to_string(code) + ".png");
  I_Conteneur* conteneur = icone.get();
  I_Image* picture = &image;
  const double teinte = teinteSecours(code);
  image.finChargement([conteneur, picture, cadre = cadre.elementHTML] { conteneur->elementHTML.insertBefore(picture->elementHTML, cadre); });
  image.erreurChargement([conteneur, teinte] {
    conteneur->elementHTML.removeChildren();
    const double saturation = 70 + 30 * hasardTRK();
    const double luminosite = 60 + 15 * hasardTRK();
    conteneur->defCSS("background", "hsl(" + std::to_string(teinte) + ", " + std::to_string(saturation) + "%, " +
                                        std::to_string(luminosite) + "%)");
  });
  return icone;
}

}  // namespace lks
