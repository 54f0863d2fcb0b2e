/*
 * In the page, pixels or a canvas become an image element's source as a PNG data URL.
 */
#include <emscripten/val.h>
#include <vector>

#include <string>

#include "shared/interface/rovudaz/elements/AffichageImage.hpp"

using emscripten::val;

namespace lks {

// Through a scratch canvas: the picture gets a data address, which the page's policy admits.
void afficherPixmap(dom::Node image, const scene::Pixmap& pixels) {
  const std::vector<std::uint8_t> droits = pixels.toStraight();
  // With no pixels the image keeps its current source.
  if (droits.empty()) return;
  val canevas = val::global("document").call<val>("createElement", std::string("canvas"));
  canevas.set("width", pixels.width);
  canevas.set("height", pixels.height);
  // The view points into droits; the typed array built from it copies the bytes before droits
  // goes.
  const val octets = val::global("Uint8ClampedArray").new_(val(emscripten::typed_memory_view(droits.size(), droits.data())));
  canevas.call<val>("getContext", std::string("2d"))
      .call<void>("putImageData", val::global("ImageData").new_(octets, pixels.width, pixels.height), 0, 0);
  // toDataURL with no type argument gives PNG.
  image.setString("src", canevas.call<std::string>("toDataURL"));
}

void copierCanevas(dom::Node image, const dom::Node& canevas) {
  image.setString("src", canevas.element().call<std::string>("toDataURL"));
}

}  // namespace lks
