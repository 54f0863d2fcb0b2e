#pragma once

#include <cstdint>
#include <map>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's jobs: three jobs of two skills each (job 3 twice the same skill), and per player the
// main job, the secondary job with its skill, and whether the secondary job is unlocked. The server
// decides: a choice the rules refuse is answered with the jobs unchanged.
class DemoJobs {
 public:
  // The devserver's one game: the chat commands and the requests share it.
  static DemoJobs& shared();

  // (128, 91): the jobs window, put on screen when `open`.
  Message window(std::int32_t player, bool open) const;
  void unlockSecondary(std::int32_t player, bool unlocked);
  // A choice from (144, 30) (bool main, u16 job, then u16 skill for a secondary job), answered with
  // the refreshed window.
  Message choose(std::int32_t player, const Message& request);

 private:
  struct Jobs {
    std::uint16_t main = 1;
    bool secondaryUnlocked = false;
    std::uint16_t secondary = 0;
    std::uint16_t skill = 0;
  };
  Jobs& of(std::int32_t player) { return players_[player]; }

  std::map<std::int32_t, Jobs> players_;
};

// Answers the jobs requests of logged-in players from the shared jobs.
void registerJobProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
