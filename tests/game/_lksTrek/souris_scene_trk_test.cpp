// The pointer on the drawing surface reaching the scene's nodes: window pixels become scene pixels
// through the display ratios, and the cursor a node asks for shows on the surface.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/SourisSceneTRK.hpp"
#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/scene/sprite.hpp"

namespace lks {
namespace {

class SourisSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatTRK::reinitialiser();
    dom::Node::body().append(canvas);
    // The scene is drawn at half the window's size: a window pixel is half a scene pixel.
    LKSTrek::RATIO_LARGEUR = 2;
    LKSTrek::RATIO_HAUTEUR = 2;
    cible.position = {100, 50};  // 16 × 16 scene pixels: the window's (200, 100) to (232, 132)
    cible.interactive = true;
    cible.cursor = "pointer";
    cible.pointerDown.connect([this](const scene::PointerEvent& e) { appuis.push_back(e.global); });
    racine.updateTransform(scene::Space{}, 1);
  }
  void TearDown() override { EtatTRK::reinitialiser(); }

  void envoyer(const char* type, double x, double y) {
    dom::Event evenement;
    evenement.type = type;
    evenement.clientX = x;
    evenement.clientY = y;
    dom::NativeDocument::dispatch(canvas, evenement);
  }

  dom::Node canvas = dom::Node::create("canvas");
  scene::Container racine;
  scene::Sprite& cible = racine.addChild(std::make_unique<scene::Sprite>(scene::Texture::white()));
  std::vector<scene::Point> appuis;
};

TEST_F(SourisSceneTest, PressesReachTheNodeUnderThePointerInScenePixels) {
  SourisSceneTRK souris(canvas, racine);
  struct Cas {
    double x, y;
    bool touche;
  };
  for (const Cas& cas : std::vector<Cas>{{210, 110, true}, {150, 110, false}, {240, 110, false}, {231, 131, true}}) {
    SCOPED_TRACE(std::to_string(cas.x) + ", " + std::to_string(cas.y));
    appuis.clear();
    envoyer("pointerdown", cas.x, cas.y);
    envoyer("pointerup", cas.x, cas.y);
    ASSERT_EQ(appuis.size(), cas.touche ? 1u : 0u);
    if (cas.touche) {
      EXPECT_FLOAT_EQ(appuis[0].x, static_cast<float>(cas.x / 2));
      EXPECT_FLOAT_EQ(appuis[0].y, static_cast<float>(cas.y / 2));
    }
  }
}

TEST_F(SourisSceneTest, TheSurfaceShowsTheCursorOfTheNodeUnderThePointerUntilItGoes) {
  {
    SourisSceneTRK souris(canvas, racine);
    envoyer("pointermove", 210, 110);
    EXPECT_EQ(canvas.style("cursor"), "pointer");
    envoyer("pointermove", 10, 10);
    EXPECT_EQ(canvas.style("cursor"), "default");
  }
  envoyer("pointerdown", 210, 110);
  EXPECT_TRUE(appuis.empty()) << "the surface no longer listens once it is gone";
}

}  // namespace
}  // namespace lks
