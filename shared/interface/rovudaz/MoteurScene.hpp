#pragma once

#include "platform/scene/renderer.hpp"
#include "platform/scene/scene_views.hpp"
#include "platform/scene/ticker.hpp"

namespace lks {

// The client's renderer, scene views and frame ticker, which the widgets that show scene objects
// use. The application gives them once at start; all null before.
struct MoteurScene {
  scene::Renderer* rendu = nullptr;
  scene::SceneViews* vues = nullptr;
  scene::Ticker* ticker = nullptr;

  static MoteurScene& instance() {
    static MoteurScene moteur;
    return moteur;
  }
};

}  // namespace lks
