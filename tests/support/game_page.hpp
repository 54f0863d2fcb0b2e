#pragma once

namespace lks::test {

// A JavaScript expression on the game's page: whether the loading screen, the only page element that
// shows the game's logo once the player is logged in, has gone (the world then shows).
inline constexpr const char* kChargementFini =
    "!Array.from(document.querySelectorAll('img')).some((i) => (i.getAttribute('src') || '').endsWith("
    "'game_logo.png') && i.offsetParent !== null)";

}  // namespace lks::test
