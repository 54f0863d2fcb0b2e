// The yard's walls in the real host against the devserver: the guest walks into the east wall and stops
// short of it, the door shut across the gate stops it too, the open gate lets it through, and an arena
// holds it inside. Where the player stops is read from the devserver's log of the synchronisation the
// client sends on releasing the key ((144, 1) with the heading 255); no walk draws a correction (128, 6),
// however slowly the page draws.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "devserver_host_test.hpp"
#include "tests/support/game_page.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

constexpr std::int32_t kJoueur = 1000001;  // the first guest to log in

struct Arret {
  double x, y;
};

class WallsTest : public DevserverHostTest {
 protected:
  // The first match of `motif` in what the devserver logged after the first `depuis` characters.
  std::optional<std::smatch> attendreJournal(std::size_t depuis, const std::regex& motif) {
    for (auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10); std::chrono::steady_clock::now() < fin;) {
      journal_ = devserver_.log().substr(depuis);
      std::smatch m;
      if (std::regex_search(journal_, m, motif)) return m;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }
  // A chat command typed into the chat line, once the devserver has sent the answer that `reponse` matches.
  // The chat refuses a line within a second of the previous one, so each command waits that second out.
  void commande(WebDriverSession& session, const std::string& ligne, const std::string& reponse) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const std::size_t avant = devserver_.log().size();
    session.saisir(session.attendreElement(kChampChat), ligne + kEntree);
    ASSERT_TRUE(attendreJournal(avant, std::regex(reponse))) << ligne;
  }
  // Moves the player with the devserver's /tp, and waits until the page has placed it there: a key pressed
  // before the page has read the move would walk from the old place and be cut short by it.
  void teleporter(WebDriverSession& session, int x, int y) {
    const std::string xy = std::to_string(x) + ", float " + std::to_string(y);
    commande(session, "/tp " + std::to_string(x) + " " + std::to_string(y), R"(send \(128, 104\) i32 \d+, float )" + xy);
    EXPECT_TRUE(session.attendre("(() => { const m = lksSonde.mobile(" + std::to_string(kJoueur) + "); return m.serveurX == " +
                                 std::to_string(x) + " && m.serveurY == " + std::to_string(y) + " && !m.enMarche; })()"))
        << "the page never placed the player at " << x << ", " << y;
  }
  // Holds an arrow key (through the page's own key events, the chat line let go first) until the
  // player's mobile meets `condition` (a JavaScript expression on `m`, the mobile as the page's probe
  // shows it), half a second more to show it stays there, and says where the client reported the player
  // standing when the key was released.
  std::optional<Arret> marcher(WebDriverSession& session, const std::string& touche, const std::string& condition) {
    const auto evenement = [&](const char* type) {
      session.script("if (document.activeElement) document.activeElement.blur();" + evenementTouche(type, touche));
    };
    const std::size_t avant = devserver_.log().size();
    evenement("keydown");
    EXPECT_TRUE(session.attendre("(() => { const m = lksSonde.mobile(" + std::to_string(kJoueur) + "); return " +
                                 condition + "; })()"))
        << touche << ": " << session.script("return JSON.stringify(lksSonde.mobile(" + std::to_string(kJoueur) + "));");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    evenement("keyup");
    const auto m = attendreJournal(avant, std::regex(R"(recv \(144, 1\) float ([-0-9.e]+), float ([-0-9.e]+), u8 255)"));
    const std::string journal = devserver_.log().substr(avant);
    EXPECT_EQ(journal.find("send (128, 6)"), std::string::npos) << touche << " drew a correction:\n" << journal;
    if (!m) return std::nullopt;
    return Arret{std::stod((*m)[1]), std::stod((*m)[2])};
  }

  std::string journal_;  // what the last wait read, which its matches point into
};

TEST_F(WallsTest, TheYardsWallsTheDoorAndTheArenaStopThePlayerWithoutACorrection) {
  WebDriverProcess pilote(env_);
  WebDriverSession session(pilote, LKS_HOST, {"--automation", "--start-path", "/?login=1"});
  ASSERT_TRUE(session.attendre(kChargementFini, std::chrono::seconds(90))) << "the world never showed";
  const auto image = [&](const char* nom) { session.capture(fs::path(LKS_ARTIFACTS) / nom); };

  // East into the wall at x = 300, north of the slow zone that only the server knows.
  teleporter(session, 0, -100);
  auto arret = marcher(session, "ArrowRight", "m.serveurX > 298");
  ASSERT_TRUE(arret) << "no stop reached the devserver";
  EXPECT_GE(arret->x, 299);
  EXPECT_LT(arret->x, 300);
  EXPECT_NEAR(arret->y, -100, 0.01);
  image("walls-1-east-wall.png");

  // The door shut across the gate (x -40 to 40 of the south wall, y = 300), from 100 north of it.
  commande(session, "/door", "the yard's gate is shut");
  teleporter(session, 0, 200);
  arret = marcher(session, "ArrowDown", "m.serveurY > 298");
  ASSERT_TRUE(arret);
  EXPECT_GE(arret->y, 299);
  EXPECT_LT(arret->y, 300);
  image("walls-2-door-shut.png");

  commande(session, "/door", "the yard's gate is open");
  arret = marcher(session, "ArrowDown", "m.serveurY > 330");
  ASSERT_TRUE(arret);
  EXPECT_GT(arret->y, 330) << "through the open gate";
  image("walls-3-door-open.png");

  // An arena of radius 250 around the middle of the yard: walking west stops at its rim, short of the
  // west wall at x = -300.
  teleporter(session, 0, 0);
  commande(session, "/arena", "an arena around you");
  // The step that would cross the rim is refused whole, so how far short the player stands depends on
  // the page's frame rate: wait until it has stood still for a second past x = -200 with the key held.
  session.script(R"(window.lksImmobile = (m) => {
    const t = performance.now(), p = window.lksDerniere;
    if (!p || p.x !== m.serveurX || p.y !== m.serveurY) { window.lksDerniere = {x: m.serveurX, y: m.serveurY, t}; return false; }
    return t - p.t > 1000;
  };)");
  arret = marcher(session, "ArrowLeft", "m.serveurX < -200 && lksImmobile(m)");
  ASSERT_TRUE(arret);
  EXPECT_GE(arret->x, -250);
  EXPECT_LT(arret->x, -200);
  image("walls-4-arena.png");

  EXPECT_EQ(devserver_.log().find("send (128, 6)"), std::string::npos) << "a walk drew a correction";
}

}  // namespace
}  // namespace lks::test
