/*
 * Tests the content-security-policy helpers: building the policy text from allowed origins,
 * inline-script hashes and nonces, hashing the inline scripts of a page, substituting nonce
 * placeholders, and making fresh nonces.
 */
#include "host/core/content_policy.hpp"

#include <gtest/gtest.h>

namespace lks::host {
namespace {

constexpr std::string_view kEmptyScriptHash = "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='";
constexpr std::string_view kAlertHash = "'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='";

// The repeated game origin appears once per directive; data: goes only into img-src, ws: and wss:
// only into connect-src, and the hashes and script nonce only into script-src.
TEST(ContentPolicy, NamesOwnOriginTheGameHostsDataImagesAndAnyWebSocket) {
  const std::string_view hashes[] = {kAlertHash};
  const PolicySources sources{{"https://game.example", "https://img.example", "https://game.example"},
                              hashes, "SN", "TN"};
  EXPECT_EQ(contentSecurityPolicy(sources),
            "default-src 'self' https://game.example https://img.example; "
            "img-src 'self' https://game.example https://img.example data:; "
            "connect-src 'self' https://game.example https://img.example ws: wss:; "
            "script-src 'self' https://game.example https://img.example 'wasm-unsafe-eval' " +
                std::string(kAlertHash) + " 'nonce-SN'; "
                "style-src 'self' https://game.example https://img.example 'nonce-TN'");
}

// Only the two scripts without src contribute, in page order. Tag names match regardless of case,
// an attribute after a line break is still seen, and the word script inside a paragraph is
// ignored.
TEST(ContentPolicy, HashesInlineScriptsOnly) {
  const auto hashes = inlineScriptHashes(
      "<script src=\"lib.js\"></script><script>alert(1)</script>\n"
      "<SCRIPT nonce=\"n\"></SCRIPT><p>script</p><script type=\"module\"\n src=\"m.js\"></script>");
  EXPECT_EQ(hashes, (std::vector<std::string>{std::string(kAlertHash), std::string(kEmptyScriptHash)}));
}

// A script tag with no closing tag yields no hash at all.
TEST(ContentPolicy, IgnoresAnUnclosedScript) {
  EXPECT_TRUE(inlineScriptHashes("<script>never closed").empty());
  EXPECT_TRUE(inlineScriptHashes("<script").empty());
}

TEST(ContentPolicy, ReplacesEveryNoncePlaceholder) {
  EXPECT_EQ(replaceNoncePlaceholders("<script nonce=\"{{LKS_SCRIPT_NONCE}}\"></script>"
                                     "<style nonce=\"{{LKS_STYLE_NONCE}}\"></style>{{LKS_SCRIPT_NONCE}}",
                                     "aaa", "bbb"),
            "<script nonce=\"aaa\"></script><style nonce=\"bbb\"></style>aaa");
}

// Two calls giving different values shows that each nonce is newly made; the allowed characters
// include = padding.
TEST(ContentPolicy, NoncesAreFreshAndBase64) {
  const auto a = freshNonce();
  const auto b = freshNonce();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), 24u);
  EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
}

}  // namespace
}  // namespace lks::host
