// Options: what the store holds is applied at start without being written back, and each change
// reaches its engine and the store.
#include "game/_lksTrek/OptionsTRK.hpp"

#include <gtest/gtest.h>

#include "game/_lksTrek/EtatTRK.hpp"
#include "platform/system/native/memory_storage.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Resets EtatTRK before and after each test; the tests below expect that to leave the store empty
// and the sound engine at its starting volumes, such as 0.7 global.
class OptionsTRKTest : public ::testing::Test {
 protected:
  void SetUp() override { EtatTRK::reinitialiser(); }
  void TearDown() override { EtatTRK::reinitialiser(); }
};

TEST_F(OptionsTRKTest, StoredVolumesAreAppliedOnlyWithinZeroToOneAndLeftAsWritten) {
  struct Cas {
    const char* global;
    const char* musique;
    const char* fx;
    double volumeGlobal, volumeMusique, volumeFX;
  };
  const Cas cas[] = {
      {"0.350", "0", "1", 0.35, 0, 1},
      {"1.5", "-0.1", "abc", 0.7, 1, 1},  // out of range or not a number: the engine's values stay
      {"", "0.5x", "NaN", 0.7, 1, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.global) + " " + c.musique + " " + c.fx);
    // Resets again inside the loop so each row starts clean; without it the 0.35 applied by the
    // first row would still be the engine's volume when the next rows expect 0.7.
    SetUp();
    platform::storageSet("volume_global", c.global);
    platform::storageSet("volume_musique", c.musique);
    platform::storageSet("volume_fx", c.fx);
    // Values over 1, under 0, empty, with trailing characters or "NaN" are skipped, leaving the
    // starting values 0.7 global and 1 for both channels.
    OptionsTRK::initialiser();
    EXPECT_DOUBLE_EQ(MoteurSon::volume(), c.volumeGlobal);
    EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_MUSIQUE), c.volumeMusique);
    EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_EFFET), c.volumeFX);
    // One stored key, volume_fx, drives both the effect and ambiance channels.
    EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_AMBIANCE), c.volumeFX);
    // The store keeps the exact text, so "0.350" is read back as "0.350", not rewritten as "0.35".
    EXPECT_EQ(platform::storageGet("volume_global"), c.global) << "nothing is written back at start";
  }
}

TEST_F(OptionsTRKTest, StartingWithAnEmptyStoreWritesNothing) {
  OptionsTRK::initialiser();
  for (const char* cle : {"volume_global", "volume_musique", "volume_fx", "effet_eau", "effet_lumiere", "optim_auto",
                          "afficher_pseudo"}) {
    EXPECT_FALSE(platform::storageGet(cle).has_value()) << cle;
  }
  // With nothing stored, the global volume stays at 0.7 and the own-name option stays off.
  EXPECT_DOUBLE_EQ(MoteurSon::volume(), 0.7);
  EXPECT_FALSE(OptionsTRK::options.affichagePseudoJoueurPrincipal);
}

TEST_F(OptionsTRKTest, ChangesReachTheEngineAndAreStoredUnlessToldNot) {
  OptionsTRK::changerVolumeFX(0.25);
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_EFFET), 0.25);
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_AMBIANCE), 0.25);
  EXPECT_EQ(platform::storageGet("volume_fx"), "0.25");

  // The false argument applies the volume to the engine but skips the store, so the key stays
  // absent.
  OptionsTRK::changerVolumeGlobal(0, false);
  EXPECT_DOUBLE_EQ(MoteurSon::volume(), 0);
  EXPECT_FALSE(platform::storageGet("volume_global").has_value());

  OptionsTRK::changerVolumeMusique(0.5);
  EXPECT_EQ(platform::storageGet("volume_musique"), "0.5");

  OptionsTRK::afficherPseudoJoueurPrincipal(true);
  EXPECT_TRUE(OptionsTRK::options.affichagePseudoJoueurPrincipal);
  // Boolean options are stored as the text "true" or "false".
  EXPECT_EQ(platform::storageGet("afficher_pseudo"), "true");
  OptionsTRK::activerShaderEau(false);
  EXPECT_EQ(platform::storageGet("effet_eau"), "false");
}

TEST_F(OptionsTRKTest, TheStoredOwnNameOptionIsAppliedAtStart) {
  platform::storageSet("afficher_pseudo", "true");
  OptionsTRK::initialiser();
  EXPECT_TRUE(OptionsTRK::options.affichagePseudoJoueurPrincipal);
}

}  // namespace
}  // namespace lks
