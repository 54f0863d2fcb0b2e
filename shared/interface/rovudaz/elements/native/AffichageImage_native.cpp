/*
 * Natively nothing is drawn: the image node only gets its natural width and height from the pixmap
 * or the canvas.
 */
#include "shared/interface/rovudaz/elements/AffichageImage.hpp"

namespace lks {

void afficherPixmap(dom::Node image, const scene::Pixmap& pixels) {
  image.setNumber("naturalWidth", pixels.width);
  image.setNumber("naturalHeight", pixels.height);
}

void copierCanevas(dom::Node image, const dom::Node& canevas) {
  image.setNumber("naturalWidth", canevas.getNumber("width"));
  image.setNumber("naturalHeight", canevas.getNumber("height"));
}

}  // namespace lks
