/*
 * Reads weapon records from a byte message and builds the matching weapon class through a table of
 * factories keyed by kind code. The fields follow in a fixed order after the kind. The icon is
 * built from pictures named after the kind.
 */
#include "game/gameplay/armes/ArmeTRK.hpp"

#include <map>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/gameplay/armes/TypesArmeTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// One factory per class, so the table can hold plain function pointers.
template <class Arme>
std::unique_ptr<ArmeTRK> creer() {
  return std::make_unique<Arme>();
}

// The kind codes of the record; any other code is a plain weapon with no visible action.
const std::map<std::uint8_t, std::unique_ptr<ArmeTRK> (*)()> indexArme = {
    {1, &creer<ArmeEpee>},        {2, &creer<ArmeEpee>},        {3, &creer<ArmeDague>},
    {4, &creer<ArmeBouclier>},    {5, &creer<ArmeArc>},         {6, &creer<ArmeBandage>},
    {100, &creer<ArmeCuistoAjout>}, {101, &creer<ArmeCuistoSuppr>},
};

}  // namespace

std::unique_ptr<scene::Container> ArmeTRK::recupClipIcone() const {
  auto icone = std::make_unique<scene::Container>();
  icone->addChild(std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/arme/fond.png")));
  // An empty container between the background and the kind's picture, kept at child index 1 for
  // the charge ring.
  icone->addChild(std::make_unique<scene::Container>());
  icone->addChild(std::make_unique<scene::Sprite>(
      LKSTrek::recupTextureDistante("interface/arme/a" + std::to_string(type) + ".png")));
  return icone;
}

std::unique_ptr<ArmeTRK> OutilsArmeTRK::recupArme(ChaineOctet& msg, MobileTRK* mobile) {
  const std::uint8_t type = msg.l8();
  // Kind 0 reads nothing more, so the cursor moves by that one byte.
  if (type == 0) return nullptr;
  const auto entree = indexArme.find(type);
  // The kind's defaults are in place before the record's values replace them.
  std::unique_ptr<ArmeTRK> arme = entree == indexArme.end() ? std::make_unique<ArmeTRK>() : entree->second();
  arme->mobile = mobile;
  arme->type = type;
  // The read order is the record's layout: u16 id, u8 maximum charges, u8 charge, u8 lock, bool,
  // i32 cast time, u16 sound, optional posture string, u8 count of animation codes, then an
  // optional appearance. Reordering these shifts every later field.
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
  // The appearance is built from the message and reads the rest of the record.
  if (msg.lBool()) arme->apparence.emplace(msg);
  return arme;
}

}  // namespace lks
