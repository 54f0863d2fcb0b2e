/*
 * Picks a response MIME type: a case-insensitive extension lookup first, then leading byte
 * signatures, then an HTML sniff, and last a text-or-binary guess from control bytes.
 */
#include "host/core/mime_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace lks::host {
namespace {

constexpr std::string_view kHtml = "text/html";
constexpr std::string_view kBinary = "application/octet-stream";

// The array size must equal the entry count: a spare value-initialized entry would have an empty
// extension and match every path without one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kByExtension{{
    {"html", kHtml},
    {"htm", kHtml},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"json", "application/json"},
    {"wasm", "application/wasm"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"svg", "image/svg+xml"},
    {"ico", "image/x-icon"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
    {"txt", "text/plain"},
    {"frag", "text/plain"},
    {"bin", kBinary},
}};

struct Signature {
  std::string_view prefix;
  std::string_view mimeType;
};

// Tried in order against the content's first bytes, only when the extension is absent or unknown.
// The wasm prefix is built with an explicit length because it begins with a NUL byte, at which a
// plain literal would stop.
constexpr std::array<Signature, 7> kSignatures{{
    {"\x89PNG\r\n\x1a\n", "image/png"},
    {"\xff\xd8\xff", "image/jpeg"},
    {"GIF8", "image/gif"},
    {std::string_view("\0asm", 4), "application/wasm"},
    {"ID3", "audio/mpeg"},
    {"OggS", "audio/ogg"},
    {"wOF2", "font/woff2"},
}};

std::string lowerExtension(std::string_view path) {
  const auto slash = path.rfind('/');
  // Only the last path segment counts, so a dot in a directory name ("/a.b/file") yields no
  // extension, and "file." yields "", which matches nothing.
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

bool looksLikeHtml(std::string_view content) {
  const auto start = content.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  // Fifteen bytes cover "<!doctype html" (14) after leading whitespace; a shorter remainder is
  // compared as it is.
  std::string head(content.substr(start, 15));
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("<!doctype html") || head.starts_with("<html");
}

bool looksLikeText(std::string_view content) {
  // Any control byte other than tab, LF or CR means binary; bytes from 0x80 up pass, so UTF-8 text
  // stays text, and empty content is text/plain.
  return std::none_of(content.begin(), content.end(), [](unsigned char c) {
    return c < 0x20 && c != '\n' && c != '\r' && c != '\t';
  });
}

}  // namespace

std::string_view mimeTypeFor(std::string_view path, std::string_view content) {
  const std::string ext = lowerExtension(path);
  for (const auto& [extension, mimeType] : kByExtension) {
    if (extension == ext) return mimeType;
  }
  for (const auto& signature : kSignatures) {
    if (content.starts_with(signature.prefix)) return signature.mimeType;
  }
  if (looksLikeHtml(content)) return kHtml;
  return looksLikeText(content) ? "text/plain" : kBinary;
}

bool isHtml(std::string_view mimeType) { return mimeType == kHtml; }

}  // namespace lks::host
