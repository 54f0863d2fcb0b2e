#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lks::devserver {

// The clip records the demo world shows.
struct DemoClips {
  std::string player;   // the player's creature
  std::string monster;  // the wandering creatures
  std::string pot;      // the cooking pot in the yard
  std::string tree;
  std::string fence;    // a section of the yard's fence
  std::string bush;     // sways and rustles when walked through
  std::string boulder;  // large enough to walk behind
  // Pictures of the flat decorations.
  std::string grass, water, canopy, glow;
  // The cooking ingredients of kinds 100, 101 and 102, each a still picture.
  std::vector<std::string> ingredients;

  // Written by the content's clip writer from the demo's clip descriptions in `folder`.
  static DemoClips read(const std::filesystem::path& folder);
};

}  // namespace lks::devserver
