// Logging in through the real host window against the devserver, driven by WebKitWebDriver. The
// test runs in a private D-Bus session with its own keyring, so the remembered password is kept where
// a player's would be, and the host is restarted to find it again. Once logged in, the player stands
// in the demo world: lit, centred in the window, with the creatures around moving.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "devserver_host_test.hpp"
#include "tests/support/capture_image.hpp"
#include "tests/support/game_page.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

constexpr const char* kNom = "Remy";
constexpr const char* kMotDePasse = "fromage-42";

// The displayed login form's fields and buttons, as the player sees them in English.
constexpr const char* kChampNom = "input[placeholder='Name']";
constexpr const char* kChampMotDePasse = "input[type='password']";

// What a screenshot of the world shows, worked out from its pixels alone.
struct VueMonde {
  double partEclairee = 0;  // share of the pixels that are neither the black cover nor near-black
  int tunique = 0;          // pixels of the player's red, in the window's middle column
  double tuniqueX = 0, tuniqueY = 0;  // their mean position, relative to the window's centre
};

// The player's red (its tunic and boots): red well over twice green and blue. Grass, water, wood, skin and
// the green creatures all fail this, lit or dimmed. The demo's dressed characters and its apples are red
// too, but they stand more than 80 pixels from the player, so only the window's middle column is read.
constexpr int kDemiColonne = 60;
bool rougeTunique(std::uint32_t c) {
  const int r = static_cast<int>(c >> 16 & 0xFF), g = static_cast<int>(c >> 8 & 0xFF), b = static_cast<int>(c & 0xFF);
  return r >= 60 && r > 2 * g && r > 2 * b;
}

VueMonde regarder(const CaptureImage& image) {
  VueMonde vue;
  long eclaires = 0;
  for (int y = 0; y < image.hauteur(); ++y) {
    for (int x = 0; x < image.largeur(); ++x) {
      const std::uint32_t c = image.pixel(x, y);
      eclaires += (c >> 16 & 0xFF) > 40 || (c >> 8 & 0xFF) > 40 || (c & 0xFF) > 40;
      if (rougeTunique(c) && std::abs(x - image.largeur() / 2) < kDemiColonne) {
        ++vue.tunique;
        vue.tuniqueX += x - image.largeur() / 2.0;
        vue.tuniqueY += y - image.hauteur() / 2.0;
      }
    }
  }
  if (image.largeur() > 0) vue.partEclairee = static_cast<double>(eclaires) / (image.largeur() * image.hauteur());
  if (vue.tunique > 0) {
    vue.tuniqueX /= vue.tunique;
    vue.tuniqueY /= vue.tunique;
  }
  return vue;
}

// Pixels that changed between two screenshots, outside a box of `demiLargeur` × `demiHauteur` on
// each side of the window's centre (where the player stands, animated on the spot).
int changementsAutour(const CaptureImage& a, const CaptureImage& b, int demiLargeur, int demiHauteur) {
  if (a.largeur() != b.largeur() || a.hauteur() != b.hauteur()) return 0;
  int changes = 0;
  for (int y = 0; y < a.hauteur(); ++y) {
    for (int x = 0; x < a.largeur(); ++x) {
      const bool joueur = std::abs(x - a.largeur() / 2) < demiLargeur && std::abs(y - a.hauteur() / 2) < demiHauteur;
      changes += !joueur && !couleursProches(a.pixel(x, y), b.pixel(x, y));
    }
  }
  return changes;
}

// A JavaScript expression: whether a displayed element of its own holds this text.
std::string texteAffiche(const std::string& texte) {
  return "Array.from(document.querySelectorAll('body *')).some((e) => e.offsetParent !== null && "
         "e.childElementCount === 0 && e.textContent.includes(" +
         nlohmann::json(texte).dump() + "))";
}

// A JavaScript expression: whether something that `css` selects is in the page.
std::string present(const std::string& css) {
  return "document.querySelector(" + nlohmann::json(css).dump() + ") !== null";
}

class LoginTest : public DevserverHostTest {
 protected:
  void SetUp() override {
    DevserverHostTest::SetUp();
    pilote_ = std::make_unique<WebDriverProcess>(env_);
  }

  // Opens the game window on `chemin`; the window closes with the session.
  std::unique_ptr<WebDriverSession> ouvrir(const std::string& chemin = "/") {
    return std::make_unique<WebDriverSession>(*pilote_, LKS_HOST,
                                              std::vector<std::string>{"--automation", "--start-path", chemin});
  }

  // The publisher's logo and the intro each end at a press: press until the login form shows.
  static void atteindreLogin(WebDriverSession& session) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < fin) {
      if (session.script("return Array.from(document.querySelectorAll(" + nlohmann::json(kChampNom).dump() +
                         ")).some((e) => e.offsetParent !== null);") == true) {
        return;
      }
      // Until the loading screen has gone, it takes the press instead of the drawing surface.
      if (session.script("return document.querySelector('canvas') !== null;") == true) {
        try {
          session.cliquer(session.attendreElement("canvas"));
        } catch (const std::runtime_error&) {
        }
      }
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    FAIL() << "the login form never showed";
  }

  static void cliquerBouton(WebDriverSession& session, const std::string& libelle) {
    session.cliquer(session.attendreElement("button", libelle));
  }

  static fs::path artefact(const std::string& nom) { return fs::path(LKS_ARTIFACTS) / nom; }

  std::unique_ptr<WebDriverProcess> pilote_;
};

// The guest enters the world straight away: once the loading screen and the black cover have gone, the
// world is lit, the player's creature stands at the window's centre and the wandering creatures move.
TEST_F(LoginTest, WithTheLoginSwitchOnTheGuestLogsInAtOnceAndStandsInTheWorld) {
  auto session = ouvrir("/?login=1");
  EXPECT_TRUE(devserver_.waitForLog("\"Souris\"", std::chrono::seconds(40))) << devserver_.log();
  EXPECT_TRUE(devserver_.waitForLog("send (26, 2)", std::chrono::seconds(10))) << "no login result";
  EXPECT_TRUE(session->attendre(present(kChampChat)))
      << "no chat window";
  EXPECT_FALSE(session->script("return document.querySelector(\"input[type='password']\") !== null;").get<bool>())
      << "the login window was never needed";
  session->capture(artefact("login-guest.png"));

  ASSERT_TRUE(session->attendre(kChargementFini, std::chrono::seconds(60))) << "the loading screen never closed";
  // The black cover fades out after the loading screen: wait for the world to show through.
  const fs::path premiere = artefact("world-1.png"), seconde = artefact("world-2.png");
  VueMonde vue;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    session->capture(premiere);
    vue = regarder(CaptureImage(premiere));
  } while (vue.partEclairee < 0.5 && std::chrono::steady_clock::now() < fin);
  // Once it shows through, the cover is on its way out: let the fade end before looking closer.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  session->capture(premiere);
  vue = regarder(CaptureImage(premiere));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  session->capture(seconde);

  EXPECT_GT(vue.partEclairee, 0.5) << "the world is dark: still behind the black cover?";
  EXPECT_GT(vue.tunique, 100) << "the player's creature is not in the window";
  EXPECT_LT(std::abs(vue.tuniqueX), 40) << "the player stands off-centre, at " << vue.tuniqueX << ", " << vue.tuniqueY;
  // The camera centres the player's ground point: the tunic is above it, within the creature's height.
  EXPECT_LT(vue.tuniqueY, 0) << "the player stands off-centre, at " << vue.tuniqueX << ", " << vue.tuniqueY;
  EXPECT_GT(vue.tuniqueY, -100) << "the player stands off-centre, at " << vue.tuniqueX << ", " << vue.tuniqueY;
  EXPECT_GT(changementsAutour(CaptureImage(premiere), CaptureImage(seconde), 100, 120), 50)
      << "nothing moved around the player in 400 ms";
}

// One account's life: created in the window, remembered, found again after a restart, a wrong password
// refused, then the right one typed, and a chat line relayed back by the server.
TEST_F(LoginTest, CreateRememberRestartAndLogInAgain) {
  {
    auto session = ouvrir();
    atteindreLogin(*session);
    cliquerBouton(*session, "Create an account");
    // The creation form opens once the captcha has arrived; its fields are then the displayed ones.
    const auto champMail = session->attendreElement("input[type='email']");
    session->saisir(session->attendreElement(kChampNom), kNom);
    session->saisir(session->attendreElement(kChampMotDePasse, "", 0), kMotDePasse);
    session->saisir(session->attendreElement(kChampMotDePasse, "", 1), kMotDePasse);
    session->saisir(champMail, "remy@example.org");
    cliquerBouton(*session, "Confirm");
    ASSERT_TRUE(devserver_.waitForLog("send (26, 2)", std::chrono::seconds(20))) << devserver_.log();
    EXPECT_TRUE(session->attendre(present(kChampChat)))
        << "no chat window";
    session->capture(artefact("login-account-created.png"));
  }

  auto session = ouvrir();
  atteindreLogin(*session);
  EXPECT_EQ(session->script("return document.querySelector(" + nlohmann::json(kChampNom).dump() + ").value;"), kNom);
  EXPECT_TRUE(session->attendre("document.querySelector(" + nlohmann::json(kChampMotDePasse).dump() +
                                ").value === " + nlohmann::json(kMotDePasse).dump()))
      << "the password is not pre-filled from the keyring";
  EXPECT_EQ(session->script("return localStorage.getItem('mdp');"), nullptr);
  EXPECT_EQ(session->script("return localStorage.getItem('username');"), kNom);
  EXPECT_EQ(session->script("return Object.keys(localStorage).filter((k) => localStorage.getItem(k) === " +
                            nlohmann::json(kMotDePasse).dump() + ").length;"),
            0)
      << "the password is in local storage";
  session->capture(artefact("login-prefilled.png"));

  const auto champMotDePasse = session->attendreElement(kChampMotDePasse);
  session->saisir(champMotDePasse, "gruyere");
  cliquerBouton(*session, "Login");
  EXPECT_TRUE(session->attendre(texteAffiche("Wrong name or password."))) << "no error text";
  EXPECT_TRUE(session->attendre("!document.querySelector(" + nlohmann::json(kChampMotDePasse).dump() + ").disabled"))
      << "the window stays disabled";
  session->capture(artefact("login-wrong-password.png"));

  session->saisir(session->attendreElement(kChampMotDePasse), kMotDePasse);
  cliquerBouton(*session, "Login");
  ASSERT_TRUE(session->attendre(present(kChampChat)))
      << "no chat window after logging in";
  const std::string ligne = "Bonjour les rats";
  const auto champChat = session->attendreElement(kChampChat);
  session->saisir(champChat, ligne + kEntree);
  EXPECT_TRUE(devserver_.waitForLog(ligne, std::chrono::seconds(10))) << "the line never reached the server";
  EXPECT_TRUE(session->attendre(texteAffiche(ligne), std::chrono::seconds(10))) << "the relayed line is not shown";
  session->capture(artefact("login-chat.png"));
}

}  // namespace
}  // namespace lks::test
