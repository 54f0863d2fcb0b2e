#pragma once

#include <algorithm>
#include <cmath>

namespace lks {

// One step of a walk on the ground, the same for every walker: the client's simulation of any mobile
// (its own player included) and the server following the players. Free of drawing code so that both
// sides build it.
struct PasDeplacement {
  // A long gap (a frozen tab, a stalled server) moves at most this much time's worth.
  static constexpr double PAS_MAX_SECONDES = 5;

  double dx = 0, dy = 0;
  bool fin = false;  // the walk's distance limit is reached: this step ends on it

  // `vitesse` in units a second (all factors applied), `angle` in radians, `ecouleMs` since the last
  // step. With a limit, `distanceRestante` shrinks and the step is shortened to end exactly on it.
  static PasDeplacement calculer(double vitesse, double angle, double ecouleMs, double* distanceRestante = nullptr) {
    const double t = std::min(ecouleMs / 1000, PAS_MAX_SECONDES);
    double d = vitesse * t;
    PasDeplacement pas;
    if (distanceRestante) {
      *distanceRestante -= d;
      if (*distanceRestante <= 0) {
        d += *distanceRestante;
        pas.fin = true;
      }
    }
    pas.dx = std::cos(angle) * d;
    pas.dy = std::sin(angle) * d;
    return pas;
  }
};

}  // namespace lks
