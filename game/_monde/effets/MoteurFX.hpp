#pragma once

#include <cstdint>
#include <functional>

namespace lks {

class MondeTRK;

// Effects made of many small effects spread by the client, such as bursts of particles.
class MoteurEffetSpeciauxTRK {
 public:
  static constexpr int EFFET_ECLATEMENT = 1;
  static constexpr int NOMBRE_PARTICULE = 15;
  static constexpr int FX_PARTICULE = 9;
  static constexpr double DELAI_PARTICULE = 30;

  explicit MoteurEffetSpeciauxTRK(MondeTRK& monde) : monde_(monde) {}

  // Other codes show nothing and are named on the console.
  void afficherEffet(int code, double x, double y, double rayon);

  // A value in [0, 1) for the particles' places and sizes.
  std::function<double()> alea;

 private:
  void eclatement(double x, double y, double rayon);

  MondeTRK& monde_;
};

}  // namespace lks
