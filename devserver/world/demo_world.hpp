#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The clip records the demo world's mobiles show.
struct DemoClips {
  std::string player;   // the player's creature
  std::string monster;  // the wandering creatures
  std::string pot;      // the cooking pot in the yard

  // Written by the content's clip writer from the demo's clip descriptions in `folder`.
  static DemoClips read(const std::filesystem::path& folder);
};

// The demo world a player enters after logging in: a walled yard lit by a light rectangle, a cooking
// pot in it, and a few creatures around the player.
class DemoWorld {
 public:
  explicit DemoWorld(DemoClips clips) : clips_(std::move(clips)) {}

  // The world-entry sequence: the loading screen's world step, the world and its walls, its options
  // with the ambient light, its sectors, the player's own mobile, then the others.
  std::vector<Message> entry(const Player& player) const;
  // Sends the sequence to a logged-in client.
  void enter(ClientContext& client) const;

 private:
  DemoClips clips_;
};

}  // namespace lks::devserver
