#pragma once

namespace lks {

// The game's static state back to a fresh start: the client ended with its windows, the application's
// sizes and links, the configuration's addresses, the options, the start-up indexes, the Steam
// bridge; then the shared library's state and every native back end. Tests and tools begin with it;
// a static added to the game is added here. Built natively only: the page never starts afresh.
struct EtatTRK {
  static void reinitialiser();
};

}  // namespace lks
