#pragma once

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's promo code: (66, 33) u8 player, str code. The code "LARKSPUR" (in any case) answers
// (66, 34) with two items; any other code with the error answer, a negative count and a text.
inline constexpr const char* kDemoPromoCode = "LARKSPUR";
void registerPromoCodeProtocol(Dispatcher& dispatcher);

// (144, 13) u8 emote: logged; the demo world draws no emotes over players.
void registerEmoteProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
