// The client's world fed the devserver's demo world as its bytes: the entry sequence and a while of
// wandering creatures go through the handlers without an error and build the world they describe.
// The two sides read and write the wire apart, so a disagreement between them shows here.
#include <gtest/gtest.h>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_world.hpp"
#include "game/_monde/_mobile/types/JaugeCuisson.hpp"
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"
#include "platform/scene/tiling_sprite.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

class MondeDemoTest : public test::MondeTest {
 protected:
  void recevoirTous(const std::vector<devserver::Message>& messages) {
    for (const auto& message : messages) {
      SCOPED_TRACE(devserver::formatCode(message.high, message.low));
      EXPECT_NO_THROW(recevoir(MsgZelk(devserver::encodeMessage(message))));
    }
  }
};

TEST_F(MondeDemoTest, TheEntrySequenceAndTheWanderingBuildTheDemoWorld) {
  devserver::DemoWorld demo(devserver::DemoClips::read(LKS_DEMO_CLIPS), 7);
  const devserver::Player joueur{1000003, "Zoe", 0, false, {}};
  recevoirTous(demo.entry(joueur));
  ASSERT_NE(MobileTRK::joueurPrincipal, nullptr);
  EXPECT_EQ(monde->infoCamera.cible, MobileTRK::joueurPrincipal);
  EXPECT_NE(MobileTRK::joueurPrincipal->creature(), nullptr);
  EXPECT_GT(monde->nombreAplat(), 100u);
  EXPECT_GT(monde->nombreSecteur(), 100u);
  EXPECT_GT(monde->nombreMobile(), 2u);
  EXPECT_FALSE(monde->rectanglesLumiereMonde.empty());
  for (int i = 0; i < 120; ++i) image(1000.0 / 60);
  EXPECT_GT(monde->coucheSol().childCount(), 50u);
  EXPECT_GT(monde->coucheMobile().childCount(), 1u);
  // Five seconds of wandering, a tick at a time.
  for (double t = 50; t <= 5000; t += 50) {
    recevoirTous(demo.advanceTo(t));
    image(50);
  }
  EXPECT_EQ(erreursConsole(), std::vector<std::string>{});
}

TEST_F(MondeDemoTest, DressedCharactersTagsAndThePotFollowTheChatCommands) {
  devserver::DemoWorld demo(devserver::DemoClips::read(LKS_DEMO_CLIPS), 7);
  const devserver::Player joueur{1000003, "Zoe", 0, false, {}};
  recevoirTous(demo.entry(joueur));
  image(1000.0 / 60);
  MobileTRK& moi = *MobileTRK::joueurPrincipal;
  ASSERT_NE(moi.look, nullptr);
  EXPECT_EQ(moi.look->indexMorceauParEmplacement.size(), 4u) << "cap, jerkin and two boots";
  ASSERT_NE(moi.clipNom->conteneurArme, nullptr);
  EXPECT_EQ(moi.clipNom->conteneurArme->childCount(), 2u) << "the sword and the shield on the own tag";
  const auto commande = [&](const char* ligne) {
    SCOPED_TRACE(ligne);
    const auto messages = demo.command(ligne, joueur);
    ASSERT_TRUE(messages.has_value());
    recevoirTous(*messages);
  };

  commande("/look hat");
  EXPECT_EQ(moi.look->indexMorceauParEmplacement.size(), 1u);

  // The player stands at (0, 100): the villager and the guard are the nearest, then the creatures.
  MobileTRK& villageois = *monde->recupMobile(3001);
  commande("/hurt 50");
  ASSERT_NE(villageois.clipNom->conteneurSante, nullptr);
  EXPECT_TRUE(villageois.clipNom->conteneurSante->visible) << "a hurt character shows its bar";
  for (int i = 0; i < 120; ++i) image(1000.0 / 60);
  EXPECT_FLOAT_EQ(villageois.clipNom->barreSante->size().x, 75) << "150 of 200";
  commande("/heal");
  for (int i = 0; i < 120; ++i) image(1000.0 / 60);
  EXPECT_FALSE(villageois.clipNom->conteneurSante->visible) << "healed, the bar goes";

  auto& pot = dynamic_cast<MobileMarmiteTRK&>(*monde->recupMobile(devserver::DemoCast::kPotId));
  EXPECT_EQ(pot.nombreIngredient, 2u);
  commande("/cook");
  EXPECT_EQ(pot.nombreIngredient, 3u);
  commande("/cook clean");
  ASSERT_NE(pot.jauge, nullptr);
  EXPECT_EQ(pot.jauge->jauge->tint, JaugeCuisson::TEINTE_NETTOYAGE);
  commande("/cook signal");
  EXPECT_NE(pot.effetSignal, nullptr);
  EXPECT_EQ(EffetMobileTRK::listeIngredient.size(), 3u) << "the three ingredients by the pot";
  for (int i = 0; i < 150; ++i) image(1000.0 / 60);
  EXPECT_EQ(pot.effetSignal, nullptr) << "the signal lasts two seconds";
  // The effects come with the start-up data, which this world was not given.
  EXPECT_EQ(erreursConsole(), std::vector<std::string>{"FX inconnu : 87"});
}

}  // namespace
}  // namespace lks
