/*
 * Tests for scene helpers: making a container clickable or hoverable through its pointer signals
 * and filters, exporting a display object to pixels through an OpenGL ES renderer, and the picture
 * widgets that draw scenes. The GL tests share one context and renderer made on first use; without
 * a context they go through LKS_SKIP_UNLESS_CI. ImagePixiTest installs that renderer, a view set
 * and a ticker into the MoteurScene singleton and empties it afterwards.
 */
#include <memory>

#include "platform/scene/gl_context.hpp"
#include "platform/scene/graphics.hpp"
#include "platform/scene/sprite.hpp"
#include "rovudaz_fixture.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/interface/UtilHTML.hpp"
#include "shared/interface/UtilPIXI.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "tests/support/manque_machine.hpp"

namespace lks {
namespace {

using UtilPIXITest = RovudazTest;

TEST_F(UtilPIXITest, ClickableElementHighlightsAndSoundsAfterItsAction) {
  scene::Container element;
  std::vector<std::string> appels;
  UtilPIXI::rendreElementCliquable(
      element, [&](scene::Container&) { appels.push_back("gauche:" + std::to_string(sonsJoues().size())); },
      [&](scene::Container&) { appels.push_back("droit"); });
  EXPECT_TRUE(element.interactive);
  EXPECT_EQ(element.cursor, "pointer");
  // A filter set beforehand is replaced on hover by the light filter alone, and leaving drops
  // every filter.
  element.filters.push_back(std::make_shared<scene::ColorMatrixFilter>());
  element.pointerOver.emit({});
  EXPECT_EQ(element.filters, (std::vector<std::shared_ptr<scene::Filter>>{Couleur::filtreLumiere()}));
  element.pointerOut.emit({});
  EXPECT_TRUE(element.filters.empty()) << "leaving drops every filter it had";
  element.click.emit({});
  element.rightClick.emit({});
  EXPECT_EQ(appels, (std::vector<std::string>{"gauche:0", "droit"})) << "the action runs before the sound";
  EXPECT_EQ(sonsJoues().size(), 2u);
}

TEST_F(UtilPIXITest, WithoutActionsTheElementStopsReacting) {
  scene::Container element;
  int clics = 0;
  UtilPIXI::rendreElementCliquable(element, [&](scene::Container&) { ++clics; });
  // A second call without actions turns interaction off, and the earlier click handler no longer
  // fires.
  UtilPIXI::rendreElementCliquable(element);
  EXPECT_FALSE(element.interactive);
  element.pointerOver.emit({});
  element.click.emit({});
  EXPECT_TRUE(element.filters.empty());
  EXPECT_EQ(clics, 0);
}

TEST_F(UtilPIXITest, LaterCallReplacesTheReactions) {
  scene::Container element;
  std::vector<int> clics;
  UtilPIXI::rendreElementCliquable(element, [&](scene::Container&) { clics.push_back(1); });
  UtilPIXI::rendreElementCliquable(element, [&](scene::Container&) { clics.push_back(2); });
  element.click.emit({});
  EXPECT_EQ(clics, (std::vector<int>{2}));
}

TEST_F(UtilPIXITest, HoverableElementCallsBackAndCanBeSwitchedOff) {
  scene::Container element;
  std::vector<std::string> appels;
  UtilPIXI::rendreSurvolable(element, [&](scene::Container&) { appels.push_back("survol"); },
                             [&](scene::Container&) { appels.push_back("fin"); });
  element.pointerOver.emit({});
  EXPECT_EQ(element.filters.size(), 1u);
  element.pointerOut.emit({});
  UtilPIXI::rendreSurvolable(element);
  element.pointerOver.emit({});
  EXPECT_EQ(appels, (std::vector<std::string>{"survol", "fin"}));
  EXPECT_TRUE(element.filters.empty());
}

class ExportTest : public RovudazTest {
 protected:
  void SetUp() override {
    RovudazTest::SetUp();
    if (!gl().context) LKS_SKIP_UNLESS_CI("no OpenGL ES context without a display on this machine");
  }
  struct Gl {
    // Members start in declaration order, so the renderer exists only when a context was made.
    std::unique_ptr<scene::GlContext> context = scene::GlContext::create();
    std::unique_ptr<scene::Renderer> rendu = context ? std::make_unique<scene::Renderer>(*context) : nullptr;
  };
  static Gl& gl() {
    // A function-local static, built once and shared by every GL test in the run.
    static Gl instance;
    return instance;
  }
  static bool rouge(const scene::Pixmap& image, int x, int y) {
    const auto* p = image.at(x, y);
    // Tolerance of 5 on each channel: near-opaque, near-pure red.
    return p[0] > 250 && p[1] < 5 && p[2] < 5 && p[3] > 250;
  }
};

TEST_F(ExportTest, WholeClipAtItsBoundsSizeAndLeftAsItWas) {
  scene::Graphics clip;
  // A 40 x 60 rectangle from (-10, -20) at position (300, 400). The export is expected to cover
  // just those bounds and to restore position and pivot afterwards.
  clip.beginFill(0xFF0000).drawRect(-10, -20, 40, 60);
  clip.position = {300, 400};
  const scene::Pixmap image = UtilHTML::exporterDisplayObjectVersCanvas(*gl().rendu, clip);
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 60);
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 59}, {39, 59}, {20, 30}}) EXPECT_TRUE(rouge(image, x, y)) << x << "," << y;
  EXPECT_EQ(clip.position.x, 300);
  EXPECT_EQ(clip.pivot.x, 0);
}

TEST_F(ExportTest, FittedIntoARequestedSize) {
  scene::Graphics clip;
  clip.beginFill(0xFF0000).drawRect(0, 0, 40, 60);
  // The clip is scaled to about 13 x 20 and centred. Column 10 is red from top to bottom, column 1
  // stays empty, and the clip's scale is put back.
  const scene::Pixmap image = UtilHTML::exporterDisplayObjectVersCanvas(*gl().rendu, clip, 20, 20, true);
  ASSERT_EQ(image.width, 20);
  EXPECT_TRUE(rouge(image, 10, 0)) << "scaled by min(20/40, 20/60): 13 x 20, centred";
  EXPECT_TRUE(rouge(image, 10, 19));
  EXPECT_FALSE(rouge(image, 1, 10));
  EXPECT_EQ(clip.scale.x, 1);
}

class ImagePixiTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    // A skip from the base means there is no renderer, so nothing below may run.
    if (IsSkipped()) return;
    vues = std::make_unique<scene::SceneViews>(*gl().rendu);
    MoteurScene::instance() = {gl().rendu.get(), vues.get(), &ticker};
  }
  void TearDown() override {
    MoteurScene::instance() = {};
    RovudazTest::TearDown();
  }
  std::unique_ptr<scene::SceneViews> vues;
  scene::Ticker ticker;
};

TEST_F(ImagePixiTest, DrawsItsSceneAndReadsPixelsOnlyWithoutWebgl) {
  I_ImagePixi apercu(8, 8);
  I_ImagePixi rapide(8, 8, true);
  for (I_ImagePixi* vue : {&apercu, &rapide}) {
    // Both views get an 8 x 8 red square. Only the one built without the extra flag returns
    // pixels: (255, 0, 0, 255) inside, and nothing at x 8, one past its edge.
    vue->scene->addChild(std::make_unique<scene::Graphics>()).beginFill(0xFF0000).drawRect(0, 0, 8, 8);
    dom::Node::body().append(vue->elementHTML);
  }
  vues->renderAll();
  EXPECT_EQ(apercu.recupPixel(3, 3), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_FALSE(apercu.recupPixel(8, 0)) << "outside the view";
  EXPECT_FALSE(rapide.recupPixel(3, 3));
}

TEST_F(ImagePixiTest, EndsAfterItsHolderLeavesAndComesBackWithItsLoops) {
  I_ImagePixi apercu(4, 4);
  int images = 0;
  apercu.ajouterBoucle([&](double) { ++images; });
  dom::Node::body().append(apercu.elementHTML);
  ticker.update(1000);
  vues->renderAll();
  EXPECT_EQ(images, 1);

  // Removing the view frees its app, its scene and its place in the view set, and its loop stops.
  // creerAppPixi followed by reattaching brings back one drawing surface and the same loop.
  apercu.retirer();
  vues->renderAll();
  EXPECT_EQ(apercu.appPixi, nullptr);
  EXPECT_EQ(apercu.scene, nullptr);
  EXPECT_EQ(vues->size(), 0u);
  ticker.update(1020);
  EXPECT_EQ(images, 1) << "its loops stop with it";

  apercu.creerAppPixi();
  dom::Node::body().append(apercu.elementHTML);
  ticker.update(1040);
  EXPECT_EQ(images, 2);
  EXPECT_EQ(vues->size(), 1u);
  EXPECT_EQ(apercu.elementHTML.children().size(), 1u) << "one drawing surface";
}

TEST_F(ImagePixiTest, PictureOfAClipWaitsForItsLastTexture) {
  auto attendue = std::make_shared<scene::BaseTexture>();
  auto enEchec = std::make_shared<scene::BaseTexture>();
  scene::Container clip;
  clip.addChild(std::make_unique<scene::Graphics>()).beginFill(0xFF0000).drawRect(-10, -20, 40, 60);
  // attendue backs two sprites but is waited on once, so two textures are pending. The failure of
  // one texture still leaves the other pending, and the picture is drawn at the clip's 40 x 60
  // bounds once attendue loads.
  for (const auto& base : {attendue, enEchec, attendue}) {
    clip.addChild(std::make_unique<scene::Sprite>(std::make_shared<scene::Texture>(base)));
  }
  I_Image image;
  image.chargerImage(clip);
  EXPECT_EQ(image.listeSpriteEnChargement.size(), 2u) << "each picture once";
  EXPECT_EQ(image.clipEnChargement, &clip);
  enEchec->fail("introuvable");
  EXPECT_EQ(image.image.getNumber("naturalWidth"), 0) << "one picture still on its way";
  attendue->setPixmap(scene::Pixmap(2, 2));
  EXPECT_EQ(image.image.getNumber("naturalWidth"), 40);
  EXPECT_EQ(image.image.getNumber("naturalHeight"), 60);
  EXPECT_EQ(image.clipEnChargement, nullptr);
  EXPECT_TRUE(image.listeSpriteEnChargement.empty());
}

TEST_F(ImagePixiTest, PictureOfAClipWithNothingToWaitForIsDrawnAtOnce) {
  scene::Container clip;
  clip.addChild(std::make_unique<scene::Graphics>()).beginFill(0x00FF00).drawRect(0, 0, 12, 7);
  I_Image image;
  image.chargerImage(clip);
  EXPECT_EQ(image.image.getNumber("naturalWidth"), 12);
}

TEST_F(ImagePixiTest, WithoutTheClientsRendererItRefuses) {
  MoteurScene::instance() = {};
  // With the singleton emptied, building a view throws ErreurZelk.
  EXPECT_THROW(I_ImagePixi(4, 4), ErreurZelk);
}

}  // namespace
}  // namespace lks
