#pragma once

#include <glib.h>

#include <memory>
#include <string>

namespace lks::host {

struct UriDeleter {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using UriPtr = std::unique_ptr<GUri, UriDeleter>;

// Which URLs the HTTP commands may request: https only, on the game's web domain or one of its
// sub-domains. The web domain is the web host's name without a leading "www."; a web host given as
// an IP address (the local devserver) has no domain, and then every URL is refused.
class HttpPolicy {
 public:
  explicit HttpPolicy(const std::string& webHost);

  const std::string& webDomain() const { return webDomain_; }

  // Parses `url` once, so that what is checked is exactly what is requested. Throws CommandError
  // saying why the URL is refused.
  UriPtr admit(const std::string& url) const;

 private:
  std::string webDomain_;
};

}  // namespace lks::host
