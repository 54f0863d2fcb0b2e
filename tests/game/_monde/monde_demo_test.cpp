// The client's world fed the devserver's demo world as its bytes: the entry sequence and a while of
// wandering creatures go through the handlers without an error and build the world they describe.
// The two sides read and write the wire apart, so a disagreement between them shows here.
#include <gtest/gtest.h>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_world.hpp"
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

}  // namespace
}  // namespace lks
