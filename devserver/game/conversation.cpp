/*
 * Drives one client's exchange between an incoming frame source and an outgoing frame sink. Each
 * frame is sequence-checked, then looked up in the dispatcher by its two code bytes and decoded
 * with that entry's field layout. It is then logged with its secret fields masked, answered by the
 * entry's handler and finally shown to the script runner. Outgoing messages go through send, which
 * logs a shortened text form and passes the whole encoded frame to the sink. start logs the
 * connection and starts the script; finish ends the script.
 */
#include "devserver/game/conversation.hpp"

#include <exception>

#include "devserver/protocol/message_codec.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks::devserver {
namespace {
// A captcha picture is thousands of fields: the log keeps its start.
constexpr std::size_t kMaxLoggedMessage = 2000;
}  // namespace

Conversation::Conversation(int id, const Dispatcher& dispatcher, const std::vector<ScriptStep>& script,
                           EventLog& log, std::function<int()> playersOnline, FrameSink sink)
    : id_(id),
      dispatcher_(dispatcher),
      log_(log),
      playersOnline_(std::move(playersOnline)),
      sink_(std::move(sink)),
      script_(script) {}

void Conversation::start() {
  note("connected");
  script_.start(*this);
}

void Conversation::finish() { script_.finish(*this); }

void Conversation::note(const std::string& line) { log_.write("client " + std::to_string(id_) + " " + line); }

void Conversation::send(const Message& message) {
  std::string text = formatMessage(message);
  if (text.size() > kMaxLoggedMessage) {
    // Keeps the first 2000 characters and counts the rest, so a 2500-character message logs 2000
    // characters plus "… (500 more characters)"; only the log is shortened, the frame below is
    // sent whole.
    text = text.substr(0, kMaxLoggedMessage) + "… (" + std::to_string(text.size() - kMaxLoggedMessage) + " more characters)";
  }
  note("send " + text);
  sink_(serverFrame(message));
}

void Conversation::onFrame(const ClientFrame& frame) {
  // check returns -1 when the byte is in order, else the value it expected; a mismatch is only
  // logged and the frame is still handled.
  if (const int expected = sequence_.check(frame.sequence); expected >= 0) {
    note("sequence byte " + std::to_string(frame.sequence) + ", expected " + std::to_string(expected));
  }
  // handle reads the first two bytes as the code without checking the size, so shorter frames must
  // stop here.
  if (frame.message.size() < 2) {
    note("dropped a frame of " + std::to_string(frame.message.size()) + " byte(s), shorter than a code");
    return;
  }
  // Any exception from decoding, from the handler or from the script drops only this message; the
  // log names its code and later frames are handled as usual.
  try {
    handle(frame.message);
  } catch (const std::exception& error) {
    note("dropped " + formatCode(frame.message[0], frame.message[1]) + ": " + error.what());
  }
}

void Conversation::handle(std::span<const std::uint8_t> bytes) {
  const Dispatcher::Entry* entry = dispatcher_.find(bytes[0], bytes[1]);
  std::size_t unread = 0;
  if (entry == nullptr) {
    // Logged with its raw fields so that a test can still see what the client sent.
    note("recv " + formatMessage(decodeMessage(bytes, {FieldType::Hex}, unread)));
    note("Reception message inconnu : " + MsgZelk::decrireCode(MsgZelk::fusionCode(bytes[0], bytes[1])));
    return;
  }
  // unread counts the bytes left after the layout's last field; they are reported below but are
  // not an error.
  const Message message = decodeMessage(bytes, entry->layout, unread);
  Message shown = message;
  // Only the logged copy is masked; the handler still receives the real values. A secret index
  // past the decoded fields is skipped.
  for (const std::size_t secret : entry->secretFields) {
    if (secret < shown.fields.size()) shown.fields[secret] = strField("(hidden)");
  }
  note("recv " + formatMessage(shown));
  if (unread > 0) note(std::to_string(unread) + " byte(s) after the last field of " + formatCode(message.high, message.low));
  // The handler answers first, and only then does the script runner see the message.
  entry->handler(message, *this);
  script_.onMessage(message, *this);
}

}  // namespace lks::devserver
