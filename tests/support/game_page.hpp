#pragma once

#include <string>

namespace lks::test {

// A JavaScript expression on the game's page: whether the loading screen, the only page element that
// shows the game's logo once the player is logged in, has gone (the world then shows).
inline constexpr const char* kChargementFini =
    "!Array.from(document.querySelectorAll('img')).some((i) => (i.getAttribute('src') || '').endsWith("
    "'game_logo.png') && i.offsetParent !== null)";

// A JavaScript statement that dispatches a key event ("keydown" or "keyup") on the page, with `code` as both
// the key and its position, as the game's keyboard listeners receive a real key.
inline std::string evenementTouche(const std::string& type, const std::string& code) {
  return "document.body.dispatchEvent(new KeyboardEvent('" + type + "', {key: '" + code + "', code: '" + code +
         "', bubbles: true}));";
}

}  // namespace lks::test
