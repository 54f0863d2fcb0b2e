#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lks::host {

// What goes into the policy of one HTML response.
struct PolicySources {
  std::vector<std::string> remoteOrigins;        // the game's web host (and image host), as origins
  std::span<const std::string_view> scriptHashes;  // "'sha256-…'" of the page's inline scripts
  std::string scriptNonce;
  std::string styleNonce;
};

// The Content-Security-Policy header value: own origin and the game's hosts, images also from data:,
// WebSockets to anywhere; inline scripts only by digest or nonce; WebAssembly compilation allowed.
std::string contentSecurityPolicy(const PolicySources& sources);

// Placeholders a packaged page may carry in nonce attributes; each response gets fresh values.
inline constexpr std::string_view kScriptNoncePlaceholder = "{{LKS_SCRIPT_NONCE}}";
inline constexpr std::string_view kStyleNoncePlaceholder = "{{LKS_STYLE_NONCE}}";

std::string replaceNoncePlaceholders(std::string page, std::string_view scriptNonce,
                                     std::string_view styleNonce);

// A fresh random nonce (128 bits, Base64).
std::string freshNonce();

// "'sha256-<Base64>'" of each inline script (a <script> element without src) of an HTML page, over the
// exact text between its tags.
std::vector<std::string> inlineScriptHashes(std::string_view html);

std::string base64(std::string_view bytes);

}  // namespace lks::host
