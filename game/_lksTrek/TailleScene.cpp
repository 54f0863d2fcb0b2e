#include "game/_lksTrek/TailleScene.hpp"

#include <cmath>

namespace lks {
namespace {

constexpr int kTailleMax = 1920;
constexpr int kTailleMin = 1280;

// Scales the window so that its longer side is `cote`; the other side is rounded by `arrondir`.
template <typename Arrondi>
TailleScene ajuster(int largeur, int hauteur, int cote, Arrondi arrondir) {
  TailleScene taille;
  taille.hauteurPleinePage = true;
  if (largeur > hauteur) {
    taille.ratioLargeur = static_cast<double>(largeur) / cote;
    taille.largeur = cote;
    taille.hauteur = static_cast<int>(arrondir(hauteur / taille.ratioLargeur));
    taille.ratioHauteur = static_cast<double>(hauteur) / taille.hauteur;
  } else {
    taille.ratioHauteur = static_cast<double>(hauteur) / cote;
    taille.hauteur = cote;
    taille.largeur = static_cast<int>(arrondir(largeur / taille.ratioHauteur));
    taille.ratioLargeur = static_cast<double>(largeur) / taille.largeur;
  }
  return taille;
}

}  // namespace

TailleScene calculerTailleScene(int largeurFenetre, int hauteurFenetre) {
  // A window not laid out yet has no size; it gets the size a page measures when it has none either.
  if (largeurFenetre <= 0 || hauteurFenetre <= 0) return calculerTailleScene(1600, 900);
  if (largeurFenetre > kTailleMax || hauteurFenetre > kTailleMax) {
    return ajuster(largeurFenetre, hauteurFenetre, kTailleMax, [](double v) { return std::ceil(v); });
  }
  if (largeurFenetre < kTailleMin && hauteurFenetre < kTailleMin) {
    return ajuster(largeurFenetre, hauteurFenetre, kTailleMin, [](double v) { return std::floor(v); });
  }
  return {largeurFenetre, hauteurFenetre, 1, 1, false};
}

}  // namespace lks
