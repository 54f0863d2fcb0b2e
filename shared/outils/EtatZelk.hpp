#pragma once

namespace lks {

// The shared library's static state (translation, sound engine, the player's language and rights,
// picture and scene engine settings, the clip cache and the animation library's addresses) and every native back end, back to a fresh start. Tests and
// tools begin with it; a static added to the library is added here. The page never starts afresh, so
// this is built natively only.
struct EtatZelk {
  static void reinitialiser();
};

}  // namespace lks
