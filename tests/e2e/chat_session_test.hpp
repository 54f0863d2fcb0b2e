#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver_host_test.hpp"
#include "tests/support/webdriver_session.hpp"

namespace lks::test {

// Page helpers of the window tests: the shown window of a title, and whether the page shows a text.
inline constexpr const char* kAidesFenetres = R"(
  window.lksFenetre = (titre) => Array.from(document.querySelectorAll('.titre'))
      .filter((t) => t.textContent === titre && t.getClientRects().length > 0).map((t) => t.parentElement)[0];
  window.lksTexte = (texte) => document.body.innerText.includes(texte);
)";

// The guest logged in at once in the real host against a devserver of its own, driven by one WebDriver
// session through the chat line; screenshots go to the artefacts folder.
class ChatSessionTest : public DevserverHostTest {
 protected:
  void SetUp() override {
    DevserverHostTest::SetUp();
    pilote_ = std::make_unique<WebDriverProcess>(env_);
    session_ = std::make_unique<WebDriverSession>(*pilote_, LKS_HOST,
                                                  std::vector<std::string>{"--automation", "--start-path", "/?login=1"});
    champ_ = session_->attendreElement(kChampChat, "", 0, std::chrono::seconds(60));
    session_->script(kAidesFenetres);
  }

  // Types a chat line until `condition` holds. The chat takes one line a second and refuses a line
  // that follows another sooner, so each line waits that second out first. A line the devserver has
  // received is never typed again, since a command may act twice (a toggle back); only a line lost on
  // the way is. A command the page handles itself never reaches the devserver and is typed again.
  bool commande(const std::string& ligne, const std::string& condition) {
    for (int essai = 0; essai < 3; ++essai) {
      std::this_thread::sleep_until(derniereLigne_ + std::chrono::milliseconds(1100));
      const std::size_t avant = devserver_.log().size();
      session_->saisir(champ_, ligne + kEntree);
      derniereLigne_ = std::chrono::steady_clock::now();
      if (session_->attendre(condition, std::chrono::seconds(5))) return true;
      if (devserver_.log().find(reception(ligne), avant) != std::string::npos) {
        return session_->attendre(condition, std::chrono::seconds(10));
      }
    }
    return false;
  }

  std::string element(const std::string& expression) { return session_->attendreElementDe(expression); }

  void capture(const std::string& fichier) { session_->capture(std::filesystem::path(LKS_ARTIFACTS) / fichier); }

  std::unique_ptr<WebDriverProcess> pilote_;
  std::unique_ptr<WebDriverSession> session_;
  std::string champ_;

 private:
  // How the devserver logs a typed line it received: a command goes without its "/" (plain lines of
  // printable text without quotes, as the tests type them).
  static std::string reception(const std::string& ligne) {
    if (ligne.starts_with('/')) return "recv (6, 26) str \"" + ligne.substr(1) + "\"";
    return "recv (6, 6) str \"" + ligne + "\"";
  }

  std::chrono::steady_clock::time_point derniereLigne_{};
};

}  // namespace lks::test
