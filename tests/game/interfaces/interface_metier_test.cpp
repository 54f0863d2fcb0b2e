// The jobs window against the in-memory document: the overview each message draws, the two lists and
// the choices they send, the locked secondary job, and messages it cannot read or jobs it does not know.
#include "game/interfaces/metiers/InterfaceMetierTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using Mode = InterfaceMetierTRK::Mode;

class InterfaceMetierTest : public test::FenetreJeuTest {
 protected:
  // (128, 91): bool open, u16 main, bool secondary unlocked, u16 secondary, u16 secondary skill, u8 count,
  // per job u8 id, u16 skill 1, u16 skill 2. Jobs 1 (skills 11, 12), 2 (21, 22), 3 (31 twice).
  InterfaceMetierTRK& metiers(bool ouvrir, int principal, bool debloque, int secondaire, int competence) {
    char texte[64];
    std::snprintf(texte, sizeof texte, "805B %02X %04X %02X %04X %04X 03", ouvrir, principal, debloque, secondaire,
                  competence);
    recevoir(std::string(texte) + "01 000B 000C  02 0015 0016  03 001F 001F");
    return *InterfaceMetierTRK::instance();
  }
  static std::vector<dom::Node> trouver(const dom::Node& racine, const std::string& balise) {
    return dom::NativeDocument::findAll(racine, [&balise](const dom::Node& n) { return n.tag() == balise; });
  }
  static std::vector<std::string> images(const dom::Node& racine) {
    std::vector<std::string> sources;
    for (const auto& image : trouver(racine, "img")) sources.push_back(image.getString("src"));
    return sources;
  }
  // The buttons of the current view: their text, and whether they take clicks.
  struct Bouton {
    std::string texte;
    bool actif;
    bool operator==(const Bouton&) const = default;
  };
  static std::vector<Bouton> boutons(InterfaceMetierTRK& fenetre) {
    std::vector<Bouton> liste;
    for (const auto& b : trouver(fenetre.contenu().elementHTML, "button")) liste.push_back({b.text(), !b.getFlag("disabled")});
    return liste;
  }
  static void cliquerBouton(InterfaceMetierTRK& fenetre, std::size_t n) {
    cliquer(trouver(fenetre.contenu().elementHTML, "button").at(n));
  }
  static dom::Node colonne(InterfaceMetierTRK& fenetre, std::size_t n) { return fenetre.contenu().elementHTML.children().at(n); }
};

TEST_F(InterfaceMetierTest, TheOverviewShowsBothJobsWithTheirSkillsOrWhyThereIsNone) {
  const struct {
    int principal, secondaire, competence;
    bool debloque;
    std::vector<std::string> imagesPrincipal, imagesSecondaire;
    std::string textePrincipal, texteSecondaire;  // a piece of each card's text
    bool modifierSecondaire;
  } cas[] = {
      {1, 0, 0, false,
       {adresse("interface/metiers/icone-metier-1.png"), adresse("interface/metiers/preview-metier-1.png"),
        adresse("comp/11.png"), adresse("comp/12.png")},
       {adresse("interface/metiers/cadenas.png")},
       "$metier.nom.1", "$ui.nonDisponible", false},
      {0, 0, 0, true, {}, {}, "$ui.aucun", "$ui.aucun", true},
      // The secondary card shows the chosen skill only: the second when it is the chosen one.
      {1, 2, 22, true, {}, {adresse("interface/metiers/icone-metier-2.png"), adresse("interface/metiers/preview-metier-2.png"), adresse("comp/22.png")},
       "$metier.nom.1", "$metier.nom.2", true},
      // A job whose two skills are the same shows it once.
      {2, 3, 31, true, {}, {adresse("interface/metiers/icone-metier-3.png"), adresse("interface/metiers/preview-metier-3.png"), adresse("comp/31.png")},
       "$metier.nom.2", "$metier.nom.3", true},
      // Jobs that are not in the list are none.
      {9, 7, 0, true, {}, {}, "$ui.aucun", "$ui.aucun", true},
  };
  for (const auto& c : cas) {
    auto& fenetre = metiers(true, c.principal, c.debloque, c.secondaire, c.competence);
    SCOPED_TRACE(c.principal);
    EXPECT_EQ(fenetre.mode(), Mode::APERCU);
    EXPECT_EQ(fenetre.fenetre().titre.text(), "$ui.metiers");
    if (!c.imagesPrincipal.empty()) {
      EXPECT_EQ(images(colonne(fenetre, 0)), c.imagesPrincipal);
    }
    EXPECT_EQ(images(colonne(fenetre, 1)), c.imagesSecondaire);
    EXPECT_NE(colonne(fenetre, 0).text().find(c.textePrincipal), std::string::npos);
    EXPECT_NE(colonne(fenetre, 1).text().find(c.texteSecondaire), std::string::npos);
    EXPECT_EQ(boutons(fenetre), (std::vector<Bouton>{{"$ui.modifier", true}, {"$ui.modifier", c.modifierSecondaire}}));
  }
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(InterfaceMetierTest, TheMainListSendsTheMainChoiceAndTheServersRefreshRedrawsTheOverview) {
  auto& fenetre = metiers(true, 2, true, 0, 0);
  cliquerBouton(fenetre, 0);
  EXPECT_EQ(fenetre.mode(), Mode::LISTE_PRINCIPAL);
  EXPECT_EQ(fenetre.fenetre().titre.text(), "$ui.metierPrincipal");
  EXPECT_EQ(boutons(fenetre), (std::vector<Bouton>{{"$ui.choisir", true}, {"$ui.metierActif", false}, {"$ui.choisir", true}}));
  cliquerBouton(fenetre, 2);
  // (144, 30): bool main, u16 job
  EXPECT_EQ(envois(), std::vector<std::string>{compact("901E 01 0003")});
  metiers(false, 3, true, 0, 0);
  EXPECT_EQ(fenetre.mode(), Mode::APERCU);
  EXPECT_NE(colonne(fenetre, 0).text().find("$metier.nom.3"), std::string::npos);
}

TEST_F(InterfaceMetierTest, TheSecondaryListLeavesOutTheMainJobAndSendsTheJobAndSkill) {
  auto& fenetre = metiers(true, 1, true, 2, 21);
  cliquerBouton(fenetre, 1);
  EXPECT_EQ(fenetre.mode(), Mode::LISTE_SECONDAIRE);
  // Jobs 2 and 3, two skills each; skill 21 of job 2 is the current one.
  EXPECT_EQ(images(fenetre.contenu().elementHTML),
            (std::vector<std::string>{adresse("interface/metiers/icone-metier-2.png"), adresse("interface/metiers/preview-metier-2.png"),
                                      adresse("comp/21.png"), adresse("comp/22.png"),
                                      adresse("interface/metiers/icone-metier-3.png"), adresse("interface/metiers/preview-metier-3.png"),
                                      adresse("comp/31.png"), adresse("comp/31.png")}));
  EXPECT_EQ(boutons(fenetre), (std::vector<Bouton>{{"$ui.competenceActive", false}, {"$ui.choisir", true},
                                                   {"$ui.choisir", true}, {"$ui.choisir", true}}));
  cliquerBouton(fenetre, 1);
  // (144, 30): bool main, u16 job, u16 skill
  EXPECT_EQ(envois(), std::vector<std::string>{compact("901E 00 0002 0016")});

  // The title bar's button goes back to the overview, then closes the window.
  fenetre.boutonTitre();
  EXPECT_EQ(fenetre.mode(), Mode::APERCU);
  EXPECT_TRUE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
  fenetre.boutonTitre();
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
}

TEST_F(InterfaceMetierTest, ARefreshDoesNotOpenTheWindowAndAMessageCutShortChangesNothing) {
  auto& fenetre = metiers(false, 1, false, 0, 0);
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
  recevoir("805B 01 0002 01 0000 0000 02  01 000B 000C  02 0015");
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
  EXPECT_NE(colonne(fenetre, 0).text().find("$metier.nom.1"), std::string::npos);
  EXPECT_EQ(fenetre.metiers().size(), 3u);
}

}  // namespace
}  // namespace lks
