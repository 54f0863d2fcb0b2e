/*
 * Keeps each player's talents and points and turns them into the talents window; every request
 * from the window is answered with a full fresh window. A talent code is tree × 10 + tier, so tree
 * 3 tier 5 is 35. The tiers sit in four columns (1 | 2, 3 | 4 | 5, 6), and a tier can be bought
 * only when a tier in the column to its left is owned. Reads go through of(), which never inserts;
 * only buy() creates a player's entry.
 */
#include "devserver/players/demo_talents.hpp"

#include <cmath>
#include <vector>

namespace lks::devserver {
namespace {

struct Tree {
  std::uint16_t id;
  std::uint8_t kind;
};
// Trees 1 and 2 are kind 0, tree 3 kind 1 and tree 4 kind 2; window() lists only the trees of the
// kind asked.
constexpr Tree kTrees[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};
constexpr int kLevel = 12, kExperience = 50, kExperienceRequired = 200;

std::uint16_t talent(std::uint16_t tree, int tier) { return static_cast<std::uint16_t>(tree * 10 + tier); }

// Tier 1 is in column 0, tiers 2 and 3 in column 1, tier 4 in column 2, and tiers 5 and 6 in
// column 3.
int column(int tier) { return tier == 1 ? 0 : tier <= 3 ? 1 : tier == 4 ? 2 : 3; }

// Tiers 2 and 3 are each other's alternative, and so are 5 and 6; 0 means the tier has none.
int alternative(int tier) { return tier == 2 ? 3 : tier == 3 ? 2 : tier == 5 ? 6 : tier == 6 ? 5 : 0; }

const Tree* findTree(std::uint16_t id) {
  for (const Tree& tree : kTrees) {
    if (tree.id == id) return &tree;
  }
  return nullptr;
}

}  // namespace

DemoTalents& DemoTalents::shared() {
  static DemoTalents talents;
  return talents;
}

const DemoTalents::State& DemoTalents::of(std::int32_t player) const {
  // This shared state (6 points, nothing owned) is returned for players not in the map, so that a
  // const read never inserts.
  static const State fresh;
  const auto it = players_.find(player);
  return it == players_.end() ? fresh : it->second;
}

int DemoTalents::price(const State& state, std::uint16_t tree, int tier) {
  const int other = alternative(tier);
  if (other != 0 && state.owned.contains(talent(tree, other))) return 0;
  // This is 1 + round(2(tier − 1)/3): tier 1 gives 1, 2 gives 1 + lround(0.67) = 2, 3 gives 2, 4
  // gives 3, 5 gives 1 + lround(2.67) = 4, and 6 gives 4. The price is 0 once the alternative is
  // owned.
  return 1 + static_cast<int>(std::lround(2.0 * (tier - 1) / 3));
}

bool DemoTalents::buyable(const State& state, std::uint16_t tree, int tier) {
  if (state.owned.contains(talent(tree, tier)) || state.points < price(state, tree, tier)) return false;
  if (tier == 1) return true;
  // Any owned tier one column to the left is enough: tier 4 needs tier 2 or 3, and tier 5 or 6
  // needs tier 4.
  for (int before = 1; before <= 6; ++before) {
    if (column(before) == column(tier) - 1 && state.owned.contains(talent(tree, before))) return true;
  }
  return false;
}

Message DemoTalents::window(std::int32_t player, std::uint8_t kind, std::uint16_t selected) const {
  const State& state = of(player);
  std::vector<Field> trees;
  int count = 0;
  for (const Tree& tree : kTrees) {
    if (tree.kind != kind) continue;
    ++count;
    trees.push_back(integerField(FieldType::U16, tree.id));
    trees.push_back(integerField(FieldType::U8, 6));
    for (int tier = 1; tier <= 6; ++tier) {
      trees.push_back(integerField(FieldType::U16, talent(tree.id, tier)));
      trees.push_back(boolField(state.owned.contains(talent(tree.id, tier))));
      trees.push_back(boolField(buyable(state, tree.id, tier)));
    }
  }
  // The header is kind, selected talent and tree count. The trees follow, then the points left and
  // the fixed level and experience figures.
  std::vector<Field> fields{integerField(FieldType::U8, kind), integerField(FieldType::U16, selected),
                            integerField(FieldType::U16, count)};
  fields.insert(fields.end(), trees.begin(), trees.end());
  fields.push_back(integerField(FieldType::U16, state.points));
  fields.push_back(integerField(FieldType::U16, kLevel));
  fields.push_back(integerField(FieldType::I32, kExperience));
  fields.push_back(integerField(FieldType::I32, kExperienceRequired));
  return Message{128, 96, fields};
}

Message DemoTalents::buy(std::int32_t player, std::uint16_t tree, std::uint8_t tier) {
  const Tree* found = findTree(tree);
  // An unknown tree or a tier outside 1 to 6 gets the kind-0 window with no selection, leaves the
  // state unchanged and creates no entry.
  if (found == nullptr || tier < 1 || tier > 6) return window(player, 0, 0);
  State& state = players_[player];
  if (buyable(state, tree, tier)) {
    // With 6 points, buying tier 1 (1) and then tier 2 (2) leaves 3; tier 3 then costs nothing
    // because its alternative is owned.
    state.points -= price(state, tree, tier);
    state.owned.insert(talent(tree, tier));
  }
  return window(player, found->kind, talent(tree, tier));
}

void registerTalentProtocol(Dispatcher& dispatcher) {
  dispatcher.add(144, 44, "", [](const Message&, ClientContext& client) {
    if (client.player) client.send(DemoTalents::shared().window(client.player->id, 0, 0));
  });
  dispatcher.add(144, 32, "u8 u16 u8", [](const Message& request, ClientContext& client) {
    if (!client.player) return;
    const auto kind = static_cast<std::uint8_t>(request.fields.at(0).integer);
    const auto tree = static_cast<std::uint16_t>(request.fields.at(1).integer);
    const auto tier = static_cast<int>(request.fields.at(2).integer);
    const Tree* found = findTree(tree);
    // A tier of a tree of the kind asked is selected; otherwise the kind is shown without a selection.
    const bool selects = found != nullptr && found->kind == kind && tier >= 1 && tier <= 6;
    // A kind above 2 is shown as kind 0, and then nothing is selected, since no tree has such a
    // kind.
    client.send(DemoTalents::shared().window(client.player->id, kind > 2 ? 0 : kind, selects ? talent(tree, tier) : 0));
  });
  dispatcher.add(144, 33, "u16 u8", [](const Message& request, ClientContext& client) {
    if (!client.player) return;
    // buy() checks the tree and the tier's range itself, so the values go through unchecked.
    client.send(DemoTalents::shared().buy(client.player->id, static_cast<std::uint16_t>(request.fields.at(0).integer),
                                          static_cast<std::uint8_t>(request.fields.at(1).integer)));
  });
}

}  // namespace lks::devserver
