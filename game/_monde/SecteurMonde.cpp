/*
 * Maps world coordinates to cells of size TAILLE and packs a cell's pair of coordinates into one
 * 32-bit code. It also shows or hides the mobiles and flats a cell points to; the cell holds these
 * as pointers and does not delete them here.
 */
#include "game/_monde/SecteurMonde.hpp"

#include <cmath>
#include <limits>

#include "game/_monde/MondeTRK.hpp"

namespace lks {

// 450 gives trunc(2.25) = 2, and -150 gives trunc(-0.75) = 0. Infinities clamp to the signed
// 16-bit limits, and NaN gives 0.
int SecteurMonde::coordonnee(double c) {
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  const double cellule = std::trunc(c / TAILLE);
  if (std::isnan(cellule)) return 0;
  return static_cast<int>(std::clamp(cellule, -kMax - 1, kMax));
}

// x fills the high 16 bits and y the low 16. (1,2) gives 65538, (0,-1) gives 65535 and (-1,0)
// gives -65536. Coordinates from coordonnee fit in 16 bits, so no bits of x are lost.
std::int32_t SecteurMonde::calculerCode(int x, int y) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) & 0xFFFF));
}

// Asking for the current state does nothing. Showing queues each mobile and flat with the world.
// Hiding clears aAfficher and hides each element at once.
void SecteurMonde::rendreVisible(MondeTRK& monde, bool oui) {
  if (oui == estVisible) return;
  estVisible = oui;
  if (oui) {
    for (MobileTRK* mobile : listeMobile) monde.mettreEnAttenteAffichage(*mobile);
    for (AplatTRK* aplat : listeAplat) monde.mettreEnAttenteAffichage(*aplat);
    return;
  }
  for (MobileTRK* mobile : listeMobile) {
    mobile->aAfficher = false;
    monde.afficherMobile(*mobile, false);
  }
  for (AplatTRK* aplat : listeAplat) {
    aplat->aAfficher = false;
    monde.afficherAplat(*aplat, false);
  }
}

}  // namespace lks
