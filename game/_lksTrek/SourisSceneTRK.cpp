/*
 * Routes the page's pointer events on the drawing surface to the scene's interaction handler and
 * shows on the surface the cursor that handler asks for. Each event's client coordinates go
 * through enScene before reaching the handler. The destructor removes the listeners it added.
 */
#include "game/_lksTrek/SourisSceneTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/dom/event.hpp"

namespace lks {

SourisSceneTRK::SourisSceneTRK(dom::Node canvas, scene::Container& scene)
    : canvas_(std::move(canvas)), interaction_(scene) {
  // These handlers capture this, so they must be unregistered before the object goes away; the
  // destructor does that with the ids kept here.
  ecoutes_.push_back(canvas_.listen("pointerdown", [this](dom::Event& e) {
    interaction_.pointerDown(enScene(e.clientX, e.clientY), e.button);
  }));
  ecoutes_.push_back(canvas_.listen("pointerup", [this](dom::Event& e) {
    interaction_.pointerUp(enScene(e.clientX, e.clientY), e.button);
  }));
  ecoutes_.push_back(canvas_.listen("pointermove", [this](dom::Event& e) {
    interaction_.pointerMove(enScene(e.clientX, e.clientY));
  }));
  ecoutes_.push_back(canvas_.listen("pointerleave", [this](dom::Event&) { interaction_.pointerLeave(); }));
  // The scene side sends the CSS cursor name, which is written straight into the surface's style.
  interaction_.cursorChanged.connect([this](const std::string& curseur) { canvas_.setStyle("cursor", curseur); });
}

SourisSceneTRK::~SourisSceneTRK() {
  for (const auto id : ecoutes_) canvas_.unlisten(id);
}

// Divides by the display ratios. For example, with a width ratio of 1.5, a client x of 300 becomes
// scene x 200.
scene::Point SourisSceneTRK::enScene(double x, double y) {
  // The surface sits at the page's top-left corner.
  return {static_cast<float>(x / LKSTrek::RATIO_LARGEUR), static_cast<float>(y / LKSTrek::RATIO_HAUTEUR)};
}

}  // namespace lks
