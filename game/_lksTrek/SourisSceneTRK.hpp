#pragma once

#include <vector>

#include "platform/dom/node.hpp"
#include "platform/scene/interaction.hpp"

namespace lks {

// Brings the pointer on the drawing surface to the scene's nodes: the page's pointer events, in
// window pixels, become scene pixels through the application's display ratios, and the cursor the
// nodes ask for is shown on the surface.
class SourisSceneTRK {
 public:
  SourisSceneTRK(dom::Node canvas, scene::Container& scene);
  ~SourisSceneTRK();
  SourisSceneTRK(const SourisSceneTRK&) = delete;
  SourisSceneTRK& operator=(const SourisSceneTRK&) = delete;

 private:
  static scene::Point enScene(double x, double y);

  dom::Node canvas_;
  scene::Interaction interaction_;
  std::vector<dom::ListenerId> ecoutes_;
};

}  // namespace lks
