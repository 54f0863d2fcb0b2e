// The stable against the in-memory document: the pets' cells, selecting and unselecting them, the call
// button that calls out or back, renaming, the server's renames and pet changes, and stables it
// cannot read.
#include "game/interfaces/panneaux/InterfaceEcurie.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

// Helpers that write stable messages in hexadecimal and read the window back: a pet's id here is
// its position in the list (0, 1, 2), not its creature code, and the call, rename and pet-out
// messages use that position.
class EcurieTest : public test::FenetreJeuTest {
 protected:
  // One pet of a stable message: u8 creature code, its name, its clip record (a picture clip: FFFF,
  // kind 73, the picture's code (a marker, then its path in the data folder), no anchor).
  static std::string familier(int code, const std::string& nom) {
    // Two hex digits for the u8 code: 5 gives "05". The buffer holds those two digits and the
    // terminator.
    char octet[4];
    std::snprintf(octet, sizeof octet, "%02X", code);
    // For example, familier(6, "Mimi") gives "06", then "0004" and the name's four bytes, then the
    // clip for "/familier6.png", then "00".
    return std::string(octet) + chaine(nom) + "FFFF49" + chaine("/familier" + std::to_string(code) + ".png") + "00";
  }
  // (128, 62): i32 count, the pets, u16 the pet out. Rex (0), Mimi (1) and Bulle (2), Mimi out.
  static std::string troisFamiliers(const std::string& enCours = "0001") {
    // The count comes first, then the three pets, then the pet out as a position: the default
    // "0001" means Mimi.
    return "803E 00000003" + familier(5, "Rex") + familier(6, "Mimi") + familier(7, "Bulle") + enCours;
  }
  static InterfaceEcurie& ecurie() { return *InterfaceEcurie::instance(); }
  // Positions out of range throw from at(), and a negative id becomes a huge size_t, so it throws
  // too.
  static dom::Node cellule(int id) { return ecurie().listeFamiliers().at(static_cast<std::size_t>(id)).cellule->elementHTML; }
  // A selected cell trades its 4px padding for a 4px border, so it keeps its size. All three
  // styles, plus the glow, must match.
  static bool estSelectionnee(int id) {
    const dom::Node c = cellule(id);
    return c.style("border") == "4px solid #ffd74f" && c.style("box-shadow") == "0px 0px 30px #ffd74f" &&
           c.style("padding") == "0";
  }
  static bool estAuRepos(int id) {
    const dom::Node c = cellule(id);
    return c.style("border").empty() && c.style("box-shadow").empty() && c.style("padding") == "4px";
  }
  static std::string texteAppel() { return ecurie().boutonAppel().elementHTML.text(); }
  static bool appelActif() { return !ecurie().boutonAppel().bouton.getFlag("disabled"); }
  // The window counts as shown while its element sits in the interface layer. Calling a pet out
  // removes it from there.
  static bool affichee() { return LKSTrek::instance->coucheInterface().contains(ecurie().fenetre().elementHTML); }
  static std::vector<std::string> imagesVue() {
    std::vector<std::string> sources;
    for (const auto& image : dom::NativeDocument::findAll(ecurie().vue().elementHTML,
                                                          [](const dom::Node& n) { return n.tag() == "img"; })) {
      sources.push_back(image.getString("src"));
    }
    return sources;
  }
  // Setting the value alone would not reach the window's input handler, so the "input" event is
  // sent as typing would send it.
  static void taper(const std::string& texte) {
    auto& champ = ecurie().champNom().champ;
    champ.setString("value", texte);
    dom::Event evenement;
    evenement.type = "input";
    dom::NativeDocument::dispatch(champ, evenement);
  }
};

TEST_F(EcurieTest, TheStableShowsOneCellPerPetWithNothingSelected) {
  recevoir(troisFamiliers());
  ASSERT_TRUE(affichee());
  EXPECT_EQ(ecurie().fenetre().titre.text(), "$ecurie");
  ASSERT_EQ(ecurie().listeFamiliers().size(), 3u);
  EXPECT_EQ(ecurie().listeFamiliers()[2].nom, "Bulle");
  EXPECT_EQ(ecurie().listeFamiliers()[2].codeCreature, 7);
  for (int id = 0; id < 3; ++id) {
    EXPECT_TRUE(estAuRepos(id)) << id;
    EXPECT_EQ(cellule(id).style("width"), "120px");
  }
  // Mimi is out ("0001"), yet nothing is selected: on a first stable, being out does not select a
  // pet.
  EXPECT_EQ(ecurie().idFamilierEnCours(), 1);
  EXPECT_EQ(ecurie().idFamilierSelectionne(), -1);
  EXPECT_FALSE(appelActif());
  EXPECT_TRUE(ecurie().champNom().champ.getFlag("disabled"));
  EXPECT_EQ(ecurie().champNom().recupTexte(), "");
  EXPECT_EQ(ecurie().boutonValider().elementHTML.style("display"), "none");
  EXPECT_TRUE(imagesVue().empty());
}

TEST_F(EcurieTest, SelectingThePetOutOffersTheRecallAndAnotherPetTheCallWhichClosesTheStable) {
  recevoir(troisFamiliers());
  cliquer(cellule(1));
  EXPECT_TRUE(estSelectionnee(1));
  EXPECT_EQ(texteAppel(), "$ecurie.rappelerFamilier");
  EXPECT_TRUE(appelActif());
  EXPECT_EQ(ecurie().champNom().recupTexte(), "Mimi");
  EXPECT_FALSE(ecurie().champNom().champ.getFlag("disabled"));
  // The path comes from the pet's clip under the data folder, with no "?v=" suffix, unlike
  // adresse().
  EXPECT_EQ(imagesVue(), std::vector<std::string>{"http://127.0.0.1:8080/lkstrk/familier6.png"});
  cliquer(ecurie().boutonAppel().bouton);
  // Recalling names no pet, because only one can be out.
  EXPECT_EQ(envois(), std::vector<std::string>{"9024"});  // (144, 36), nothing else
  EXPECT_TRUE(affichee()) << "recalling keeps the stable open";

  cliquer(cellule(2));
  EXPECT_TRUE(estAuRepos(1));
  EXPECT_TRUE(estSelectionnee(2));
  EXPECT_EQ(texteAppel(), "$ecurie.invoquerFamilier");
  EXPECT_EQ(imagesVue(), std::vector<std::string>{"http://127.0.0.1:8080/lkstrk/familier7.png"});
  cliquer(ecurie().boutonAppel().bouton);
  // The request carries the list position 2, not Bulle's creature code 7.
  EXPECT_EQ(envois().back(), "900A0002");  // (144, 10), u16 pet 2
  EXPECT_FALSE(affichee());
}

TEST_F(EcurieTest, ClickingTheSelectedPetUnselectsIt) {
  recevoir(troisFamiliers());
  cliquer(cellule(0));
  // The typed "Rox" is dropped when the pet is unselected, and the name field is emptied.
  taper("Rox");
  cliquer(cellule(0));
  EXPECT_EQ(ecurie().idFamilierSelectionne(), -1);
  EXPECT_TRUE(estAuRepos(0));
  EXPECT_FALSE(appelActif());
  EXPECT_EQ(ecurie().champNom().recupTexte(), "");
  EXPECT_EQ(ecurie().boutonValider().elementHTML.style("display"), "none");
  EXPECT_TRUE(imagesVue().empty());
  // The call button is disabled with no selection, so the click sends nothing.
  cliquer(ecurie().boutonAppel().bouton);
  EXPECT_TRUE(envois().empty());
}

TEST_F(EcurieTest, TheValidateButtonAppearsOnEditingAndSendsOnlyANameThatChanged) {
  recevoir(troisFamiliers());
  cliquer(cellule(2));
  taper("Bulle");
  // An empty display style means the button is shown. Typing the current name unchanged is enough
  // to show it.
  EXPECT_EQ(ecurie().boutonValider().elementHTML.style("display"), "") << "shown once edited";
  const struct {
    const char* tape;
    std::vector<std::string> envoye;
  } cas[] = {
      {"Bulle", {}},
      {"  Bulle  ", {}},  // the same name once trimmed
      {" Médor ", {"900B0002" + chaine("Médor")}},
  };
  // Each case counts only the requests sent after its own click, by slicing from the earlier
  // count.
  for (const auto& c : cas) {
    const auto avant = envois().size();
    // The name is trimmed before it is compared and sent. "Médor" takes six bytes because é is two
    // bytes in UTF-8, so chaine writes "0006".
    taper(c.tape);
    cliquer(ecurie().boutonValider().bouton);
    const auto apres = envois();
    EXPECT_EQ(std::vector<std::string>(apres.begin() + static_cast<long>(avant), apres.end()), c.envoye) << c.tape;
  }
}

TEST_F(EcurieTest, TheServersRenamesAndPetOutChangesFollowTheSelection) {
  recevoir(troisFamiliers());
  cliquer(cellule(2));
  taper("Bul");
  // (128, 63) u16 pet, its name: another pet's rename leaves the field as typed.
  recevoir("803F 0000" + chaine("Rexou"));
  EXPECT_EQ(ecurie().listeFamiliers()[0].nom, "Rexou");
  // Only a rename of the selected pet touches the field. Here pet 0 was renamed while pet 2 is
  // selected.
  EXPECT_EQ(ecurie().champNom().recupTexte(), "Bul");
  EXPECT_EQ(ecurie().boutonValider().elementHTML.style("display"), "");
  // A rename of the selected pet overwrites the half-typed text and hides validate again.
  recevoir("803F 0002" + chaine("Bulle II"));
  EXPECT_EQ(ecurie().champNom().recupTexte(), "Bulle II");
  EXPECT_EQ(ecurie().boutonValider().elementHTML.style("display"), "none");

  // (128, 103) u16 pet: the call button follows; a pet not in the list means none is out.
  const struct {
    const char* message;
    int enCours;
    const char* appel;
  } cas[] = {
      {"8067 0002", 2, "$ecurie.rappelerFamilier"},
      {"8067 0000", 0, "$ecurie.invoquerFamilier"},
      {"8067 0009", -1, "$ecurie.invoquerFamilier"},
  };
  // Position 9 is past the three pets, so it reads as none out, and the button offers the call.
  for (const auto& c : cas) {
    recevoir(c.message);
    EXPECT_EQ(ecurie().idFamilierEnCours(), c.enCours) << c.message;
    EXPECT_EQ(texteAppel(), c.appel) << c.message;
  }
  // A rename for a position outside the list is dropped without a console error.
  recevoir("803F 0007" + chaine("Personne"));  // no such pet
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(EcurieTest, ReopeningSelectsThePetThatWasOutAndAppliesTheNewOne) {
  // Bulle (2) is out, but no pet was known to be out before, so nothing gets selected.
  recevoir(troisFamiliers("0002"));
  EXPECT_EQ(ecurie().idFamilierSelectionne(), -1) << "nothing was known to be out before";
  // On this second stable, the pet that was out before (2) is selected, while the new message
  // makes Rex (0) the pet out.
  recevoir(troisFamiliers("0000"));
  EXPECT_EQ(ecurie().idFamilierSelectionne(), 2);
  EXPECT_TRUE(estSelectionnee(2));
  EXPECT_EQ(ecurie().idFamilierEnCours(), 0);
  EXPECT_EQ(texteAppel(), "$ecurie.invoquerFamilier");
  EXPECT_EQ(ecurie().champNom().recupTexte(), "Bulle");
}

// Neither message creates the window, and neither writes an error.
TEST_F(EcurieTest, RenamesAndPetsOutBeforeTheFirstStableAreIgnored) {
  recevoir("803F 0000" + chaine("Rex"));
  recevoir("8067 0001");
  EXPECT_EQ(InterfaceEcurie::instance(), nullptr);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(EcurieTest, AStableItCannotReadLeavesTheOneShownAsItWas) {
  recevoir(troisFamiliers());
  cliquer(cellule(1));
  const struct {
    const char* cas;
    std::string message;
  } cas[] = {
      {"a count far past the end", "803E 7FFFFFFF" + familier(5, "Rex") + "0000"},
      {"a clip cut short", "803E 00000001 05" + chaine("Rex") + "FFFF49 00"},
      {"no pet out", "803E 00000001" + familier(5, "Rex")},
  };
  // Each broken message logs an error and keeps the earlier list of three and the selection of
  // Mimi.
  for (const auto& c : cas) {
    platform::ConsoleRecord::clear();
    recevoir(c.message);
    EXPECT_FALSE(erreursConsole().empty()) << c.cas;
    EXPECT_EQ(ecurie().listeFamiliers().size(), 3u) << c.cas;
    EXPECT_EQ(ecurie().idFamilierSelectionne(), 1) << c.cas;
  }
  // Zero pets with "0000" as the pet out: position 0 is not in the empty list, so none is out and
  // the call stays disabled.
  recevoir("803E 00000000 0000");
  EXPECT_TRUE(ecurie().listeFamiliers().empty());
  EXPECT_EQ(ecurie().idFamilierEnCours(), -1);
  EXPECT_FALSE(appelActif());
}

}  // namespace
}  // namespace lks
