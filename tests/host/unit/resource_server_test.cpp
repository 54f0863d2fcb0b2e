// Runs against the test pages' packaged table (tests/host/pages).
#include "host/core/resource_server.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lks::host {
namespace {

// Passed to serveResource; it appears in the default-src of the HTML content security policy.
const std::vector<std::string> kOrigins{"http://127.0.0.1:8080"};

TEST(ResourceLookup, KeysFromRequestPaths) {
  struct Case {
    std::string path;
    std::string key;
  };
  // Empty and "/" give /index.html and a missing leading slash is added. One trailing slash is
  // stripped, so "/sub//" keeps one. A "%" is decoded only before two hex digits, so "/100%" and
  // "/%zz" stay as they are, while %2F becomes a slash and %00 a NUL byte.
  const Case cases[] = {
      {"", "/index.html"},          {"/", "/index.html"},         {"/a.css", "/a.css"},
      {"/sub/", "/sub"},            {"/sub//", "/sub/"},          {"/dir%20name/f", "/dir name/f"},
      {"/%41%62", "/Ab"},           {"/100%", "/100%"},           {"/%zz", "/%zz"},
      {"/%2F", "//"},               {"a.css", "/a.css"},          {"/%00x", std::string("/\0x", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(lookupKey(c.path), c.key) << c.path;
}

TEST(ResourceLookup, ServesTheFirstHitInOrderAndTheEntryPageOtherwise) {
  struct Case {
    std::string path;
    std::string key;
  };
  // "/about" finds /about.html and "/sub" finds /sub/index.html. Everything else falls back to
  // /index.html, including bad bytes, a ".." path and a 100000-character name.
  const Case cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/data.json", "/data.json"},
      {"/about", "/about.html"},
      {"/about/", "/about.html"},
      {"/sub", "/sub/index.html"},
      {"/sub/", "/sub/index.html"},
      {"/dir%20name/file.txt", "/dir name/file.txt"},
      {"/images/none.png", "/index.html"},
      {"/%ff%fe%00", "/index.html"},
      {"/../index.html", "/index.html"},
      {"/" + std::string(100000, 'a'), "/index.html"},
  };
  const auto& table = packagedResources();
  // The path is cut to 40 characters so the failure message stays readable.
  for (const auto& c : cases) EXPECT_EQ(table.resolve(c.path).key, c.key) << c.path.substr(0, 40);
}

TEST(ResourceServer, ServesFilesAsStoredWithTheirType) {
  const auto served = serveResource(packagedResources(), "/data.json", kOrigins);
  EXPECT_EQ(served.body, "{\"version\": \"test\"}\n");
  EXPECT_EQ(served.mimeType, "application/json");
  // Only HTML gets a content security policy.
  EXPECT_TRUE(served.contentSecurityPolicy.empty());
}

TEST(ResourceServer, UnknownPathsGetTheEntryPageAsHtml) {
  const auto served = serveResource(packagedResources(), "/images/none.png", kOrigins);
  EXPECT_EQ(served.mimeType, "text/html");
  EXPECT_NE(served.body.find("testbed entry page"), std::string::npos);
  EXPECT_NE(served.contentSecurityPolicy.find("default-src 'self' http://127.0.0.1:8080"), std::string::npos);
}

TEST(ResourceServer, HtmlGetsItsInlineScriptDigestsAndFreshNoncesEachTime) {
  const auto first = serveResource(packagedResources(), "/inline.html", kOrigins);
  const auto second = serveResource(packagedResources(), "/inline.html", kOrigins);
  for (const auto* served : {&first, &second}) {
    // No {{LKS_ placeholder survives in the body served.
    EXPECT_EQ(served->body.find("{{LKS_"), std::string::npos);
    EXPECT_NE(served->contentSecurityPolicy.find("'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='"),
              std::string::npos);
    // Adding 7 skips the text "'nonce-" to reach the nonce, which ends at the next quote.
    const auto at = served->contentSecurityPolicy.find("'nonce-") + 7;
    const auto nonce = served->contentSecurityPolicy.substr(at, served->contentSecurityPolicy.find('\'', at) - at);
    EXPECT_NE(served->body.find("nonce=\"" + nonce + "\""), std::string::npos);
  }
  // Each serve draws a new nonce, so the two policies differ.
  EXPECT_NE(first.contentSecurityPolicy, second.contentSecurityPolicy);
}

TEST(ResourceServer, CorruptStoredDataIsAnErrorNotACrash) {
  const unsigned char garbage[] = {0xff, 0x00, 0x13};
  const PackedResource broken{"/x", "text/plain", garbage, 10, {}};
  // decompress must throw runtime_error on stored data it cannot unpack.
  EXPECT_THROW(decompress(broken), std::runtime_error);
}

}  // namespace
}  // namespace lks::host
