#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's stable: three pets per player, which the player calls out, calls back and renames.
//   "/stable" in the chat        the stable (128, 62)
//   "/reward pet" in the chat    a reward burst (128, 94) of one pet, drawn with the pets' clip
//   (144, 10) u16 pet            that pet comes out: (128, 103) with its id
//   (144, 36)                    the pet out goes back: (128, 103) with an id that is no pet
//   (144, 11) u16 pet, str name  the pet takes the name, trimmed: (128, 63); an empty name is refused
// Requests for pets that do not exist are logged and dropped.
class DemoStable {
 public:
  static constexpr std::uint16_t kNoPet = 0xFFFF;

  // `petClip`: the clip record every pet is drawn with.
  explicit DemoStable(std::string petClip);

  void registerProtocol(Dispatcher& dispatcher);
  // Whether the line was the stable's command (then answered).
  bool command(std::string_view line, ClientContext& client);
  Message stable(std::int32_t player);

 private:
  struct Pets {
    std::vector<std::string> names{"Noisette", "Caillou", "Plume"};
    std::uint16_t out = kNoPet;
  };
  Pets* pets(ClientContext& client, std::int64_t pet);

  std::string petClip_;
  std::map<std::int32_t, Pets> players_;
};

}  // namespace lks::devserver
