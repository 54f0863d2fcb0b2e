#pragma once

#include <cstdint>
#include <vector>

namespace lks {

class AplatTRK;
class MobileTRK;
class MondeTRK;

// A square cell of the ground holding the static content whose position lies in it. Only the cells
// around the camera's target are displayed.
class SecteurMonde {
 public:
  static constexpr double TAILLE = 200;

  // The cell coordinate of a world coordinate: divided by the cell size, truncated toward zero (so
  // cell 0 spans 400 units). Values no float can reach, and NaN, land in the outermost cells.
  static int coordonnee(double c);
  static std::int32_t calculerCode(int x, int y);

  SecteurMonde(int x, int y) : x(x), y(y), code(calculerCode(x, y)) {}

  // Showing queues the elements for the world's display queue; hiding is immediate.
  void rendreVisible(MondeTRK& monde, bool oui);

  const int x;
  const int y;
  const std::int32_t code;
  std::vector<MobileTRK*> listeMobile;
  std::vector<AplatTRK*> listeAplat;
  bool estVisible = false;
  int codeMaj = 0;
};

}  // namespace lks
