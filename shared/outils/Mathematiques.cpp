#include "shared/outils/Mathematiques.hpp"

#include <cmath>
#include <numbers>

namespace lks {

Mathematiques::Table Mathematiques::tableCosinus{};
Mathematiques::Table Mathematiques::tableSinus{};

double Mathematiques::distance2Points(double x1, double y1, double x2, double y2) {
  return std::sqrt(distanceCarre(x1, y1, x2, y2));
}

double Mathematiques::distanceCarre(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return dx * dx + dy * dy;
}

void Mathematiques::initialisationTableCosSin() {
  for (int i = -DEMI_TAILLE_TABLE; i <= DEMI_TAILLE_TABLE; ++i) {
    tableCosinus[i + DEMI_TAILLE_TABLE] = std::cos(i / 1000.0);
    tableSinus[i + DEMI_TAILLE_TABLE] = std::sin(i / 1000.0);
  }
}

// Truncation toward zero and a remainder that keeps the angle's sign: the table's period is 6.282,
// a little short of a full turn, which the callers accept.
int Mathematiques::indexTable(double angle) {
  const auto millis = static_cast<long long>(std::trunc(angle * 1000));
  return static_cast<int>(millis % PERIODE_TABLE) + DEMI_TAILLE_TABLE;
}

// A non-finite angle has no index: it gives NaN like the functions it stands for.
double Mathematiques::cosRapide(double angle) {
  return std::isfinite(angle) ? tableCosinus[indexTable(angle)] : std::nan("");
}
double Mathematiques::sinRapide(double angle) {
  return std::isfinite(angle) ? tableSinus[indexTable(angle)] : std::nan("");
}

double Mathematiques::simplifierAngle(double angle) {
  constexpr double tour = 2 * std::numbers::pi;
  double a = angle + std::numbers::pi;
  if (a < 0) {
    a += std::ceil(-a / tour) * tour;
  } else {
    a -= std::floor(a / tour) * tour;
  }
  return a - std::numbers::pi;
}

double Mathematiques::angleMinEntre2Angles(double angle1, double angle2) { return simplifierAngle(angle1 - angle2); }

}  // namespace lks
