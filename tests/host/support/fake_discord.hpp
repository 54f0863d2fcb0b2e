#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace lks::test {

// A stand-in for the Discord desktop application: a Unix socket server at DIR/discord-ipc-N, on its own
// thread, that records what clients send and answers as told.
class FakeDiscord {
 public:
  enum class Handshake { Ready, Refuse, Garbage };
  enum class Answer { Echo, Error, Garbage, HangUp };

  FakeDiscord(const std::filesystem::path& dir, int index = 0);
  FakeDiscord(const FakeDiscord&) = delete;
  FakeDiscord& operator=(const FakeDiscord&) = delete;
  ~FakeDiscord();  // stops: closes every connection and removes the socket

  void answerHandshake(Handshake how) { handshake_ = how; }
  void answerRequests(Answer how) { answer_ = how; }

  int connections() const { return connections_; }
  std::vector<nlohmann::json> handshakes() const;
  // The SET_ACTIVITY frames received, in order.
  std::vector<nlohmann::json> requests() const;
  // Waits (a bounded while) for at least `count` requests; returns what has arrived.
  std::vector<nlohmann::json> waitForRequests(std::size_t count) const;

 private:
  void serve();
  bool serveClient(int client);
  void record(std::vector<nlohmann::json>& into, nlohmann::json frame);

  std::filesystem::path path_;
  int listener_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::atomic<Handshake> handshake_{Handshake::Ready};
  std::atomic<Answer> answer_{Answer::Echo};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::vector<nlohmann::json> handshakes_;
  std::vector<nlohmann::json> requests_;
  std::thread thread_;
};

}  // namespace lks::test
