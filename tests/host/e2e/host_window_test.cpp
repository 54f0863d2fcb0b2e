// Real host windows under Xvfb: the test host with the test pages, and the game host itself.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/capture_image.hpp"
#include "tests/support/host_process.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace lks::test {
namespace {

using HostWindowTest = HostRunTest;

TEST_F(HostWindowTest, BridgeRunsCommandsAndRefusesBadCallsWithTheirErrorText) {
  // Both a wrongly typed count and a number outside 32 bits give the same error text, and every
  // argument error names the command and the argument.
  const json r = runPage("/bridge.html", "bridge");
  EXPECT_TRUE(r["bridgeBeforePageScripts"].get<bool>());
  EXPECT_EQ(r["appInfo"]["ok"]["name"], "Larkspur Trek");
  EXPECT_EQ(r["appInfo"]["ok"]["version"], "1.2.1");
  EXPECT_EQ(r["echo"]["ok"], (json{{"text", "héllo"}, {"count", 7}}));
  EXPECT_EQ(r["missingArgument"]["error"], "command echo: argument \"text\" is missing");
  EXPECT_EQ(r["wrongType"]["error"], "command echo: argument \"count\" must be a signed 32-bit integer");
  EXPECT_EQ(r["notInt32"]["error"], "command echo: argument \"count\" must be a signed 32-bit integer");
  EXPECT_EQ(r["unknownCommand"]["error"], "unknown command: no_such_command");
  EXPECT_EQ(r["argsNotObject"]["error"], "command echo: arguments must be an object of named values");
  EXPECT_EQ(r["failing"]["error"], "it failed");
  EXPECT_EQ(r["rawNotJson"]["error"], "malformed command payload: not a JSON object");
  EXPECT_EQ(r["rawNotText"]["error"], "malformed command payload: not a text");
  // Only the prefix is checked for a cyclic payload, because the rest of its text is not fixed
  // here.
  EXPECT_TRUE(r["cyclic"]["error"].get<std::string>().starts_with("malformed command payload")) << r["cyclic"];
  EXPECT_EQ(r["settings"]["webHost"], "http://127.0.0.1:8080/");
  EXPECT_EQ(r["settings"]["server"], "127.0.0.1:5555");
}

TEST_F(HostWindowTest, LocalStoragePersistsBetweenRuns) {
  // Both runs use the same home_, so the value the first run stores is what the second run reads
  // as "previous".
  const json first = runPage("/storage.html", "storage");
  EXPECT_TRUE(first["previous"].is_null()) << first;
  EXPECT_EQ(first["search"], "");  // the page address carries no query
  const json second = runPage("/storage.html", "storage");
  EXPECT_EQ(second["previous"], "stored-1");
  // The stored data lives under home_/data, in a folder named for the application.
  EXPECT_TRUE(fs::exists(home_ / "data" / "com.zelkworks.larkspur-trek"));
}

TEST_F(HostWindowTest, PolicyRefusesForeignScriptsAndEvalButAllowsWebSockets) {
  const json r = runPage("/policy.html", "policy");
  EXPECT_EQ(r["foreignScript"], "refused");
  EXPECT_EQ(r["webSocket"], "created");
  EXPECT_EQ(r["eval"], "refused");
  EXPECT_EQ(r["queryFetch"], "test");
  EXPECT_EQ(r["unknownPath"], "text/html");
  const auto violations = r["violations"].dump();
  EXPECT_NE(violations.find("127.0.0.2"), std::string::npos) << violations;
  EXPECT_EQ(violations.find("ws://"), std::string::npos) << violations;
}

TEST_F(HostWindowTest, BadConfigurationExitsWith101) {
  // The environment is copied so that the bad salt affects only this run; a value that is not hex
  // makes the host exit with 101 and name the variable.
  auto env = env_;
  env["LKS_SALT"] = "not-hex";
  const auto run = runProcess({LKS_HOST, "--quit-after", "1"}, env, kHostRunTimeoutMs);
  EXPECT_EQ(run.exitStatus, 101);
  EXPECT_NE(run.err.find("LKS_SALT"), std::string::npos) << run.err;
}

TEST_F(HostWindowTest, NoDisplayIsAClearFatalError) {
  // `env -u` strips both display variables before it execs the host, so the host starts with no
  // display at all.
  const auto run = runProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", LKS_HOST, "--quit-after", "1"},
                              env_, kHostRunTimeoutMs);
  EXPECT_NE(run.exitStatus, 0);
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

struct Screenshot {
  int width = 0;
  int height = 0;
  // Counted on every other pixel in both directions, so a 1280 × 720 shot gives 640 × 360 = 230400
  // samples.
  std::size_t colours = 0;  // distinct colours on a grid of every other pixel
};

Screenshot readScreenshot(const fs::path& png) {
  const CaptureImage image(png);
  Screenshot shot;
  shot.width = image.largeur();
  shot.height = image.hauteur();
  std::set<std::uint32_t> colours;
  for (int y = 0; y < shot.height; y += 2) {
    for (int x = 0; x < shot.width; x += 2) colours.insert(image.pixel(x, y));
  }
  shot.colours = colours.size();
  return shot;
}

// The folder is created and any old file of that name is removed, so a screenshot left by an
// earlier run cannot pass the checks.
fs::path freshArtifact(const std::string& name) {
  fs::create_directories(LKS_ARTIFACTS);
  const auto path = fs::path(LKS_ARTIFACTS) / name;
  fs::remove(path);
  return path;
}

// The game host on its packaged entry page: the page calls the bridge and shows the answer.
TEST_F(HostWindowTest, GameWindowScreenshotShowsThePage) {
  const auto png = freshArtifact("host-entry-page.png");
  const auto run = runProcess({LKS_HOST, "--screenshot", png.string(), "--quit-after", "5000"}, env_,
                              kHostRunTimeoutMs);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const auto shot = readScreenshot(png);
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  // A shot with more than 10 distinct colours shows that something was drawn.
  EXPECT_GT(shot.colours, 10u) << "the screenshot is blank";
}

// What `make run` does once built: the devserver, then the game window against it (the client connects
// and shakes hands), then the devserver stopped when the window closes.
TEST_F(HostWindowTest, RunScriptOpensTheGameAgainstTheDevserver) {
  const auto png = freshArtifact("make-run.png");
  const auto log = home_ / "devserver.log";
  auto env = env_;
  // LKS_WEB_HOST is removed and fixed ports are chosen, so the script starts its own devserver,
  // and the devserver writes its log inside the test home.
  env.erase("LKS_WEB_HOST");
  env["BUILD_DIR"] = LKS_BUILD_DIR;
  env["LKS_DEV_GAME_PORT"] = "18555";
  env["LKS_DEV_HTTP_PORT"] = "18580";
  env["LKS_DEV_LOG"] = log.string();
  const auto run = runProcess({LKS_RUN_SCRIPT, "--screenshot", png.string(), "--quit-after", "8000"}, env,
                              kHostRunTimeoutMs);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(readScreenshot(png).width, 1280);
  std::ifstream in(log);
  const std::string messages((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The log must show the client's handshake messages, which proves the window connected to the
  // devserver.
  for (const char* expected : {"recv (28, 1) u16 4,", "str \"lks-trek\", str \"1.2.1\"", "recv (176, 1)"}) {
    EXPECT_NE(messages.find(expected), std::string::npos) << expected << " in\n" << messages;
  }
  // The devserver is gone with the window: its port is free again.
  EXPECT_NE(runProcess({"bash", "-c", "exec 3<>/dev/tcp/127.0.0.1/18580"}, {}, 5000).exitStatus, 0);
}

}  // namespace
}  // namespace lks::test
