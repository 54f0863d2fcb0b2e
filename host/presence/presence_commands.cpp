/*
 * Registers set_presence and clear_presence. Each named argument is copied into the matching
 * Presence field, and the Discord work is left to PresenceService. Unlike the HTTP commands, no
 * window list is passed here.
 */
#include "host/presence/presence_commands.hpp"

namespace lks::host {

void registerPresenceCommands(CommandRegistry& commands, PresenceService& presence) {
  commands.add("set_presence", [&presence](const CommandArgs& args) -> nlohmann::json {
    presence.setPresence(Presence{
        .details = args.text("details"),
        .state = args.text("state"),
        .largeText = args.text("largeText"),
        .smallText = args.text("smallText"),
        .partyId = args.text("partyId"),
        .partySize = args.int32("partySize"),
        .partyMax = args.int32("partyMax"),
        .joinSecret = args.text("joinSecret"),
    });
    return nullptr;
  });
  commands.add("clear_presence", [&presence](const CommandArgs&) -> nlohmann::json {
    presence.clearPresence();
    return nullptr;
  });
}

}  // namespace lks::host
