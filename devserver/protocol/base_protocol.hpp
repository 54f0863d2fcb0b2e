#pragma once

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The base session every client goes through: handshake (28, 1) → welcome (26, 3); language
// selection (176, 1) → confirmation (176, 5); language list (176, 2) and language set (176, 3);
// the pong (28, 6) and the keep-alive (26, 26), which need no answer.
void registerBaseProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
