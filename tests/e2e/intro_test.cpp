// The start-up sequence a player sees in the real host against the devserver: the publisher's logo, then
// the intro with its characters landed and the game's logo floating, then a press and the login window.
// Each stage is recognised by its colours in the window's picture, and kept as an artefact.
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

constexpr std::uint32_t kOrLogo = 0xE8C15A;    // the publisher's letters and wheel
constexpr std::uint32_t kVertTrek = 0xD4F98E;  // "TREK" on the game's logo

// Pixels of the picture within a few steps of `couleur` on every channel.
int compter(const fs::path& fichier, std::uint32_t couleur) {
  const CaptureImage image(fichier);
  EXPECT_GT(image.largeur(), 0) << "unreadable picture " << fichier;
  int total = 0;
  for (int y = 0; y < image.hauteur(); ++y) {
    for (int x = 0; x < image.largeur(); ++x) total += couleursProches(image.pixel(x, y), couleur);
  }
  return total;
}

class IntroTest : public DevserverHostTest {
 protected:
  // Photographs the window until at least `minimum` pixels show `couleur`; the last picture stays in
  // the artefacts under `nom`.
  static bool attendreCouleur(WebDriverSession& session, const std::string& nom, std::uint32_t couleur, int minimum,
                              std::chrono::seconds delai) {
    const auto fichier = fs::path(LKS_ARTIFACTS) / nom;
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
      session.capture(fichier);
      if (compter(fichier, couleur) >= minimum) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return false;
  }
};

TEST_F(IntroTest, TheLogoThenTheIntroWithItsCharactersLanded) {
  WebDriverProcess pilote(env_);
  WebDriverSession session(pilote, LKS_HOST, {"--automation"});

  ASSERT_TRUE(attendreCouleur(session, "intro-1-logo.png", kOrLogo, 2000, std::chrono::seconds(60)))
      << "the publisher's logo never showed";
  // The logo ends by itself; the intro's characters land and the game's logo falls after 4 s.
  ASSERT_TRUE(attendreCouleur(session, "intro-2-scene.png", kVertTrek, 1500, std::chrono::seconds(30)))
      << "the intro's logo never landed";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  session.capture(fs::path(LKS_ARTIFACTS) / "intro-2-scene.png");
  EXPECT_FALSE(session.script("return document.querySelector(\"input[type='password']\") !== null;").get<bool>())
      << "the login window is there before the intro ends";

  // A press ends the intro and opens the login window.
  session.cliquer(session.attendreElement("canvas"));
  ASSERT_TRUE(session.attendre("document.querySelector(\"input[type='password']\") !== null"))
      << "the press did not open the login window";
  std::this_thread::sleep_for(std::chrono::milliseconds(1600));  // its fade-in
  session.capture(fs::path(LKS_ARTIFACTS) / "intro-3-login.png");
}

}  // namespace
}  // namespace lks::test
