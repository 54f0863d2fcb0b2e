// Pointer input on scene nodes: targets, bubbling, over and out, clicks, cursors.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/interaction.hpp"
#include "platform/scene/sprite.hpp"

namespace lks::scene {
namespace {

// panel holds button; cover is added to the stage after panel and is not interactive.
struct Scene {
  Container stage;
  Container* panel;
  Sprite* button;
  Sprite* cover;  // not interactive, drawn over the button's right half
  std::string log;

  Scene() {
    panel = &stage.addChild(std::make_unique<Container>());
    panel->interactive = true;
    panel->name = "panel";
    button = &panel->addChild(std::make_unique<Sprite>(Texture::white()));  // 16 x 16 at (10, 10)
    button->position = {10, 10};
    button->interactive = true;
    button->cursor = "pointer";
    button->name = "button";
    cover = &stage.addChild(std::make_unique<Sprite>(Texture::white()));
    cover->position = {18, 10};
    for (Container* node : {panel, static_cast<Container*>(button)}) {
      const std::string name = node->name;
      // Each node logs under its own name, and the down entry also records the event's target,
      // which shows bubbling.
      node->pointerDown.connect([this, name](const PointerEvent& e) { log += name + ":down(" + e.target->name + ") "; });
      node->click.connect([this, name](const PointerEvent&) { log += name + ":click "; });
      node->rightClick.connect([this, name](const PointerEvent&) { log += name + ":rclick "; });
      node->pointerOver.connect([this, name](const PointerEvent&) { log += name + ":over "; });
      node->pointerOut.connect([this, name](const PointerEvent&) { log += name + ":out "; });
    }
    // World transforms are computed before any pointer input is sent.
    stage.updateTransform(Space(), 1);
  }
};

TEST(Interaction, PressOnAChildReachesItsInteractiveAncestors) {
  Scene scene;
  Interaction input(scene.stage);
  input.pointerDown({12, 12}, 0);
  input.pointerUp({13, 12}, 0);
  // Over fires for the button and then its ancestor, down bubbles from the target upward, and the
  // release on the button turns into a click.
  EXPECT_EQ(scene.log, "button:over panel:over button:down(button) panel:down(button) button:click panel:click ");
}

TEST(Interaction, ClickNeedsPressAndReleaseOnTheSameNode) {
  Scene scene;
  Interaction input(scene.stage);
  // Button 2 is the right button; releasing it far from the button must produce no click.
  input.pointerDown({12, 12}, 2);
  input.pointerUp({100, 100}, 2);
  EXPECT_EQ(scene.log.find("click"), std::string::npos) << scene.log;
  scene.log.clear();
  input.pointerDown({12, 12}, 2);
  input.pointerUp({12, 12}, 2);
  EXPECT_NE(scene.log.find("button:rclick"), std::string::npos) << scene.log;
}

TEST(Interaction, OverOutAndCursorFollowThePointer) {
  Scene scene;
  Interaction input(scene.stage);
  std::string cursors;
  input.cursorChanged.connect([&](const std::string& c) { cursors += c + " "; });
  input.pointerMove({12, 12});
  input.pointerMove({14, 14});
  input.pointerMove({50, 50});
  EXPECT_EQ(scene.log, "button:over panel:over button:out panel:out ");
  // Moving within the button fires no second over; the cursor changes only when entering and
  // leaving.
  EXPECT_EQ(cursors, "pointer default ");
}

TEST(Interaction, NonInteractiveNodesDoNotBlockButSwitchedOffChildrenAreSkipped) {
  Scene scene;
  Interaction input(scene.stage);
  input.pointerDown({20, 12}, 0);  // under the cover, which is not interactive
  EXPECT_NE(scene.log.find("button:down"), std::string::npos) << scene.log;
  scene.log.clear();
  scene.panel->interactiveChildren = false;
  input.pointerDown({12, 12}, 0);
  // With interactiveChildren off, the button is skipped, and the panel has nothing of its own to
  // hit.
  EXPECT_EQ(scene.log.find("down"), std::string::npos) << "the panel has no own area to hit: " << scene.log;
  scene.panel->hitArea = Rectangle{0, 0, 100, 100};
  input.pointerDown({12, 12}, 0);
  // Once given a hit area, the panel becomes the target itself.
  EXPECT_NE(scene.log.find("panel:down(panel)"), std::string::npos) << scene.log;
}

TEST(Interaction, HandlerDestroyingItsNodeStopsItsSignalsSafely) {
  Scene scene;
  Interaction input(scene.stage);
  scene.button->pointerDown.connect([&](const PointerEvent&) { scene.panel->destroy(); });
  input.pointerDown({12, 12}, 0);
  // Destroying the panel inside the button's handler stops the event before it bubbles to the
  // panel.
  EXPECT_EQ(scene.log.find("panel:down"), std::string::npos) << scene.log;
  scene.stage.updateTransform(Space(), 1);  // frees the panel and its button
  input.pointerUp({12, 12}, 0);
  input.pointerMove({60, 60});
  EXPECT_EQ(scene.log.find("click"), std::string::npos);
}

}  // namespace
}  // namespace lks::scene
