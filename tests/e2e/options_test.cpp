// The options window in the real host against the devserver: the music volume moved with its slider is
// found again after a restart (same private home), and the full-screen box makes the window cover the
// screen and gives it back its size.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "devserver_host_test.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

// The three volume handles, in the window's order: global, music, effects.
constexpr const char* kTirettes = "Array.from(document.querySelectorAll(\"img[src*='curseur.png']\"))";
constexpr const char* kTailleFenetre = "return [window.innerWidth, window.innerHeight];";

class OptionsTest : public DevserverHostTest {
 protected:
  void SetUp() override {
    DevserverHostTest::SetUp();
    pilote_ = std::make_unique<WebDriverProcess>(env_);
  }

  // The guest logged in at once, and the options window opened with its chat command.
  std::unique_ptr<WebDriverSession> ouvrirOptions() {
    auto session = std::make_unique<WebDriverSession>(
        *pilote_, LKS_HOST, std::vector<std::string>{"--automation", "--start-path", "/?login=1"});
    session->saisir(session->attendreElement(kChampChat, "", 0, std::chrono::seconds(60)),
                    std::string("/options") + kEntree);
    EXPECT_TRUE(session->attendre(std::string(kTirettes) + ".length === 3")) << "the options window never opened";
    return session;
  }

  static std::string gaucheMusique(WebDriverSession& session) {
    return session.script(std::string("return ") + kTirettes + "[1].style.left;").get<std::string>();
  }

  std::unique_ptr<WebDriverProcess> pilote_;
};

TEST_F(OptionsTest, TheMusicVolumeIsKeptAcrossARestartAndFullScreenCoversTheScreen) {
  {
    auto session = ouvrirOptions();
    // The handle's track is 154 px from -2 px: dragged to 75 px, the volume is one half.
    session->script(std::string("const h = ") + kTirettes + R"([1];
      const depart = parseFloat(h.style.left);
      const souris = (type, x) => new MouseEvent(type, {bubbles: true, clientX: x, clientY: 300});
      h.dispatchEvent(souris('mousedown', 500));
      document.dispatchEvent(souris('mousemove', 500 + 75 - depart));
      document.dispatchEvent(souris('mouseup', 500 + 75 - depart));)");
    EXPECT_EQ(gaucheMusique(*session), "75px");
    EXPECT_EQ(session->script("return localStorage.getItem('volume_musique');"), "0.5");
  }
  auto session = ouvrirOptions();
  EXPECT_EQ(session->script("return localStorage.getItem('volume_musique');"), "0.5");
  EXPECT_EQ(gaucheMusique(*session), "75px") << "the music channel came back at one half";

  const auto avant = session->script(kTailleFenetre);
  // The fourth box of the window is full screen's; a click is the player's gesture.
  session->cliquer(session->attendreElement("#fenetre-options .I_BoutonEtat", "", 3));
  ASSERT_TRUE(session->attendre("document.fullscreenElement !== null && window.innerWidth >= screen.width"))
      << "the window did not cover the screen: " << session->script(kTailleFenetre);
  const auto plein = session->script(kTailleFenetre);
  EXPECT_NE(plein, avant);
  EXPECT_EQ(session->script("return localStorage.getItem('fullscreen');"), "true");
  fs::create_directories(LKS_ARTIFACTS);
  session->capture(fs::path(LKS_ARTIFACTS) / "options-fullscreen.png");

  session->cliquer(session->attendreElement("#fenetre-options .I_BoutonEtat", "", 3));
  EXPECT_TRUE(session->attendre("document.fullscreenElement === null && window.innerWidth === " +
                                std::to_string(avant[0].get<int>())))
      << "the window kept " << session->script(kTailleFenetre);
  EXPECT_EQ(session->script("return localStorage.getItem('fullscreen');"), "false");
  session->capture(fs::path(LKS_ARTIFACTS) / "options-windowed.png");
}

}  // namespace
}  // namespace lks::test
