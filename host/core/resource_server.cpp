/*
 * Serves one packaged file: resolves the path, decompresses it, and for HTML draws separate script
 * and style nonces, writes them into the page and builds the matching policy from the packaged
 * script digests.
 */
#include "host/core/resource_server.hpp"

#include "host/core/content_policy.hpp"
#include "host/core/mime_type.hpp"

namespace lks::host {

ServedResource serveResource(const ResourceTable& table, std::string_view requestPath,
                             const std::vector<std::string>& remoteOrigins) {
  const PackedResource& resource = table.resolve(requestPath);
  ServedResource served{decompress(resource), std::string(resource.mimeType), {}};
  if (isHtml(resource.mimeType)) {
    PolicySources sources{remoteOrigins, resource.scriptHashes, freshNonce(), freshNonce()};
    served.body = replaceNoncePlaceholders(std::move(served.body), sources.scriptNonce, sources.styleNonce);
    served.contentSecurityPolicy = contentSecurityPolicy(sources);
  }
  return served;
}

}  // namespace lks::host
