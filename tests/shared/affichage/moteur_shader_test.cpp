/*
 * Tests the MoteurShader singleton and ShaderZelk filters. Each test resets the engine and sets
 * the virtual clock to 1000 ms before initialisation, so the times later given to boucleShader
 * count from 1000: 3500 means 2.5 s. appliquerShader puts a valid filter on a clip and in the
 * engine's list, while ajouterShader only adds it to the list. Each boucleShader call then runs
 * the per-frame callbacks, updates time uniforms and drops destroyed filters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/container.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"

namespace lks {
namespace {

class MoteurShaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is set before initialisation, so the engine's start time is 1000 ms.
    platform::VirtualClock::reset(1000);
    MoteurShader::reinitialiser();
    moteur = &MoteurShader::initialisation();
  }
  // The engine is a singleton, so it is reset after each test or the next initialisation would
  // throw.
  void TearDown() override { MoteurShader::reinitialiser(); }

  static std::shared_ptr<ShaderZelk> shader() { return std::make_shared<ShaderZelk>("void main() {}"); }

  MoteurShader* moteur = nullptr;
};

TEST_F(MoteurShaderTest, ThereIsOneEngine) {
  EXPECT_EQ(MoteurShader::instance, moteur);
  EXPECT_THROW(
      {
        try {
          MoteurShader::initialisation();
        } catch (const ErreurZelk& erreur) {
          EXPECT_STREQ(erreur.what(), "Double initialisation impossible.");
          throw;
        }
      },
      ErreurZelk);
}

TEST_F(MoteurShaderTest, ApplyingAValidFilterRegistersItAndAppendsItToTheClip) {
  scene::Container clip;
  const auto premier = shader();
  const auto second = shader();
  moteur->appliquerShader(clip, premier);
  moteur->appliquerShader(clip, second);
  ASSERT_EQ(clip.filters.size(), 2u);
  EXPECT_EQ(clip.filters[0], premier);
  EXPECT_EQ(clip.filters[1], second);
  EXPECT_EQ(moteur->listeShader.size(), 2u);
  EXPECT_TRUE(moteur->boucleRequise);
}

TEST_F(MoteurShaderTest, AFilterWithoutProgramIsNeverApplied) {
  scene::Container clip;
  // Both a missing and an empty program make a filter invalid and disabled. appliquerShader then
  // leaves the clip, the list and boucleRequise untouched.
  for (const auto& invalide : {std::make_shared<ShaderZelk>(std::nullopt), std::make_shared<ShaderZelk>("")}) {
    EXPECT_FALSE(invalide->shaderValide());
    EXPECT_FALSE(invalide->enabled);
    moteur->appliquerShader(clip, invalide);
  }
  EXPECT_TRUE(clip.filters.empty());
  EXPECT_TRUE(moteur->listeShader.empty());
  EXPECT_FALSE(moteur->boucleRequise);
}

TEST_F(MoteurShaderTest, AutomaticTimeIsSecondsSinceTheEngineStarted) {
  const auto filtre = shader();
  filtre->majAutoTemps();
  const auto nomme = shader();
  nomme->majAutoTemps("iTime");
  moteur->ajouterShader(filtre);
  moteur->ajouterShader(nomme);
  // 3500 − 1000 = 2500 ms, which is 2.5 s. The unnamed call writes the uniform "temps" and the
  // named one writes "iTime".
  moteur->boucleShader(1000 + 2500);
  EXPECT_FLOAT_EQ(std::get<float>(*filtre->findUniform("temps")), 2.5F);
  EXPECT_FLOAT_EQ(std::get<float>(*nomme->findUniform("iTime")), 2.5F);
}

TEST_F(MoteurShaderTest, PerFrameWorkGetsTheTimeAndItsFilterInOrder) {
  std::vector<std::pair<int, double>> appels;
  const auto premier = shader();
  const auto second = shader();
  premier->defBoucle([&](double temps, ShaderZelk& s) {
    EXPECT_EQ(&s, premier.get());
    appels.emplace_back(1, temps);
  });
  second->defBoucle([&](double temps, ShaderZelk&) { appels.emplace_back(2, temps); });
  moteur->ajouterShader(premier);
  moteur->ajouterShader(second);
  moteur->boucleShader(1234);
  // The callbacks run in the order the filters were added, and both receive the same frame time.
  EXPECT_EQ(appels, (std::vector<std::pair<int, double>>{{1, 1234}, {2, 1234}}));
}

TEST_F(MoteurShaderTest, ADestroyedFilterIsDisabledOnTheNextFrameAndTheLoopStopsTheFrameAfter) {
  scene::Container clip;
  const auto filtre = shader();
  int appels = 0;
  filtre->defBoucle([&](double, ShaderZelk&) { ++appels; });
  moteur->appliquerShader(clip, filtre);
  // destruction only marks the filter. It stays enabled until the next boucleShader call.
  filtre->destruction();
  EXPECT_TRUE(filtre->enabled);

  // That frame disables the filter, skips its callback and takes it out of the list. It stays on
  // its clip, and the loop is still required.
  moteur->boucleShader(1100);
  EXPECT_FALSE(filtre->enabled);
  EXPECT_EQ(appels, 0);
  EXPECT_TRUE(moteur->listeShader.empty());
  EXPECT_EQ(clip.filters.size(), 1u) << "it stays on its clip, no longer drawing";
  EXPECT_TRUE(moteur->boucleRequise);

  // With the list empty, the frame after that clears boucleRequise.
  moteur->boucleShader(1116);
  EXPECT_FALSE(moteur->boucleRequise);
}

TEST_F(MoteurShaderTest, AFilterAddedDuringAFrameIsKept) {
  const auto ajoute = shader();
  const auto createur = shader();
  createur->defBoucle([&](double, ShaderZelk&) {
    // The size check lets the callback add a filter only once. The added filter is kept at the end
    // of the list after the frame.
    if (moteur->listeShader.size() == 1) moteur->ajouterShader(ajoute);
  });
  moteur->ajouterShader(createur);
  moteur->boucleShader(1016);
  ASSERT_EQ(moteur->listeShader.size(), 2u);
  EXPECT_EQ(moteur->listeShader[1], ajoute);
}

TEST(ShaderZelk, ColoursBecomeChannelsOver256) {
  // Each channel is its byte over 256: 0xFF gives 255/256 = 0.99609375 and 0x80 gives 0.5.
  const auto [r, g, b] = ShaderZelk::couleurVersTableauFlotant(0xFF8000);
  EXPECT_FLOAT_EQ(r, 0.99609375F);
  EXPECT_FLOAT_EQ(g, 0.5F);
  EXPECT_FLOAT_EQ(b, 0.0F);
}

TEST(ShaderZelk, EveryApplicationWritesTheFilteredAreaSize) {
  ShaderZelk filtre("void main() {}");
  // The rectangle is x 10, y 20, 300 × 150, given with 512 and 256. The "dimensions" uniform takes
  // the rectangle's width and height, not the 512 × 256.
  filtre.beforeApply({{10, 20, 300, 150}, 512, 256});
  const auto dimensions = std::get<scene::Vec2Uniform>(*filtre.findUniform("dimensions"));
  EXPECT_FLOAT_EQ(dimensions[0], 300);
  EXPECT_FLOAT_EQ(dimensions[1], 150);
}

}  // namespace
}  // namespace lks
