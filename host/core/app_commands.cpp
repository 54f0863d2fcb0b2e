/*
 * Registers app_info, which answers with the product name, the version and the settings' app id.
 * The id is copied into the handler when it is registered.
 */
#include "host/core/app_commands.hpp"

namespace lks::host {

void registerAppCommands(CommandRegistry& commands, const Settings& settings) {
  commands.add("app_info", [identifier = settings.appId](const CommandArgs&) -> nlohmann::json {
    return {{"name", LKS_PRODUCT_NAME}, {"version", LKS_VERSION}, {"identifier", identifier}};
  });
}

}  // namespace lks::host
