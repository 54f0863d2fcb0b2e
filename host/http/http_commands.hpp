#pragma once

#include "host/core/commands.hpp"
#include "host/http/http_client.hpp"

namespace lks::host {

// The HTTP request commands, for the page of window "main" only:
//   http_fetch (method, url, headers: {name: value}, body: text) → {id}
//   http_fetch_send (id) → {status, statusText, headers: [[name, value], …]}
//   http_fetch_read_body (id) → {body: Base64 text}
//   http_fetch_cancel (id) → null
void registerHttpCommands(CommandRegistry& commands, HttpClient& http);

}  // namespace lks::host
