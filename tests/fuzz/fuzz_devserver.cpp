// The devserver's dispatcher with every handler it registers, on an arbitrary client byte stream cut
// into frames as the socket cuts it: each message is answered or dropped, and nothing crashes.
#include <cstdint>
#include <span>
#include <vector>

#include "devserver/event_log.hpp"
#include "devserver/game/conversation.hpp"
#include "devserver/game/frame_reader.hpp"
#include "devserver/players/account_store.hpp"
#include "devserver/players/chat_protocol.hpp"
#include "devserver/players/demo_jobs.hpp"
#include "devserver/players/demo_talents.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/players/login_protocol.hpp"
#include "devserver/protocol/base_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lks::devserver;
  static EventLog log("/dev/null");
  AccountStore comptes("");  // in memory
  Lobby salon(comptes);
  Dispatcher dispatcher;
  registerBaseProtocol(dispatcher);
  registerLoginProtocol(dispatcher, salon);
  registerChatProtocol(dispatcher, salon);
  registerJobProtocol(dispatcher);
  registerTalentProtocol(dispatcher);
  const std::vector<ScriptStep> sansScenario;
  Conversation conversation(1, dispatcher, sansScenario, log, [&salon] { return salon.playersOnline(); },
                            [](std::vector<std::uint8_t>) {});
  salon.join(conversation);
  conversation.start();
  FrameReader lecteur(64 * 1024);
  lecteur.feed(std::span(data, size), [&](const ClientFrame& trame) { conversation.onFrame(trame); });
  conversation.finish();
  salon.leave(conversation);
  return 0;
}
