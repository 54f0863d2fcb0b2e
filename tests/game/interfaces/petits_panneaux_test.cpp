// The help insert and the external links bar against the in-memory document.
#include <gtest/gtest.h>

#include <string>

#include "game/interfaces/panneaux/EncartAideTRK.hpp"
#include "game/interfaces/panneaux/InterfaceLiensExternesTRK.hpp"
#include "shared/interface/native/LiensOuverts.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

class PetitsPanneauxTest : public test::FenetreJeuTest {
 protected:
  static bool dansLaPage(const dom::Node& noeud) { return LKSTrek::instance->coucheInterface().contains(noeud); }
};

TEST_F(PetitsPanneauxTest, TheHelpInsertShowsTheLatestHelpAndOnlyItsOwnHoverEndTakesItAway) {
  I_Texte premier("Attaque"), second("Parade");
  EncartAideTRK::afficher(premier);
  auto& encart = EncartAideTRK::instance()->encart();
  EXPECT_TRUE(dansLaPage(encart.elementHTML));
  EXPECT_EQ(encart.elementHTML.style("border"), "2px solid #ffd74f");
  EXPECT_TRUE(encart.elementHTML.contains(premier.elementHTML));

  // Hovering quickly to the next icon: its help replaces the first, and the first's late end of
  // hover leaves it.
  EncartAideTRK::afficher(second);
  EXPECT_FALSE(encart.elementHTML.contains(premier.elementHTML));
  EncartAideTRK::fermer(premier);
  EXPECT_TRUE(encart.elementHTML.contains(second.elementHTML));
  EncartAideTRK::fermer(second);
  EXPECT_FALSE(dansLaPage(encart.elementHTML));

  // A text in its own field; the same text's end of hover, or no content at all, takes it away.
  EncartAideTRK::afficher(std::string("Un <b>texte</b>"));
  EXPECT_EQ(encart.elementHTML.text(), "Un <b>texte</b>");
  EncartAideTRK::fermer(std::string("autre"));
  EXPECT_TRUE(EncartAideTRK::instance()->estAffiche());
  EncartAideTRK::fermer(std::string("Un <b>texte</b>"));
  EXPECT_FALSE(EncartAideTRK::instance()->estAffiche());
  EncartAideTRK::afficher(second);
  EncartAideTRK::fermer();
  EXPECT_FALSE(dansLaPage(encart.elementHTML));
  // The widget is its owner's again, whole.
  EXPECT_EQ(second.elementHTML.text(), "Parade");
}

TEST_F(PetitsPanneauxTest, TheLinksBarIsShownEmptyAfterLoginAndItsButtonsOpenTheirLinksOutside) {
  auto* liens = InterfaceLiensExternesTRK::instance();
  ASSERT_NE(liens, nullptr) << "shown once logged in";
  EXPECT_TRUE(dansLaPage(liens->barre().elementHTML));
  EXPECT_TRUE(liens->barre().elementHTML.children().empty());
  EXPECT_EQ(liens->barre().elementHTML.style("left"), "10px");
  EXPECT_EQ(liens->barre().elementHTML.style("top"), "10px");

  liens->ajouterBouton("discord", "https://discord.example.org/");
  liens->ajouterBouton("sans-lien");
  const auto boutons = liens->barre().elementHTML.children();
  ASSERT_EQ(boutons.size(), 2u);
  LiensOuverts::liste().clear();
  cliquer(boutons[0]);
  cliquer(boutons[1]);
  EXPECT_EQ(LiensOuverts::liste(), std::vector<std::string>{"https://discord.example.org/"});
  const auto images = dom::NativeDocument::findAll(boutons[0], [](const dom::Node& n) { return n.tag() == "img"; });
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].getString("src"), adresse("interface/bouton-discord.png"));
}

}  // namespace
}  // namespace lks
