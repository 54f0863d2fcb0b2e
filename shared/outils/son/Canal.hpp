#pragma once

namespace lks {

// A sound channel: music, ambiance or effects, each with the volume the options window sets.
struct Canal {
  int id = 0;
  double volume = 1;
};

}  // namespace lks
