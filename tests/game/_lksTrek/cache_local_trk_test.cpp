// The local store: booleans and numbers read back from their texts, and the password never written
// in the plain store.
#include "game/_lksTrek/CacheLocalTRK.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/native/memory_storage.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {
namespace {

// Each test starts from an empty in-memory store, since the store outlives a single test and a key
// left behind would change what the next test reads.
class CacheLocalTRKTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::MemoryStorage::clear(); }
};

TEST_F(CacheLocalTRKTest, BooleansAreReadFromTheExactTextsOnly) {
  struct Cas {
    std::optional<const char*> texte;
    bool vraiParDefaut;
    bool attendu;
  };
  // Only the exact text "false" turns a true default off, and only "true" turns a false default
  // on; "no", "FALSE", "TRUE", "1" and an absent key all give back the default.
  const Cas cas[] = {
      {std::nullopt, true, true},  {"no", true, true},      {"false", true, false}, {"FALSE", true, true},
      {std::nullopt, false, false}, {"TRUE", false, false}, {"true", false, true},  {"1", false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.texte.value_or("(absent)")) + (c.vraiParDefaut ? " vrai" : " faux"));
    // Cleared for each case so that an absent-key case does not read the text the previous case
    // wrote.
    platform::MemoryStorage::clear();
    if (c.texte) CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::EFFETS_EAU, *c.texte);
    EXPECT_EQ(CacheLocalTRK::recupBooleen(CacheLocalTRK::CLES::EFFETS_EAU, c.vraiParDefaut), c.attendu);
  }
}

TEST_F(CacheLocalTRKTest, NumbersAreReadFromTheWholeText) {
  struct Cas {
    std::optional<const char*> texte;
    double attendu;  // NaN: not a number
  };
  const double nan = std::nan("");
  // NaN is expected for an absent key, an empty text, letters, and a number followed by more text
  // ("0.5x"); exponent notation is accepted, so "-2e-1" reads as -0.2.
  const Cas cas[] = {{std::nullopt, nan}, {"", nan}, {"abc", nan}, {"0.5x", nan},
                     {"0.35", 0.35},      {"1.5", 1.5}, {"0", 0},     {"-2e-1", -0.2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte.value_or("(absent)"));
    platform::MemoryStorage::clear();
    if (c.texte) CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::VOLUME_GLOBAL, *c.texte);
    const double lu = CacheLocalTRK::recupNombre(CacheLocalTRK::CLES::VOLUME_GLOBAL);
    // NaN never compares equal to itself, so those cases are checked with isnan instead of
    // EXPECT_DOUBLE_EQ.
    if (std::isnan(c.attendu)) {
      EXPECT_TRUE(std::isnan(lu)) << lu;
    } else {
      EXPECT_DOUBLE_EQ(lu, c.attendu);
    }
  }
}

TEST_F(CacheLocalTRKTest, NumbersAndBooleansAreStoredAsTheirTexts) {
  CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::VOLUME_FX, 0.7);
  CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::VOLUME_MUSIQUE, 1.0);
  CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::OPTIM_AUTO, true);
  CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::USERNAME, "Souris");
  EXPECT_EQ(platform::storageGet("volume_fx"), "0.7");
  // 1.0 is written as "1", with no fractional part.
  EXPECT_EQ(platform::storageGet("volume_musique"), "1");
  EXPECT_EQ(platform::storageGet("optim_auto"), "true");
  EXPECT_EQ(platform::storageGet("username"), "Souris");
  EXPECT_TRUE(CacheLocalTRK::possede("username"));
  // The key is removed through CacheLocalZelk and checked through CacheLocalTRK, so both work on
  // the same store.
  CacheLocalZelk::supprimer("username");
  EXPECT_FALSE(CacheLocalTRK::possede("username"));
}

TEST_F(CacheLocalTRKTest, ThePasswordIsNeverWrittenInThePlainStore) {
  EXPECT_THROW(CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::MDP, "secret"), ErreurZelk);
  // The refused write leaves no "mdp" entry at all.
  EXPECT_FALSE(platform::storageGet("mdp").has_value());
}

TEST_F(CacheLocalTRKTest, EmptyingRemovesEveryKey) {
  // "une_autre" is not one of the CLES keys, and these texts go straight into the platform
  // storage; vider still removes every one of them.
  for (const char* cle : {"volume_fx", "locale", "username", "une_autre"}) platform::storageSet(cle, "1");
  CacheLocalZelk::vider();
  for (const char* cle : {"volume_fx", "locale", "username", "une_autre"}) EXPECT_FALSE(CacheLocalTRK::possede(cle)) << cle;
  CacheLocalZelk::vider();  // an empty store stays empty
  CacheLocalTRK::enregistrer(CacheLocalTRK::CLES::VOLUME_FX, 0.5);
  EXPECT_EQ(CacheLocalTRK::recup("volume_fx"), "0.5") << "the store is usable afterwards";
}

}  // namespace
}  // namespace lks
