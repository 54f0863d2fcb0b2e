/*
 * Natively, the user agent is a fixed name for the client.
 */
#include "platform/net/user_agent.hpp"

namespace lks::platform {

std::string userAgent() { return "Larkspur Trek native client"; }

}  // namespace lks::platform
