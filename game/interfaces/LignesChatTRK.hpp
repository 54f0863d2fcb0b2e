#pragma once

namespace lks {

class ProtoMZelk;

// The server's messages whose whole effect is a grey line in the chat (author "-", no community):
// a dungeon invitation that expired, a group search that started, the warning before a combat zone
// closes; and the campaign popup, which this client does not show.
class LignesChatTRK {
 public:
  static void initialisationPaquets(ProtoMZelk& protocole);
};

}  // namespace lks
