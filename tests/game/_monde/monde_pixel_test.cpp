// The world drawn by the native renderer: a decoration lands on the pixel the camera's projection
// gives it, and the ambient light scales the ground through the light buffer.
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/graphismes/ShadersMondeTRK.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "tests/platform/scene/render_fixture.hpp"

namespace lks {
namespace {

// Side in pixels of both the world's surface and each rendered image.
constexpr int kTaille = 256;

class MondePixelTest : public scene::testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    platform::VirtualClock::reset(0);
    Mathematiques::initialisationTableCosSin();
    monde = std::make_unique<MondeTRK>(kTaille, kTaille);
    // The camera is set on (1000, 2000) and its position refreshed, so each decoration below is
    // placed by its offset from that point.
    monde->infoCamera.posX = 1000;
    monde->infoCamera.posY = 2000;
    monde->majPositionCamera();
  }
  void TearDown() override {
    monde.reset();
    EtatTRK::reinitialiser();
  }

  // Builds a square of one solid colour, cote pixels a side, at world (x, y) and returns the
  // world's own reference to it.
  AplatTRK& decoration(std::int32_t identifiant, double x, double y, std::uint32_t rgba, int cote) {
    auto aplat = std::make_unique<AplatTRK>();
    aplat->identifiantMobile = identifiant;
    aplat->setTexture(scene::testing::solidTexture(rgba, cote, cote));
    aplat->majPosition(x, y);
    return monde->ajouterAplat(std::move(aplat), false);
  }

  std::unique_ptr<MondeTRK> monde;
};

TEST_F(MondePixelTest, ADecorationIsDrawnOnThePixelOfItsProjectedCentre) {
  struct Cas {
    double dx, dy;  // from the followed point
  };
  for (const Cas& c : {Cas{40, 60}, Cas{-70, -90}, Cas{0, 0}, Cas{90, -30}}) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    // Each offset gets an emptied world, so only its one red decoration is drawn.
    monde->resetMonde();
    decoration(1, 1000 + c.dx, 2000 + c.dy, 0xFF0000FF, 4);
    const auto pixels = draw(*monde, kTaille, kTaille);
    double sommeX = 0, sommeY = 0, poids = 0;
    for (int y = 0; y < kTaille; ++y) {
      for (int x = 0; x < kTaille; ++x) {
        // The top byte of the pixel is its red; weighting the pixel centres by it gives the red
        // square's centroid.
        const double rouge = (rgbaAt(pixels, x, y) >> 24) / 255.0;
        sommeX += rouge * (x + 0.5);
        sommeY += rouge * (y + 0.5);
        poids += rouge;
      }
    }
    ASSERT_GT(poids, 0);
    // The eye looks down at 45° from 1600 units behind the followed point; a ground point dy towards
    // the viewer is dy/√2 nearer along the view axis and dy/√2 below it.
    const double profondeur = 1600 - c.dy / std::numbers::sqrt2;
    const double attenduX = kTaille / 2 + c.dx * 1600 / profondeur;
    const double attenduY = kTaille / 2 + (c.dy / std::numbers::sqrt2) * 1600 / profondeur;
    EXPECT_NEAR(sommeX / poids, attenduX, 1.0);
    EXPECT_NEAR(sommeY / poids, attenduY, 1.0);
  }
}

TEST_F(MondePixelTest, NoAmbientLightDrawsTheGroundAboutHalfAsBrightAsTheDefault) {
  std::ifstream fichier(std::string(LKS_DEMO_CONTENT) + "/shaders/lumiere.frag");
  std::stringstream programme;
  programme << fichier.rdbuf();
  // An empty program means the file was not read, and no light shader could be built from it.
  ASSERT_FALSE(programme.str().empty());
  auto lumiere = ShadersMondeTRK::lumiere(programme.str(), nullptr, {});
  monde->shaderLumiere1 = lumiere;
  monde->coucheSol().filters = {lumiere};
  monde->defRendu(&renderer());
  AplatTRK& sol = decoration(1, 1000, 2000, 0xFFFFFFFF, 16);
  // A 16-pixel square scaled 40 times covers the centre pixel that clarte samples.
  sol.scale3d.set(40, 40, 1);

  // Sets the ambient light, runs one world frame, then draws and reads the red of the centre
  // pixel.
  const auto clarte = [&](std::uint32_t lumiereMonde) {
    monde->lumiereMonde = lumiereMonde;
    monde->boucleMonde(16, 16, 1);
    const auto pixels = draw(*monde, kTaille, kTaille);
    return static_cast<double>(rgbaAt(pixels, kTaille / 2, kTaille / 2) >> 24);
  };
  const double parDefaut = clarte(0x7F7F7F);
  const double sombre = clarte(0);
  EXPECT_GT(parDefaut, 200);
  // No ambient light must give about half the brightness of 0x7F7F7F, within five percent.
  EXPECT_NEAR(sombre / parDefaut, 0.5, 0.05);
}

}  // namespace
}  // namespace lks
