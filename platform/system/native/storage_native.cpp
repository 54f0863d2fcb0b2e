/*
 * Stands in for local storage with one static ordered map. std::less<> lets find take a
 * string_view key without building a string. MemoryStorage::clear empties the map between tests.
 */
#include <map>

#include "platform/system/native/memory_storage.hpp"
#include "platform/system/storage.hpp"

namespace lks::platform {
namespace {
std::map<std::string, std::string, std::less<>>& store() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}
}  // namespace

std::optional<std::string> storageGet(std::string_view key) {
  const auto it = store().find(key);
  if (it == store().end()) return std::nullopt;
  return it->second;
}

// Setting an existing key replaces its value; key and value are copied into owned strings.
void storageSet(std::string_view key, std::string_view value) { store().insert_or_assign(std::string(key), std::string(value)); }

void storageRemove(std::string_view key) {
  // Removing a key that is not stored does nothing.
  if (const auto it = store().find(key); it != store().end()) store().erase(it);
}

void storageClear() { store().clear(); }

void MemoryStorage::clear() { storageClear(); }

}  // namespace lks::platform
