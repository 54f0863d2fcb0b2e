#include "game/gameplay/armes/ArmeTRK.hpp"

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

std::unique_ptr<ArmeTRK> OutilsArmeTRK::recupArme(ChaineOctet& msg, MobileTRK* mobile) {
  const std::uint8_t type = msg.l8();
  if (type == 0) return nullptr;
  auto arme = std::make_unique<ArmeTRK>();
  arme->mobile = mobile;
  arme->type = type;
  arme->identifiant = msg.l16();
  arme->nombreChargeMax = msg.l8();
  arme->chargeEnCours = msg.l8();
  arme->verrouillageEnCours = msg.l8();
  arme->peutSurcharger = msg.lBool();
  arme->tempsIncantation = msg.l32s();
  arme->codeBibliothequeSon = msg.l16();
  if (msg.lBool()) arme->posture = msg.lChaine();
  const std::uint8_t nombreAnim = msg.l8();
  for (std::uint8_t i = 0; i < nombreAnim; ++i) arme->listeAnimAttaque.push_back(msg.l8());
  if (msg.lBool()) arme->apparence.emplace(msg);
  return arme;
}

}  // namespace lks
