// Every request the client can send, byte for byte: the expected bytes are written out by hand
// from the message layouts (big-endian fields, strings as a 16-bit length and UTF-8).
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "game/_lksTrek/ProtoTRK.hpp"
#include "tests/shared/erreur.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

// One request to check: a label streamed into any failure, the message as built, and its expected
// bytes as spaced uppercase hex.
struct Cas {
  const char* nom;
  MsgZelk message;
  const char* octets;
};

template <std::size_t N>
void verifier(const Cas (&cas)[N]) {
  // Each case is checked on its own and tagged with its name, so one wrong request among dozens is
  // easy to find.
  for (const auto& c : cas) EXPECT_EQ(test::hex(c.message.octets()), c.octets) << c.nom;
}

// Each expectation starts with the request's two code bytes. A 32-bit id such as sendTrade(258)
// gives 00 00 01 02, and -2 gives FF FF FF FE in two's complement. responseTradeRequest uses 8B to
// accept, and 8D to refuse with the id, while declineTrade sends 8D with no body. addTradeItem
// writes a 32-bit id, a 16-bit field and a one-byte count, and a count of 0 is still sent.
TEST(RequetesTRK, TradeInventoryAndMovement) {
  // Three one-byte codes, 255 among them, for the list form of interactionMobile, which writes
  // them one after another with no count in front.
  const std::array<std::uint8_t, 3> troisCodes{1, 7, 255};
  // attaque writes the 16-bit weapon 0x0102 before the angle byte 0x80, although the arguments
  // come the other way round. Angles are radians × 1000, truncated toward zero: 3.14159 gives 3141
  // = 0x0C45, and -0.0015 gives -1. activerCompetence truncates -12.7 to -12 and keeps only the
  // low 16 bits of 70000.
  const Cas cas[] = {
      {"sendTrade", ProtoTRK::sendTrade(258), "56 8A 00 00 01 02"},
      {"responseTradeRequest accept", ProtoTRK::responseTradeRequest(-2, true), "56 8B FF FF FF FE"},
      {"responseTradeRequest refuse", ProtoTRK::responseTradeRequest(7, false), "56 8D 00 00 00 07"},
      {"declineTrade", ProtoTRK::declineTrade(), "56 8D"},
      {"addTradeItem", ProtoTRK::addTradeItem(-2, 0xFFFF, 3), "56 8C FF FF FF FE FF FF 03"},
      {"addTradeItem taking back", ProtoTRK::addTradeItem(7, 5, 0), "56 8C 00 00 00 07 00 05 00"},
      {"interfaceInventory", ProtoTRK::interfaceInventory(), "65 4A"},
      {"changeItem", ProtoTRK::changeItem(0xABCD), "80 1D AB CD"},
      // 100 = 0x42C80000, -250.5 = 0xC37A8000, 255 stops.
      {"synchroJoueur", ProtoTRK::synchroJoueur(100.0f, -250.5f, 255), "90 01 42 C8 00 00 C3 7A 80 00 FF"},
      {"attaque: weapon before angle", ProtoTRK::attaque(5, 2, 0x80, 0x0102), "90 02 00 00 00 05 02 01 02 80"},
      {"modeParade", ProtoTRK::modeParade(true, false), "90 03 01 00"},
      {"animAttaque", ProtoTRK::animAttaque(false, 1, 9), "90 04 00 01 09"},
      // -12.7 → -12 → FFF4; 70000 → 70000 - 65536 = 4464 = 0x1170.
      {"activerCompetence", ProtoTRK::activerCompetence(3, -1, -12.7, 70000),
       "90 05 00 00 00 03 FF FF FF FF FF F4 11 70"},
      {"mobileDroite", ProtoTRK::mobileDroite(true), "90 06 01"},
      // -0.0015 rad × 1000 = -1.5 → -1.
      {"activationTir small negative", ProtoTRK::activationTir(true, -0.0015), "90 07 01 FF FF FF FF"},
      {"activationTir", ProtoTRK::activationTir(false, 3.14159), "90 07 00 00 00 0C 45"},
      {"interactionMobile one code", ProtoTRK::interactionMobile(9, 4), "90 08 00 00 00 09 04"},
      {"interactionMobile three codes, no count", ProtoTRK::interactionMobile(9, troisCodes),
       "90 08 00 00 00 09 01 07 FF"},
      {"activationArme", ProtoTRK::activationArme(12), "90 0C 00 0C"},
      {"emoji", ProtoTRK::emoji(3), "90 0D 03"},
      {"interruptionArme", ProtoTRK::interruptionArme(1), "90 0E 00 01"},
      {"incantationArme", ProtoTRK::incantationArme(0xFFFF), "90 10 FF FF"},
  };
  verifier(cas);
}

TEST(RequetesTRK, WindowsPetsAndDungeons) {
  // Strings take a 16-bit byte count and then UTF-8. "Réo" counts 4 because é is C3 A9, and an
  // empty string is just 00 00. demandeChangementMetier adds a second u16 only for a secondary
  // trade. changerTitre(300) is 0x012C.
  const Cas cas[] = {
      {"selectionRecompenseCoffre", ProtoTRK::selectionRecompenseCoffre(1, 2), "90 09 00 00 00 01 00 00 00 02"},
      {"spawnerFamilier", ProtoTRK::spawnerFamilier(4), "90 0A 00 04"},
      {"changerNomFamilier", ProtoTRK::changerNomFamilier(4, "Réo"), "90 0B 00 04 00 04 52 C3 A9 6F"},
      {"demandeInterfaceLancementDonjon", ProtoTRK::demandeInterfaceLancementDonjon(), "90 11"},
      {"demandeInterfaceSelectionDonjon", ProtoTRK::demandeInterfaceSelectionDonjon(), "90 12"},
      {"selectionnerDonjon", ProtoTRK::selectionnerDonjon("Cave", 2), "90 13 00 04 43 61 76 65 02"},
      {"inviterJoueurGroupeDonjon", ProtoTRK::inviterJoueurGroupeDonjon("Bo"), "90 14 00 02 42 6F"},
      {"reponseInvitationGroupeDonjon", ProtoTRK::reponseInvitationGroupeDonjon("Bo", true),
       "90 15 00 02 42 6F 01"},
      {"quitterGroupeDonjon", ProtoTRK::quitterGroupeDonjon(), "90 16"},
      {"demarrerRechercheGroupeDonjon", ProtoTRK::demarrerRechercheGroupeDonjon(), "90 17"},
      {"demandeDemarrerDonjon", ProtoTRK::demandeDemarrerDonjon(), "90 18"},
      {"joueurPretPourDonjon", ProtoTRK::joueurPretPourDonjon(), "90 19"},
      {"demandeAffichageEquipements", ProtoTRK::demandeAffichageEquipements(3), "90 1A 03"},
      {"selectionnerEquipement", ProtoTRK::selectionnerEquipement(3, 0), "90 1B 03 00 00"},
      {"annulerLancementDonjon", ProtoTRK::annulerLancementDonjon(), "90 1C"},
      {"activerOptionDebug", ProtoTRK::activerOptionDebug(6, true), "90 1D 06 01"},
      {"demandeChangementMetier main: one u16", ProtoTRK::demandeChangementMetier(true, 0x0203), "90 1E 01 02 03"},
      {"demandeChangementMetier secondary: two", ProtoTRK::demandeChangementMetier(false, 0x0203, 0x0405),
       "90 1E 00 02 03 04 05"},
      {"demandeSortieDonjon", ProtoTRK::demandeSortieDonjon(), "90 1F"},
      {"demandeAffichageInterfaceTalents", ProtoTRK::demandeAffichageInterfaceTalents(1, 0x0100, 5),
       "90 20 01 01 00 05"},
      {"demandeActivationTalent", ProtoTRK::demandeActivationTalent(7, 2), "90 21 00 07 02"},
      {"demandeFermetureNotification", ProtoTRK::demandeFermetureNotification(65535), "90 22 FF FF"},
      {"enregistrerNouvelleNotification", ProtoTRK::enregistrerNouvelleNotification(1, "ok"),
       "90 23 00 01 00 02 6F 6B"},
      {"rappelerFamilier", ProtoTRK::rappelerFamilier(), "90 24"},
      {"changerTitre", ProtoTRK::changerTitre(300), "90 25 01 2C"},
      {"demandeInfoDons", ProtoTRK::demandeInfoDons(), "90 26"},
      {"demandeInfoSauvegardeDonjon", ProtoTRK::demandeInfoSauvegardeDonjon(""), "90 27 00 00"},
      {"profilJoueur", ProtoTRK::profilJoueur("Bob"), "90 28 00 03 42 6F 62"},
      {"finDialogue", ProtoTRK::finDialogue(-1), "90 29 FF FF FF FF"},
      {"reponseSauvegardeDonjon", ProtoTRK::reponseSauvegardeDonjon(false), "90 2A 00"},
      {"majMaquillage", ProtoTRK::majMaquillage(true), "90 2B 01"},
      {"interfaceTalent", ProtoTRK::interfaceTalent(), "90 2C"},
  };
  verifier(cas);
}

// Editor requests. The three byte-buffer requests copy the buffer as it is, with no length in
// front. The list requests put a count first: one byte for equiperEquipement, extremity lists and
// removals, but a 32-bit count of 00 00 00 01 for light rectangles.
TEST(RequetesTRK, EditorAndAdministration) {
  const std::array<std::uint8_t, 3> octets{0xDE, 0xAD, 0x01};
  const std::array<std::uint16_t, 2> objets{1, 0x0203};
  // Each end is a 32-bit id then a flag byte: {5, true} gives 00 00 00 05 01 and {-1, false} gives
  // FF FF FF FF 00.
  const std::array<ProtoTRK::ExtremiteSegment, 2> extremites{{{5, true}, {-1, false}}};
  const std::array<std::int32_t, 2> segments{1, 2};
  // One rectangle: four 32-bit coordinates, the colour as 32 bits (00 FF 80 00) and the 16-bit
  // margin 16 (00 10).
  const std::array<ProtoTRK::RectangleLumiere, 1> rectangles{{{-1, 2, 3, 4, 0x00FF8000, 16}}};
  // placementPicto and dessinEditeur truncate toward zero: 10.9 gives 0A, -3.9 gives FFFD and 3.9
  // gives 0003. demandeAjoutCollision, noted below, rounds instead. Bytes such as 128 and 64 in
  // placementPicto go out as single bytes, 80 40.
  const Cas cas[] = {
      {"ouvertureEditeur", ProtoTRK::ouvertureEditeur(), "98 01"},
      {"nouveauPicto: its own bytes", ProtoTRK::nouveauPicto(octets), "98 02 DE AD 01"},
      // -32769 keeps its low 16 bits: 0x7FFF.
      {"placementPicto", ProtoTRK::placementPicto(2, -32769, 10.9, true, 128, 64),
       "98 03 00 02 7F FF 00 0A 01 80 40"},
      {"placementAplat", ProtoTRK::placementAplat(2, 3, -1, 0, false, 0, 255), "98 04 00 02 03 FF FF 00 00 00 00 FF"},
      {"supprPicto", ProtoTRK::supprPicto(16), "98 05 00 00 00 10"},
      {"supprPictoListe", ProtoTRK::supprPictoListe(16), "98 06 00 10"},
      {"ouvertureOptionMonde", ProtoTRK::ouvertureOptionMonde(), "98 07"},
      {"majOptionMonde: no length", ProtoTRK::majOptionMonde(octets), "98 08 DE AD 01"},
      {"majTeinture", ProtoTRK::majTeinture(1, 0x112233, 0x7F), "98 09 00 00 00 01 00 11 22 33 7F"},
      {"spawnMonstre", ProtoTRK::spawnMonstre(9, -2, 3), "98 0D 00 09 FF FE 00 03"},
      {"nouvelEquipement: no length", ProtoTRK::nouvelEquipement(octets), "98 0F DE AD 01"},
      {"supprEquipement", ProtoTRK::supprEquipement(9), "98 10 00 09"},
      {"equiperEquipement", ProtoTRK::equiperEquipement(objets), "98 11 02 00 01 02 03"},
      {"rotationPicto", ProtoTRK::rotationPicto(1, 2), "98 12 00 00 00 01 02"},
      {"incarnerMonstre", ProtoTRK::incarnerMonstre(1), "98 13 00 01"},
      {"profondeurAplat", ProtoTRK::profondeurAplat(1, 2, 1), "98 14 00 00 00 01 00 00 00 02 01"},
      {"dessinEditeur", ProtoTRK::dessinEditeur(-1, 1, -3.9, 3.9, 0xFF),
       "98 15 FF FF 00 01 FF FD 00 03 00 00 00 FF"},
      {"supprDessinEditeur", ProtoTRK::supprDessinEditeur(2), "98 16 00 00 00 02"},
      // 1 = 3F800000, 2 = 40000000, 0.5 = 3F000000, -1 = BF800000, 0 = 00000000.
      {"defRencontre", ProtoTRK::defRencontre(1, "a", 2, 1, 2, 0.5f, -1, 0),
       "98 17 00 00 00 01 00 01 61 00 02 3F 80 00 00 40 00 00 00 3F 00 00 00 BF 80 00 00 00 00 00 00"},
      {"selectionEditeur", ProtoTRK::selectionEditeur(3), "98 18 00 00 00 03"},
      {"placementMobileInterieur", ProtoTRK::placementMobileInterieur(1, 2, -3, 4, 5),
       "98 19 00 00 00 01 00 02 FF FD 00 04 05"},
      {"rotationMobileInterieur", ProtoTRK::rotationMobileInterieur(1, 2, 3), "98 1A 00 00 00 01 02 03"},
      {"profondeurMobileInterieur", ProtoTRK::profondeurMobileInterieur(1, 2, true), "98 1B 00 00 00 01 02 01"},
      {"supprimerMobileInterieur", ProtoTRK::supprimerMobileInterieur(1, 2), "98 1C 00 00 00 01 02"},
      // Rounded to the nearest whole unit: -0.6 → -1, 2.6 → 3, 10.4 → 10, -3.6 → -4.
      {"demandeAjoutCollision", ProtoTRK::demandeAjoutCollision(-0.6, 2.6, 10.4, -3.6),
       "98 1D FF FF 00 03 00 0A FF FC"},
      {"demandeModificationExtremitesCollision", ProtoTRK::demandeModificationExtremitesCollision(-1, 2, extremites),
       "98 1E FF FF 00 02 02 00 00 00 05 01 FF FF FF FF 00"},
      {"demandeRetraitCollisions", ProtoTRK::demandeRetraitCollisions(segments),
       "98 1F 02 00 00 00 01 00 00 00 02"},
      {"majRectanglesLumiere", ProtoTRK::majRectanglesLumiere(rectangles),
       "98 20 00 00 00 01 FF FF FF FF 00 00 00 02 00 00 00 03 00 00 00 04 00 FF 80 00 00 10"},
  };
  verifier(cas);
}

// Coordinates that are not numbers, or are infinite, become 0. Huge finite coordinates keep their
// low 16 bits: 2^32 + 5 gives 5, and -196610 gives FFFE. The shot angle is held instead: 1e12 ×
// 1000 stops at 0x7FFFFFFF, and NaN becomes 0.
TEST(RequetesTRK, OddNumbersNeverMakeABadField) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infini = std::numeric_limits<double>::infinity();
  const Cas cas[] = {
      {"coordinate not a number", ProtoTRK::spawnMonstre(1, nan, -infini), "98 0D 00 01 00 00 00 00"},
      {"coordinate far beyond 32 bits", ProtoTRK::spawnMonstre(1, 4294967296.0 + 5, -65536.0 * 3 - 2),
       "98 0D 00 01 00 05 FF FE"},
      {"angle beyond 32 bits is held at the end", ProtoTRK::activationTir(true, 1e12), "90 07 01 7F FF FF FF"},
      {"angle not a number", ProtoTRK::activationTir(true, nan), "90 07 01 00 00 00 00"},
  };
  verifier(cas);
}

// The segment count is a single byte, so 256 entries are refused with an error naming the count.
// 255 still fits and yields 2 code bytes, 1 count byte and 4 bytes per segment: 1023 bytes.
TEST(RequetesTRK, AListTooLongForItsOneByteCountIsRefused) {
  const std::vector<std::int32_t> segments(256, 1);
  EXPECT_EQ(test::erreurDe([&] { ProtoTRK::demandeRetraitCollisions(segments); }),
            "Trop d'éléments dans la liste des segments : 256");
  const std::vector<std::int32_t> limite(255, 1);
  EXPECT_EQ(ProtoTRK::demandeRetraitCollisions(limite).octets().size(), 2u + 1u + 255u * 4u);
}

}  // namespace
}  // namespace lks
