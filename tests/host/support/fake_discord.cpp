/*
 * Speaks the Discord IPC framing over a Unix socket: each frame is an 8-byte header holding a
 * little-endian opcode and body length, followed by a JSON body. The constructor binds the socket
 * and starts a thread running serve, which polls a wake pipe, the listener and every accepted
 * client. serveClient reads one frame per readable client, records it under the mutex and answers
 * according to the atomic handshake_ and answer_ settings, which tests may change at any time. The
 * destructor writes to the wake pipe so the thread stops before the descriptors close.
 */
#include "fake_discord.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace lks::test {
namespace {

// Loops because recv may return fewer bytes than asked for; it returns false on end of stream (0)
// or on error, so a client that hangs up mid-frame is dropped.
bool readAll(int fd, char* into, std::size_t size) {
  for (std::size_t got = 0; got < size;) {
    const auto n = ::recv(fd, into + got, size - got, 0);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// MSG_NOSIGNAL keeps a send to a client that has closed from raising SIGPIPE; a failed send just
// stops writing, and the client is dropped on its next failed read.
void writeAll(int fd, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    const auto n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Writes the header lowest byte first: opcode 1 with a 5-byte body gives 01 00 00 00 05 00 00 00,
// followed by the body.
std::string frame(std::uint32_t opcode, const std::string& body) {
  std::string bytes(8, '\0');
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<char>(opcode >> (8 * i));
    bytes[4 + i] = static_cast<char>(body.size() >> (8 * i));
  }
  return bytes + body;
}

// Each byte is cast to unsigned char first, so 0xff becomes 255 instead of sign-extending into the
// higher bits.
std::uint32_t littleEndian(const char* in) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(in[i])) << (8 * i);
  return value;
}

}  // namespace

FakeDiscord::FakeDiscord(const std::filesystem::path& dir, int index)
    : path_(dir / ("discord-ipc-" + std::to_string(index))) {
  // Removes a socket left behind by an earlier run, since bind fails when the path already exists.
  std::filesystem::remove(path_);
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path longer than sun_path is cut short, leaving room for the terminating zero.
  std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
  int wake[2];
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 4) != 0 || ::pipe(wake) != 0) {
    throw std::runtime_error("fake Discord cannot listen at " + path_.string());
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  // Started last, once every descriptor that serve polls is open.
  thread_ = std::thread([this] { serve(); });
}

FakeDiscord::~FakeDiscord() {
  (void)!::write(wakeWrite_, "x", 1);
  thread_.join();
  ::close(wakeRead_);
  ::close(wakeWrite_);
  ::close(listener_);
  std::filesystem::remove(path_);
}

std::vector<nlohmann::json> FakeDiscord::handshakes() const {
  std::lock_guard lock(mutex_);
  return handshakes_;
}

std::vector<nlohmann::json> FakeDiscord::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<nlohmann::json> FakeDiscord::waitForRequests(std::size_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto found = requests(); found.size() >= count) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return requests();
}

void FakeDiscord::record(std::vector<nlohmann::json>& into, nlohmann::json frame) {
  std::lock_guard lock(mutex_);
  into.push_back(std::move(frame));
}

void FakeDiscord::serve() {
  std::vector<pollfd> watched = {{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}};
  for (;;) {
    // A failed poll, such as one interrupted by a signal, is simply retried.
    if (::poll(watched.data(), watched.size(), -1) < 0) continue;
    // Checked before the clients, so a stop request wins over pending traffic.
    if (watched[0].revents != 0) break;
    if (watched[1].revents & POLLIN) {
      if (const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
        ++connections_;
        watched.push_back({client, POLLIN, 0});
      }
    }
    // Starts at 2, past the wake pipe and the listener. i advances only when the client is kept,
    // because erase shifts the next client into slot i.
    for (std::size_t i = 2; i < watched.size();) {
      if (watched[i].revents != 0 && !serveClient(watched[i].fd)) {
        ::close(watched[i].fd);
        watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  for (std::size_t i = 2; i < watched.size(); ++i) ::close(watched[i].fd);
}

// Reads one frame from a client and answers it; false when the connection is to be closed.
bool FakeDiscord::serveClient(int client) {
  char header[8];
  if (!readAll(client, header, sizeof header)) return false;
  // The body length comes from the header's second word.
  std::string body(littleEndian(header + 4), '\0');
  if (!readAll(client, body.data(), body.size())) return false;
  const std::uint32_t opcode = littleEndian(header);
  // Parsed without exceptions: an unparsable body becomes a discarded value, which is still
  // recorded.
  auto message = nlohmann::json::parse(body, nullptr, false);

  // Opcode 0 is a handshake; any handshake mode records the frame before replying.
  if (opcode == 0) {
    record(handshakes_, message);
    switch (handshake_.load()) {
      case Handshake::Ready:
        writeAll(client, frame(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1},"nonce":null})"));
        return true;
      case Handshake::Refuse:
        writeAll(client, frame(2, R"({"code":4000,"message":"Invalid Client ID"})"));
        return false;
      case Handshake::Garbage:
        writeAll(client, std::string(16, '\xff'));
        return true;
    }
  }
  // Any opcode other than 0 or 1 closes the connection.
  if (opcode != 1) return false;
  record(requests_, message);
  // The reply carries the request's nonce, or null when the request has none.
  const auto nonce = message.value("nonce", nlohmann::json());
  switch (answer_.load()) {
    case Answer::Echo: {
      const auto activity = message["args"].value("activity", nlohmann::json());
      const nlohmann::json reply = {
          {"cmd", "SET_ACTIVITY"}, {"data", activity}, {"evt", nullptr}, {"nonce", nonce}};
      writeAll(client, frame(1, reply.dump()));
      return true;
    }
    case Answer::Error: {
      const nlohmann::json reply = {{"cmd", "SET_ACTIVITY"},
                                    {"data", {{"code", 4000}, {"message", "child \"activity\" fails"}}},
                                    {"evt", "ERROR"},
                                    {"nonce", nonce}};
      writeAll(client, frame(1, reply.dump()));
      return true;
    }
    case Answer::Garbage:
      writeAll(client, frame(1, "{not json"));
      return true;
    case Answer::HangUp:
      return false;
  }
  return false;
}

}  // namespace lks::test
