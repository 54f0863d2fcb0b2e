#pragma once

namespace lks::platform {

// The native local store is an in-memory map; tests empty it between cases.
struct MemoryStorage {
  static void clear();
};

}  // namespace lks::platform
