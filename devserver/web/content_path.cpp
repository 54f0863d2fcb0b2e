#include "devserver/web/content_path.hpp"

#include <string>

namespace lks::devserver {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

bool isInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
  const auto relative = candidate.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

ResolvedPath resolveContentPath(const std::filesystem::path& root, std::string_view target) {
  const std::string_view path = target.substr(0, target.find_first_of("?#"));
  if (!path.starts_with('/')) return {};
  const auto decoded = percentDecode(path.substr(1));
  if (!decoded || decoded->find('\0') != std::string::npos) return {};
  if (decoded->find('\\') != std::string::npos) return {PathVerdict::Escapes, {}};

  std::filesystem::path relative;
  std::size_t start = 0;
  while (start <= decoded->size()) {
    const std::size_t slash = std::min(decoded->find('/', start), decoded->size());
    const std::string_view segment = std::string_view(*decoded).substr(start, slash - start);
    if (segment == "..") return {PathVerdict::Escapes, {}};
    if (!segment.empty() && segment != ".") relative /= std::string(segment);
    start = slash + 1;
  }

  std::error_code error;
  const auto canonicalRoot = std::filesystem::weakly_canonical(root, error);
  if (error) return {};
  const auto file = std::filesystem::weakly_canonical(canonicalRoot / relative, error);
  if (error) return {};
  if (!isInside(canonicalRoot, file)) return {PathVerdict::Escapes, {}};
  return {PathVerdict::Inside, file};
}

}  // namespace lks::devserver
