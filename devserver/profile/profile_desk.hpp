#pragma once

#include <string>
#include <string_view>

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The player sheet and the equipment choice of the demo:
//   "/profil NAME" (the command (6, 26) "profil NAME" that a click on a name in the chat sends) and (144, 40) str NAME
//                    answer with the sheet (128, 53): the player's own (editing allowed), another
//                    logged-in player's, or the demo player Bob's
//   (144, 26) u8     the equipment choice (128, 87) for that slot
//   "/equip" in the chat: the same choice for the head, with a sword that cannot be worn
//   (144, 27), (144, 37), (144, 43): the equipment, title and make-up choices, logged
class ProfileDesk {
 public:
  // `playerClip`: the clip record drawn as every character on its sheet.
  ProfileDesk(Lobby& lobby, std::string playerClip);

  void registerProtocol(Dispatcher& dispatcher);
  // Whether the line was a profile or equipment command (then handled).
  bool command(std::string_view line, ClientContext& client);

 private:
  void sendSheet(std::string_view name, ClientContext& client) const;

  Lobby& lobby_;
  std::string playerClip_;
};

}  // namespace lks::devserver
