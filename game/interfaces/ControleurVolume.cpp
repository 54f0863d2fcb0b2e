/*
 * Builds the sound volume slider from DOM elements: a background image, a ramp div clipped to a
 * polygon that grows with the value, and a draggable handle. A drag goes through
 * deplacementTirette, which clamps the handle and rounds its position to hundredths.
 * changerPosition then stores the value, moves the handle, reshapes the ramp and calls the change
 * callback.
 */
#include "game/interfaces/ControleurVolume.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"

namespace lks {
namespace {

std::string px(double valeur) { return texteNombreCSS(valeur) + "px"; }

}  // namespace

ControleurVolume::ControleurVolume() : surface(dom::Node::create("div")) {
  defCSS({{"position", "relative"}, {"flex-shrink", "0"}});
  defLargeur(161).defHauteur(37);
  fond.chargerImage(LKSTrek::recupImageDistance("interface/sons/fondjauge.png"));
  fond.defLargeur(161).defHauteur(37).defPosition(0, 0);
  surface.setStyle("position", "absolute");
  surface.setStyle("left", "6px");
  // Setting top to POSITION_CANVAS_Y minus its height puts the ramp's bottom edge at
  // POSITION_CANVAS_Y.
  surface.setStyle("top", px(POSITION_CANVAS_Y - HAUTEUR_CONTROLEUR));
  surface.setStyle("width", px(LARGEUR_CONTROLEUR));
  surface.setStyle("height", px(HAUTEUR_CONTROLEUR));
  surface.setStyle("background-color", COULEUR_RAMPE);
  // The ramp lets pointer events through to the elements beneath it.
  surface.setStyle("pointer-events", "none");
  tirette.chargerImage(LKSTrek::recupImageDistance("interface/sons/curseur.png"));
  tirette.defLargeur(12).defHauteur(40).defPosition(DEPART_TIRETTE_X, POSITION_TIRETTE_Y);
  tirette.rendreDeplacable(std::nullopt, [this](double gauche, double) { deplacementTirette(gauche); });
  ajouterElement(fond, surface, tirette);
  activerSouris(true);
  // The slider starts at 0 without calling the change callback.
  changerPosition(0, false);
}

ControleurVolume& ControleurVolume::changerPosition(double pourcentage, bool actionChangement) {
  // NaN becomes 0, and the value is then held within [0, 1].
  valeur = std::clamp(std::isnan(pourcentage) ? 0.0 : pourcentage, 0.0, 1.0);
  tirette.elementHTML.setStyle("left", px(DEPART_TIRETTE_X + LONGUEUR_TIRETTE_X * valeur));
  surface.setStyle("clip-path", contourRampe(valeur));
  // The callback receives the clamped value, not the requested one.
  if (actionChangement && fonctionChangement) fonctionChangement(valeur);
  return *this;
}

ControleurVolume& ControleurVolume::definirFonctionChangement(FonctionChangement fonction) {
  fonctionChangement = std::move(fonction);
  return *this;
}

// The handle stays on its track; the drag's own offset is clamped too, so that moving back from
// beyond an end moves the handle at once.
void ControleurVolume::deplacementTirette(double gauche) {
  gauche = std::clamp(gauche, DEPART_TIRETTE_X, DEPART_TIRETTE_X + LONGUEUR_TIRETTE_X);
  tirette.decalageDeplacementX = gauche;
  tirette.decalageDeplacementY = POSITION_TIRETTE_Y;
  tirette.elementHTML.setStyle("top", px(POSITION_TIRETTE_Y));
  // The value is rounded to hundredths: a handle 37.4 % along the track gives 0.37.
  changerPosition(std::round((gauche - DEPART_TIRETTE_X) / LONGUEUR_TIRETTE_X * 100) / 100);
}

// The ramp rises from 3 px at the left to a height that grows with the value, its right corners
// rounded off near the end of the track.
std::string ControleurVolume::contourRampe(double valeur) {
  constexpr double L = LARGEUR_CONTROLEUR, H = HAUTEUR_CONTROLEUR;
  const double w = L * valeur;
  const double h = DECALAGE_COIN_HAUT_GAUCHE_Y + (H - DECALAGE_COIN_HAUT_GAUCHE_Y) * valeur;
  // The top edge stops POS_DECALAGE_COIN_HAUT_GAUCHE_X short of the right end, where the rounded
  // corner takes over.
  const double bord = std::min(w, L - POS_DECALAGE_COIN_HAUT_GAUCHE_X);
  std::vector<std::pair<double, double>> points{{0, H}, {bord, H}};
  // The right edge is cut only in the last DECALAGE_COIN_HAUT_GAUCHE_Y px of the track. There d
  // grows from 0 to that offset as w reaches L, pulling both corner points inward.
  if (w > L - DECALAGE_COIN_HAUT_GAUCHE_Y) {
    const double d = DECALAGE_COIN_HAUT_GAUCHE_Y - (L - w);
    points.insert(points.end(), {{w, H - d}, {w, H - h + d}});
  }
  points.emplace_back(bord, H - h);
  // The top-left corner is bevelled only once the ramp is wider than its horizontal offset.
  if (w > POS_DECALAGE_COIN_HAUT_GAUCHE_X) points.emplace_back(POS_DECALAGE_COIN_HAUT_GAUCHE_X, H - DECALAGE_COIN_HAUT_GAUCHE_Y);
  std::string contour = "polygon(";
  for (std::size_t n = 0; n < points.size(); ++n) {
    contour += (n ? ", " : "") + px(points[n].first) + " " + px(points[n].second);
  }
  return contour + ")";
}

}  // namespace lks
