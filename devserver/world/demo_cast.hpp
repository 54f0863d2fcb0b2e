#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/protocol/message_text.hpp"
#include "devserver/world/element_records.hpp"

namespace lks::devserver {

struct DemoClips;

// Where a mobile that can be hurt stands now.
struct Standing {
  std::int32_t id = 0;
  double x = 0, y = 0;
};

// The one standing nearest (x, y), the first of equals; none in an empty list.
const Standing* nearestStanding(const std::vector<Standing>& standing, double x, double y);

// The demo world's dressed characters (tags at scale 0.8, a neutral villager and an allied guard), the
// cooking ingredients lying by the pot, every creature's health and the pot's state, with the chat
// commands that change them:
//   /look [NAME...]   dresses the player in the named clothes ("/look" alone lists them, "/look none"
//                     undresses)
//   /hurt [N]         takes N health (50 when left out) from the creature or character nearest the player
//   /heal             gives it all its health back
//   /cook [N|clean|signal]  puts N ingredients (0 to 3, 3 when left out) in the pot and starts 20 s of
//                     cooking; "clean" shows 10 s of cleaning; "signal" makes the pot call for attention
//   /talk             the character nearest the player, when within 300 units, says three pages
class DemoCast {
 public:
  static constexpr std::int32_t kPotId = 100;
  static constexpr std::uint16_t kHealth = 200;
  static constexpr double kTalkReach = 300;  // the client shows no dialogue from farther
  static constexpr std::uint16_t kDemoDialogue = 1;

  // `enemies` are the wandering creatures, with the number of health bars each shows.
  explicit DemoCast(const DemoClips& clips, std::vector<std::pair<std::int32_t, std::uint8_t>> enemies);

  const std::vector<MobileRecord>& mobiles() const { return mobiles_; }
  // The player's own clothes and weapons on its record.
  static void dress(MobileRecord& player);
  // What a newcomer is told after the mobiles: the enemies' health and the pot's state.
  std::vector<Message> entryNews() const;
  // Nothing for a line that is no such command; `near` lists who can be hurt, where they stand now.
  std::optional<std::vector<Message>> command(std::string_view line, std::int32_t playerId, double playerX,
                                              double playerY, std::vector<Standing> near);

 private:
  struct Health {
    std::uint16_t now = kHealth;
    std::uint8_t bars = 1;
  };
  Message healthMessage(std::int32_t id, std::uint16_t before) const;
  std::vector<Message> cook(std::uint8_t count) const;
  std::vector<Message> talk(double playerX, double playerY);

  std::vector<MobileRecord> mobiles_;
  std::map<std::int32_t, Health> health_;
  std::int32_t lastDialogue_ = 0;
};

}  // namespace lks::devserver
