#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/resource_table.hpp"

namespace lks::host {

struct ServedResource {
  std::string body;
  std::string mimeType;
  std::string contentSecurityPolicy;  // set on HTML responses only
};

// Answers a request on the application's own origin from the packaged table. HTML pages get fresh
// nonces and the policy that admits their inline scripts and the given remote origins.
ServedResource serveResource(const ResourceTable& table, std::string_view requestPath,
                             const std::vector<std::string>& remoteOrigins);

}  // namespace lks::host
