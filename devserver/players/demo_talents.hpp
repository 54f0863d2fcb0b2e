#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's talents: trees 1 and 2 of the weapons kind, 3 of skills and 4 of mice, each of six tiers
// (talent code tree × 10 + tier); per player the talents owned and the points left (6 to start). A tier
// can be bought when the tier before it in the tree's columns is owned (tier 1 always) and the points
// cover its price: 1, 2, 2, 3, 4, 4, nothing for the alternative of an owned tier (2 with 3, 5 with 6).
class DemoTalents {
 public:
  static DemoTalents& shared();

  // (128, 96): the trees of one kind with the selected talent (0 for none).
  Message window(std::int32_t player, std::uint8_t kind, std::uint16_t selected) const;
  // A purchase: the window of the tree's kind with that talent selected, bought when the rules allow.
  Message buy(std::int32_t player, std::uint16_t tree, std::uint8_t tier);

 private:
  struct State {
    std::set<std::uint16_t> owned;
    int points = 6;
  };
  const State& of(std::int32_t player) const;
  static int price(const State& state, std::uint16_t tree, int tier);
  static bool buyable(const State& state, std::uint16_t tree, int tier);

  std::map<std::int32_t, State> players_;
};

// Answers the talents window's requests of logged-in players from the shared talents.
void registerTalentProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
