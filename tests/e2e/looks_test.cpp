// Dressed characters and name tags in the real host against the devserver: the clothes, weapons and
// health bar pictures are fetched once the guest is in the demo world, and hurting the character
// nearest the player shows its bar, which a second hurt shrinks.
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

// A neutral character's bar colour, over the bar picture's white rows.
constexpr std::uint32_t kBarreNeutre = 0x669BCA;

int pixelsDeCouleur(const fs::path& fichier, std::uint32_t couleur) {
  const CaptureImage image(fichier);
  int total = 0;
  for (int y = 0; y < image.hauteur(); ++y) {
    for (int x = 0; x < image.largeur(); ++x) total += couleursProches(image.pixel(x, y), couleur);
  }
  return total;
}

using LooksTest = DevserverHostTest;

TEST_F(LooksTest, CharactersAreDressedAndHurtingShrinksABar) {
  WebDriverProcess pilote(env_);
  WebDriverSession session(pilote, LKS_HOST, {"--automation", "--start-path", "/?login=1"});
  const std::string champ = session.attendreElement(kChampChat, "", 0, std::chrono::seconds(60));
  for (const char* image : {"equipement/100/tete.png", "equipement/102/corps.png", "equipement/103/jambe1.png",
                            "equipement/200/arme1.png", "equipement/201/arme2.png", "interface/v6.png",
                            "interface/fv.png", "interface/arme/a1.png", "cuisto/i/i100.png"}) {
    EXPECT_TRUE(devserver_.waitForLog(std::string("http GET /lkstrk/") + image, std::chrono::seconds(20)))
        << image << " never fetched";
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the pictures reach the screen
  fs::create_directories(LKS_ARTIFACTS);
  const fs::path habilles = fs::path(LKS_ARTIFACTS) / "looks-dressed.png";
  session.capture(habilles);
  EXPECT_LT(pixelsDeCouleur(habilles, kBarreNeutre), 20) << "no neutral bar at full health";

  // The villager stands nearest the spawn point: 200 to 100, then to 50, each bar settled after 2 s.
  session.saisir(champ, std::string("/hurt 100") + kEntree);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const fs::path blesse = fs::path(LKS_ARTIFACTS) / "looks-hurt.png";
  session.capture(blesse);
  session.saisir(champ, std::string("/hurt 50") + kEntree);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const fs::path plusBlesse = fs::path(LKS_ARTIFACTS) / "looks-hurt-more.png";
  session.capture(plusBlesse);

  const int moitie = pixelsDeCouleur(blesse, kBarreNeutre), quart = pixelsDeCouleur(plusBlesse, kBarreNeutre);
  EXPECT_GT(moitie, 100) << "the hurt villager shows its bar";
  EXPECT_GT(quart, 20);
  EXPECT_LT(quart, moitie * 3 / 4) << "a second hurt shrinks the bar";
}

}  // namespace
}  // namespace lks::test
