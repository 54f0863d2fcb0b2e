// The client booting in the real host window.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/host_process.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

// A loopback port that nothing listens on: taken from the system, then released.
int portLibre() {
  const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  socklen_t taille = sizeof adresse;
  ::getsockname(prise, reinterpret_cast<sockaddr*>(&adresse), &taille);
  ::close(prise);
  return ntohs(adresse.sin_port);
}

using BootTest = HostRunTest;

// With no game server and no web host, the start-up resources fail, the connection is never made and
// the page is left with the notice alone: no loading screen, no drawing surface.
TEST_F(BootTest, WithoutServerThePageEndsOnTheNeverConnectedNotice) {
  fs::create_directories(LKS_ARTIFACTS);
  auto env = env_;
  env["LKS_WEB_HOST"] = "http://127.0.0.1:" + std::to_string(portLibre()) + "/";
  env["LKS_IMAGE_HOST"] = env["LKS_WEB_HOST"];
  env["LKS_SERVER"] = "127.0.0.1:" + std::to_string(portLibre());
  WebDriverProcess pilote(env);
  WebDriverSession session(pilote, LKS_HOST, {"--automation"});

  const std::string avis =
      "Larkspur Trek' server has melted or is under maintenance. Sorry, we'll come back soon!";
  const bool affiche = session.attendre("document.body.innerText.includes(" + nlohmann::json(avis).dump() + ")",
                                        std::chrono::seconds(60));
  session.capture(fs::path(LKS_ARTIFACTS) / "boot-never-connected.png");
  ASSERT_TRUE(affiche) << "no never-connected notice";

  // The notice's window is titled with the game's name and the packaged configuration's version.
  const auto textes = session.script(R"(
      const lignes = document.body.innerText.split("\n").map((l) => l.trim()).filter((l) => l.length > 0);
      return {lignes: lignes, canevas: document.querySelectorAll("canvas").length};)");
  EXPECT_EQ(textes["lignes"], (nlohmann::json{"🧀 Larkspur Trek v1.2.1", avis}))
      << "the page holds the notice alone: no loading screen left";
  EXPECT_EQ(textes["canevas"], 0) << "the drawing surface is gone";
}

}  // namespace
}  // namespace lks::test
