/*
 * Helpers for running the test host. runProcess runs a command under timeout(1) through GLib,
 * capturing output and exit status, and reports picks "REPORT name json" lines out of that output.
 * ensureDisplay re-runs the program under xvfb-run when there is no display. PrivateHome gives
 * each run its own XDG folders. HostRunTest ties these together: SetUp builds the home and
 * environment, and runPage runs a page and parses its report.
 */
#include "tests/support/host_process.hpp"

#include <glib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace lks::test {

ProcessResult runProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         int timeoutMs) {
  // Seconds are rounded up with one to spare: 60000 ms gives "61s" and 1500 ms gives "2s"; "-k 5"
  // sends KILL five seconds after TERM to a program still alive.
  std::vector<std::string> command = {"timeout", "-k", "5", std::to_string(timeoutMs / 1000 + 1) + "s"};
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<gchar*> args;
  for (auto& a : command) args.push_back(a.data());
  args.push_back(nullptr);

  // The child gets the current environment, with each entry of `env` overriding a variable of the
  // same name.
  gchar** envp = g_get_environ();
  for (const auto& [name, value] : env) envp = g_environ_setenv(envp, name.c_str(), value.c_str(), TRUE);

  ProcessResult result;
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  // G_SPAWN_SEARCH_PATH lets "timeout" be found on PATH; g_spawn_sync returns false only when the
  // spawn itself fails.
  if (g_spawn_sync(nullptr, args.data(), envp, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                   &error)) {
    // A run ended by a signal gives -1, and timeout's own 124 for an expired run is also mapped to
    // -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (result.exitStatus == 124) result.exitStatus = -1;  // timed out
    result.out = out ? out : "";
    result.err = err ? err : "";
  } else {
    // On a spawn failure, exitStatus stays -1 and err holds GLib's message.
    result.err = error->message;
    g_error_free(error);
  }
  g_free(out);
  g_free(err);
  g_strfreev(envp);
  return result;
}

std::map<std::string, std::string> reports(const std::string& out) {
  std::map<std::string, std::string> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("REPORT ")) continue;
    // The search for the space after the name starts past the 7 characters of "REPORT ": "REPORT
    // fps {\"a\":1}" maps "fps" to {"a":1}. A line without a value is skipped, and a later line
    // with the same name overrides an earlier one.
    const auto space = line.find(' ', 7);
    if (space != std::string::npos) found[line.substr(7, space - 7)] = line.substr(space + 1);
  }
  return found;
}

void ensureDisplay(int argc, char** argv, const std::string& screen) {
  // Either an X11 or a Wayland display counts as present.
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
  std::string screenOption = "-screen 0 " + screen;
  std::vector<char*> command{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                             screenOption.data()};
  // argv[0] is included, so xvfb-run starts this same program with the same arguments; that run
  // then sees DISPLAY set and returns.
  command.insert(command.end(), argv, argv + argc);
  command.push_back(nullptr);
  // execvp returns only on failure, which is reported before exiting with status 1.
  execvp("xvfb-run", command.data());
  std::perror("xvfb-run");
  std::exit(1);
}

PrivateHome::PrivateHome() {
  std::filesystem::create_directories(path() / "run");
  // Mode 0700, which the XDG base directory specification requires of XDG_RUNTIME_DIR.
  std::filesystem::permissions(path() / "run", std::filesystem::perms::owner_all);
}

std::map<std::string, std::string> PrivateHome::environment() const {
  return {{"XDG_DATA_HOME", (path() / "data").string()},
          {"XDG_CACHE_HOME", (path() / "cache").string()},
          {"XDG_CONFIG_HOME", (path() / "config").string()},
          {"XDG_RUNTIME_DIR", (path() / "run").string()}};
}

void HostRunTest::SetUp() {
  // Each test's home folder is created here and removed with the fixture.
  privateHome_.emplace();
  home_ = privateHome_->path();
  env_ = privateHome_->environment();
  env_["LKS_WEB_HOST"] = "http://127.0.0.1:8080/";
}

nlohmann::json HostRunTest::runPage(const std::string& page, const std::string& name,
                                    std::vector<std::string> wrapper) {
  // The wrapper's words come first, so it runs the testbed as its own child.
  wrapper.insert(wrapper.end(), {LKS_TESTBED, "--start-path", page, "--quit-after", "30000"});
  const auto run = runProcess(wrapper, env_, kHostRunTimeoutMs);
  // EXPECT rather than ASSERT, so the reports are still looked up after a bad exit status.
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const auto found = reports(run.out);
  const auto it = found.find(name);
  if (it == found.end()) {
    ADD_FAILURE() << page << " reported nothing; stderr:\n" << run.err;
    return nullptr;
  }
  // Malformed JSON under the name throws from parse.
  return nlohmann::json::parse(it->second);
}

}  // namespace lks::test
