#pragma once

#include <array>

namespace lks {

// Angle and distance helpers, with cosine and sine tables of step 0.001 radian for placing pieces on
// circles many times a frame. Angles are in radians.
class Mathematiques {
 public:
  static constexpr int DEMI_TAILLE_TABLE = 6281;  // keys run from -6281 to 6281
  static constexpr int PERIODE_TABLE = 6282;

  static double distance2Points(double x1, double y1, double x2, double y2);
  static double distanceCarre(double x1, double y1, double x2, double y2);

  static void initialisationTableCosSin();
  static double cosRapide(double angle);
  static double sinRapide(double angle);

  // The same angle in [-π, π).
  static double simplifierAngle(double angle);
  // The shortest signed turn from angle2 to angle1.
  static double angleMinEntre2Angles(double angle1, double angle2);

 private:
  using Table = std::array<double, 2 * DEMI_TAILLE_TABLE + 1>;
  static Table tableCosinus;
  static Table tableSinus;
  static int indexTable(double angle);
};

}  // namespace lks
