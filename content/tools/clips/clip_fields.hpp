#pragma once

#include <filesystem>
#include <string>

namespace lks::content {

// In a message description (the readable form the devserver's scripts use), replaces every field
// `clip "name"` with the field `hex "…"` holding the record written from `folder`/name.clip, so the
// start-up data can name its clips instead of carrying their bytes. Throws ClipDescriptionError.
std::string expandClipFields(const std::string& message, const std::filesystem::path& folder);

}  // namespace lks::content
