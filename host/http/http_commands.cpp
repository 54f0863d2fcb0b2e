/*
 * Registers the four HTTP commands, each for the main window only, as thin adapters over
 * HttpClient. http_fetch opens a request at once and returns its number. The send and read_body
 * commands hand their Completion to the client, which answers later. cancel forgets the request
 * immediately. A page uses the number in that order (fetch, send, read body), and may cancel at
 * any step.
 */
#include "host/http/http_commands.hpp"

namespace lks::host {

void registerHttpCommands(CommandRegistry& commands, HttpClient& http) {
  const CommandRegistry::Windows mainOnly = {std::string(kMainWindow)};
  commands.add(
      "http_fetch",
      [&http](const CommandArgs& args) -> nlohmann::json {
        const auto method = args.text("method");
        const auto url = args.text("url");
        const auto headers = args.textPairs("headers");
        const auto body = args.text("body");
        // A refused URL or malformed input makes open throw CommandError, so the page gets no id
        // at all.
        return {{"id", http.open(method, url, headers, body)}};
      },
      mainOnly);
  commands.addAsync(
      "http_fetch_send",
      [&http](const CommandArgs& args, Completion done) { http.send(args.int32("id"), std::move(done)); },
      mainOnly);
  commands.addAsync(
      "http_fetch_read_body",
      [&http](const CommandArgs& args, Completion done) { http.readBody(args.int32("id"), std::move(done)); },
      mainOnly);
  commands.add(
      "http_fetch_cancel",
      [&http](const CommandArgs& args) -> nlohmann::json {
        http.cancel(args.int32("id"));
        return nullptr;
      },
      mainOnly);
}

}  // namespace lks::host
