/*
 * Checks that ConfigTRK::appliquer, given the configuration JSON and the host settings, resolves
 * the data and resource folders, sets the version, and passes the data folder and version on to
 * ClipAnim. It also checks that a malformed configuration throws ErreurZelk and leaves the values
 * from the previous good call in place.
 */
#include "game/_lksTrek/ConfigTRK.hpp"

#include <gtest/gtest.h>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

TEST(ConfigTRK, ResolvesTheDataFolderAgainstTheWebHost) {
  struct Case {
    const char* webHost;
    const char* donnees;
    const char* attendu;
  };
  // A relative folder is appended to the web host, with a trailing slash added when missing. A
  // leading slash replaces the host's path, so "jeu/" is dropped. A full address is kept as it is.
  const Case cases[] = {
      {"http://127.0.0.1:8080/", "lkstrk/", "http://127.0.0.1:8080/lkstrk/"},
      {"http://127.0.0.1:8080/", "lkstrk", "http://127.0.0.1:8080/lkstrk/"},
      {"https://www.example.org/jeu/", "/lkstrk/", "https://www.example.org/lkstrk/"},
      {"https://www.example.org/", "https://cdn.example.org/lkstrk/", "https://cdn.example.org/lkstrk/"},
  };
  for (const auto& c : cases) {
    ConfigTRK::appliquer({{"version", "1.2.1"}, {"DATA_LKSTRK", c.donnees}}, {"s", c.webHost, c.webHost, "", ""});
    EXPECT_EQ(ConfigTRK::DATA_LKSTRK, c.attendu) << c.donnees;
    EXPECT_EQ(ConfigTRK::RESSOURCE, std::string(c.webHost) + "ressources/");
  }
}

TEST(ConfigTRK, GivesTheAnimationLibraryItsAddresses) {
  ConfigTRK::appliquer({{"version", "3.0.2"}, {"DATA_LKSTRK", "lkstrk/"}}, {"s", "http://h/", "http://h/", "", ""});
  EXPECT_EQ(ClipAnim::BIBLIOTHEQUE, "http://h/lkstrk/");
  EXPECT_EQ(ClipAnim::BIBLIOTHEQUE_DIVERS, "http://h/lkstrk/anim/");
  EXPECT_EQ(ClipAnim::BIBLIOTHEQUE_MORCEAUX, "http://h/lkstrk/equipement/");
  EXPECT_EQ(ClipAnim::VERSION_IMAGE, "?v=3.0.2");
  // ClipAnim's addresses are static, so they are reset to keep them from reaching other tests.
  ClipAnim::reinitialiser();
}

TEST(ConfigTRK, RefusesAnIncompleteFileAndKeepsWhatItHad) {
  ConfigTRK::appliquer({{"version", "1.2.1"}, {"DATA_LKSTRK", "lkstrk/"}}, {"s", "http://h/", "http://h/", "", ""});
  // The three refusals are an array instead of an object, a missing DATA_LKSTRK, and a version
  // given as a number instead of a text.
  for (const auto& mauvais : {nlohmann::json::array(), nlohmann::json{{"version", "2"}},
                              nlohmann::json{{"version", 2}, {"DATA_LKSTRK", "x/"}}}) {
    EXPECT_THROW(ConfigTRK::appliquer(mauvais, {"s", "http://autre/", "", "", ""}), ErreurZelk) << mauvais;
  }
  // The refused calls also carried another host, yet the version and the data folder from the
  // first call remain.
  EXPECT_EQ(ConfigTRK::VERSION, "1.2.1");
  EXPECT_EQ(ConfigTRK::DATA_LKSTRK, "http://h/lkstrk/");
}

}  // namespace
}  // namespace lks
