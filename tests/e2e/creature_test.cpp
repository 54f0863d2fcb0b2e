// The demo's player creature running in a page of the real host's web engine, against the devserver:
// the page reads the start-up data file as the client does and plays the creature's running animation.
// Two pictures of the window 300 ms apart differ, and each picture of the run was fetched once, at the
// data folder + the creature's folder + the picture's name + "?v=" + the client's version.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "devserver_host_test.hpp"
#include "tests/support/capture_image.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

constexpr std::uint32_t kFond = 0x2A3B4C;  // the page's canvas behind the creature
constexpr std::uint32_t kBlanc = 0xFFFFFF;  // the page around the canvas

struct Comparaison {
  int creature = 0;     // pixels of the first picture that are neither the canvas nor the page
  int differences = 0;  // pixels that changed from the first picture to the second
};

Comparaison comparer(const fs::path& premiere, const fs::path& seconde) {
  const CaptureImage a(premiere), b(seconde);
  Comparaison resultat;
  if (a.largeur() != b.largeur() || a.hauteur() != b.hauteur()) return resultat;
  for (int y = 0; y < a.hauteur(); ++y) {
    for (int x = 0; x < a.largeur(); ++x) {
      resultat.creature += !couleursProches(a.pixel(x, y), kFond) && !couleursProches(a.pixel(x, y), kBlanc);
      resultat.differences += !couleursProches(a.pixel(x, y), b.pixel(x, y));
    }
  }
  return resultat;
}

// How many times the devserver's web host answered a GET of `cible` with 200.
int recuperations(const std::string& journal, const std::string& cible) {
  const std::string ligne = "http GET " + cible + " 200\n";
  int total = 0;
  for (auto position = journal.find(ligne); position != std::string::npos; position = journal.find(ligne, position + 1)) {
    total += position == 0 || journal[position - 1] == '\n';
  }
  return total;
}

using CreatureTest = DevserverHostTest;

TEST_F(CreatureTest, RunsWithEachPictureFetchedOnceAtItsLibraryAddress) {
  WebDriverProcess pilote(env_);
  WebDriverSession session(pilote, LKS_CREATURE_PAGE_HOST, {"--automation"});
  ASSERT_TRUE(session.attendre("document.title === 'course'", std::chrono::seconds(60)))
      << "the page says: " << session.script("return document.title;").dump();
  const std::string version = session.script("return window.lksHost.settings.version;").get<std::string>();
  ASSERT_FALSE(version.empty());
  // The running animation shows the player's body, head, legs and hands.
  const char* const images[] = {"corps", "tete", "jambe", "main"};
  for (const char* image : images) {
    const std::string cible = "/lkstrk/perso/" + std::string(image) + ".png?v=" + version;
    EXPECT_TRUE(devserver_.waitForLog("http GET " + cible + " ", std::chrono::seconds(20))) << cible << " never fetched";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the last picture reaches the screen

  const fs::path premiere = fs::path(LKS_ARTIFACTS) / "creature-1.png", seconde = fs::path(LKS_ARTIFACTS) / "creature-2.png";
  session.capture(premiere);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session.capture(seconde);
  const Comparaison comparaison = comparer(premiere, seconde);
  EXPECT_GT(comparaison.creature, 500) << "no creature on the canvas";
  EXPECT_GT(comparaison.differences, 100) << "the creature did not move in 300 ms";

  const std::string journal = devserver_.log();
  for (const char* image : images) {
    const std::string cible = "/lkstrk/perso/" + std::string(image) + ".png?v=" + version;
    EXPECT_EQ(recuperations(journal, cible), 1) << cible;
  }
}

}  // namespace
}  // namespace lks::test
