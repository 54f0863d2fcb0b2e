/*
 * Builds the demo world's fixed characters and ingredients, keeps health for them and for the
 * enemies passed in, and turns the cast's chat commands into game messages. The constructor fills
 * mobiles_ and health_. entryNews tells a newcomer the enemies' health and shows a pot already
 * cooking. command parses a line, and for /hurt and /heal it changes the nearest creature's entry
 * in health_ before reporting it. Lines that are not its commands give nullopt so other handlers
 * can try them.
 */
#include "devserver/world/demo_cast.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/demo_clips.hpp"
#include "devserver/world/demo_dialogue.hpp"
#include "devserver/world/demo_looks.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

constexpr std::uint8_t kHealthUpdate = 17;
constexpr std::uint8_t kLookUpdate = 29;
constexpr std::uint8_t kPotContents = 64;
constexpr std::uint8_t kCookingTime = 101;
constexpr std::uint8_t kPotSignal = 128;
constexpr std::uint8_t kRecipe = 1;
constexpr std::uint16_t kCookingTenths = 200;   // 20 s
constexpr std::uint16_t kCleaningTenths = 100;  // 10 s
constexpr std::uint16_t kEntryCookingTenths = 600;
constexpr long kDefaultHurt = 50;
constexpr std::int32_t kVillager = 3001, kGuard = 3002, kFirstIngredient = 3101;
constexpr std::int64_t kLanternColour = 0xFFB24A;
constexpr int kLanternRadius = 160, kLanternAlpha = 90, kFlame = 1;

using namespace fields;

// Each name must be one outfit() knows, since its result is dereferenced.
std::vector<LookPiece> clothes(std::initializer_list<const char*> names) {
  std::vector<LookPiece> pieces;
  for (const char* name : names) {
    const auto more = outfit(name);
    pieces.insert(pieces.end(), more->begin(), more->end());
  }
  return pieces;
}

}  // namespace

DemoCast::DemoCast(const DemoClips& clips, std::vector<std::pair<std::int32_t, std::uint8_t>> enemies) {
  // Enemies start at full health with their own bar count; the villager and guard get default
  // entries below, so /hurt can reach them too.
  for (const auto& [id, bars] : enemies) health_[id] = Health{.bars = bars};
  // The villager carries a lantern: a flickering warm light around it.
  mobiles_.push_back(MobileRecord{.type = 2, .id = kVillager, .isStatic = true, .name = "Villageois", .nameHeight = 110,
                                  .shadowWidth = 40, .x = -110, .y = 40,
                                  .castLight = lightFields(kLanternColour, kLanternRadius, kLanternAlpha, kFlame, 0, 15),
                                  .creature = clips.player,
                                  .look = lookFields(clothes({"hat", "jerkin"})), .rightWeapon = demoSword()});
  mobiles_.push_back(MobileRecord{.type = 3, .id = kGuard, .isStatic = true, .facingRight = false, .name = "Garde",
                                  .nameHeight = 110, .shadowWidth = 40, .x = 130, .y = 40, .creature = clips.player,
                                  .look = lookFields(clothes({"cap", "jerkin", "boots"})), .leftWeapon = demoShield(),
                                  .rightWeapon = demoSword(), .ally = true});
  health_[kVillager] = {};
  health_[kGuard] = {};
  // Ingredients of the three kinds lie around the pot.
  const float places[][2] = {{90, -120}, {210, -120}, {150, -70}};
  // Ingredient i gets type 100+i and id 3101+i, so clips.ingredients must hold at least three
  // pictures.
  for (std::uint8_t i = 0; i < 3; ++i) {
    mobiles_.push_back(MobileRecord{.type = static_cast<std::uint8_t>(100 + i), .id = kFirstIngredient + i,
                                    .isStatic = true, .collides = false, .nameHeight = 30, .x = places[i][0],
                                    .y = places[i][1], .creature = clips.ingredients[i]});
  }
}

void DemoCast::dress(MobileRecord& player) {
  player.look = lookFields(clothes({"cap", "jerkin", "boots"}));
  player.rightWeapon = demoSword();
  player.leftWeapon = demoShield();
}

Message DemoCast::healthMessage(std::int32_t id, std::uint16_t before) const {
  const Health& h = health_.at(id);
  // at() throws for an id without a health entry, and callers pass only ids from health_. The
  // fields are id, current health, health before the change, the maximum 200 and the bar count.
  return Message{kGame, kHealthUpdate, {i32(id), u16(h.now), u16(before), u16(kHealth), u8(h.bars)}};
}

std::vector<Message> DemoCast::cook(std::uint8_t count) const {
  Message contents{kGame, kPotContents, {i32(kPotId), u8(kRecipe), u8(count)}};
  // Each ingredient adds the pair (i, i+1): count 2 gives pot id, recipe 1, 2, then 0,1 and 1,2.
  for (std::uint8_t i = 0; i < count; ++i) contents.fields.insert(contents.fields.end(), {u8(i), u8(i + 1)});
  // The cooking time is sent as two equal tenths values; the flag is false here and true for
  // "/cook clean".
  return {contents, Message{kGame, kCookingTime, {i32(kPotId), u16(kCookingTenths), u16(kCookingTenths), boolField(false)}}};
}

std::vector<Message> DemoCast::entryNews() const {
  std::vector<Message> news;
  // Enemies are reported at their current health, passed as both now and before; the villager and
  // guard are skipped.
  for (const auto& [id, h] : health_) {
    // The characters show a bar only once hurt; the enemies always.
    if (id != kVillager && id != kGuard) news.push_back(healthMessage(id, h.now));
  }
  auto pot = cook(2);
  // fields[1] and fields[2] of the cooking-time message are its two tenths values, replaced with
  // 600 tenths (60 s) for a newcomer.
  pot.back().fields[1] = u16(kEntryCookingTenths);
  pot.back().fields[2] = u16(kEntryCookingTenths);
  news.insert(news.end(), pot.begin(), pot.end());
  return news;
}

std::vector<Message> DemoCast::talk(double playerX, double playerY) {
  const MobileRecord* speaker = nullptr;
  // Only a named mobile strictly closer than 300 units can speak; the nearest wins, and the first
  // of equals stays.
  double best = kTalkReach;
  for (const MobileRecord& m : mobiles_) {
    const double d = std::hypot(m.x - playerX, m.y - playerY);
    if (!m.name.empty() && d < best) {
      best = d;
      speaker = &m;
    }
  }
  if (!speaker) return consoleAnswer("nobody within 300 units to talk to: the villager stands by the spawn point");
  // lastDialogue_ is incremented first, so this cast numbers its dialogues 1, 2, 3 and on.
  return {dialogueMessage(*speaker, ++lastDialogue_, kDemoDialogue)};
}

std::optional<std::vector<Message>> DemoCast::command(std::string_view line, std::int32_t playerId, double playerX,
                                                      double playerY, std::vector<Standing> near) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/look") {
    if (w.size() == 1) return consoleAnswer("usage: /look NAME... or /look none; clothes: " + outfitNames());
    std::vector<LookPiece> pieces;
    for (std::size_t i = 1; i < w.size(); ++i) {
      // "none" adds nothing, so "/look none" sends an empty look and "/look cap none" equals
      // "/look cap".
      if (w[i] == "none") continue;
      const auto more = outfit(w[i]);
      if (!more) return consoleAnswer("no clothes named \"" + std::string(w[i]) + "\"; clothes: " + outfitNames());
      pieces.insert(pieces.end(), more->begin(), more->end());
    }
    Message look{kGame, kLookUpdate, {i32(playerId)}};
    const auto fields = lookFields(pieces);
    look.fields.insert(look.fields.end(), fields.begin(), fields.end());
    return std::vector{std::move(look)};
  }
  if (w[0] == "/hurt" || w[0] == "/heal") {
    const bool hurt = w[0] == "/hurt";
    // Only /hurt takes N, defaulting to 50. /heal must stand alone, and its default then passes
    // the range check below unused.
    const auto amount = w.size() == 1 ? std::optional<long>(kDefaultHurt) : w.size() == 2 ? commandNumber<long>(w[1]) : std::nullopt;
    if (!hurt && w.size() != 1) return consoleAnswer("usage: /heal");
    if (!amount || *amount < 1 || *amount > kHealth) return consoleAnswer("usage: /hurt [N 1-200]");
    // The cast's own characters join near, then anyone without a health entry is dropped, so the
    // chosen one always has an entry in health_.
    for (const MobileRecord& m : mobiles_) {
      if (health_.contains(m.id)) near.push_back({m.id, m.x, m.y});
    }
    std::erase_if(near, [&](const Standing& s) { return !health_.contains(s.id); });
    const Standing* nearest = nearestStanding(near, playerX, playerY);
    if (!nearest) return consoleAnswer("nobody to " + std::string(w[0].substr(1)));
    Health& h = health_[nearest->id];
    const std::uint16_t before = h.now;
    // Hurt clamps at zero: 30 health hurt by 50 gives 0. Heal restores the full 200.
    h.now = hurt ? static_cast<std::uint16_t>(std::max<long>(0, h.now - *amount)) : kHealth;
    return std::vector{healthMessage(nearest->id, before)};
  }
  if (w[0] == "/talk") return w.size() == 1 ? talk(playerX, playerY) : consoleAnswer("usage: /talk");
  if (w[0] == "/cook") {
    if (w.size() == 2 && w[1] == "clean") {
      return std::vector{Message{kGame, kCookingTime, {i32(kPotId), u16(kCleaningTenths), u16(kCleaningTenths), boolField(true)}}};
    }
    if (w.size() == 2 && w[1] == "signal") return std::vector{Message{kGame, kPotSignal, {i32(kPotId)}}};
    // Bare "/cook" puts all three ingredients in; a number must be 0 to 3.
    const auto count = w.size() == 1 ? std::optional<int>(3) : w.size() == 2 ? commandNumber<int>(w[1]) : std::nullopt;
    if (!count || *count < 0 || *count > 3) return consoleAnswer("usage: /cook [0-3 | clean | signal]");
    return cook(static_cast<std::uint8_t>(*count));
  }
  return std::nullopt;
}

// min_element keeps the first of equal minima; distances are recomputed for each comparison.
const Standing* nearestStanding(const std::vector<Standing>& standing, double x, double y) {
  const auto distance = [&](const Standing& s) { return std::hypot(s.x - x, s.y - y); };
  const auto it = std::min_element(standing.begin(), standing.end(),
                                   [&](const Standing& a, const Standing& b) { return distance(a) < distance(b); });
  return it == standing.end() ? nullptr : &*it;
}

}  // namespace lks::devserver
