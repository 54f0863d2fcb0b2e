// Walking together in the real host against the devserver, with a second player on a native loopback
// client: the host draws the other player walking and stopping where it stopped, the other's lie about
// its place is corrected, and the host's own walk into the slow zone that only the server knows is
// corrected on the way by glides the other player sees end where the host stopped.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "devserver_host_test.hpp"
#include "tests/devserver/loopback_player.hpp"
#include "tests/support/game_page.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

using namespace wire;
using Clock = std::chrono::steady_clock;

// Guests are numbered in the order they log in: the host first, then the loopback player.
constexpr std::int32_t kHote = 1000001;
constexpr std::int32_t kAutre = 1000002;
// Both enter the world here, and walk 180 units a second.
constexpr float kDepartX = 0;
constexpr float kDepartY = 100;
constexpr double kVitesse = 180;

float lireFloat(const Bytes& octets) {
  std::uint32_t bits = 0;
  for (const auto octet : octets) bits = bits << 8 | octet;
  return std::bit_cast<float>(bits);
}

// A walk as a (128, 7) frame tells it: i32 mobile, float x, float y, u8 heading.
struct Cap {
  float x, y;
  std::uint8_t angle;
};
Cap lireCap(const Bytes& trame) {
  return {lireFloat(Player::after(trame, 6, 4)), lireFloat(Player::after(trame, 10, 4)), Player::after(trame, 14, 1)[0]};
}

// A JavaScript test that mobile `id` stands still, drawn within half a unit of (x, y).
std::string arreteA(std::int32_t id, double x, double y) {
  std::ostringstream js;
  js << "(() => { const m = lksSonde.mobile(" << id << "); return m !== null && !m.enMarche && "
     << "Math.abs(m.afficheX - (" << x << ")) < 0.5 && Math.abs(m.afficheY - (" << y << ")) < 0.5; })()";
  return js.str();
}

class WalkTest : public DevserverHostTest {
 protected:
  void SetUp() override {
    DevserverHostTest::SetUp();
    pilote_ = std::make_unique<WebDriverProcess>(env_);
  }

  std::string sonde(std::int32_t id) {
    return session_->script("return JSON.stringify(lksSonde.mobile(" + std::to_string(id) + "));").dump();
  }

  std::unique_ptr<WebDriverProcess> pilote_;
  std::unique_ptr<WebDriverSession> session_;
};

TEST_F(WalkTest, TwoPlayersSeeEachOtherWalkAndTheServerCorrectsLiesAndTheSlowZone) {
  session_ = std::make_unique<WebDriverSession>(
      *pilote_, LKS_HOST, std::vector<std::string>{"--automation", "--start-path", "/?login=1"});
  // The guest stands in the world once the page's probe shows its mobile; only then does the other player
  // come, so that the server counts two players online.
  ASSERT_TRUE(session_->attendre("typeof lksSonde !== 'undefined' && lksSonde.mobile(" + std::to_string(kHote) +
                                     ") !== null",
                                 std::chrono::seconds(90)))
      << "the guest never stood in the world";
  ASSERT_TRUE(session_->attendre(kChargementFini)) << "the loading screen stayed";
  // Pads reach the game through the page's Gamepad interface, which the host's web engine offers.
  EXPECT_EQ(session_->script("return typeof navigator.getGamepads;"), "function");
  Player autre(devserver_.gamePort(), 2);
  autre.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(autre, 2)) << "no world entry for the other player";
  ASSERT_TRUE(session_->attendre("lksSonde.mobile(" + std::to_string(kAutre) + ") !== null"))
      << "the host never saw the other player arrive";

  // The other player walks down for a second, out through the open gate: the host draws it on its way, then
  // stopped where it says.
  autre.send(code(144, 1) + f32(kDepartX) + f32(kDepartY) + u8(60));
  const auto debut = Clock::now();
  EXPECT_TRUE(session_->attendre("(() => { const m = lksSonde.mobile(" + std::to_string(kAutre) +
                                 "); return m.enMarche && m.afficheY > 130; })()"))
      << "not drawn walking: " << sonde(kAutre);
  session_->capture(fs::path(LKS_ARTIFACTS) / "walk-other-walking.png");
  std::this_thread::sleep_until(debut + std::chrono::seconds(1));
  const double secondes = std::chrono::duration<double>(Clock::now() - debut).count();
  const auto arretY = static_cast<float>(kDepartY + kVitesse * secondes);
  autre.send(code(144, 1) + f32(kDepartX) + f32(arretY) + u8(255));
  EXPECT_TRUE(session_->attendre(arreteA(kAutre, kDepartX, arretY)))
      << "stopped at " << arretY << ", drawn at " << sonde(kAutre);
  session_->capture(fs::path(LKS_ARTIFACTS) / "walk-other-stopped.png");

  // A lie: standing 1000 units from anywhere it could be. The server corrects the liar with a glide
  // and keeps showing it where it stopped.
  autre.send(code(144, 1) + f32(1000) + f32(-1000) + u8(255));
  const auto correction = nextAbout(autre, 6, kAutre);
  ASSERT_TRUE(correction) << "the lie went uncorrected";
  EXPECT_NEAR(lireFloat(Player::after(*correction, 6, 4)), kDepartX, 0.01);
  EXPECT_NEAR(lireFloat(Player::after(*correction, 10, 4)), arretY, 0.01);
  EXPECT_EQ(correction->back(), 0) << "a glide, not a snap";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(session_->attendre(arreteA(kAutre, kDepartX, arretY))) << "drawn at " << sonde(kAutre);

  // The host walks right with its arrow key for two seconds, through the zone (x 100 to 260) where the
  // server halves its speed: the server corrects it on the way, and the other player's last news of
  // the walk is where the host itself ends.
  session_->script(evenementTouche("keydown", "ArrowRight"));
  EXPECT_TRUE(session_->attendre("lksSonde.mobile(" + std::to_string(kHote) + ").serveurX > 150"))
      << sonde(kHote);
  session_->capture(fs::path(LKS_ARTIFACTS) / "walk-slow-zone.png");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  session_->script(evenementTouche("keyup", "ArrowRight"));

  std::optional<Cap> dernier;
  for (auto trame = nextAbout(autre, 7, kHote); trame; trame = nextAbout(autre, 7, kHote)) {
    dernier = lireCap(*trame);
    if (dernier->angle == 255) break;
  }
  ASSERT_TRUE(dernier && dernier->angle == 255) << "the other player never saw the host stop";
  EXPECT_GT(dernier->x, 100) << "the walk went into the slow zone";
  EXPECT_TRUE(session_->attendre(arreteA(kHote, dernier->x, dernier->y)))
      << "the other saw the host stop at " << dernier->x << ", " << dernier->y << "; the host is at " << sonde(kHote);
  session_->capture(fs::path(LKS_ARTIFACTS) / "walk-host-stopped.png");

  std::istringstream journal(devserver_.log());
  int glissements = 0;
  for (std::string ligne; std::getline(journal, ligne);) {
    if (ligne.find("send (128, 6) i32 " + std::to_string(kHote) + ",") != std::string::npos &&
        ligne.ends_with("bool false")) {
      ++glissements;
    }
  }
  EXPECT_GE(glissements, 2) << "the slow zone should draw repeated gliding corrections";
}

}  // namespace
}  // namespace lks::test
