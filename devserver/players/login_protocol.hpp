#pragma once

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// Logging in (26, 8), the captcha request (26, 20) and account creation (26, 7). Success answers the
// login result (26, 2), failure (26, 12) with its code:
//   1 the account is logged in on another connection; 2 unknown name or wrong password (or no password);
//   3 creation with a name already used (the guest name included); 4 creation with a name that is not
//   3 to 20 letters, digits, "_" or "-"; 6 the accounts file cannot be written; 7 creation before any
//   captcha request; 9 a login through another service than the game's own accounts (Steam …);
//   any code N for the name "erreur-N" (login or creation), with two suggested names for 11.
// The guest name "Souris" with no password logs in at once as a guest.
void registerLoginProtocol(Dispatcher& dispatcher, Lobby& lobby);

}  // namespace lks::devserver
