/*
 * Builds the Content-Security-Policy for served HTML and the pieces it needs: fresh Base64 nonces
 * from OpenSSL's random source, SHA-256 digests of a page's inline scripts, and the substitution
 * of nonce placeholders in the page text. The origins, digests and nonces gathered for one
 * response flow into contentSecurityPolicy, which writes one directive per resource kind. Nonces
 * written into the page must be the same values passed to the policy, so a caller draws them once
 * and uses them for both.
 */
#include "host/core/content_policy.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace lks::host {
namespace {

std::string joinSources(std::initializer_list<std::string_view> head, const std::vector<std::string>& origins,
                        std::initializer_list<std::string_view> tail = {}) {
  std::string out;
  auto add = [&](std::string_view source) {
    if (!out.empty()) out += ' ';
    out += source;
  };
  for (auto source : head) add(source);
  for (const auto& origin : origins) add(origin);
  for (auto source : tail) add(source);
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that itself contains the
  // placeholder is not replaced again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string contentSecurityPolicy(const PolicySources& sources) {
  std::vector<std::string> origins;
  // Duplicates are dropped in first-seen order, so two hosts on the same origin appear once in
  // every directive.
  for (const auto& origin : sources.remoteOrigins) {
    if (std::find(origins.begin(), origins.end(), origin) == origins.end()) origins.push_back(origin);
  }
  const std::string self = joinSources({"'self'"}, origins);
  std::string scripts = self + " 'wasm-unsafe-eval'";
  for (auto hash : sources.scriptHashes) (scripts += ' ') += hash;
  scripts += " 'nonce-" + sources.scriptNonce + "'";

  return "default-src " + self +                                            //
         "; img-src " + joinSources({"'self'"}, origins, {"data:"}) +       //
         "; connect-src " + joinSources({"'self'"}, origins, {"ws:", "wss:"}) +  //
         "; script-src " + scripts +                                        //
         "; style-src " + self + " 'nonce-" + sources.styleNonce + "'";
}

std::string replaceNoncePlaceholders(std::string page, std::string_view scriptNonce,
                                     std::string_view styleNonce) {
  replaceAll(page, kScriptNoncePlaceholder, scriptNonce);
  replaceAll(page, kStyleNoncePlaceholder, styleNonce);
  return page;
}

std::string base64(std::string_view bytes) {
  // EVP_EncodeBlock writes 4 characters per started 3-byte group plus a terminating NUL, hence the
  // extra byte; the resize drops the NUL. A 16-byte nonce gives 4*6 = 24 characters, a 32-byte
  // digest 44.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string freshNonce() {
  std::array<unsigned char, 16> bytes{};
  // A nonce is drawn only when RAND_bytes reports success (1); otherwise no response is built.
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes for a nonce");
  return base64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> inlineScriptHashes(std::string_view html) {
  std::vector<std::string> hashes;
  // Tags are found in a lowercased copy so "<SCRIPT" matches too; lowering maps byte to byte, so
  // offsets in the copy are offsets in html, and the digest is taken over the original text, which
  // is what the browser hashes.
  const std::string lowered = lower(html);
  std::size_t at = 0;
  while ((at = lowered.find("<script", at)) != std::string::npos) {
    const auto tagEnd = lowered.find('>', at);
    if (tagEnd == std::string::npos) break;
    const auto close = lowered.find("</script", tagEnd);
    if (close == std::string::npos) break;
    const std::string_view tag(lowered.data() + at, tagEnd - at);
    // Only a src attribute preceded by a space, tab or newline marks an external script; such an
    // element gets no digest.
    const bool external = tag.find(" src=") != std::string_view::npos ||
                          tag.find("\tsrc=") != std::string_view::npos ||
                          tag.find("\nsrc=") != std::string_view::npos;
    if (!external) {
      const auto body = html.substr(tagEnd + 1, close - tagEnd - 1);
      std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
      SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest.data());
      hashes.push_back("'sha256-" +
                       base64(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())) +
                       "'");
    }
    // Scanning continues from the closing tag, so the next search cannot land inside this script's
    // body.
    at = close;
  }
  return hashes;
}

}  // namespace lks::host
