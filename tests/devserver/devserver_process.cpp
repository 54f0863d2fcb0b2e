/*
 * Starts the devserver binary as a child process on ports it picks itself, learns those ports from
 * the first line it prints, and stops it on destruction. The constructor forks, points the child's
 * stdout at a pipe and reads one line from it. It then closes the pipe, so the log file in the
 * scratch folder is the only channel left; log() and waitForLog() poll that file. The destructor
 * sends SIGTERM and reaps the child.
 */
#include "tests/devserver/devserver_process.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace lks::test {

DevserverProcess::DevserverProcess(const std::string& script, const std::vector<std::string>& flags) {
  // Port 0 lets the devserver take free ports, which is why both must be read back from its first
  // line of output.
  std::vector<std::string> args{LKS_DEVSERVER, "--game-port", "0", "--http-port", "0", "--log",
                                (folder_.path() / "devserver.log").string()};
  if (!script.empty()) {
    // Written before the fork so the file exists when the child reads its command line.
    std::ofstream(folder_.path() / "script.txt") << script;
    args.insert(args.end(), {"--script", (folder_.path() / "script.txt").string()});
  }
  args.insert(args.end(), flags.begin(), flags.end());
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    // Only the child runs this: its stdout becomes the pipe's write end, and both original
    // descriptors are closed.
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a full path. If exec fails, _exit(127) ends
    // the child without running the copied parent's exit handlers.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent drops its write end so read() reports end of file if the child dies before printing
  // a newline, instead of blocking forever.
  close(out[1]);
  // The first line names the ports the devserver picked.
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  std::smatch match;
  static const std::regex kPorts(R"(ws://127\.0\.0\.1:(\d+)/.*http://127\.0\.0\.1:(\d+)/)");
  // An early exit leaves `line` empty or partial, and the exception quotes whatever was read.
  if (!std::regex_search(line, match, kPorts)) {
    throw std::runtime_error("lks-devserver did not start: \"" + line + "\"");
  }
  gamePort_ = static_cast<std::uint16_t>(std::stoi(match[1]));
  httpPort_ = static_cast<std::uint16_t>(std::stoi(match[2]));
}

DevserverProcess::~DevserverProcess() {
  if (pid_ > 0) {
    // SIGTERM, then a blocking wait, so no zombie is left once the object is gone.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

// With WNOHANG, waitpid returns 0 only while the child is alive; a reaped child makes it nonzero,
// so the result stays false.
bool DevserverProcess::running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

// Rereads the whole file on each call.
std::string DevserverProcess::log() const {
  std::ifstream in(folder_.path() / "devserver.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DevserverProcess::waitForLog(const std::string& text, std::chrono::milliseconds deadline) const {
  const auto end = std::chrono::steady_clock::now() + deadline;
  // Checks every 10 ms, rereading the log each time. The deadline is tested only after a miss, so
  // text already present returns true even with a zero deadline.
  while (log().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace lks::test
