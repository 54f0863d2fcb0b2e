#pragma once

namespace lks {

// The logical scene size for a window size: never more than 1920 pixels on the longer side, enlarged
// to 1280 when both sides are smaller, otherwise the window size itself.
struct TailleScene {
  int largeur = 0;
  int hauteur = 0;
  double ratioLargeur = 1;  // window pixels per scene pixel
  double ratioHauteur = 1;
  bool hauteurPleinePage = false;  // the drawing surface is shown at the page's full height
};

TailleScene calculerTailleScene(int largeurFenetre, int hauteurFenetre);

}  // namespace lks
