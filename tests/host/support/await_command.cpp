/*
 * Turns the callback-style dispatch into a blocking call for tests. It sends the command as a JSON
 * payload from the given window, then spins the default GLib main context until the completion
 * fills `outcome` or a 60-second timer sets `timedOut`.
 */
#include "await_command.hpp"

#include <glib.h>

#include <optional>

namespace lks::test {

host::CommandOutcome awaitCommand(const host::CommandRegistry& commands, const std::string& command,
                                  const nlohmann::json& args, const std::string& window) {
  std::optional<host::CommandOutcome> outcome;
  commands.dispatch(nlohmann::json{{"command", command}, {"args", args}}.dump(), host::CommandCaller{window},
                    [&outcome](host::CommandOutcome answer) { outcome = std::move(answer); });
  bool timedOut = false;
  const guint timer = g_timeout_add_seconds(
      60,
      [](gpointer flag) {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &timedOut);
  while (!outcome && !timedOut) g_main_context_iteration(nullptr, TRUE);
  // The timer removes itself when it fires (G_SOURCE_REMOVE), so it is removed here only while it
  // is still pending.
  if (!timedOut) g_source_remove(timer);
  if (!outcome) return {nullptr, "(test) " + command + " never answered"};
  return *outcome;
}

}  // namespace lks::test
