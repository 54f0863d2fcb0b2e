// From a movement key pressed in the page to the player's synchronisation (144, 1) arriving at the game
// server, in the real host against a devserver on loopback: the page notes the wall-clock time of each
// key event it dispatches, the devserver stamps each message it receives with the same clock, and the
// n-th key event is paired with the n-th synchronisation. Prints "name: value unit" lines like the
// other benchmarks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/devserver_process.hpp"
#include "tests/support/game_page.hpp"
#include "tests/support/guest_session.hpp"
#include "tests/support/host_process.hpp"

using namespace lks::test;

namespace {

// Right pressed and released, then left: each event changes the direction, so each sends one message,
// and the player ends where it started.
constexpr int kAllersRetours = 15;
constexpr auto kEntreTouches = std::chrono::milliseconds(120);
// The black cover fades out after the loading screen has gone.
constexpr auto kFinDuFondu = std::chrono::seconds(2);

// Dispatches one key event on the page and returns the wall-clock time just before, in ms since 1970.
std::string touche(const char* type, const char* code) {
  return "const t = performance.timeOrigin + performance.now();" + evenementTouche(type, code) + " return t;";
}

// The arrival times of the player's synchronisations, in ms since 1970, from the devserver's log lines
// "@<microseconds> client N recv (144, 1) ...".
std::vector<double> arrivees(const std::string& journal) {
  std::vector<double> temps;
  std::istringstream lignes(journal);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.empty() || ligne[0] != '@' || ligne.find(" recv (144, 1) ") == std::string::npos) continue;
    temps.push_back(std::stod(ligne.substr(1, ligne.find(' ') - 1)) / 1000);
  }
  return temps;
}

double centile(std::vector<double> valeurs, double fraction) {
  std::sort(valeurs.begin(), valeurs.end());
  return valeurs[static_cast<std::size_t>(fraction * static_cast<double>(valeurs.size() - 1) + 0.5)];
}

std::vector<double> delais(const DevserverProcess& devserver) {
  GuestSession invite(devserver);
  auto& session = invite.session;
  std::this_thread::sleep_for(kFinDuFondu);
  // Keys pressed before the game listens are lost: one press and release first, until both have arrived,
  // and only what arrives after them is paired.
  std::size_t avant = 0;
  for (int essai = 0; essai < 20 && avant < 2; ++essai) {
    for (const char* type : {"keydown", "keyup"}) {
      session.script(touche(type, "ArrowRight"));
      std::this_thread::sleep_for(kEntreTouches);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    avant = arrivees(devserver.log()).size();
  }
  if (avant == 0) throw std::runtime_error("the game never answered the first key presses");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  avant = arrivees(devserver.log()).size();
  std::vector<double> appuis;
  for (int n = 0; n < kAllersRetours; ++n) {
    for (const char* code : {"ArrowRight", "ArrowLeft"}) {
      for (const char* type : {"keydown", "keyup"}) {
        appuis.push_back(session.script(touche(type, code)).get<double>());
        std::this_thread::sleep_for(kEntreTouches);
      }
    }
  }
  // The last messages may still be on their way.
  const auto mesurees = [&] {
    auto toutes = arrivees(devserver.log());
    return std::vector<double>(toutes.begin() + static_cast<std::ptrdiff_t>(avant), toutes.end());
  };
  auto recus = mesurees();
  for (int essai = 0; essai < 20 && recus.size() < appuis.size(); ++essai) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    recus = mesurees();
  }
  if (recus.size() != appuis.size()) {
    throw std::runtime_error(std::to_string(appuis.size()) + " key events but " + std::to_string(recus.size()) +
                             " synchronisations arrived");
  }
  std::vector<double> ecarts;
  for (std::size_t n = 0; n < appuis.size(); ++n) ecarts.push_back(recus[n] - appuis[n]);
  return ecarts;
}

}  // namespace

int main(int argc, char** argv) {
  ensureDisplay(argc, argv, "1600x1000x24");
  try {
    DevserverProcess devserver("", {"--log-times", "on"});
    const auto ecarts = delais(devserver);
    std::printf("host_key_to_sync_frame_median: %.2f ms\n", centile(ecarts, 0.5));
    std::printf("host_key_to_sync_frame_p90: %.2f ms\n", centile(ecarts, 0.9));
    return 0;
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "bench_key_sync: %s\n", erreur.what());
    return 1;
  }
}
