#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "tests/support/devserver_process.hpp"
#include "tests/support/game_page.hpp"
#include "tests/support/host_process.hpp"
#include "tests/support/webdriver_session.hpp"

namespace lks::test {

// The real host in a private home against `devserver`, a guest logged in at once, once the world shows
// (for benchmarks; tests have their fixtures). Throws std::runtime_error when the world never shows.
class GuestSession {
 public:
  explicit GuestSession(const DevserverProcess& devserver)
      : pilote_(environnement(maison_, devserver)),
        session(pilote_, LKS_HOST, {"--automation", "--start-path", "/?login=1"}) {
    if (!session.attendre(kChargementFini, std::chrono::seconds(90))) {
      throw std::runtime_error("the world never showed within 90 s");
    }
  }

 private:
  static std::map<std::string, std::string> environnement(const PrivateHome& maison, const DevserverProcess& devserver) {
    auto env = maison.environment();
    env.merge(devserver.hostEnvironment());
    return env;
  }

  const PrivateHome maison_;
  WebDriverProcess pilote_;

 public:
  WebDriverSession session;
};

}  // namespace lks::test
