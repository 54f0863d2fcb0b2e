#pragma once

#include <string>
#include <string_view>

#include "host/core/settings.hpp"

namespace lks::host {

// Name of the script message handler that carries bridge calls to the host.
inline constexpr std::string_view kBridgeChannel = "lksInvoke";

// The script injected at document start in every page: the global `lksHost` with `core.invoke`
// (a promise of the command's result, rejected with the command's error text) and the page's settings.
std::string bridgeScript(const Settings& settings, std::string_view version);

}  // namespace lks::host
