// A player walking into a wall, with the client's prediction and the devserver's following side by
// side on the virtual clock: the keys move the player's mobile at once and send the synchronisation
// (144, 1); the server takes each one and walks the player on with its own ticks of 50 ms through the
// same wall. An honest walk into a wall must never draw a correction.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "devserver/world/demo_walls.hpp"
#include "devserver/world/player_walks.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/dom/native/native_document.hpp"
#include "tests/game/_monde/enregistrements.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

constexpr double kImageMs = 1000.0 / 60;
constexpr double kTickServeurMs = 50;
constexpr std::uint16_t kVitesse = 180;  // the demo players' speed, units a second
// The player starts well away from the server's slow zone and 300 units short of the wall.
constexpr float kDepartX = 300, kDepartY = -400;

// What the client told the server: (144, 1) float x, float y, u8 angle.
struct Synchro {
  double x, y;
  int angle;
};

class MarcheMursTest : public test::FenetreJeuTest {
 protected:
  // A fresh world with one wall at x = 600, the player's own mobile in it, and the server following it.
  void nouvellePartie() {
    monde.reset();
    monde = std::make_unique<MondeTRK>(1280, 720);
    // (128, 4): background 0, one wall, identifier 1, from (600, -1000) to (600, 1000).
    recevoir("80 04 00000000 0001 00000001 0258 FC18 0258 03E8");
    test::Mobile joueur = test::mobile(kJoueur, kDepartX, kDepartY);
    joueur.type = 1;
    joueur.collisions = true;
    reseau_.last().receive(test::trameServeur(test::nouveauMobile(joueur, true, kVitesse)));
    VirtualClock::runDue();
    ASSERT_NE(MobileTRK::joueurPrincipal, nullptr);
    ASSERT_TRUE(MobileTRK::joueurPrincipal->peutSubirCollisions);

    marches = std::make_unique<devserver::PlayerWalks>(murs);
    marches->join(kJoueur, kDepartX, kDepartY);
    tempsServeur = platform::nowMs();
    lus = reseau_.last().sent().size();
    nouvelles.clear();
    synchros.clear();
    for (int n = 0; n < 3; ++n) image();  // the mobile has had a frame before any key
  }
  void TearDown() override {
    monde.reset();
    FenetreJeuTest::TearDown();
  }

  // One frame of the client; the server's ticks due by then; the client's new messages to the server.
  void image() {
    VirtualClock::advance(kImageMs);
    const double maintenant = platform::nowMs();
    monde->boucleMonde(maintenant, kImageMs, 1);
    while (tempsServeur + kTickServeurMs <= maintenant) {
      tempsServeur += kTickServeurMs;
      marches->tick(kTickServeurMs, nouvelles);
    }
    transmettre();
  }
  void touche(const char* type, const char* code) {
    dom::NativeDocument::key(type, code, code);
    transmettre();
  }
  void transmettre() {
    const auto& envoyes = reseau_.last().sent();
    for (; lus < envoyes.size(); ++lus) {
      MsgZelk message(test::lireTrameClient(envoyes[lus]).corps);
      message.resetPosition();
      if (message.l16() != 0x9001) continue;
      Synchro s{};
      s.x = message.lFloat();
      s.y = message.lFloat();
      s.angle = message.l8();
      synchros.push_back(s);
      for (auto& n : marches->move(kJoueur, s.x, s.y, static_cast<std::uint8_t>(s.angle))) nouvelles.push_back(std::move(n));
    }
  }
  // What the server told the player about its own position.
  std::size_t corrections() const {
    std::size_t n = 0;
    for (const auto& nouvelle : nouvelles) n += nouvelle.to == devserver::PlayerNews::To::Player ? 1 : 0;
    return n;
  }

  static constexpr std::array<devserver::Wall, 1> kMur{{{600, -1000, 600, 1000}}};
  const devserver::DemoWalls murs{kMur};
  std::unique_ptr<devserver::PlayerWalks> marches;
  std::unique_ptr<MondeTRK> monde;
  double tempsServeur = 0;
  std::size_t lus = 0;
  std::vector<devserver::PlayerNews> nouvelles;
  std::vector<Synchro> synchros;
};

TEST_F(MarcheMursTest, AWalkOfFiveSecondsIntoAWallStopsShortOfItOnBothSidesWithoutACorrection) {
  const double racineDemi = std::sqrt(0.5);
  struct Cas {
    const char* nom;
    std::vector<const char*> touches;
    int angle;
    double finY;          // where the release is sent
    double vitesseFinY;   // units a second along the wall over the last second
  };
  const Cas cas[] = {
      {"right", {"ArrowRight"}, 0, kDepartY, 0},
      // Sliding along the wall keeps the vertical half of the diagonal: v·√½ before and after the wall.
      {"right and down", {"ArrowRight", "ArrowDown"}, 30, kDepartY + 5.0 * kVitesse * racineDemi, kVitesse * racineDemi},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouvellePartie();
    for (const char* code : c.touches) touche("keydown", code);
    ASSERT_EQ(synchros.size(), c.touches.size());
    EXPECT_EQ(synchros.back().angle, c.angle);
    const MobileTRK& joueur = *MobileTRK::joueurPrincipal;
    for (int n = 0; n < 240; ++n) image();  // four seconds
    const double yAvantDerniereSeconde = joueur.positionServeur.y;
    for (int n = 0; n < 60; ++n) image();
    EXPECT_NEAR(joueur.positionServeur.y - yAvantDerniereSeconde, c.vitesseFinY, 0.01);
    for (const char* code : c.touches) touche("keyup", code);

    const Synchro arret = synchros.back();
    EXPECT_EQ(arret.angle, 255);
    EXPECT_GE(arret.x, 599);
    EXPECT_LT(arret.x, 600);
    EXPECT_NEAR(arret.y, c.finY, 0.01);
    for (int n = 0; n < 30; ++n) image();  // the server's ticks after the stop
    EXPECT_EQ(corrections(), 0u);
    const devserver::PlayerWalk* suivi = marches->find(kJoueur);
    ASSERT_NE(suivi, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(suivi->x), static_cast<float>(arret.x)) << "the server stands where the client stopped";
    EXPECT_FLOAT_EQ(static_cast<float>(suivi->y), static_cast<float>(arret.y));
  }
}

}  // namespace
}  // namespace lks
