/*
 * Turns an HTTP request target into a file path under a content root and classifies it as inside,
 * escaping or malformed. The target loses its query and fragment and is percent-decoded. It is
 * then split on '/', with any '..' refused, and rebuilt without empty or '.' segments. Finally
 * root and result are both canonicalised and compared.
 */
#include "devserver/web/content_path.hpp"

#include <string>

#include "platform/system/percent_decoding.hpp"

namespace lks::devserver {
namespace {

// Inside when the path relative to root has no leading '..'. The root itself gives '.', so "/"
// resolves to the folder, which fileAnswer then reports as not found.
bool isInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
  const auto relative = candidate.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

ResolvedPath resolveContentPath(const std::filesystem::path& root, std::string_view target) {
  const std::string_view path = target.substr(0, target.find_first_of("?#"));
  if (!path.starts_with('/')) return {};
  const auto decoded = platform::percentDecode(path.substr(1));
  if (!decoded || decoded->find('\0') != std::string::npos) return {};
  if (decoded->find('\\') != std::string::npos) return {PathVerdict::Escapes, {}};

  std::filesystem::path relative;
  std::size_t start = 0;
  // Runs once past the last slash so the final segment is read. For "a//./b" the segments are a,
  // empty, '.', b, giving relative a/b, and start ends at size+1.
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
