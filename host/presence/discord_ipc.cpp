/*
 * Talks to the Discord desktop application over a local Unix socket. connect tries each candidate
 * path, shakes hands, and keeps the first connection that answers READY. setActivity then sends
 * one SET_ACTIVITY frame and reads frames until the one carrying its nonce arrives. Each frame is
 * an 8-byte little-endian opcode-and-length header plus JSON, written by send and read by receive
 * through readExactly under one deadline. Transport and protocol failures go through
 * breakConnection, which records the reason, closes the socket and throws, so later calls fail
 * with that same text.
 */
#include "host/presence/discord_ipc.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace lks::host {
namespace {

// Discord refuses larger frames; a bigger length in a header means the stream is garbled.
constexpr std::uint32_t kMaxFrameBody = 64 * 1024;
// Numbered sockets tried per folder: discord-ipc-0 through discord-ipc-9.
constexpr int kSocketCount = 10;

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void putLittleEndian(char* out, std::uint32_t value) {
  // Byte i holds bits 8i to 8i+7, so the value 5 is written as 05 00 00 00.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t getLittleEndian(const char* in) {
  std::uint32_t value = 0;
  // Each byte is widened as unsigned, so a byte such as 0x80 does not sign-extend into the higher
  // bits.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(in[i])) << (8 * i);
  return value;
}

int connectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path plus its terminating NUL must fit in sun_path; a longer path is treated like an
  // unreachable socket.
  if (path.size() >= sizeof(address.sun_path)) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The reason Discord gives in a close frame, or a plain one.
std::string closeReason(const nlohmann::json& body) {
  const auto message = body.find("message");
  if (message != body.end() && message->is_string() && !message->get_ref<const std::string&>().empty()) {
    return "Discord closed the connection: " + message->get<std::string>();
  }
  return "Discord closed the connection";
}

}  // namespace

std::vector<std::string> discordSocketPaths(EnvLookup getenv) {
  std::string base = "/tmp";
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
    if (const char* value = getenv(name); value != nullptr && *value != '\0') {
      base = value;
      break;
    }
  }
  // base is never empty here (it is either "/tmp" or a non-empty variable), so back() is defined.
  if (base.back() != '/') base += '/';
  std::vector<std::string> paths;
  for (const char* folder : {"", "app/com.discordapp.Discord/", "snap.discord/"}) {
    // Thirty paths in all, with the plain folder first. With XDG_RUNTIME_DIR=/run/user/1000, the
    // first path is /run/user/1000/discord-ipc-0 and the eleventh is
    // /run/user/1000/app/com.discordapp.Discord/discord-ipc-0.
    for (int i = 0; i < kSocketCount; ++i) paths.push_back(base + folder + "discord-ipc-" + std::to_string(i));
  }
  return paths;
}

std::unique_ptr<DiscordIpc> DiscordIpc::connect(const std::string& appId, EnvLookup getenv) {
  const auto paths = discordSocketPaths(getenv);
  std::optional<DiscordError> firstRefusal;
  for (const auto& path : paths) {
    const int fd = connectTo(path);
    // A socket that cannot be connected is skipped silently; only handshake refusals are
    // remembered.
    if (fd < 0) continue;
    std::unique_ptr<DiscordIpc> ipc(new DiscordIpc(fd));
    // Something else may listen on a socket of that name (another Discord build, a stale helper):
    // the next socket may still hold the real application.
    try {
      ipc->handshake(appId);
      return ipc;
    } catch (const DiscordError& refusal) {
      // Only the first refusal is reported if no socket succeeds. breakConnection has already set
      // socket_ to -1, so destroying ipc here does not close the socket twice.
      if (!firstRefusal) firstRefusal = refusal;
    }
  }
  if (firstRefusal) throw *firstRefusal;
  // paths.front() is base plus "discord-ipc-0", so this names the base folder without its trailing
  // slash, for example /tmp.
  const auto folder = paths.front().substr(0, paths.front().rfind('/'));
  throw DiscordError("no Discord IPC socket answers in " + folder + " (is Discord running?)");
}

DiscordIpc::~DiscordIpc() {
  if (socket_ >= 0) ::close(socket_);
}

void DiscordIpc::handshake(const std::string& appId) {
  // The reply must be a Frame whose evt is READY. A Close frame reports Discord's own reason
  // instead.
  send(Opcode::Handshake, {{"v", 1}, {"client_id", appId}});
  const Frame answer = receive();
  if (answer.opcode == Opcode::Close) breakConnection(closeReason(answer.body));
  if (answer.opcode != Opcode::Frame || answer.body.value("evt", nlohmann::json()) != "READY") {
    breakConnection("Discord did not answer the handshake with READY");
  }
}

void DiscordIpc::setActivity(const nlohmann::json& activity) {
  if (!broken_.empty()) throw DiscordError(broken_);
  nlohmann::json args = {{"pid", static_cast<std::int64_t>(::getpid())}};
  if (!activity.is_null()) args["activity"] = activity;
  // A fresh nonce per call means only the reply to this request ends the wait below; other frames
  // are skipped.
  const std::string nonce = std::to_string(nextNonce_++);
  send(Opcode::Frame, {{"cmd", "SET_ACTIVITY"}, {"args", args}, {"nonce", nonce}});
  for (;;) {
    Frame answer = receive();
    switch (answer.opcode) {
      case Opcode::Ping:
        // A Ping is answered with a Pong echoing its body, and the wait goes on.
        send(Opcode::Pong, answer.body);
        continue;
      case Opcode::Pong:
        continue;
      case Opcode::Close:
        // breakConnection never returns, so control cannot fall through into the Frame case.
        breakConnection(closeReason(answer.body));
      case Opcode::Frame:
        if (answer.body.value("nonce", nlohmann::json()) != nonce) continue;  // an event meant for others
        // An ERROR reply throws without breakConnection. broken_ stays empty, so the next
        // setActivity can still use this connection.
        if (answer.body.value("evt", nlohmann::json()) == "ERROR") {
          // Discord refused this activity; the connection itself is still sound.
          const auto data = answer.body.value("data", nlohmann::json::object());
          const auto message = data.is_object() ? data.value("message", nlohmann::json()) : nlohmann::json();
          throw DiscordError(message.is_string() ? message.get<std::string>() : "Discord refused the activity");
        }
        return;
      default:
        breakConnection("Discord sent an unknown frame type");
    }
  }
}

void DiscordIpc::send(Opcode opcode, const nlohmann::json& body) {
  if (!broken_.empty()) throw DiscordError(broken_);
  // The replace handler swaps invalid UTF-8 for replacement characters instead of throwing, so a
  // bad string in the activity cannot abort the dump.
  const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string frame(8, '\0');
  putLittleEndian(frame.data(), static_cast<std::uint32_t>(opcode));
  // Bytes 0-3 hold the opcode and bytes 4-7 the body length: a Frame with a 20-byte body starts 01
  // 00 00 00 14 00 00 00.
  putLittleEndian(frame.data() + 4, static_cast<std::uint32_t>(text.size()));
  frame += text;
  // ::send may write only part of the frame, so the loop resumes from the first unsent byte.
  for (std::size_t sent = 0; sent < frame.size();) {
    // MSG_NOSIGNAL: a Discord that went away must fail the call, not kill the host with SIGPIPE.
    const auto n = ::send(socket_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EPIPE || errno == ECONNRESET)) breakConnection("Discord closed the connection");
    if (n < 0) breakConnection(systemError("cannot write to Discord"));
    sent += static_cast<std::size_t>(n);
  }
}

DiscordIpc::Frame DiscordIpc::receive() {
  // One deadline covers both header and body, so the whole frame must arrive within
  // kAnswerTimeout, not each part separately.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  std::array<char, 8> header;
  readExactly(header.data(), header.size(), deadline);
  const std::uint32_t opcode = getLittleEndian(header.data());
  const std::uint32_t length = getLittleEndian(header.data() + 4);
  // An opcode above Pong (4) or a body over 64 KiB marks the stream as garbled. The connection is
  // broken before any buffer is sized from the bad length.
  if (opcode > static_cast<std::uint32_t>(Opcode::Pong) || length > kMaxFrameBody) {
    breakConnection("Discord sent a malformed frame");
  }
  std::string text(length, '\0');
  readExactly(text.data(), text.size(), deadline);
  // Parsing does not throw here. Invalid JSON comes back as a discarded value, which fails the
  // object check below.
  auto body = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) breakConnection("Discord sent a frame that is not a JSON object");
  return {static_cast<Opcode>(opcode), std::move(body)};
}

void DiscordIpc::readExactly(char* into, std::size_t size, std::chrono::steady_clock::time_point deadline) {
  for (std::size_t got = 0; got < size;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{socket_, POLLIN, 0};
    // The remaining time is recomputed on each pass, so retries after EINTR or partial reads never
    // extend the deadline. Once the deadline has passed, polled is 0 and the read times out.
    const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) breakConnection(systemError("cannot read from Discord"));
    if (polled == 0) breakConnection("Discord did not answer in time");
    const auto n = ::recv(socket_, into + got, size - got, 0);
    if (n < 0 && errno == EINTR) continue;
    // recv returning 0 means Discord closed its end of the socket.
    if (n == 0 || (n < 0 && errno == ECONNRESET)) breakConnection("Discord closed the connection");
    if (n < 0) breakConnection(systemError("cannot read from Discord"));
    got += static_cast<std::size_t>(n);
  }
}

void DiscordIpc::breakConnection(const std::string& why) {
  // broken_ is set before throwing, so every later send or setActivity rethrows this same reason.
  broken_ = why;
  ::close(socket_);
  socket_ = -1;
  throw DiscordError(why);
}

}  // namespace lks::host
