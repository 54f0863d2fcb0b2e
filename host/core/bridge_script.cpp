/*
 * Builds the script text injected at page start. The page's settings become a JSON literal,
 * spliced between raw-string pieces of a JavaScript function that defines a frozen lksHost global.
 * invoke posts a JSON payload of command and args through the webkit message handler named by
 * kBridgeChannel. An undefined or empty reply becomes null, and any other reply is parsed as JSON.
 */
#include "host/core/bridge_script.hpp"

#include <nlohmann/json.hpp>

namespace lks::host {

std::string bridgeScript(const Settings& settings, std::string_view version) {
  const nlohmann::json pageSettings = {
      {"server", settings.server},       {"webHost", settings.webHost}, {"imageHost", settings.imageHost},
      {"salt", settings.salt},           {"version", version},
  };
  // ensure_ascii keeps the literal free of line separators that older parsers reject.
  const std::string settingsLiteral = pageSettings.dump(-1, ' ', /*ensure_ascii=*/true);

  // Frozen objects and a non-writable, non-configurable property stop page scripts from replacing
  // invoke or the settings. Without the channel, each call returns a rejected promise rather than
  // throwing.
  return R"JS((() => {
  'use strict';
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.)JS" +
         std::string(kBridgeChannel) + R"JS(;
  const asText = (error) => (error instanceof Error ? error.message : String(error));
  const invoke = (command, args) => {
    if (!channel) return Promise.reject('the host bridge is not available');
    let payload;
    try {
      payload = JSON.stringify({ command: String(command), args: args === undefined ? {} : args });
    } catch (error) {
      return Promise.reject('malformed command payload: ' + asText(error));
    }
    return channel.postMessage(payload).then(
      (reply) => (reply === undefined || reply === '' ? null : JSON.parse(reply)),
      (error) => { throw asText(error); });
  };
  Object.defineProperty(window, 'lksHost', {
    value: Object.freeze({
      core: Object.freeze({ invoke }),
      settings: Object.freeze()JS" +
         settingsLiteral + R"JS(),
    }),
    enumerable: true,
  });
})();
)JS";
}

}  // namespace lks::host
