// The world map against the in-memory document: shown by its message once its picture has arrived,
// closed by a click on it.
#include "game/interfaces/panneaux/InterfaceCarteMondeTRK.hpp"

#include <gtest/gtest.h>

#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

// Fires a DOM event on the map's image, letting a test play the picture's arrival with "load" or
// its failure with "error".
class CarteMondeTest : public test::FenetreJeuTest {
 protected:
  static void arrivee(InterfaceCarteMondeTRK& carte, const char* evenement) {
    carte.carte().image.dispatchMouseEvent(evenement);
  }
};

TEST_F(CarteMondeTest, TheMessageShowsTheMapFittedToTheScreenAndAClickOnItClosesIt) {
  // The message creates the panel at once, but it joins the interface layer only when its picture
  // has loaded.
  recevoir("8069");  // (128, 105), no payload
  auto& carte = *InterfaceCarteMondeTRK::instance();
  const auto& couche = LKSTrek::instance->coucheInterface();
  EXPECT_FALSE(couche.contains(carte.conteneur().elementHTML)) << "shown before its picture arrived";
  arrivee(carte, "load");
  ASSERT_TRUE(couche.contains(carte.conteneur().elementHTML));
  EXPECT_EQ(carte.carte().image.getString("src"), adresse("interface/MAP_pinned.jpg"));
  EXPECT_EQ(carte.carte().image.style("max-width"), "90vw");
  EXPECT_EQ(carte.carte().image.style("max-height"), "85vh");
  EXPECT_EQ(carte.carte().image.style("object-fit"), "contain");
  EXPECT_EQ(carte.conteneur().elementHTML.style("top"), "calc(50% - 15px)");
  // A click on the picture itself takes the panel off the layer.
  cliquer(carte.carte().image);
  EXPECT_FALSE(couche.contains(carte.conteneur().elementHTML));
  // Now that the picture is loaded, the same message shows the panel without waiting for a load
  // event.
  recevoir("8069");
  EXPECT_TRUE(couche.contains(carte.conteneur().elementHTML)) << "the picture is there: shown at once";
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(CarteMondeTest, AMapWhosePictureCannotBeHadIsNotShown) {
  recevoir("8069");
  auto& carte = *InterfaceCarteMondeTRK::instance();
  // A failed picture keeps the panel off the layer and logs one console error.
  arrivee(carte, "error");
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(carte.conteneur().elementHTML));
  EXPECT_EQ(erreursConsole().size(), 1u);
}

}  // namespace
}  // namespace lks
