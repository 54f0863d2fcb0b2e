/*
 * Decides which URLs the HTTP commands may request. It derives one lower-cased web domain at
 * construction, then matches each URL's parsed scheme and host against it.
 */
#include "host/http/http_policy.hpp"

#include <gio/gio.h>

#include "host/core/commands.hpp"

namespace lks::host {
namespace {

UriPtr parse(const std::string& url) { return UriPtr(g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr)); }

std::string lowerCase(const char* text) {
  gchar* lower = g_ascii_strdown(text, -1);
  std::string result = lower;
  g_free(lower);
  return result;
}

}  // namespace

HttpPolicy::HttpPolicy(const std::string& webHost) {
  const auto uri = parse(webHost);
  const char* host = uri ? g_uri_get_host(uri.get()) : nullptr;
  // A missing, empty or IP-address host leaves webDomain_ empty, which admit treats as refusing
  // every request.
  if (host == nullptr || *host == '\0' || g_hostname_is_ip_address(host)) return;
  webDomain_ = lowerCase(host);
  if (webDomain_.starts_with("www.")) webDomain_.erase(0, 4);
}

UriPtr HttpPolicy::admit(const std::string& url) const {
  if (webDomain_.empty()) {
    throw CommandError("HTTP requests are disabled: the game's web host has no domain name");
  }
  auto uri = parse(url);
  if (!uri) throw CommandError("HTTP request refused: not a valid URL");
  const std::string refused =
      "HTTP request refused: only https URLs on " + webDomain_ + " or its sub-domains are permitted";
  if (lowerCase(g_uri_get_scheme(uri.get())) != "https" || g_uri_get_host(uri.get()) == nullptr) {
    throw CommandError(refused);
  }
  const std::string host = lowerCase(g_uri_get_host(uri.get()));
  // A sub-domain must end with a dot plus the domain. With domain "game.test", the host
  // "api.game.test" passes while "othergame.test" is refused.
  if (host != webDomain_ && !host.ends_with("." + webDomain_)) throw CommandError(refused);
  return uri;
}

}  // namespace lks::host
