#pragma once

#include "platform/dom/node.hpp"
#include "platform/scene/pixmap.hpp"

namespace lks {

// Puts pixels into a picture element: a drawing of the scene, or a copy of a canvas. In the page as
// a data address; natively the picture only takes the drawing's size, as a loaded picture would.
void afficherPixmap(dom::Node image, const scene::Pixmap& pixels);
void copierCanevas(dom::Node image, const dom::Node& canevas);

}  // namespace lks
