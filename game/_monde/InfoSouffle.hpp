#pragma once

namespace lks {

// A puff of air that bends the swaying mobiles around a point for one frame.
struct InfoSouffle {
  double posX = 0;
  double posY = 0;
  double rayon = 100;
  double puissance = 1;
  double rayonCarre = rayon * rayon;
};

}  // namespace lks
