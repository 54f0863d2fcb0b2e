// The devserver's player sheet and equipment choice read by the client: the two sides of the wire
// agree, field for field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/players/account_store.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/profile/profile_desk.hpp"
#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_clips.hpp"
#include "game/interfaces/joueur/FicheJoueurTRK.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// Keeps each message the devserver sends as its encoded bytes, and each note line. It reports id 1
// and one player online.
class CaptureClient : public devserver::ClientContext {
 public:
  int id() const override { return 1; }
  void send(const devserver::Message& message) override { envois.push_back(devserver::encodeMessage(message)); }
  void note(const std::string& ligne) override { notes.push_back(ligne); }
  int playersOnline() const override { return 1; }
  std::vector<std::vector<std::uint8_t>> envois;
  std::vector<std::string> notes;
};

TEST(FicheDemo, TheClientReadsTheDevserversSheetAndChoiceWhole) {
  devserver::AccountStore comptes("");
  devserver::Lobby salon(comptes);
  devserver::ProfileDesk profils(salon, devserver::DemoClips::read(LKS_DEMO_CLIPS).player);
  CaptureClient client;
  client.player = devserver::Player{7, "Zoe", 0, false, {}};
  salon.join(client);

  // Each of the three commands sends exactly one message, which the size check below confirms.
  for (const char* ligne : {"/profil Zoe", "/profil Bob", "/equip"}) ASSERT_TRUE(profils.command(ligne, client)) << ligne;
  // "/profil" with no name is refused.
  EXPECT_FALSE(profils.command("/profil", client));
  ASSERT_EQ(client.envois.size(), 3u);

  // The first two bytes are the message code. After the sheet is read, contenuRestant() being
  // false means the client took every byte the devserver wrote, so the field layouts match.
  ChaineOctet propre(client.envois[0]);
  ASSERT_EQ(propre.l16(), 0x8035);
  const auto fiche = FicheJoueurTRK::lire(propre);
  EXPECT_FALSE(propre.contenuRestant());
  EXPECT_TRUE(fiche.localPlayer);
  EXPECT_TRUE(fiche.modificationPossible);
  EXPECT_EQ(fiche.playerId, 7);
  EXPECT_EQ(FicheJoueurTRK::nomEtTag(fiche.nomComplet), (std::pair<std::string, std::string>{"Zoe", "demo"}));
  ASSERT_EQ(fiche.equipements.size(), 1u);
  EXPECT_EQ(fiche.equipements[0].second.code, 100);
  EXPECT_EQ(fiche.titres, (std::vector<std::uint16_t>{1, 2}));

  ChaineOctet bob(client.envois[1]);
  // This skips the code, which the first sheet already checked.
  bob.l16();
  const auto ficheBob = FicheJoueurTRK::lire(bob);
  EXPECT_FALSE(ficheBob.localPlayer);
  EXPECT_EQ(ficheBob.playerId, 990001);

  ChaineOctet choix(client.envois[2]);
  ASSERT_EQ(choix.l16(), 0x8057);
  // The equipment choice is read whole with the same end check as the sheet.
  const auto lu = ChoixEquipementTRK::lire(choix);
  EXPECT_FALSE(choix.contenuRestant());
  EXPECT_EQ(lu.codeEnCours, 100);
  ASSERT_EQ(lu.offres.size(), 3u);
  EXPECT_TRUE(lu.offres[0].equipable);
  EXPECT_EQ(lu.offres[0].equipement.stats.at(1), (std::vector<std::int32_t>{5}));
  EXPECT_TRUE(lu.offres[2].equipement.estUneArme);
  EXPECT_FALSE(lu.offres[2].equipable) << "one item cannot be worn";

  // An unknown player is still handled: it sends nothing and adds one note line.
  EXPECT_TRUE(profils.command("/profil Nobody", client));
  EXPECT_EQ(client.envois.size(), 3u);
  EXPECT_EQ(client.notes.size(), 1u);
}

}  // namespace
}  // namespace lks
