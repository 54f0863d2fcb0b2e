// The player sheet and the equipment popup fed with the server's bytes: the texts (name and tag, date,
// gender, tribe, title), the character's picture with its look, weapons and pet, the buttons of the own
// and of another player's sheet and what they send, the popup's groups, selection and validation, the
// icons drawn from an appearance or with the fallback hue, and records cut short.
#include "game/interfaces/joueur/InterfaceJoueurTRK.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "content/tools/clips/clip_writer.hpp"
#include "game/interfaces/joueur/FicheJoueurTRK.hpp"
#include "platform/scene/graphics.hpp"
#include "platform/scene/texture_cache.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"
#include "tests/shared/interface/images_servies.hpp"

namespace lks {
namespace {

// The default sheet each test starts from; a test changes only the fields it checks, and message()
// turns them into the server's bytes.
struct Fiche {
  bool soi = true;
  bool edition = true;
  std::string nom = "Zoe#fr#x";
  std::string identifiant = "0000002A";
  bool maquillage = false;
  std::string clip = "FFFF 49 0010 40706572736F2F636F7270732E706E67 00";  // the picture "@perso/corps.png"
  std::string look = "00";
  std::string armes = "00 00";
  std::string equipements = "00";
  std::string familier = "00";
  std::string date = "00000000";
  std::string genre = "02";
  std::string tribu = "Voles";
  std::string titre = "0003";
  std::string titres = "0003 0002 0003 0007";  // count, then codes
};

class InterfaceJoueurTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    // The time zone is set to UTC and applied with tzset before the base setup, so dates formatted
    // in local time give fixed days.
    setenv("TZ", "UTC", 1);
    tzset();
    FenetreJeuTest::SetUp();
  }

  // (128, 53); by default an image clip as the character, no look, no weapons, no pet.
  static std::string message(const Fiche& f) {
    // The fields go in a fixed order with constant bytes between them; the booleans become 01 or
    // 00.
    return std::string("80 35 ") + (f.soi ? "01" : "00") + (f.edition ? "01" : "00") + chaine(f.nom) + f.identifiant +
           (f.maquillage ? "01" : "00") + f.clip + f.look + f.armes + f.equipements + "01" + f.familier + "0002" +
           "0001 0000" + f.date + f.genre + chaine(f.tribu) + "000C" + "03" + f.titre + f.titres;
  }
  // Assumes a sheet has already been received; otherwise the instance is null.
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
  // The pseudo is everything before the first '#', and the tag runs from that '#' up to the second
  // one, not included; with no '#' the tag is empty, and markup stays as literal text.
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
    // The field has no child nodes, so the markup in the name was set as text and never parsed.
    EXPECT_TRUE(fiche().champPseudo.champ.children().empty()) << "never markup";
  }
  // Unlike the inventory window, the sheet is placed in the game's interface layer.
  EXPECT_EQ(fiche().elementHTML.parent(), LKSTrek::instance->coucheInterface());
}

TEST_F(InterfaceJoueurTest, RegistrationDatesInTheClientsTimeZone) {
  struct Cas {
    const char* secondes;
    const char* date;
  };
  // The field is read as signed 32-bit seconds, which is why 80000000 lands in 1901, and is shown
  // as day/month/year.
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
  // Only 01 and 02 show the gender line, each with its translated word and colour; 00 and 03 hide
  // it, and an empty tribe hides its line, while markup in the tribe stays plain text.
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
    // The colour is checked only when the gender line is shown.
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
  // envois() keeps every send since the test began, so each case compares only what came after the
  // previous case.
  std::size_t avant = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fiche f;
    f.soi = c.soi;
    f.edition = c.edition;
    recevoir(message(f));
    // The buttons are active on the player's own sheet only while editing, and always on another
    // player's sheet; clicking inactive buttons sends nothing.
    EXPECT_EQ(fiche().btnTalents.estActif, c.actifs);
    EXPECT_EQ(fiche().btnInventory.estActif, c.actifs);
    EXPECT_EQ(affiche(fiche().btnMaquillage), c.maquillageVisible);
    cliquer(fiche().btnTalents.bouton);
    cliquer(fiche().btnInventory.bouton);
    const auto tous = envois();
    EXPECT_EQ(std::vector<std::string>(tous.begin() + static_cast<std::ptrdiff_t>(avant), tous.end()), c.envois);
    avant = tous.size();
  }
  // Checked after the last case, another player's sheet, where the buttons read "Trade" and "Add
  // Friend".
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
  // The first option, valued 0, means no title; the others follow the owned titles in message
  // order: 3, 2, 7.
  ASSERT_EQ(liste.children().size(), 4u) << "no title, then the owned ones in message order";
  EXPECT_EQ(liste.children()[0].getString("value"), "0");
  EXPECT_EQ(liste.children()[3].getString("value"), "7");
  EXPECT_EQ(liste.getString("value"), "3");
  EXPECT_TRUE(fiche().btnMaquillage.estCoche);
  EXPECT_TRUE(envois().empty()) << "filling sends nothing";

  // A change announced by the server only moves the selection; only the player's own change and
  // the make-up toggle send messages.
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
  // A current title that the player does not own selects 0 and logs one line naming it.
  EXPECT_EQ(liste.getString("value"), "0");
  // Only this line is counted: the sheet's pictures load on their own time and may log their own.
  const auto erreurs = erreursConsole();
  EXPECT_EQ(std::count_if(erreurs.begin(), erreurs.end(),
                          [](const std::string& e) { return e.find("titre 9 absent") != std::string::npos; }),
            1)
      << ::testing::PrintToString(erreurs);

  // Without editing the title is plain text.
  f.edition = false;
  f.titre = "0003";
  // Without editing, the title is shown as translated text and the selector is hidden.
  recevoir(message(f));
  EXPECT_FALSE(affiche(fiche().selecteurTitreEnCours));
  EXPECT_EQ(texte(fiche().champTitreEnCours), "Brave");
}

TEST_F(InterfaceJoueurTest, ASheetCutShortChangesNothing) {
  Fiche f;
  // One equipment entry, so the complete message leaves exactly one equipped item.
  f.equipements = "01 01 0010 0000 0000 00";
  const auto complet = octets(message(f));
  // A complete default sheet is shown first; every cut-short copy must leave its name and empty
  // equipment in place.
  recevoir(message(Fiche{}));
  for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    platform::ConsoleRecord::clear();
    recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_EQ(erreursConsole().size(), 1u);
    EXPECT_TRUE(fiche().equipementsEnCours.empty());
    EXPECT_EQ(texte(fiche().champPseudo), "Zoe");
  }
  // The whole message, by contrast, fills the equipment.
  recevoir(complet);
  EXPECT_EQ(fiche().equipementsEnCours.size(), 1u);
}

// A creature whose head carries the slot "tete" and whose hand is the slot "arme1".
constexpr const char* kCreature = R"(
creature source "p/" {
  anim "statique" animation {
    desc "statique" frames 2 {
      child "tete" { seq 0,2 { y -40 } }
      child "#arme1" { seq 0,2 { x 10 } }
    }
    desc "tete" frames 1 {
      child "@tete.png" anchor 0 0 { seq 0,1 { } }
      child "#tete" { seq 0,1 { } }
    }
  }
}
)";

// Turns bytes into uppercase hex pairs with no spaces, the form message() expects, so a written
// clip record can be embedded in a sheet.
std::string hexadecimal(const std::vector<std::uint8_t>& octets) {
  std::string texte;
  for (const auto octet : octets) {
    char paire[4];
    std::snprintf(paire, sizeof paire, "%02X", octet);
    texte += paire;
  }
  return texte;
}

// A piece of the data folder's equipment library, as the client's pictures ask for it.
std::shared_ptr<scene::Texture> morceau(const std::string& chemin) {
  // Goes through the shared texture cache, so the same address gives back the texture the portrait
  // holds and the tests can compare them by identity.
  return scene::TextureCache::shared().fromUrl("http://127.0.0.1:8080/lkstrk/equipement/" + chemin);
}

class PortraitTest : public InterfaceJoueurTest {
 protected:
  void SetUp() override {
    InterfaceJoueurTest::SetUp();
    // The portrait needs a drawing context; without views the test is skipped.
    if (!MoteurScene::instance().vues) GTEST_SKIP() << "no OpenGL ES context on this machine";
  }
  static scene::Container& scenePortrait() { return *fiche().imagePixi->scene; }
  // Throws when the index is out of range or the child is not a clip.
  static ClipAnim& clipPortrait(std::size_t index) {
    return dynamic_cast<ClipAnim&>(*scenePortrait().children().at(index));
  }
  // The first clip placed in the named slot of the "statique" animation; at() throws when the slot
  // is absent.
  static ClipAnim& emplacement(ClipAnim& clip, const std::string& nom) {
    return *clip.recupAnimation("statique")->indexEmplacement.at(nom).front();
  }
};

TEST_F(PortraitTest, TheCharacterWearsItsLookAndWeaponsAndPlaysStanding) {
  Fiche f;
  // The character is the clip written from kCreature, whose head and hand carry the slots "tete"
  // and "arme1".
  f.clip = hexadecimal(content::writeClipRecordFromText(kCreature, "."));
  f.look = "01" + chaine("tete") + "01 0064 0018 0034";  // the head: piece 100 pinned at (24, 52)
  // A right-hand weapon of kind 1 whose appearance 300 puts a piece in "arme1"; no left-hand weapon.
  f.armes = "01 0007 00 00 00 00 00000000 0000 00 00 01  012C 00 01" + chaine("arme1") + "0003 0004 00" + "00";
  recevoir(message(f));
  ASSERT_EQ(scenePortrait().children().size(), 1u);
  ClipAnim& perso = clipPortrait(0);
  EXPECT_EQ(perso.nomAnimEnCours, "statique");
  // Alone, the character stands centred: x = 337 / 2 = 168.5 and y = 310 − 50 = 260.
  EXPECT_FLOAT_EQ(perso.position.x, 337 / 2.0F);
  EXPECT_FLOAT_EQ(perso.position.y, 310 - 50);
  EXPECT_EQ(emplacement(perso, "tete").texture(), morceau("100/tete.png"));
  // The head piece is pinned at 52 on y, the value given in the look.
  EXPECT_FLOAT_EQ(emplacement(perso, "tete").pivot.y, 52);
  // The weapon's appearance 300 supplies the piece worn in "arme1".
  EXPECT_EQ(emplacement(perso, "arme1").texture(), morceau("300/arme1.png"));
}

TEST_F(PortraitTest, APetStandsBesideTheCharacterAndEachSheetDrawsAFreshScene) {
  struct Cas {
    const char* nom;
    bool familier;
    float xPerso;
  };
  // With a pet the character moves to 2.75 × 337 / 5 = 185.35 and the pet stands at 1.75 × 337 / 5
  // = 117.95, 10 higher on y, at 270; without one the character is back at 168.5.
  const Cas cas[] = {
      {"with a pet, the character steps right", true, 2.75F * 337 / 5},
      {"the next sheet without one: the pet is gone and the character centred", false, 337 / 2.0F},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fiche f;
    if (c.familier) f.familier = "01 FFFF 49" + chaine("@familier.png") + "00";
    recevoir(message(f));
    // The second sheet shows only the character, so each sheet rebuilds the scene instead of
    // adding to it.
    ASSERT_EQ(scenePortrait().children().size(), c.familier ? 2u : 1u);
    EXPECT_FLOAT_EQ(clipPortrait(0).position.x, c.xPerso) << "the character is at the back";
    EXPECT_FLOAT_EQ(clipPortrait(0).position.y, 310 - 50);
    if (c.familier) {
      EXPECT_FLOAT_EQ(clipPortrait(1).position.x, 1.75F * 337 / 5);
      EXPECT_FLOAT_EQ(clipPortrait(1).position.y, 310 - 40);
    }
  }
}

// (128, 87): slot 1, worn 0x0010; a hat 0x0011, the worn 0x0010, a weapon 0x0005 of kind 2 that cannot
// be worn, with two statistics on the hat.
const std::string kChoix = "80 57 01 0010 03"
                           "0011 0000 0000 00  01  02 0001 01 00000005 0002 00"
                           "0010 0000 0000 00  01  00"
                           "0005 0000 0000 01 02  00  00";

TEST_F(InterfaceJoueurTest, ThePopupGroupsItemsAndSendsTheChoice) {
  // Without an open sheet, the choice is refused with one error line.
  recevoir(kChoix);
  EXPECT_EQ(erreursConsole().size(), 1u) << "no sheet to open it over";
  recevoir(message(Fiche{}));
  recevoir(kChoix);
  ASSERT_NE(fiche().popupSelectionEquipement, nullptr);
  auto& popup = *fiche().popupSelectionEquipement;
  // The popup is placed inside the sheet's element.
  EXPECT_EQ(popup.elementHTML.parent(), fiche().elementHTML);

  // Groups by ascending kind, items by ascending code.
  const auto groupes = popup.listeGroupes.elementHTML.children();
  ASSERT_EQ(groupes.size(), 2u);
  // In each group, child 0 is the group's icon and child 1 is the grid of items; 0x10 comes before
  // 0x11 although the message lists 0x11 first.
  const auto grille0 = groupes[0].children()[1].children();
  ASSERT_EQ(grille0.size(), 2u);
  EXPECT_EQ(grille0[0], popup.indexIconesEquipement.at(0x10)->elementHTML);
  EXPECT_EQ(grille0[1], popup.indexIconesEquipement.at(0x11)->elementHTML);
  EXPECT_EQ(groupes[0].children()[0].getString("src"), adresse("interface/icones/equipement1.png"));
  EXPECT_EQ(groupes[1].children()[0].getString("src"), adresse("interface/icones/arme2.png"));

  auto& porte = popup.indexIconesEquipement.at(0x10)->elementHTML;
  auto& arme = popup.indexIconesEquipement.at(0x05)->elementHTML;
  auto& chapeau = popup.indexIconesEquipement.at(0x11)->elementHTML;
  // The worn item starts selected, and validating stays off while the selection equals the worn
  // item.
  EXPECT_EQ(porte.style("border"), "2px solid #ffd74f") << "the worn item starts selected";
  EXPECT_FALSE(popup.boutonValider.estActif);
  EXPECT_EQ(arme.style("filter"), "grayscale(1) brightness(0.5)");
  EXPECT_EQ(arme.style("cursor"), "not-allowed");

  // Clicks on an item that cannot be worn are ignored; clicking the selected item clears the
  // selection to 0.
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
  // From no selection, clicking the worn item selects it again and validating turns off; a second
  // click clears it to 0, which differs from the worn item, so validating turns back on.
  cliquer(porte);
  EXPECT_TRUE(popup.boutonValider.estActif);
  cliquer(popup.boutonValider.bouton);
  // Validating sends the slot with 0 as the item and takes the popup off the page.
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("90 1B 01 0000")})) << "taking the worn item off sends 0";
  EXPECT_FALSE(popup.elementHTML.parent());
}

TEST_F(InterfaceJoueurTest, AChoiceCutShortOrForAnUnknownSlotIsSafe) {
  recevoir(message(Fiche{}));
  const auto complet = octets(kChoix);
  // Every cut-short choice logs one error and opens no popup.
  for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    platform::ConsoleRecord::clear();
    recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_EQ(erreursConsole().size(), 1u);
    EXPECT_EQ(fiche().popupSelectionEquipement, nullptr);
  }
  // A slot the sheet does not know still opens the popup with its single item.
  recevoir("80 57 63 FFFF 01 FFFF 0000 0000 00 01 00");
  ASSERT_NE(fiche().popupSelectionEquipement, nullptr);
  EXPECT_EQ(fiche().popupSelectionEquipement->indexIconesEquipement.size(), 1u);
}

// (128, 87) for the left hand: item 0x0030 with a primary appearance (piece "p" of library 8) and a
// secondary one (piece "s" of library 9), item 0x0032 with none.
const std::string kChoixApparences = "80 57 16 0000 02"
                                     "0030 0001 01" + std::string("0001 70 0008 0001 0002") + "0002 01 0001 73 0009 0003 0004 00 01 00"
                                     "0032 0000 0000 00 01 00";

TEST_F(PortraitTest, AnItemWithoutPictureIsDrawnFromItsAppearanceForTheSlotOrGetsItsHue) {
  recevoir(message(Fiche{}));
  recevoir(kChoixApparences);
  auto& popup = *fiche().popupSelectionEquipement;
  // Finds the icon's one picture named by its code, checks that it is hidden until it arrives,
  // then dispatches an error so the icon falls back.
  const auto echouer = [](const dom::Node& icone, int code) {
    const auto images = dom::NativeDocument::findAll(icone, [code](const dom::Node& n) {
      return n.getString("src") == adresse("interface/icones/" + std::to_string(code) + ".png");
    });
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].style("visibility"), "hidden") << "shown only once it has arrived";
    dom::Event erreur;
    erreur.type = "error";
    dom::NativeDocument::dispatch(images[0], erreur);
  };
  const auto& avecApparence = popup.indexIconesEquipement.at(0x30)->elementHTML;
  // The appearance pieces are not served, yet the cache still records which one was asked for.
  oublierImages({"http://127.0.0.1:8080/lkstrk/equipement/8/p.png", "http://127.0.0.1:8080/lkstrk/equipement/9/s.png"});
  echouer(avecApparence, 0x30);
  const auto enfants = avecApparence.children();
  // After the picture fails, an item with an appearance replaces its background and frame with a
  // small scene drawn on a canvas.
  ASSERT_EQ(enfants.size(), 1u) << "the background and frame give way to a small scene";
  EXPECT_EQ(enfants[0].children().at(0).tag(), "canvas");
  EXPECT_TRUE(scene::TextureCache::shared().contains("http://127.0.0.1:8080/lkstrk/equipement/9/s.png"))
      << "the left hand shows the secondary appearance";
  EXPECT_FALSE(scene::TextureCache::shared().contains("http://127.0.0.1:8080/lkstrk/equipement/8/p.png"));

  const auto& sansApparence = popup.indexIconesEquipement.at(0x32)->elementHTML;
  echouer(sansApparence, 0x32);
  // An item with no appearance loses its children and gets the fallback hue as its background.
  EXPECT_TRUE(sansApparence.children().empty());
  // 0x32 = 50: 50² × 29 = 72500 = 7 × 10357 + 1, so the hue is 360 / 7.
  EXPECT_EQ(sansApparence.style("background").rfind("hsl(51.42", 0), 0u) << sansApparence.style("background");
}

// Fitted into 62 × 62 less a margin of 5: a box of 57 × 57 whose edges are 2.5 from the icon's.
TEST(EquipementTRK, AClipIsScaledDownIntoTheBoxAndCentredInIt) {
  struct Cas {
    const char* nom;
    float x, y, largeur, hauteur;              // the drawing's rectangle
    float gauche, haut, largeurVue, hauteurVue;  // where it ends up
  };
  // Wider: 100 × 50 times 0.57 is 57 × 28.5, left at 2.5 and top at 31 − 14.25 = 16.75; taller: 20
  // × 114 times 0.5 is 10 × 57, left at 31 − 5 = 26; smaller than the box, a drawing keeps its
  // size and is only centred.
  const Cas cas[] = {
      {"wider: scaled by 57 / 100", -10, -20, 100, 50, 2.5F, 31 - 14.25F, 57, 28.5F},
      {"taller: scaled by 57 / 114", 5, 5, 20, 114, 31 - 5, 2.5F, 10, 57},
      {"smaller: kept, centred", 0, 0, 10, 20, 26, 21, 10, 20},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    scene::Graphics dessin;
    dessin.beginFill(0xFF0000).drawRect(c.x, c.y, c.largeur, c.hauteur);
    EquipementTRK::redimensionnerClip(dessin, 62, 62, 5);
    const auto bornes = dessin.getLocalBounds();
    // Position plus the scaled local origin gives where the drawing's edge lands, whatever offset
    // it was drawn with.
    EXPECT_NEAR(dessin.position.x + dessin.scale.x * bornes.x, c.gauche, 1e-3);
    EXPECT_NEAR(dessin.position.y + dessin.scale.y * bornes.y, c.haut, 1e-3);
    EXPECT_NEAR(dessin.scale.x * bornes.width, c.largeurVue, 1e-3);
    EXPECT_NEAR(dessin.scale.y * bornes.height, c.hauteurVue, 1e-3);
  }
}

// The fallback hue is 360 × (code² × 29 / 7) modulo 360, that is 360 × ((code² × 29) mod 7) / 7.
TEST(EquipementTRK, FallbackHueDependsOnTheCodeAloneEvenForTheLargest) {
  // For example, code 2 gives 2² × 29 = 116, and 116 mod 7 = 4, so the hue is 360 × 4 / 7 ≈
  // 205.71; code 7 gives 0.
  for (const std::uint32_t code : {0u, 1u, 2u, 7u, 1000u, 40000u, 65535u}) {
    SCOPED_TRACE(code);
    // Computed in 64 bits, since 65535² × 29 does not fit in 32.
    const std::uint64_t n = std::uint64_t{code} * code * 29;
    EXPECT_NEAR(EquipementTRK::teinteSecours(static_cast<std::uint16_t>(code)), 360.0 * static_cast<double>(n % 7) / 7.0,
                0.01);
  }
}

}  // namespace
}  // namespace lks
