#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lks::devserver {

enum class PathVerdict { Inside, Escapes, Malformed };

struct ResolvedPath {
  PathVerdict verdict = PathVerdict::Malformed;
  std::filesystem::path file;  // set when Inside; may not exist
};

// Maps an HTTP request target ("/trad/lkstrk-en.txt?v=20440") to a file under the content folder.
// The query is dropped: the client's cache-busting "v=", "d=" and bare "v1.2.1" forms name the same file.
// Percent-escapes are decoded once before ".." is looked for, and symbolic links are followed, so no
// spelling of a path outside the folder gets through.
ResolvedPath resolveContentPath(const std::filesystem::path& root, std::string_view target);

}  // namespace lks::devserver
