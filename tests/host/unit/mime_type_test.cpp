/*
 * Checks mimeTypeFor against a table of paths and contents. A known extension decides the type,
 * whatever its case. A path without an extension falls back to the leading bytes of the content:
 * PNG and wasm signatures, an HTML doctype after spaces, printable text, or else
 * application/octet-stream.
 */
#include "host/core/mime_type.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lks::host {
namespace {

TEST(MimeType, FollowsTheExtensionThenTheContent) {
  struct Case {
    const char* path;
    std::string content;
    const char* mimeType;
  };
  // The last case has a dot only in a folder name, so the file counts as having no extension and
  // its content "text" makes it text/plain.
  const Case cases[] = {
      {"/index.html", "", "text/html"},
      {"/client.wasm", "", "application/wasm"},
      {"/lib/pako.min.js", "", "text/javascript"},
      {"/I_Style.css", "", "text/css"},
      {"/configTRK.json", "{}", "application/json"},
      {"/pad.PNG", "", "image/png"},
      {"/sons/clic.mp3", "", "audio/mpeg"},
      {"/noext", "\x89PNG\r\n\x1a\nrest", "image/png"},
      {"/noext", std::string("\0asm\1\0\0\0", 8), "application/wasm"},
      {"/page", "  <!DOCTYPE html><html></html>", "text/html"},
      {"/readme", "plain words\n", "text/plain"},
      {"/blob", std::string("\x01\x02\x00", 3), "application/octet-stream"},
      {"/dir.v2/file", "text", "text/plain"},
  };
  // The path is streamed so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(mimeTypeFor(c.path, c.content), c.mimeType) << c.path;
}

}  // namespace
}  // namespace lks::host
