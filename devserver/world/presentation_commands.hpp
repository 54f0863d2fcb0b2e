#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/protocol/message_text.hpp"
#include "devserver/world/demo_cast.hpp"

namespace lks::devserver {

// The demo's chat commands that show how mobiles present themselves, on the creature nearest the player
// who types them (or on the player):
//   /fxloop [CODE...]    the creature's loop effects become the CODEs (34 is the shield; none clears them)
//   /blink MS            the creature blinks, twice as fast after 3/5 of MS, until it leaves the world
//   /emoji CODE          the emote picture CODE rises beside the player
//   /carry               the player lifts the creature over its head; /carry off puts it down again
//   /interact [CODE...]  clicking the creature sends the interaction CODEs (none: it is no longer clickable)
// The messages go to that player only; a command with bad arguments gives its usage on the console.
class PresentationCommands {
 public:
  // Nothing for a line that is no such command; `creatures` lists who stands where now.
  std::optional<std::vector<Message>> command(std::string_view line, std::int32_t playerId, double x, double y,
                                              const std::vector<Standing>& creatures);
  // A player who leaves carries nothing any more.
  void forget(std::int32_t playerId) { carried_.erase(playerId); }

 private:
  std::optional<std::vector<Message>> carry(const std::vector<std::string_view>& words, std::int32_t playerId,
                                            double x, double y, const std::vector<Standing>& creatures);

  std::map<std::int32_t, std::int32_t> carried_;  // by carrier, the creature it carries
};

// A click on a clickable mobile: (144, 8) i32 mobile followed by its interaction codes, one byte each.
// The devserver only logs it.
void registerInteractionProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
