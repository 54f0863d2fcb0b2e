/*
 * Reads the host settings once from the global lksHost.settings object. A field is used only when
 * it is a string; otherwise its default comes from the page location.
 */
#include <emscripten/val.h>

#include "platform/system/host_settings.hpp"

using emscripten::val;

namespace lks::platform {
namespace {

std::string field(const val& object, const char* name, std::string fallback) {
  if (object.isUndefined() || object.isNull()) return fallback;
  const val value = object[name];
  return value.isString() ? value.as<std::string>() : fallback;
}

HostSettings readSettings() {
  const val location = val::global("location");
  const std::string origin = location["origin"].as<std::string>() + "/";
  const val host = val::global("lksHost");
  const val settings = host.isUndefined() || host.isNull() ? val::undefined() : host["settings"];
  // For a page with origin O and host name H and no host object, server is H + ":5555", and
  // webHost and imageHost are both O + "/".
  return {field(settings, "server", location["hostname"].as<std::string>() + ":5555"),
          field(settings, "webHost", origin), field(settings, "imageHost", origin), field(settings, "salt", ""),
          field(settings, "version", "")};
}

}  // namespace

const HostSettings& hostSettings() {
  // Computed on the first call and cached, so later changes to lksHost are never seen.
  static const HostSettings settings = readSettings();
  return settings;
}

}  // namespace lks::platform
