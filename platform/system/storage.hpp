#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lks::platform {

// The page origin's local storage: persists between runs in the host's per-user data folder.
// Natively an in-memory map (tests start from an empty store).
std::optional<std::string> storageGet(std::string_view key);
void storageSet(std::string_view key, std::string_view value);
void storageRemove(std::string_view key);
void storageClear();

}  // namespace lks::platform
