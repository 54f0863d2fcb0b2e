// The camera over the tilted ground: where a ground point is drawn and back, the zoom, the shake,
// the ambient light of light rectangles, and the canopy's breathing tint.
#include <cmath>
#include <numbers>

#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/CameraTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/LumiereMondeTRK.hpp"
#include "game/graphismes/ShadersMondeTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

// The focal distance: at zoom 1 the eye stands 1600 units from the followed point, with the screen
// plane 1600 units in front of it.
constexpr double kF = 1600;
const double kRacine2 = std::numbers::sqrt2;

TEST(CameraTRK, GroundPointsAreDrawnAsTheTiltedCameraSeesThem) {
  struct Cas {
    const char* nom;
    double zoom;
    bool aerien;
    double x, y;  // relative to the followed point
  };
  const Cas cas[] = {{"100 below at zoom 1", 1, false, 0, 100}, {"the followed point", 1, false, 0, 0},
                     {"off to the side and above", 1, false, -300, -250}, {"zoomed in twice", 2, false, 120, 80},
                     {"zoomed out", 0.5, false, 400, -300}, {"top-down", 1, true, 300, -200},
                     {"top-down zoomed out", 0.5, true, 300, -200}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CameraTRK camera;
    camera.posX = 1000;
    camera.posY = 2000;
    camera.modeAerien = c.aerien;
    // This gives an eye f / zoom from the point: zoom 2 makes e = −800 (eye at 800), zoom 0.5
    // makes e = 1600 (eye at 3200).
    camera.eloignement = kF * (1 - c.zoom) / c.zoom;
    const double e = camera.eloignement;
    const auto point = camera.projeter(1000 + c.x, 2000 + c.y);
    ASSERT_TRUE(point);
    // The perspective worked out from the eye's place, independently of the client's formulas.
    double u, v, s;
    if (c.aerien) {
      s = kF / (kF + e);
      u = c.x * s;
      v = c.y * s;
    } else {
      // The eye looks down at 45° towards the followed point from f + e behind it (towards the
      // viewer and up); the screen is the plane at distance f. A ground point dy towards the viewer
      // lies dy/√2 nearer along the view axis and dy/√2 below it.
      const double profondeur = (kF + e) - c.y / kRacine2;
      s = kF / profondeur;
      u = c.x * s;
      v = (c.y / kRacine2) * s;
    }
    EXPECT_NEAR(point->u, u, 1e-6);
    EXPECT_NEAR(point->v, v, 1e-6);
    EXPECT_NEAR(point->echelle, s, 1e-9);
    // versSol inverts projeter, so each drawn point must lead back to its ground point.
    const auto retour = camera.versSol(point->u, point->v);
    ASSERT_TRUE(retour);
    EXPECT_NEAR(retour->x, 1000 + c.x, 1e-6);
    EXPECT_NEAR(retour->y, 2000 + c.y, 1e-6);
  }
}

// Worked figure: 100/√2 = 70.71, depth 1600 − 70.71 = 1529.29, scale 1600 / 1529.29 = 1.046, and v
// = 70.71 × 1.046 = 73.98.
TEST(CameraTRK, TheFigureOfAPoint100UnitsBelowTheFollowedOne) {
  CameraTRK camera;
  const auto point = camera.projeter(0, 100);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->v, 73.98, 0.005);
  EXPECT_NEAR(point->echelle, 1.046, 0.0005);
}

TEST(CameraTRK, APointBehindTheEyeOrAboveTheHorizonIsNotDrawn) {
  CameraTRK camera;
  // e = 1600 × (−3) / 4 = −1200, so the eye is 400 from the point. Ground 500 below lies at depth
  // 400 − 353.6 > 0 and is drawn. At 400√2 the depth is 0, and farther ones fall behind the eye.
  camera.eloignement = kF * (1 - 4.0) / 4.0;  // zoomed in four times: the eye 400 units from the point
  EXPECT_TRUE(camera.projeter(0, 500));
  EXPECT_FALSE(camera.projeter(0, 400 * kRacine2));
  EXPECT_FALSE(camera.projeter(0, 1e6));
  // v = −f is where an infinitely distant ground point would be drawn. That line and anything
  // above it map to no ground point.
  EXPECT_FALSE(camera.versSol(0, -kF));
  EXPECT_FALSE(camera.versSol(0, -kF - 10));
}

// The target for zoom 0.5 is f(1 − 0.5) / 0.5 = 1600. Each call closes 15% of the gap: 240 after
// one step, 1600 − 0.85² × 1600 after two. The value ends exactly on 1600, after which a call
// reports no change. A zoom of zero or less is refused and leaves the distance as it is.
TEST(CameraTRK, TheZoomMovesFifteenPercentAFrameAndRefusesZeroOrLess) {
  CameraTRK camera;
  EXPECT_TRUE(camera.majZoom(0.5));
  EXPECT_NEAR(camera.eloignement, 0.15 * 1600, 1e-9);
  EXPECT_TRUE(camera.majZoom(0.5));
  EXPECT_NEAR(camera.eloignement, 1600 - 0.85 * 0.85 * 1600, 1e-9);
  for (int i = 0; i < 100; ++i) camera.majZoom(0.5);
  EXPECT_EQ(camera.eloignement, 1600);
  EXPECT_FALSE(camera.majZoom(0.5));
  EXPECT_FALSE(camera.majZoom(0));
  EXPECT_FALSE(camera.majZoom(-1));
  EXPECT_EQ(camera.eloignement, 1600);
}

TEST(CameraTRK, AWeakerShakeWaitsForTheStrongerToEnd) {
  struct Cas {
    double premiere, seconde;
    double puissanceApres;  // seen through the jitter's reach at the second shake's start
  };
  for (const Cas& c : {Cas{5, 1, 5}, Cas{1, 5, 5}, Cas{2, 2, 2}}) {
    CameraTRK camera;
    // First a strong shake then a weak one: the strong one stays. Weak then strong: the strong one
    // replaces it. Equal shakes give the same reach.
    camera.alea = [] { return 0.0; };  // the jitter's lowest draw: −strength / 2 on each axis
    camera.tremblement(0, c.premiere, 1000, 0);
    camera.tremblement(10, c.seconde, 100, 0);
    const auto decalage = camera.etapeTremblement(50);
    ASSERT_TRUE(decalage);
    EXPECT_DOUBLE_EQ(decalage->x, -c.puissanceApres / 2);
  }
  CameraTRK camera;
  // The shake's end is inclusive: at 100 ms of a 100 ms shake a step still yields an offset, and
  // at 101 it is over.
  camera.tremblement(0, 1, 100, 0);
  EXPECT_TRUE(camera.etapeTremblement(100));
  EXPECT_FALSE(camera.etapeTremblement(101));
  EXPECT_FALSE(camera.tremblementEnCours());
}

TEST(CameraTRK, ADirectionalShakeStartsAtItsDistanceAndSettles) {
  CameraTRK camera;
  camera.alea = [] { return 0.5; };  // no jitter
  // A quarter turn points the push along y: 10 at the start, 0 by the end of the 100 ms.
  camera.tremblement(0, 1, 100, 10, std::numbers::pi / 2);
  EXPECT_NEAR(camera.etapeTremblement(0)->y, 10, 1e-9);
  EXPECT_NEAR(camera.etapeTremblement(100)->y, 0, 1e-9);
}

TEST(LumiereMonde, RectanglesBlendTheirColourInsideAndOverTheirMargin) {
  // Channels are divided by 256, so the default light's 0x7F gives g and a full channel gives
  // 255/256.
  const double g = 0x7F / 256.0;
  struct Cas {
    const char* nom;
    std::int16_t marge;
    double px, py;
    double rouge;  // of a red rectangle over the default light
  };
  const Cas cas[] = {
      {"50 units left of the edge with a margin of 100: half", 100, -50, 50, (g + 255 / 256.0) / 2},
      {"inside", 100, 50, 50, 255 / 256.0},
      {"beyond the margin", 100, -150, 50, g},
      {"margin 0, inside", 0, 50, 50, 255 / 256.0},
      {"margin 0, on the edge", 0, 0, 50, g},
      {"margin 0, just outside", 0, -1, 50, g},
      {"a negative margin, inside", -20, 50, 50, 255 / 256.0},
      {"a negative margin, outside", -20, -10, 50, g},
  };
  // With a positive margin the colour blends linearly over the margin outside the rectangle, half
  // at 50 of 100. A margin of zero or less has no band, and the edge itself counts as outside.
  for (const Cas& c : cas) {
    const RectangleLumiere rectangle{0, 0, 100, 100, 0xFF0000, c.marge};
    const auto lumiere = recupLumiere(0x7F7F7F, {rectangle}, c.px, c.py);
    EXPECT_NEAR(lumiere[0], c.rouge, 1e-6) << c.nom;
    EXPECT_TRUE(std::isfinite(lumiere[1])) << c.nom;
  }
}

TEST(AplatTRK, TheCanopyTintPulsesWithinItsBounds) {
  // The canopy tint and sway read sine and cosine from this table, which must be filled before
  // use.
  Mathematiques::initialisationTableCosSin();
  // At t = 0 the factor is min(max(1.2 + 0, 0.4), 1) = 1: each channel is 127 + the canopy colour's.
  EXPECT_EQ(AplatTRK::teinteCanopee(0, 0x4B3D0A), (127u + 0x4B) << 16 | (127u + 0x3D) << 8 | (127u + 0x0A));
  // At 3π/2 × 5000 ms the sine is −1: factor 0.4.
  const double creux = 1.5 * std::numbers::pi * 5000;
  EXPECT_EQ(AplatTRK::teinteCanopee(creux, 0x4B3D0A),
            static_cast<std::uint32_t>(127 + 0x4B * 0.4) << 16 | static_cast<std::uint32_t>(127 + 0x3D * 0.4) << 8 |
                static_cast<std::uint32_t>(127 + 0x0A * 0.4));
  // Channels above 128 would overflow a byte: they stop at 255.
  EXPECT_EQ(AplatTRK::teinteCanopee(0, 0xFF0000) >> 16, 255u);
}

TEST(AplatTRK, ACanopyBreathesAndAMirroredOneStaysMirrored) {
  Mathematiques::initialisationTableCosSin();
  // The draw sets the sway phase once per aplat; 0.5 gives the 10000 noted below.
  AplatTRK::alea = [] { return 0.5; };
  for (const bool symetrie : {false, true}) {
    AplatTRK aplat;
    aplat.infoCommune.typeVent = 2;
    aplat.infoCommune.symetrie = symetrie;
    aplat.boucle(0);
    const double t = 10000;  // the phase drawn once: 0.5 × 20000
    EXPECT_NEAR(std::abs(aplat.scale3d.x), 1 + std::cos(t / 1000) * 0.05, 1e-3);
    EXPECT_EQ(aplat.scale3d.x < 0, symetrie);
    EXPECT_NEAR(aplat.scale3d.y, 1 + std::sin(t / 800) * 0.05, 1e-3);
    EXPECT_NEAR(aplat.euler.y, std::cos(t / 4000) * 0.1, 1e-6);
  }
  // The static draw is cleared so that later tests do not inherit it; an aplat with the default
  // wind stays at scale 1.
  AplatTRK::alea = nullptr;
  AplatTRK immobile;
  immobile.boucle(1234);
  EXPECT_EQ(immobile.scale3d.x, 1);
}

TEST(AplatMobileTRK, AFadeInClosesATenthOfTheGapPerFrame) {
  AplatMobileTRK aplat;
  aplat.alpha = 0;
  // Each frame alpha += (1 − alpha) × 0.1: 0 → 0.1 → 0.19.
  aplat.boucle(0, 1);
  EXPECT_NEAR(aplat.alpha, 0.1, 1e-6);
  aplat.boucle(0, 1);
  EXPECT_NEAR(aplat.alpha, 0.19, 1e-6);
}

class CameraMondeTest : public test::MondeTest {};

TEST_F(CameraMondeTest, TheCameraFollowsItsTargetATenthOfTheWayPerFrame) {
  MobileTRK& joueur = ajouter(test::mobile(1, 500, 500), true);
  // The record made it the target, 100 units above it.
  EXPECT_EQ(monde->infoCamera.cible, &joueur);
  EXPECT_DOUBLE_EQ(monde->infoCamera.posY, 400);
  image(1000.0 / 60);
  // The camera closes a tenth of the 100 gap to the mobile, 400 → 410. The followed point then
  // sits at the centre of the 1280 × 720 view.
  EXPECT_NEAR(monde->infoCamera.posY, 410, 1e-6);
  EXPECT_NEAR(monde->camera3D().position3d.z, 410, 1e-3);
  const auto centre = monde->recupPosEcranDepuisMonde(500, 410);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 640, 1e-3);
  EXPECT_NEAR(centre->y, 360, 1e-3);
}

TEST_F(CameraMondeTest, AMobileBehindTheEyeIsNotDrawn) {
  ajouter(test::mobile(1, 0, 0), true);
  // 800 units towards the viewer: beyond the eye once it comes within 400 units of the ground point.
  MobileTRK& loin = ajouter(test::mobile(2, 0, 800));
  // Zoom 4 brings the eye within 400 units. The mobile 800 towards the viewer is then at depth 400
  // − 565.7 < 0, so it is hidden while its position stays finite. Back at zoom 1 it is drawn
  // again.
  monde->zoomRequis = 4;
  for (int i = 0; i < 120; ++i) image(1000.0 / 60);
  EXPECT_FALSE(loin.renderable);
  EXPECT_TRUE(std::isfinite(loin.position.y));
  monde->zoomRequis = 1;
  for (int i = 0; i < 120; ++i) image(1000.0 / 60);
  EXPECT_TRUE(loin.renderable);
}

TEST_F(CameraMondeTest, TheWaterProgramGetsTheWorldsWaterAndTheCamerasRatios) {
  auto eau = ShadersMondeTRK::eau(std::nullopt, {});
  monde->shaderEau = eau;
  // Water 0x0000FF, flow speeds 1, -2, 3, 4.
  recevoir("80 25 00000000 00000000 00000000 007F7F7F 00000000 004B3D0A 000000FF 0001 FFFE 0003 0004 00");
  image(16);
  const auto valeur = [&](const char* nom) { return *eau->findUniform(nom); };
  EXPECT_EQ(std::get<scene::Vec4Uniform>(valeur("couleurEau")), (scene::Vec4Uniform{0, 0, 1, 1}));
  // The flow speeds reach the shader negated: 1, −2, 3, 4 become −1, 2, −3, −4.
  EXPECT_EQ(std::get<scene::Vec4Uniform>(valeur("vitesseEau")), (scene::Vec4Uniform{-1, 2, -3, -4}));
  EXPECT_FLOAT_EQ(std::get<float>(valeur("rapportFocaleLargeurTexture")), 1280.0F / 512);
  // 1280 / 1600 = 0.8 and 720 / 1600 = 0.45. At zoom 1 the distance is 0, hence the zero ratio
  // below.
  EXPECT_EQ(std::get<scene::Vec2Uniform>(valeur("rapportRenduFocale")), (scene::Vec2Uniform{0.8F, 0.45F}));
  EXPECT_FLOAT_EQ(std::get<float>(valeur("rapportEloignementFocale")), 0);
}

TEST_F(CameraMondeTest, TheFiltersComeFromTheStartUpProgramsWhenThereAreSome) {
  EXPECT_FALSE(monde->shaderLumiere1);
  EXPECT_TRUE(monde->coucheSol().filters.empty());
  LKSTrek::bibliotheque["lumiere.frag"].donnees = "void main() {}";
  LKSTrek::bibliotheque["eau.frag"].donnees = "void main() {}";
  // Filters are made only when the library holds the shader sources, so the world is rebuilt after
  // they are supplied.
  nouveauMonde();
  ASSERT_TRUE(monde->shaderLumiere1);
  EXPECT_EQ(monde->coucheSol().filters, std::vector<std::shared_ptr<scene::Filter>>{monde->shaderLumiere1});
  EXPECT_EQ(monde->coucheMobile().filters, std::vector<std::shared_ptr<scene::Filter>>{monde->shaderLumiere2});
  EXPECT_EQ(monde->coucheEau().filters, std::vector<std::shared_ptr<scene::Filter>>{monde->shaderEau});
}

TEST_F(CameraMondeTest, DebuggingShapesLieOnTheGroundWhereTheServerPutThem) {
  monde->majPositionCamera();
  monde->afficherLigneDebug(1, 20, 30, 120, 80, 0xFF0000);
  monde->afficherCercleDebug(2, -60, 40, 25, 0x00FF00);
  monde->updateTransform(scene::Space(), 1);
  const auto ecran = [&](double x, double y) { return *monde->recupPosEcranDepuisMonde(x, y); };
  const auto& ligne = static_cast<const scene::Sprite&>(monde->coucheDessin().childAt(0));
  const double longueur = std::hypot(100.0, 50.0) + 1;
  // The sprite is one unit longer than the segment, so its far end is the segment's end pushed a
  // further unit along the same direction.
  const double finX = 20 + 100 / (longueur - 1) * longueur, finY = 30 + 50 / (longueur - 1) * longueur;
  // The texture's local ends: its left edge's middle and its right edge's middle.
  const float largeurTexture = ligne.texture()->width();
  for (const auto& [local, x, y] : {std::tuple{scene::Point{0, 0}, 20.0, 30.0},
                                    std::tuple{scene::Point{largeurTexture, 0}, finX, finY}}) {
    const scene::Point global = ligne.toGlobal(local);
    EXPECT_NEAR(global.x, ecran(x, y).x, 0.5) << x;
    EXPECT_NEAR(global.y, ecran(x, y).y, 0.5) << y;
  }
  const auto& cercle = static_cast<const scene::Sprite&>(monde->coucheDessin().childAt(1));
  const float cote = cercle.texture()->width();
  // The circle's centre is at (−60, 40). Half the texture's side reaches 25 ground units, the
  // radius, along either axis.
  for (const auto& [local, x, y] : {std::tuple{scene::Point{0, 0}, -60.0, 40.0},
                                    std::tuple{scene::Point{cote / 2, 0}, -35.0, 40.0},
                                    std::tuple{scene::Point{0, cote / 2}, -60.0, 65.0}}) {
    const scene::Point global = cercle.toGlobal(local);
    EXPECT_NEAR(global.x, ecran(x, y).x, 0.5) << x << " " << y;
    EXPECT_NEAR(global.y, ecran(x, y).y, 0.5) << x << " " << y;
  }
}

TEST_F(CameraMondeTest, AKnockBackWithAutomaticOrientationTurnsTheCreatureAlongItsPath) {
  MobileTRK& mobile = ajouter(test::mobile(5, 0, 0));
  mobile.defCreature(std::make_unique<ClipAnim>(std::string_view("I#herbe.png")));
  mobile.derniereBoucle = temps;
  monde->tempsEnCours = temps;
  struct Cas {
    double fx, fy;
    double angle;  // on screen: right is 0, down is a quarter turn
  };
  double x = 0, y = 0;
  // Straight on screen: along the ground's rows, or down the column under the camera.
  for (const Cas& c : {Cas{100, 0, 0}, Cas{0, 0, std::numbers::pi}, Cas{0, 100, std::numbers::pi / 2}}) {
    mobile.projection(x, y, c.fx, c.fy, 500, 0, 0, 0, true, false, 0);
    image(100);
    image(100);
    EXPECT_NEAR(std::remainder(mobile.creature()->rotation - c.angle, 2 * std::numbers::pi), 0, 1e-3) << c.fx << " " << c.fy;
    // After five more frames the knock-back has ended and automatic orientation is switched off.
    for (int i = 0; i < 5; ++i) image(100);
    EXPECT_FALSE(mobile.orientationDeplacementAuto);
    x = c.fx, y = c.fy;
  }
}

TEST_F(CameraMondeTest, TheBlackCoverFadesAfterItsWaitAndGoes) {
  monde->afficherTransition(false);
  ASSERT_NE(monde->couvertureNoire(), nullptr);
  EXPECT_EQ(monde->couvertureNoire()->alpha, 1);
  monde->afficherTransition(true);
  // The black cover shown by the first call stays opaque 400 ms after the fade is asked for, and
  // has been removed by 2600 ms.
  platform::VirtualClock::advance(400);
  EXPECT_EQ(monde->couvertureNoire()->alpha, 1);
  platform::VirtualClock::advance(2200);
  EXPECT_EQ(monde->couvertureNoire(), nullptr);
}

}  // namespace
}  // namespace lks
