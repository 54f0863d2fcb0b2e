/*
 * Answers inventory requests from a fixed demo list and runs trades between logged-in players, or
 * between a player and the built-in player Bob, over the (86, …) messages. The handlers registered
 * in registerProtocol check that the sender is logged in, then pass player ids to request, accept,
 * addItem and decline. These look up the session in sessions_ through find, which requires the
 * caller to be one of its two players, and notify both sides through the lobby. Bob's moves and
 * trade completion are queued on the Scheduler; their callbacks look the session up again by id,
 * since a decline may have removed it.
 */
#include "devserver/trade/trade_desk.hpp"

#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace lks::devserver {
namespace {

// kTrade is the high byte of every trade code; the others are low bytes.
constexpr std::uint8_t kTrade = 86;
constexpr std::uint8_t kRequest = 138;
constexpr std::uint8_t kAccept = 139;
constexpr std::uint8_t kItem = 140;
constexpr std::uint8_t kDecline = 141;
constexpr std::uint8_t kComplete = 142;

struct DemoItem {
  std::uint16_t id;
  std::int32_t icon;
  const char* name;
};

// Every player owns the same demo items; Bob owns his own.
constexpr std::array kPlayerItems{DemoItem{1, 1, "Feather hat"}, DemoItem{2, 2, "Red cape"},
                                  DemoItem{3, 3, "Leather boots"}, DemoItem{4, 4, "Lantern"}};
constexpr std::array kBobItems{DemoItem{101, 5, "Shell"}, DemoItem{102, 6, "Pebble"}};

// Bob's ids are looked up in his list and everyone else's in the shared list, so a player cannot
// offer item 101 and Bob cannot offer item 1. An unknown id gives nullopt.
std::optional<DemoItem> itemOf(std::int32_t player, std::uint16_t id) {
  for (const DemoItem& item : player == TradeDesk::kBobId ? std::span<const DemoItem>(kBobItems)
                                                          : std::span<const DemoItem>(kPlayerItems)) {
    if (item.id == id) return item;
  }
  return std::nullopt;
}

using namespace fields;

// u8 count, then per item u16 identifier, i32 icon, string name.
std::vector<Field> itemList(std::int32_t player) {
  // Bob gets an empty list, with no count byte. A player gets 1 + 3 × 4 = 13 fields.
  std::vector<Field> fields;
  if (player == TradeDesk::kBobId) return fields;
  fields.push_back(integerField(FieldType::U8, static_cast<std::int64_t>(kPlayerItems.size())));
  for (const DemoItem& item : kPlayerItems) {
    fields.push_back(integerField(FieldType::U16, item.id));
    fields.push_back(i32(item.icon));
    fields.push_back(strField(item.name));
  }
  return fields;
}

// Notes the drop and returns null when the client has not logged in; handlers return on null.
const Player* loggedIn(ClientContext& client, const char* what) {
  if (!client.player) client.note(std::string(what) + " before logging in: dropped");
  return client.player ? &*client.player : nullptr;
}

}  // namespace

TradeDesk::TradeDesk(Lobby& lobby, Scheduler later) : lobby_(lobby), later_(std::move(later)) {}

void TradeDesk::registerProtocol(Dispatcher& dispatcher) {
  dispatcher.add(101, 74, "", [](const Message&, ClientContext& client) {
    const Player* player = loggedIn(client, "an inventory request");
    if (player == nullptr) return;
    client.send(Message{101, 74, itemList(player->id)});
  });
  // The "i32" layout guarantees fields.at(0). A request to oneself, or to an offline player other
  // than Bob, is dropped.
  dispatcher.add(kTrade, kRequest, "i32", [this](const Message& m, ClientContext& client) {
    const Player* player = loggedIn(client, "a trade request");
    if (player == nullptr) return;
    const auto target = static_cast<std::int32_t>(m.fields.at(0).integer);
    if (target == player->id || (target != kBobId && lobby_.clientOf(target) == nullptr)) {
      client.note("a trade request to player " + std::to_string(target) + ", who cannot trade with it: dropped");
      return;
    }
    request(player->id, player->name, target);
  });
  dispatcher.add(kTrade, kAccept, "i32", [this](const Message& m, ClientContext& client) {
    if (const Player* player = loggedIn(client, "a trade acceptance")) {
      accept(static_cast<std::int32_t>(m.fields.at(0).integer), player->id);
    }
  });
  // Fields are session, item and quantity. Ownership is checked here to log the drop, and addItem
  // checks it again.
  dispatcher.add(kTrade, kItem, "i32 u16 u8", [this](const Message& m, ClientContext& client) {
    const Player* player = loggedIn(client, "a trade item");
    if (player == nullptr) return;
    const auto item = static_cast<std::uint16_t>(m.fields.at(1).integer);
    if (!itemOf(player->id, item)) {
      client.note("a trade item " + std::to_string(item) + " the player does not own: dropped");
      return;
    }
    addItem(static_cast<std::int32_t>(m.fields.at(0).integer), player->id, item,
            static_cast<std::uint8_t>(m.fields.at(2).integer));
  });
  // The notification names the session; the trade window's "Decline" does not.
  dispatcher.add(kTrade, kDecline, "hex", [this](const Message& m, ClientContext& client) {
    const Player* player = loggedIn(client, "a trade decline");
    if (player == nullptr) return;
    // Four bytes are read big-endian as the session id, so 00 00 00 07 gives 7. Any other length
    // uses the player's open session with the lowest id, as the map is ordered by id.
    const std::string& raw = m.fields.at(0).bytes;
    if (raw.size() == 4) {
      std::uint32_t session = 0;
      for (const char c : raw) session = (session << 8) | static_cast<std::uint8_t>(c);
      return decline(static_cast<std::int32_t>(session), player->id);
    }
    const auto open = std::find_if(sessions_.begin(), sessions_.end(), [&](const auto& s) {
      return s.second.open && (s.second.requester == player->id || s.second.target == player->id);
    });
    if (open == sessions_.end()) return client.note("a trade decline without a trade: dropped");
    decline(open->first, player->id);
  });
}

bool TradeDesk::command(std::string_view line, ClientContext& client) {
  // Only the exact line "/trade" counts. It returns true even when the sender is not logged in, so
  // the line is still treated as handled.
  if (line != "/trade") return false;
  if (const Player* player = loggedIn(client, "a trade command")) request(kBobId, kBobName, player->id);
  return true;
}

// Session ids count up from 1. The requester hears nothing yet: a human target gets the request if
// connected, and Bob accepts one kStep (700 ms) later through the scheduler.
void TradeDesk::request(std::int32_t requester, const std::string& requesterName, std::int32_t target) {
  const std::int32_t id = nextSession_++;
  sessions_[id] = Session{id, requester, target};
  if (target == kBobId) {
    later_(kStep, [this, id] { accept(id, kBobId); });
    return;
  }
  if (ClientContext* client = lobby_.clientOf(target)) {
    client->send(Message{kTrade, kRequest, {i32(id), i32(requester), strField(requesterName)}});
  }
}

// Returns null for an unknown session or a player who is not one of its two sides.
TradeDesk::Session* TradeDesk::find(std::int32_t session, std::int32_t player) {
  const auto it = sessions_.find(session);
  if (it == sessions_.end() || (it->second.requester != player && it->second.target != player)) return nullptr;
  return &it->second;
}

// The first acceptance must come from the target and only opens the session, with both flags
// false; when Bob asked (through /trade) he starts his moves. Later acceptances set the sender's
// flag. Once both are set, the state goes out marked finalising, and kCompletion (3000 ms) later
// both sides get (86, 142) and the session is erased.
void TradeDesk::accept(std::int32_t id, std::int32_t player) {
  Session* session = find(id, player);
  if (session == nullptr) return;
  if (!session->open) {
    if (player != session->target) return;  // only the one asked opens the trade
    session->open = true;
    sendState(*session, false);
    if (session->requester == kBobId) bobPlays(id);
    return;
  }
  (player == session->requester ? session->requesterAccepted : session->targetAccepted) = true;
  const bool both = session->requesterAccepted && session->targetAccepted;
  sendState(*session, both);
  if (both) {
    // Looks the session up again, because a decline during the wait erases it and then nothing is
    // sent.
    later_(kCompletion, [this, id] {
      const auto it = sessions_.find(id);
      if (it == sessions_.end()) return;
      toBoth(it->second, Message{kTrade, kComplete, {i32(id)}});
      sessions_.erase(it);
    });
    return;
  }
  const bool bobTrades = session->requester == kBobId || session->target == kBobId;
  // Bob answers each acceptance from the player with his own, one kStep later.
  if (bobTrades && player != kBobId) later_(kStep, [this, id] { accept(id, kBobId); });
}

// Unknown or unopened sessions and items the player does not own are ignored without a note.
// Quantity 0 is passed on as it is, and both sides get the same message.
void TradeDesk::addItem(std::int32_t id, std::int32_t player, std::uint16_t item, std::uint8_t quantity) {
  const Session* session = find(id, player);
  const auto owned = itemOf(player, item);
  if (session == nullptr || !session->open || !owned) return;
  toBoth(*session, Message{kTrade, kItem,
                           {i32(id), i32(player), integerField(FieldType::U16, item), i32(owned->icon),
                            strField(owned->name), integerField(FieldType::U8, quantity)}});
}

// Either side may decline, open or not. The session is erased only after toBoth, which still reads
// it through the pointer.
void TradeDesk::decline(std::int32_t id, std::int32_t player) {
  const Session* session = find(id, player);
  if (session == nullptr) return;
  toBoth(*session, Message{kTrade, kDecline, {i32(id)}});
  sessions_.erase(id);
}

// Each side gets the state seen from its own side, with its own items.
void TradeDesk::sendState(const Session& session, bool finalising) const {
  // Each side sees its own flag first: if only the requester has accepted, the requester gets
  // true, false and the target gets false, true. Each side gets its own item list, and sides
  // without a client, such as Bob, are skipped.
  for (const bool requesterSide : {true, false}) {
    const std::int32_t player = requesterSide ? session.requester : session.target;
    ClientContext* client = lobby_.clientOf(player);
    if (client == nullptr) continue;
    std::vector<Field> fields{i32(session.id), i32(session.requester), i32(session.target),
                              boolField(requesterSide ? session.requesterAccepted : session.targetAccepted),
                              boolField(requesterSide ? session.targetAccepted : session.requesterAccepted),
                              boolField(finalising)};
    const auto items = itemList(player);
    fields.insert(fields.end(), items.begin(), items.end());
    client->send(Message{kTrade, kAccept, std::move(fields)});
  }
}

void TradeDesk::toBoth(const Session& session, const Message& message) const {
  // Players without a client (Bob, or someone who left) are skipped.
  for (const std::int32_t player : {session.requester, session.target}) {
    if (ClientContext* client = lobby_.clientOf(player)) client->send(message);
  }
}

// Bob's side: a shell, three shells, a pebble, no pebble, one step apart.
void TradeDesk::bobPlays(std::int32_t id) {
  const struct {
    std::uint16_t item;
    std::uint8_t quantity;
  } steps[] = {{101, 1}, {101, 3}, {102, 1}, {102, 0}};
  int n = 1;
  for (const auto& step : steps) {
    // The four moves run kStep × 1 to 4 after opening: 700, 1400, 2100 and 2800 ms. addItem drops
    // any that come after a decline.
    later_(kStep * n++, [this, id, step] { addItem(id, kBobId, step.item, step.quantity); });
  }
}

// The io_context is captured by reference and must outlive the scheduler. Each handler holds the
// timer's shared_ptr, keeping the timer alive until it fires, and the action is skipped when the
// wait ends with an error, such as a cancelled wait.
TradeDesk::Scheduler laterOn(boost::asio::io_context& io) {
  return [&io](TradeDesk::Delay delay, std::function<void()> action) {
    auto timer = std::make_shared<boost::asio::steady_timer>(io, delay);
    timer->async_wait([timer, action = std::move(action)](const boost::system::error_code& error) {
      if (!error) action();
    });
  };
}

}  // namespace lks::devserver
