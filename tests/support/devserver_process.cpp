/*
 * Starts lks-devserver with port 0 for both servers and its log in a scratch folder, writing a
 * non-empty script to a file first. The constructor blocks until the child's first output line and
 * parses the chosen game and HTTP ports from it. hostEnvironment turns those ports into host
 * settings. log re-reads the whole file on each call, and waitForLog polls it.
 */
#include "tests/support/devserver_process.hpp"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace lks::test {

DevserverProcess::DevserverProcess(const std::string& script, const std::vector<std::string>& flags) {
  // Port 0 lets the devserver pick free ports, which it names in its first output line.
  std::vector<std::string> args{LKS_DEVSERVER, "--game-port", "0", "--http-port", "0", "--log",
                                (folder_.path() / "devserver.log").string()};
  if (!script.empty()) {
    // The temporary stream is flushed and closed at the end of this statement, before the process
    // starts.
    std::ofstream(folder_.path() / "script.txt") << script;
    args.insert(args.end(), {"--script", (folder_.path() / "script.txt").string()});
  }
  args.insert(args.end(), flags.begin(), flags.end());
  process_.emplace(args, std::map<std::string, std::string>{}, /*readFirstLine=*/true);
  // The first line names the ports the devserver picked.
  const std::string& line = process_->firstLine();
  std::smatch match;
  static const std::regex kPorts(R"(ws://127\.0\.0\.1:(\d+)/.*http://127\.0\.0\.1:(\d+)/)");
  if (!std::regex_search(line, match, kPorts)) {
    // A devserver that exits before printing leaves the line empty, and the message then shows "".
    throw std::runtime_error("lks-devserver did not start: \"" + line + "\"");
  }
  gamePort_ = static_cast<std::uint16_t>(std::stoi(match[1]));
  httpPort_ = static_cast<std::uint16_t>(std::stoi(match[2]));
}

std::map<std::string, std::string> DevserverProcess::hostEnvironment() const {
  const std::string web = "http://127.0.0.1:" + std::to_string(httpPort_) + "/";
  // The web host and the image host both point at the same HTTP port.
  return {{"LKS_SERVER", "127.0.0.1:" + std::to_string(gamePort_)}, {"LKS_WEB_HOST", web}, {"LKS_IMAGE_HOST", web}};
}

std::string DevserverProcess::log() const {
  std::ifstream in(folder_.path() / "devserver.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DevserverProcess::waitForLog(const std::string& text, std::chrono::milliseconds deadline) const {
  const auto end = std::chrono::steady_clock::now() + deadline;
  // The log is searched once before any deadline check, so text already present returns true even
  // with a zero deadline; further passes come every 10 ms.
  while (log().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace lks::test
