/*
 * Drives three shader classes by hand with chosen times and a virtual clock, then reads back their
 * state and uniforms. ShaderTransparencePicto fades along a smoothstep and places a mask hole from
 * a callback giving the player's point. ShaderFlammes turns elapsed time into its iTime uniform
 * from its first frame. ShaderCamouflage spawns tinted particles on a character from a fixed draw
 * sequence and scrolls two mask offsets as the clock advances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "game/graphismes/ShaderCamouflage.hpp"
#include "game/graphismes/ShaderFlammes.hpp"
#include "game/graphismes/ShaderTransparencePicto.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks {
namespace {

// Every shader under test is built from this same source; the tests check state and uniforms only.
constexpr const char* kProgramme = "void main() {}";

// The fade's curve worked out independently: smoothstep over 350 ms.
double lissage(double ms) {
  // Times below 0 give 0 and past 350 ms give 1; at 175 ms, u = 0.5 gives 3 x 0.25 - 2 x 0.125 =
  // 0.5, the half-way case below.
  const double u = std::clamp(ms / 350.0, 0.0, 1.0);
  return 3 * u * u - 2 * u * u * u;
}

scene::Vec2Uniform vec2(const ShaderZelk& shader, const char* nom) {
  // std::get throws std::bad_variant_access if the named uniform does not hold a two-component
  // vector.
  return std::get<scene::Vec2Uniform>(*shader.findUniform(nom));
}

TEST(ShaderTransparencePicto, FadesInAndOutAlongTheSmoothCurve) {
  struct Cas {
    const char* nom;
    // Applied in order, all before the one boucle call at temps.
    std::vector<std::pair<double, bool>> fondus;  // (time, fading in)
    double temps;
    double progression;
    bool destruction;
  };
  // When a fade-in is reversed at 100 ms, the fade-out starts from lissage(100), not from 1, and
  // these cases show it reaching 0 at 200 ms.
  const Cas cas[] = {
      {"start of a fade-in", {{0, true}}, 0, 0, false},
      {"half a fade-in", {{0, true}}, 175, 0.5, false},
      {"end of a fade-in, held", {{0, true}}, 1000, 1, false},
      {"fade-out half way", {{0, true}, {1000, false}}, 1175, 0.5, false},
      {"fade-out done", {{0, true}, {1000, false}}, 1350, 0, true},
      {"a fade-in reversed after 100 ms goes back from its level", {{0, true}, {100, false}}, 100, lissage(100), false},
      {"and is half way down 50 ms later", {{0, true}, {100, false}}, 150, lissage(50), false},
      {"and reaches 0 100 ms after the reversal", {{0, true}, {100, false}}, 200, 0, true},
      {"the same direction twice changes nothing", {{0, true}, {100, true}}, 175, 0.5, false},
  };
  for (const Cas& c : cas) {
    // A fresh shader per case, with no mask and no player callback, since fading needs neither.
    ShaderTransparencePicto shader(kProgramme, nullptr, nullptr);
    for (const auto& [temps, apparition] : c.fondus) shader.debuterFondu(temps, apparition);
    shader.boucle(c.temps);
    EXPECT_NEAR(shader.progression(), c.progression, 1e-6) << c.nom;
    // Destruction is requested only once a fade-out has reached 0.
    EXPECT_EQ(shader.demandeDestruction(), c.destruction) << c.nom;
  }
}

TEST(ShaderTransparencePicto, TheHoleFollowsThePlayerAboveTheirFeet) {
  const auto masque = scene::Texture::fromPixmap(scene::Pixmap(200, 100));
  std::optional<scene::Point> joueur = scene::Point{300, 240};
  ShaderTransparencePicto shader(kProgramme, masque, [&] { return joueur; });
  // With the player at (300, 240) the hole sits 40 units above, at y 200; the offsets are 0.5 +
  // (100 - 300) / 200 = -0.5 and 0.5 + (50 - 200) / 100 = -1.
  shader.beforeApply({{100, 50, 400, 300}, 512, 512});
  EXPECT_DOUBLE_EQ(shader.xPositionTrouEcran, 300);
  EXPECT_DOUBLE_EQ(shader.yPositionTrouEcran, 200);
  EXPECT_FLOAT_EQ(vec2(shader, "echelleMasque")[0], 512.0F / 200);
  EXPECT_FLOAT_EQ(vec2(shader, "echelleMasque")[1], 512.0F / 100);
  EXPECT_FLOAT_EQ(vec2(shader, "decalageMasque")[0], 0.5F + (100.0F - 300) / 200);
  EXPECT_FLOAT_EQ(vec2(shader, "decalageMasque")[1], 0.5F + (50.0F - 200) / 100);

  // With the callback returning no point, the previous hole position is kept.
  joueur.reset();  // no character: the hole stays where it was
  shader.beforeApply({{0, 0, 400, 300}, 512, 512});
  EXPECT_DOUBLE_EQ(shader.yPositionTrouEcran, 200);
}

TEST(ShaderFlammes, TimeRunsAtATenthFromTheFirstFrame) {
  ShaderFlammes flammes(kProgramme);
  ASSERT_TRUE(flammes.boucleRequise());
  EXPECT_TRUE(flammes.autoFit);
  // The first frame sets the origin, so 5000 gives 0 and 7000 gives 2000 ms = 2 s, a tenth of
  // which is 0.2.
  flammes.boucle()(5000, flammes);
  EXPECT_FLOAT_EQ(std::get<float>(*flammes.findUniform("iTime")), 0);
  flammes.boucle()(7000, flammes);
  EXPECT_FLOAT_EQ(std::get<float>(*flammes.findUniform("iTime")), 0.2F);
}

// The character holds the creature, whose 40 x 60 body sits at (-20, -60); particles are added to
// the character beside the creature.
class ShaderCamouflageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock starts at 0 so the scroll seen by beforeApply comes only from the advance made in
    // the test.
    platform::VirtualClock::reset(0);
    // A creature whose local bounds are (−20, −60) to (20, 0).
    auto corps = std::make_unique<scene::Sprite>(scene::Texture::fromPixmap(scene::Pixmap(40, 60)));
    corps->position = {-20, -60};
    creature = &personnage.addChild(std::make_unique<scene::Container>());
    creature->addChild(std::move(corps));
  }

  // The shader's draws return the given values in turn, wrapping round through i modulo their
  // count.
  std::unique_ptr<ShaderCamouflage> camouflage(std::vector<double> tirages) {
    ShaderCamouflage::Textures textures{scene::Texture::fromPixmap(scene::Pixmap(64, 32)),
                                        scene::Texture::fromPixmap(scene::Pixmap(8, 8))};
    return std::make_unique<ShaderCamouflage>(kProgramme, textures, personnage, *creature, 0xFF8000, 0,
                                              [tirages, i = std::size_t{0}]() mutable {
                                                return tirages[i++ % tirages.size()];
                                              });
  }

  scene::Container personnage;
  scene::Container* creature = nullptr;
};

TEST_F(ShaderCamouflageTest, ParticlesGrowShrinkAndEndInTurn) {
  // Draws: colour, x, y, maximum scale.
  auto shader = camouflage({0.5, 0.25, 0.5, 0.5});
  shader->boucle()(0, *shader);
  ASSERT_EQ(shader->particules().size(), 1u);
  const scene::Sprite& premiere = *shader->particules().front().sprite;
  EXPECT_EQ(premiere.parent(), &personnage);
  // The colour draw 0.5 over seven colours picks index 3, the fourth; the x and y draws place the
  // particle at -10, -30 inside the body.
  EXPECT_EQ(premiere.tint, 0xBFBFFFu) << "the fourth of the seven colours";
  EXPECT_FLOAT_EQ(premiere.position.x, -20 + 0.25F * 40);
  EXPECT_FLOAT_EQ(premiere.position.y, -60 + 0.5F * 60);

  struct Etape {
    double temps;
    double echelle;  // of the first particle, its maximum being 1
    std::size_t vivantes;
  };
  // The first particle grows to full size by 100 ms, then shrinks by 0.1 every 100 ms until 0 at
  // 1100.
  const Etape etapes[] = {
      {50, 0.5, 1},     // growing
      {100, 1, 1},      // full size
      {200, 0.9, 2},    // shrinking; a second particle 200 ms after the first
      {600, 0.5, 3},    //
      {1100, 0, 4},     // the first has shrunk away
  };
  for (const Etape& e : etapes) {
    shader->boucle()(e.temps, *shader);
    EXPECT_NEAR(shader->particules().front().sprite->scale.x, e.echelle, 1e-6) << e.temps;
    // Alpha follows the same curve as the scale.
    EXPECT_NEAR(shader->particules().front().sprite->alpha, e.echelle, 1e-6) << e.temps;
    EXPECT_EQ(shader->particules().size(), e.vivantes) << e.temps;
  }
  const scene::Sprite* deuxieme = shader->particules()[1].sprite;
  // One millisecond past its end the first particle is removed and detached, so the second becomes
  // the front.
  shader->boucle()(1101, *shader);
  ASSERT_EQ(shader->particules().size(), 3u) << "the first has ended and left the character";
  EXPECT_EQ(shader->particules().front().sprite, deuxieme);
  // The character's children are the creature plus one sprite per live particle.
  EXPECT_EQ(personnage.childCount(), 1u + shader->particules().size());

  shader->viderParticules();
  EXPECT_TRUE(shader->particules().empty());
  // Emptying the particles also detaches every sprite, leaving only the creature.
  EXPECT_EQ(personnage.childCount(), 1u) << "only the creature is left";
}

TEST_F(ShaderCamouflageTest, TheMaskScrollsWithTimeAndStaysOnTheBody) {
  auto shader = camouflage({0});
  const auto couleur = std::get<scene::Vec4Uniform>(*shader->findUniform("couleur"));
  // The 0xFF8000 colour splits into channels over 255, with alpha 1.
  EXPECT_EQ(couleur, (scene::Vec4Uniform{1, 128.0F / 255, 0, 1}));
  EXPECT_FALSE(shader->autoFit);

  platform::VirtualClock::advance(1000);
  // A 128 x 64 target over the 64 x 32 mask gives scale 2, 2 for the first mask.
  shader->beforeApply({{0, 0, 100, 100}, 128, 64});
  EXPECT_EQ(vec2(*shader, "echelleMasque1"), (scene::Vec2Uniform{2, 2}));
  EXPECT_EQ(vec2(*shader, "echelleMasque2"), (scene::Vec2Uniform{1, 1}));
  // 1000 ms at 0.01 and 0.035 px/ms over a 64 × 32 mask, plus the bounds' corner (−20, −60).
  EXPECT_NEAR(vec2(*shader, "decalageMasque1")[0], std::fmod(10.0 / 64, 1) - 20.0 / 64, 1e-6);
  // fmod keeps the scrolled part in [0, 1) so it wraps, while the corner term is added outside the
  // wrap.
  EXPECT_NEAR(vec2(*shader, "decalageMasque1")[1], std::fmod(35.0 / 32, 1) - 60.0 / 32, 1e-6);
  EXPECT_NEAR(vec2(*shader, "decalageMasque2")[0], std::fmod(15.0 / 64, 1) - 20.0 / 64, 1e-6);
  EXPECT_NEAR(vec2(*shader, "decalageMasque2")[1], std::fmod(40.0 / 32, 1) - 60.0 / 32, 1e-6);
}

}  // namespace
}  // namespace lks
