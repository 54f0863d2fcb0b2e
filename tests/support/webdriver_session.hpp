#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/child_process.hpp"

namespace lks::test {

// A WebKitWebDriver on a free loopback port, started with extra environment variables that the program
// it launches inherits; stopped when destroyed.
class WebDriverProcess {
 public:
  explicit WebDriverProcess(const std::map<std::string, std::string>& env);

  std::uint16_t port() const { return port_; }

 private:
  std::uint16_t port_ = 0;
  ChildProcess process_;
};

// One WebDriver session: the driver launches `binary` with `args` (which must hold "--automation") and
// drives its window; the session's end closes the program. Every call throws std::runtime_error with
// the driver's answer when the driver refuses it.
class WebDriverSession {
 public:
  WebDriverSession(const WebDriverProcess& driver, const std::string& binary, const std::vector<std::string>& args);
  ~WebDriverSession();
  WebDriverSession(const WebDriverSession&) = delete;
  WebDriverSession& operator=(const WebDriverSession&) = delete;

  // Among the displayed elements that `css` selects (and whose text is `texte`, when given), the one of
  // rank `rang`, waiting for it up to `delai`.
  std::string attendreElement(const std::string& css, const std::string& texte = {}, std::size_t rang = 0,
                              std::chrono::milliseconds delai = std::chrono::seconds(20));
  // The element a page expression (JavaScript) gives, waiting up to `delai` for it to give one.
  std::string attendreElementDe(const std::string& expression, std::chrono::milliseconds delai = std::chrono::seconds(20));
  void saisir(const std::string& element, const std::string& texte);
  // Clicks as a player would once the element is uncovered: while something else (a window still moving
  // into place, a screen fading out) lies over its centre, the click waits up to `delai`, then throws
  // naming what covers it.
  void cliquer(const std::string& element, std::chrono::milliseconds delai = std::chrono::seconds(5));
  // Moves the mouse to a point of the page (CSS pixels from its top-left corner), and clicks there when
  // `clic`: for what the scene draws on its canvas, which has no element of its own to click.
  void pointer(double x, double y, bool clic);
  // Runs a function body in the page; its return value comes back as JSON.
  nlohmann::json script(const std::string& corps);
  // Waits until `condition` (a JavaScript expression) is true; says whether it became true in time.
  bool attendre(const std::string& condition, std::chrono::milliseconds delai = std::chrono::seconds(20));
  void capture(const std::filesystem::path& fichier);

 private:
  nlohmann::json requete(const std::string& methode, const std::string& chemin, const nlohmann::json& corps);
  std::string recouvrement(const std::string& element);
  // The element the script `corps` returns, run until it returns one; throws `echec` after `delai`.
  std::string attendreElementPar(const nlohmann::json& corps, const std::string& echec, std::chrono::milliseconds delai);

  std::uint16_t port_;
  std::string id_;
};

}  // namespace lks::test
