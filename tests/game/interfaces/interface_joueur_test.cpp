// The player sheet and the equipment popup fed with the server's bytes: the texts (name and tag, date,
// gender, tribe, title), the buttons of the own and of another player's sheet and what they send, the
// popup's groups, selection and validation, the fallback icon's hue, and records cut short.
#include "game/interfaces/joueur/InterfaceJoueurTRK.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game/interfaces/joueur/FicheJoueurTRK.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

struct Fiche {
  bool soi = true;
  bool edition = true;
  std::string nom = "Zoe#fr#x";
  std::string identifiant = "0000002A";
  bool maquillage = false;
  std::string equipements = "00";
  std::string date = "00000000";
  std::string genre = "02";
  std::string tribu = "Voles";
  std::string titre = "0003";
  std::string titres = "0003 0002 0003 0007";  // count, then codes
};

class InterfaceJoueurTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    FenetreJeuTest::SetUp();
  }

  // (128, 53) with an image clip as the character, no look, no weapons, no pet.
  static std::string message(const Fiche& f) {
    return std::string("80 35 ") + (f.soi ? "01" : "00") + (f.edition ? "01" : "00") + chaine(f.nom) + f.identifiant +
           (f.maquillage ? "01" : "00") + "FFFF 49" + chaine("@perso/corps.png") + "00" + "00" + "00 00" + f.equipements +
           "01" + "00" + "0002" + "0001 0000" + f.date + f.genre + chaine(f.tribu) + "000C" + "03" + f.titre + f.titres;
  }
  static InterfaceJoueurTRK& fiche() { return *InterfaceJoueurTRK::instance(); }
  static std::string texte(const I_Texte& t) { return t.champ.text(); }
  static bool affiche(const I_Element& e) { return visible(e.elementHTML); }
};

TEST_F(InterfaceJoueurTest, NameAndTagAreTextBetweenTheFirstTwoHashes) {
  struct Cas {
    const char* nom;
    const char* pseudo;
    const char* tag;
  };
  const Cas cas[] = {
      {"Zoe", "Zoe", ""},
      {"Zoe#", "Zoe", "#"},
      {"Zoe#fr", "Zoe", "#fr"},
      {"Zoe#fr#x", "Zoe", "#fr"},
      {"#fr", "", "#fr"},
      {"<b>Zoe</b>#<i>fr</i>", "<b>Zoe</b>", "#<i>fr</i>"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fiche f;
    f.nom = c.nom;
    recevoir(message(f));
    ASSERT_TRUE(InterfaceJoueurTRK::estAffiche());
    EXPECT_EQ(texte(fiche().champPseudo), c.pseudo);
    EXPECT_EQ(texte(fiche().champHashTag), c.tag);
    EXPECT_TRUE(fiche().champPseudo.champ.children().empty()) << "never markup";
  }
  EXPECT_EQ(fiche().elementHTML.parent(), LKSTrek::instance->coucheInterface());
}

TEST_F(InterfaceJoueurTest, RegistrationDatesInTheClientsTimeZone) {
  struct Cas {
    const char* secondes;
    const char* date;
  };
  const Cas cas[] = {
      {"00000000", "01/01/1970"},
      {"FFFEAE80", "31/12/1969"},  // one day before
      {"6553F100", "14/11/2023"},  // 1700000000
      {"7FFFFFFF", "19/01/2038"},  // the largest
      {"80000000", "13/12/1901"},  // the smallest
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.secondes);
    Fiche f;
    f.date = c.secondes;
    recevoir(message(f));
    EXPECT_EQ(texte(fiche().champInscriptions), c.date);
  }
}

TEST_F(InterfaceJoueurTest, GenderAndTribeLinesShowOnlyWithAValue) {
  TradZelk::ajouterTexteLangue("en", "texte.fille", "Girl");
  TradZelk::ajouterTexteLangue("en", "texte.garcon", "Boy");
  TradZelk::selectionnerLangue("en");
  struct Cas {
    const char* genre;
    const char* tribu;
    bool ligneGenre;
    const char* texte;
    const char* couleur;
    bool ligneTribu;
  };
  const Cas cas[] = {
      {"00", "", false, "", "", false},
      {"02", "Voles", true, "Boy", "#98E2EB", true},
      {"03", "", false, "", "", false},
      {"01", "<i>Voles</i>", true, "Girl", "#FEB1FC", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.genre);
    Fiche f;
    f.genre = c.genre;
    f.tribu = c.tribu;
    recevoir(message(f));
    EXPECT_EQ(affiche(fiche().ligneGenre), c.ligneGenre);
    EXPECT_EQ(texte(fiche().champGenre), c.texte);
    if (c.ligneGenre) {
      EXPECT_EQ(fiche().champGenre.champ.style("color"), c.couleur);
    }
    EXPECT_EQ(affiche(fiche().ligneTribu), c.ligneTribu);
    EXPECT_EQ(texte(fiche().champTribu), c.tribu);
  }
}

TEST_F(InterfaceJoueurTest, TheButtonsSendWhatTheSheetAllows) {
  struct Cas {
    const char* nom;
    bool soi, edition;
    bool actifs;
    bool maquillageVisible;
    std::vector<std::string> envois;  // after clicking both buttons
  };
  const std::vector<Cas> cas = {
      {"own sheet, editing", true, true, true, true, {compact("90 2C"), compact("65 4A")}},
      {"own sheet, no editing", true, false, false, false, {}},
      {"another player's sheet: trade, and a friend button that sends nothing", false, false, true, false,
       {compact("56 8A 0000002A")}},
  };
  std::size_t avant = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fiche f;
    f.soi = c.soi;
    f.edition = c.edition;
    recevoir(message(f));
    EXPECT_EQ(fiche().btnTalents.estActif, c.actifs);
    EXPECT_EQ(fiche().btnInventory.estActif, c.actifs);
    EXPECT_EQ(affiche(fiche().btnMaquillage), c.maquillageVisible);
    cliquer(fiche().btnTalents.bouton);
    cliquer(fiche().btnInventory.bouton);
    const auto tous = envois();
    EXPECT_EQ(std::vector<std::string>(tous.begin() + static_cast<std::ptrdiff_t>(avant), tous.end()), c.envois);
    avant = tous.size();
  }
  EXPECT_EQ(fiche().btnTalents.champ.text(), "Trade");
  EXPECT_EQ(fiche().btnInventory.champ.text(), "Add Friend");
}

TEST_F(InterfaceJoueurTest, TitlesAndMakeUp) {
  TradZelk::ajouterTexteLangue("en", "titre.3", "Brave");
  TradZelk::selectionnerLangue("en");
  Fiche f;
  f.maquillage = true;
  recevoir(message(f));
  auto liste = fiche().selecteurTitreEnCours.elementHTML;
  EXPECT_TRUE(affiche(fiche().selecteurTitreEnCours));
  EXPECT_FALSE(affiche(fiche().champTitreEnCours));
  ASSERT_EQ(liste.children().size(), 4u) << "no title, then the owned ones in message order";
  EXPECT_EQ(liste.children()[0].getString("value"), "0");
  EXPECT_EQ(liste.children()[3].getString("value"), "7");
  EXPECT_EQ(liste.getString("value"), "3");
  EXPECT_TRUE(fiche().btnMaquillage.estCoche);
  EXPECT_TRUE(envois().empty()) << "filling sends nothing";

  InterfaceJoueurTRK::changementTitre(7);
  EXPECT_EQ(liste.getString("value"), "7");
  EXPECT_TRUE(envois().empty()) << "the server's title change sends nothing";
  liste.setString("value", "2");
  liste.dispatchMouseEvent("change");
  cliquer(fiche().btnMaquillage.elementHTML);
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("90 25 0002"), compact("90 2B 00")}));

  // A title the player does not own: no title is selected, and the console says so.
  f.titre = "0009";
  recevoir(message(f));
  EXPECT_EQ(liste.getString("value"), "0");
  EXPECT_EQ(erreursConsole().size(), 1u);

  // Without editing the title is plain text.
  f.edition = false;
  f.titre = "0003";
  recevoir(message(f));
  EXPECT_FALSE(affiche(fiche().selecteurTitreEnCours));
  EXPECT_EQ(texte(fiche().champTitreEnCours), "Brave");
}

TEST_F(InterfaceJoueurTest, ASheetCutShortChangesNothing) {
  Fiche f;
  f.equipements = "01 01 0010 0000 0000 00";
  const auto complet = octets(message(f));
  recevoir(message(Fiche{}));
  for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    platform::ConsoleRecord::clear();
    recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_EQ(erreursConsole().size(), 1u);
    EXPECT_TRUE(fiche().equipementsEnCours.empty());
    EXPECT_EQ(texte(fiche().champPseudo), "Zoe");
  }
  recevoir(complet);
  EXPECT_EQ(fiche().equipementsEnCours.size(), 1u);
}

// (128, 87): slot 1, worn 0x0010; a hat 0x0011, the worn 0x0010, a weapon 0x0005 of kind 2 that cannot
// be worn, with two statistics on the hat.
const std::string kChoix = "80 57 01 0010 03"
                           "0011 0000 0000 00  01  02 0001 01 00000005 0002 00"
                           "0010 0000 0000 00  01  00"
                           "0005 0000 0000 01 02  00  00";

TEST_F(InterfaceJoueurTest, ThePopupGroupsItemsAndSendsTheChoice) {
  recevoir(kChoix);
  EXPECT_EQ(erreursConsole().size(), 1u) << "no sheet to open it over";
  recevoir(message(Fiche{}));
  recevoir(kChoix);
  ASSERT_NE(fiche().popupSelectionEquipement, nullptr);
  auto& popup = *fiche().popupSelectionEquipement;
  EXPECT_EQ(popup.elementHTML.parent(), fiche().elementHTML);

  // Groups by ascending kind, items by ascending code.
  const auto groupes = popup.listeGroupes.elementHTML.children();
  ASSERT_EQ(groupes.size(), 2u);
  const auto grille0 = groupes[0].children()[1].children();
  ASSERT_EQ(grille0.size(), 2u);
  EXPECT_EQ(grille0[0], popup.indexIconesEquipement.at(0x10)->elementHTML);
  EXPECT_EQ(grille0[1], popup.indexIconesEquipement.at(0x11)->elementHTML);
  EXPECT_EQ(groupes[0].children()[0].getString("src"), adresse("interface/icones/equipement1.png"));
  EXPECT_EQ(groupes[1].children()[0].getString("src"), adresse("interface/icones/arme2.png"));

  auto& porte = popup.indexIconesEquipement.at(0x10)->elementHTML;
  auto& arme = popup.indexIconesEquipement.at(0x05)->elementHTML;
  auto& chapeau = popup.indexIconesEquipement.at(0x11)->elementHTML;
  EXPECT_EQ(porte.style("border"), "2px solid #ffd74f") << "the worn item starts selected";
  EXPECT_FALSE(popup.boutonValider.estActif);
  EXPECT_EQ(arme.style("filter"), "grayscale(1) brightness(0.5)");
  EXPECT_EQ(arme.style("cursor"), "not-allowed");

  cliquer(arme);
  EXPECT_EQ(popup.selection, 0x10) << "an item that cannot be worn cannot be chosen";
  cliquer(chapeau);
  EXPECT_EQ(popup.selection, 0x11);
  EXPECT_EQ(porte.style("border"), "");
  EXPECT_TRUE(popup.boutonValider.estActif);
  cliquer(chapeau);
  EXPECT_EQ(popup.selection, 0) << "clicking the selection clears it";
  cliquer(porte);
  EXPECT_FALSE(popup.boutonValider.estActif) << "back to the worn item";
  cliquer(porte);
  EXPECT_TRUE(popup.boutonValider.estActif);
  cliquer(popup.boutonValider.bouton);
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("90 1B 01 0000")})) << "taking the worn item off sends 0";
  EXPECT_FALSE(popup.elementHTML.parent());
}

TEST_F(InterfaceJoueurTest, AChoiceCutShortOrForAnUnknownSlotIsSafe) {
  recevoir(message(Fiche{}));
  const auto complet = octets(kChoix);
  for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    platform::ConsoleRecord::clear();
    recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_EQ(erreursConsole().size(), 1u);
    EXPECT_EQ(fiche().popupSelectionEquipement, nullptr);
  }
  recevoir("80 57 63 FFFF 01 FFFF 0000 0000 00 01 00");
  ASSERT_NE(fiche().popupSelectionEquipement, nullptr);
  EXPECT_EQ(fiche().popupSelectionEquipement->indexIconesEquipement.size(), 1u);
}

// The fallback hue is 360 × (code² × 29 / 7) modulo 360, that is 360 × ((code² × 29) mod 7) / 7.
TEST(EquipementTRK, FallbackHueDependsOnTheCodeAloneEvenForTheLargest) {
  for (const std::uint32_t code : {0u, 1u, 2u, 7u, 1000u, 40000u, 65535u}) {
    SCOPED_TRACE(code);
    const std::uint64_t n = std::uint64_t{code} * code * 29;
    EXPECT_NEAR(EquipementTRK::teinteSecours(static_cast<std::uint16_t>(code)), 360.0 * static_cast<double>(n % 7) / 7.0,
                0.01);
  }
}

}  // namespace
}  // namespace lks
