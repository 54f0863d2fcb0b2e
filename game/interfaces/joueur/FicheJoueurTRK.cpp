/*
 * Reads a player profile and a list of equipment offers from a byte stream, each field in the
 * exact order it was written. Also splits a "name#tag" string and formats a time in seconds as a
 * local date in the form "dd/mm/yyyy".
 */
#include "game/interfaces/joueur/FicheJoueurTRK.hpp"

#include <cstdio>
#include <ctime>

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

FicheJoueurTRK FicheJoueurTRK::lire(ChaineOctet& message) {
  FicheJoueurTRK fiche;
  fiche.localPlayer = message.lBool();
  fiche.modificationPossible = message.lBool();
  fiche.nomComplet = message.lChaine();
  fiche.playerId = message.l32s();
  fiche.maquillage = message.lBool();
  fiche.clip = std::make_unique<ClipAnim>(message);
  fiche.look = std::make_unique<Look>(message);
  fiche.armeDroite = OutilsArmeTRK::recupArme(message, nullptr);
  fiche.armeGauche = OutilsArmeTRK::recupArme(message, nullptr);
  // The count is a single byte, so there are at most 255 pieces of equipment, each given as a slot
  // byte followed by its serialised item.
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    const std::uint8_t slot = message.l8();
    fiche.equipements.emplace_back(slot, EquipementTRK::deserialiser(message));
  }
  fiche.peutChangerEquipements = message.lBool();
  // A boolean comes first and says whether a pet clip follows; when it is false, `familier` stays
  // empty.
  if (message.lBool()) fiche.familier = std::make_unique<ClipAnim>(message);
  fiche.fond = message.l16();
  fiche.metierPrincipal = message.l16();
  fiche.metierSecondaire = message.l16();
  fiche.dateInscription = message.l32s();
  fiche.genre = message.l8();
  fiche.tribu = message.lChaine();
  fiche.niveau = message.l16();
  fiche.nombreFamiliers = message.l8();
  fiche.titreEnCours = message.l16();
  // The titles are read as a 16-bit count followed by that many 16-bit values.
  const std::uint16_t nombreTitres = message.l16();
  for (std::uint16_t n = 0; n < nombreTitres; ++n) fiche.titres.push_back(message.l16());
  return fiche;
}

std::pair<std::string, std::string> FicheJoueurTRK::nomEtTag(const std::string& nomComplet) {
  const auto premier = nomComplet.find('#');
  // Example: "Zed#42" gives {"Zed", "42"}. "Zed#42#x" gives {"Zed", "42"}, because only the part
  // between the first two '#' is kept. A name without '#' gives the whole name and an empty tag.
  if (premier == std::string::npos) return {nomComplet, {}};
  const auto second = nomComplet.find('#', premier + 1);
  return {nomComplet.substr(0, premier), nomComplet.substr(premier + 1, second == std::string::npos ? std::string::npos
                                                                                                   : second - premier - 1)};
}

std::string FicheJoueurTRK::date(std::int32_t secondes) {
  // The time is converted as seconds since the Unix epoch in the local time zone; the month is
  // shifted by 1 and the year by 1900 to get calendar numbers.
  const std::time_t temps = secondes;
  std::tm local{};
  localtime_r(&temps, &local);
  char texte[40];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return texte;
}

ChoixEquipementTRK ChoixEquipementTRK::lire(ChaineOctet& message) {
  ChoixEquipementTRK choix;
  choix.slot = message.l8();
  choix.codeEnCours = message.l16();
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    // Values in a braced initializer list are read from left to right, so the item comes before
    // its flag; the stats are read after both.
    Offre offre{EquipementTRK::deserialiser(message), message.lBool()};
    offre.equipement.stats = EquipementTRK::deserialiserStats(message);
    choix.offres.push_back(std::move(offre));
  }
  return choix;
}

}  // namespace lks
