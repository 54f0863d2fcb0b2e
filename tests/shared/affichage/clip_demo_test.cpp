// The demo clips, written by the content tools' own writer, read by the client and written back
// unchanged: two independent implementations of the record agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "content/tools/clips/clip_writer.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

using ClipDemo = test::ClipFixture;

// The clips the start-up data names, as `clip "name"` for content/clips/name.clip, comments left out.
std::vector<std::string> clipsDemarrage() {
  std::ifstream fichier(std::filesystem::path(LKS_DEMO_CONTENT) / "donnees" / "demarrage.txt");
  std::vector<std::string> noms;
  const std::regex reference(R"re(clip "([^"]+)")re");
  std::smatch trouve;
  for (std::string ligne; std::getline(fichier, ligne);) {
    const auto debut = ligne.find_first_not_of(' ');
    if (debut == std::string::npos || ligne[debut] == '#') continue;
    if (std::regex_search(ligne, trouve, reference)) noms.push_back(trouve[1]);
  }
  return noms;
}

TEST_F(ClipDemo, EveryDemoClipReadAndWrittenBackIsUnchanged) {
  const auto noms = clipsDemarrage();
  ASSERT_FALSE(noms.empty());
  for (const auto& nom : noms) {
    const auto octets = content::writeClipRecord(std::filesystem::path(LKS_DEMO_CONTENT) / "clips" / (nom + ".clip"));
    ChaineOctet donnees(octets);
    const auto clip = ClipAnim::lireEnregistrement(donnees, nom);
    ASSERT_NE(clip, nullptr) << nom;
    EXPECT_FALSE(donnees.contenuRestant()) << nom;
    EXPECT_EQ(test::hex(clip->serialisation().octets()), test::hex(octets)) << nom;
  }
}

}  // namespace
}  // namespace lks
