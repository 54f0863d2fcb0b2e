/*
 * Answers promo codes from logged-in players by comparing an upper-cased copy of the code with
 * kDemoPromoCode. A match lists kItems, and anything else gets the error answer. The emote request
 * is registered with a handler that sends nothing.
 */
#include "devserver/players/demo_promo_codes.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace lks::devserver {
namespace {

using namespace fields;

struct Item {
  std::int32_t code, picture;
  const char* name;
};
constexpr Item kItems[] = {{101, 2, "Larkspur cape"}, {102, 4, "Trail lantern"}};

Message answer(const std::string& code) {
  std::string upper = code;
  // Upper-casing each byte makes "larkspur" and "LarkSpur" match too; the cast to unsigned char
  // keeps bytes above 127 valid arguments for std::toupper.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper != kDemoPromoCode) return Message{66, 34, {i32(-1), strField("unknown promo code")}};
  // The count comes first, then code, picture and name for each item, so two items give 7 fields.
  std::vector<Field> fields{i32(std::size(kItems))};
  for (const Item& item : kItems) {
    fields.push_back(i32(item.code));
    fields.push_back(i32(item.picture));
    fields.push_back(strField(item.name));
  }
  return Message{66, 34, fields};
}

}  // namespace

void registerPromoCodeProtocol(Dispatcher& dispatcher) {
  dispatcher.add(66, 33, "u8 str", [](const Message& request, ClientContext& client) {
    if (!client.player) return client.note("a promo code before logging in: dropped");
    client.send(answer(request.fields.at(1).bytes));
  });
}

void registerEmoteProtocol(Dispatcher& dispatcher) {
  dispatcher.add(144, 13, "u8", [](const Message&, ClientContext&) {});
}

}  // namespace lks::devserver
