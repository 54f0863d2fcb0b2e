/*
 * Turns environment variables and command-line flags into validated Settings. A table maps each
 * shared setting to its flag, its variable and the Settings member it fills; loadSettings applies
 * variables first, then flags in order, then normalizes the two host URLs and validates
 * everything. originOf doubles as the host URL check, so a URL passes only if it yields a usable
 * policy origin.
 */
#include "host/core/settings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace lks::host {
namespace {

struct SettingSource {
  const char* flag;
  const char* env;
  // A member pointer, so one loop over kSettings fills the same member from either source.
  std::string Settings::*field;
};

constexpr SettingSource kSettings[] = {
    {"--server", "LKS_SERVER", &Settings::server},
    {"--web-host", "LKS_WEB_HOST", &Settings::webHost},
    {"--image-host", "LKS_IMAGE_HOST", &Settings::imageHost},
    {"--discord-app-id", "LKS_DISCORD_APP_ID", &Settings::discordAppId},
    {"--salt", "LKS_SALT", &Settings::salt},
    {"--app-id", "LKS_APP_ID", &Settings::appId},
};

bool allOf(std::string_view text, int (*predicate)(int)) {
  return std::all_of(text.begin(), text.end(), [&](unsigned char c) { return predicate(c) != 0; });
}

std::string withTrailingSlash(std::string url) {
  if (url.empty() || url.back() != '/') url += '/';
  return url;
}

void validateHttpUrl(const char* name, const std::string& url) {
  if (originOf(url).empty()) {
    throw SettingsError(std::string(name) + " must be an http:// or https:// URL with a host, got \"" +
                        url + "\"");
  }
}

void validate(const Settings& s) {
  // Empty, any whitespace, or a '/' (a URL instead of a host) is refused; "example.org:5555"
  // passes.
  if (s.server.empty() || !std::none_of(s.server.begin(), s.server.end(),
                                        [](unsigned char c) { return std::isspace(c) || c == '/'; })) {
    throw SettingsError("LKS_SERVER must be a host or host:port, got \"" + s.server + "\"");
  }
  validateHttpUrl("LKS_WEB_HOST", s.webHost);
  validateHttpUrl("LKS_IMAGE_HOST", s.imageHost);
  if (s.discordAppId.size() < 17 || s.discordAppId.size() > 20 || !allOf(s.discordAppId, ::isdigit)) {
    throw SettingsError("LKS_DISCORD_APP_ID must be a decimal number of 17 to 20 digits");
  }
  if (s.salt.size() != 64 || !allOf(s.salt, ::isxdigit)) {
    throw SettingsError("LKS_SALT must be 32 bytes written as 64 hexadecimal digits");
  }
  const bool idChars = std::all_of(s.appId.begin(), s.appId.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_';
  });
  // The find('.') test comes before front() and back(), so those are reached only on a non-empty
  // id. "com.example.game" passes; "game", ".game.x" and "a..b" fail.
  if (!idChars || s.appId.find('.') == std::string::npos || s.appId.front() == '.' ||
      s.appId.back() == '.' || s.appId.find("..") != std::string::npos) {
    throw SettingsError("LKS_APP_ID must be a reverse-domain identifier such as com.example.game");
  }
}

int parseMilliseconds(const std::string& text) {
  int value = -1;
  // from_chars accepts no leading '+' or whitespace; trailing text ("10ms") fails the end check,
  // "-5" the sign check, and a value beyond int reports result_out_of_range.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    throw SettingsError("--quit-after needs a number of milliseconds, got \"" + text + "\"");
  }
  return value;
}

}  // namespace

std::string originOf(const std::string& url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme)) {
      const auto hostEnd = url.find_first_of("/?#", scheme.size());
      const auto origin = url.substr(0, hostEnd);
      const auto host = std::string_view(origin).substr(scheme.size());
      // Whitespace, ';', ',' and quotes would split or end a policy source list, and '@' marks
      // userinfo; any of them, or an empty host, yields "", which the callers treat as invalid.
      const bool clean = !host.empty() && std::none_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isspace(c) || c == ';' || c == ',' || c == '\'' || c == '"' || c == '@';
      });
      return clean ? origin : std::string();
    }
  }
  return {};
}

Settings loadSettings(const std::vector<std::string>& args, EnvLookup getenv) {
  Settings settings;
  for (const auto& source : kSettings) {
    // An unset or empty variable leaves the default in place.
    if (const char* value = getenv(source.env); value != nullptr && *value != '\0') {
      settings.*source.field = value;
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advances i past the value, so a value that looks like a flag is not read again as one; a
    // flag in last position is an error.
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw SettingsError(arg + " needs a value");
      return args[++i];
    };
    const auto source = std::find_if(std::begin(kSettings), std::end(kSettings),
                                     [&](const SettingSource& s) { return arg == s.flag; });
    if (source != std::end(kSettings)) {
      // A repeated flag overwrites the earlier one, so the last wins.
      settings.*source->field = next();
    } else if (arg == "--screenshot") {
      settings.screenshotPath = next();
    } else if (arg == "--quit-after") {
      settings.quitAfterMs = parseMilliseconds(next());
    } else if (arg == "--start-path") {
      settings.startPath = next();
      if (!settings.startPath.starts_with('/')) throw SettingsError("--start-path must begin with \"/\"");
    } else if (arg == "--automation") {
      settings.automation = true;
    } else {
      throw SettingsError("unknown option \"" + arg + "\"\n" + usageText());
    }
  }
  settings.webHost = withTrailingSlash(settings.webHost);
  settings.imageHost = withTrailingSlash(settings.imageHost);
  validate(settings);
  // Checked after the loop, so the two flags may come in either order.
  if (!settings.screenshotPath.empty() && settings.quitAfterMs < 0) {
    throw SettingsError("--screenshot needs --quit-after MS to say when to take it");
  }
  return settings;
}

std::string usageText() {
  return "usage: larkspur-trek [options]\n"
         "  --server HOST[:PORT]     game server (LKS_SERVER)\n"
         "  --web-host URL           game's web host (LKS_WEB_HOST)\n"
         "  --image-host URL         image host (LKS_IMAGE_HOST)\n"
         "  --discord-app-id ID      Discord application id (LKS_DISCORD_APP_ID)\n"
         "  --salt HEX64             password salt, 64 hex digits (LKS_SALT)\n"
         "  --app-id ID              application identifier, names the data folder (LKS_APP_ID)\n"
         "  --screenshot FILE        with --quit-after: write a PNG of the page, then exit\n"
         "  --quit-after MS          exit MS milliseconds after the page has loaded\n"
         "  --automation             let WebKitGTK's WebDriver drive the window\n"
         "  --start-path PATH        open this packaged page instead of the entry page\n";
}

}  // namespace lks::host
