/*
 * Exercises the interface widgets by building them, acting on their nodes through the simulated
 * document (clicks, sent events, keys and a virtual clock) and checking the resulting children,
 * styles, attributes, callbacks and the sounds logged by the shared fixture. Buttons and check
 * boxes are checked for actions, held mode and icon placement; the multiple-choice list for
 * selection, groups and change reports; the text field for colour rewriting, its picker and Enter
 * handling; plain text for colours, wrapping, filtered markup and delayed edits; images for
 * address building and load callbacks.
 */
#include "rovudaz_fixture.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonChoixMultiples.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {
namespace {

using WidgetTest = RovudazTest;
using platform::VirtualClock;

// The constructor's action and the one given to defClique are both kept: one click runs them in
// the order they were added, and each plays its own sound.
TEST_F(WidgetTest, ButtonRunsEveryActionEachWithItsSound) {
  std::vector<int> actions;
  I_Bouton bouton("$ok", [&](dom::Event&) { actions.push_back(1); });
  bouton.defClique([&](dom::Event&) { actions.push_back(2); });
  EXPECT_EQ(bouton.recupChamp().text(), "$ok");
  EXPECT_TRUE(bouton.recupChamp().hasClass("texte"));
  dom::NativeDocument::click(bouton.elementHTML);
  EXPECT_EQ(actions, (std::vector<int>{1, 2}));
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"bouton1@0.5", "bouton1@0.1"}))
      << "the second sound of the burst is damped";
}

// Held mode makes the button inactive and disabled with a default cursor, so a click neither runs
// the action nor plays a sound; leaving it brings back the pointer cursor and the clicks.
TEST_F(WidgetTest, DisabledOrHeldButtonTakesNoClick) {
  int clics = 0;
  I_Bouton bouton("$onglet", [&](dom::Event&) { ++clics; });
  bouton.laisserEnfoncer();
  EXPECT_TRUE(bouton.modeLaisserEnfoncer);
  EXPECT_FALSE(bouton.estActif);
  EXPECT_TRUE(bouton.bouton.getFlag("disabled"));
  EXPECT_EQ(bouton.elementHTML.style("cursor"), "default");
  dom::NativeDocument::click(bouton.elementHTML);
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(sonsJoues().empty());
  bouton.laisserEnfoncer(false);
  dom::NativeDocument::click(bouton.elementHTML);
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(bouton.elementHTML.style("cursor"), "pointer");
}

TEST_F(WidgetTest, ButtonIconGoesFirst) {
  I_Bouton bouton("$texte");
  I_Element icone;
  // The icon is inserted before the label rather than appended, with a 0.1em margin, and the
  // button centres its items.
  bouton.ajouterIcone(icone);
  EXPECT_EQ(bouton.elementHTML.children().front(), icone.elementHTML);
  EXPECT_EQ(icone.elementHTML.style("margin"), "0.1em");
  EXPECT_EQ(bouton.elementHTML.style("align-items"), "center");
}

// The cross background starts empty; cocher(false) shows the "off" cross silently, and each click
// flips estCoche, swaps the shown cross, reports the new state and plays one sound.
TEST_F(WidgetTest, CheckBoxShowsNothingUntilTickedThenToggles) {
  std::vector<bool> etats;
  I_BoutonEtat caseACocher("$option", [&](bool coche) { etats.push_back(coche); });
  EXPECT_TRUE(caseACocher.fondCroix.children().empty());
  caseACocher.cocher(false);
  EXPECT_EQ(caseACocher.fondCroix.children(), (std::vector<dom::Node>{caseACocher.croixoff}));
  EXPECT_TRUE(etats.empty()) << "cocher tells the callback only when asked";

  dom::NativeDocument::click(caseACocher.elementHTML);
  EXPECT_TRUE(caseACocher.estCoche);
  EXPECT_EQ(caseACocher.fondCroix.children(), (std::vector<dom::Node>{caseACocher.croix}));
  EXPECT_EQ(caseACocher.croix.text(), "✔");
  dom::NativeDocument::click(caseACocher.elementHTML);
  EXPECT_EQ(etats, (std::vector<bool>{true, false}));
  EXPECT_EQ(sonsJoues().size(), 2u);

  I_Element icone;
  // Index 0 keeps what the box put first, so the icon lands at index 1 and pushes the label to
  // index 2.
  caseACocher.ajouterIcone(icone);
  const auto enfants = caseACocher.elementHTML.children();
  EXPECT_EQ(enfants.at(1), icone.elementHTML) << "the icon sits just before the label";
  EXPECT_EQ(enfants.at(2), caseACocher.recupChamp());
}

// Records every value the list reports through defChangement, including std::nullopt when nothing
// is selected.
class ChoixTest : public RovudazTest {
 protected:
  void SetUp() override {
    RovudazTest::SetUp();
    liste.defChangement([&](std::optional<I_BoutonChoixMultiples::Valeur> v) { recus.push_back(v); });
  }
  // Reads the selection straight from the option nodes' selected flags, in option order.
  std::vector<std::string> textesSelectionnes() const {
    std::vector<std::string> textes;
    for (const auto& option : liste.options) {
      if (option.getFlag("selected")) textes.push_back(option.text());
    }
    return textes;
  }
  I_BoutonChoixMultiples liste;
  std::vector<std::optional<I_BoutonChoixMultiples::Valeur>> recus;
};

TEST_F(ChoixTest, SelectionByValueTextAndIndex) {
  // B and C share value 2, so selecting by value has to choose between them.
  liste.ajouterOption("A", 1).ajouterOption("B", 2).ajouterOption("C", 2);
  // The true argument asks for the change callback; B at index 1 wins over C at index 2.
  liste.selectionnerParValeur(2, true);
  EXPECT_EQ(textesSelectionnes(), (std::vector<std::string>{"B"})) << "the lowest index with that value";
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0], I_BoutonChoixMultiples::Valeur(2));

  // Text "Z", index 7 of three options and value 9 all miss.
  liste.selectionner("Z", true);
  liste.selectionner(7, true);
  liste.selectionnerParValeur(9, true);
  EXPECT_EQ(textesSelectionnes(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(recus.size(), 1u) << "no match changes nothing and calls nothing";

  // Without the second argument the selection moves to C but nothing is reported.
  liste.selectionner("C");
  EXPECT_EQ(textesSelectionnes(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(recus.size(), 1u);
  // Index 0 is option A, so its value 1 is reported.
  liste.selectionner(0, true);
  EXPECT_EQ(recus.back(), I_BoutonChoixMultiples::Valeur(1));
}

// A "change" event from the select reports the selected option's value, or std::nullopt when none
// is; a null callback just stops the reports.
TEST_F(ChoixTest, UserPickReportsTheValueOrNothing) {
  liste.ajouterOption("A", "alpha");
  envoyer(liste.selecteur, "change");
  EXPECT_EQ(recus.back(), std::nullopt) << "nothing selected";
  liste.options[0].setFlag("selected", true);
  envoyer(liste.selecteur, "change");
  EXPECT_EQ(recus.back(), I_BoutonChoixMultiples::Valeur("alpha"));
  liste.defChangement(nullptr);
  envoyer(liste.selecteur, "change");
  EXPECT_EQ(recus.size(), 2u);
}

TEST_F(ChoixTest, GroupsByIndexOrLastLabelAndUnknownGroupsAtTheTop) {
  // The label "armes" is used twice, at group indexes 0 and 2.
  liste.ajouterGroupe("armes").ajouterGroupe("sorts").ajouterGroupe("armes");
  // By label an option joins the last group with that label, here index 2; by index it joins that
  // group; an unknown label or an index past the three groups leaves it directly in the select.
  liste.ajouterOption("epee", 1, std::string("armes"));
  liste.ajouterOption("feu", 2, 1);
  liste.ajouterOption("rien", 3, std::string("inconnu"));
  liste.ajouterOption("hors", 4, 9);
  EXPECT_EQ(liste.options[0].parent(), liste.groupesOptions[2]);
  EXPECT_EQ(liste.options[1].parent(), liste.groupesOptions[1]);
  EXPECT_EQ(liste.options[2].parent(), liste.selecteur);
  EXPECT_EQ(liste.options[3].parent(), liste.selecteur);

  // vider drops the groups as well as the options, so index 0 no longer names a group and the
  // select holds only the new option.
  liste.vider();
  liste.ajouterOption("seul", 5, 0);
  EXPECT_EQ(liste.options.size(), 1u);
  EXPECT_EQ(liste.options[0].parent(), liste.selecteur) << "no group 0 after vider";
  EXPECT_EQ(liste.selecteur.children().size(), 1u);
  liste.selectionnerParValeur(5, true);
  EXPECT_EQ(recus.back(), I_BoutonChoixMultiples::Valeur(5)) << "values restart at index 0";
}

TEST_F(ChoixTest, ClickOnTheListSoundsAndStretchReachesBoth) {
  dom::NativeDocument::click(liste.selecteur);
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"bouton1@0.5"}));
  // etirer sets the same flex-grow on the wrapper and on the select inside it.
  liste.etirer(2);
  EXPECT_EQ(liste.elementHTML.style("flex-grow"), "2");
  EXPECT_EQ(liste.selecteur.style("flex-grow"), "2");
}

// With the picker on, defTexte writes every text as a colour: the digits are padded with leading
// zeros to six, so "#abc" becomes "#000abc" rather than a shorthand expansion, a missing '#' is
// added, eight digits stay whole and an empty text gives "#000000"; the swatch shows the same
// string.
TEST_F(WidgetTest, ColourFieldWritesTextsAsColours) {
  I_ChampTexte champ;
  champ.activerSelecteurCouleur();
  struct Cas {
    const char *texte, *affiche;
  };
  for (const Cas& c : {Cas{"#abc", "#000abc"}, Cas{"12AB34", "#12AB34"}, Cas{"F00", "#000F00"},
                       Cas{"#12345678", "#12345678"}, Cas{"", "#000000"}}) {
    champ.defTexte(c.texte);
    EXPECT_EQ(champ.recupTexte(), c.affiche) << c.texte;
    EXPECT_EQ(champ.btnCouleur->elementHTML.style("background-color"), c.affiche);
  }
  // An empty optional clears the field instead of becoming "#000000".
  champ.defTexte(std::nullopt);
  EXPECT_EQ(champ.recupTexte(), "");

  I_ChampTexte simple;
  simple.defTexte("abc");
  EXPECT_EQ(simple.recupTexte(), "abc") << "without the picker a text stays as it is";
}

// confirmer upper-cases the picked colour; without alpha it also keeps only six digits, so
// "#a1b2c3d4" gives "#A1B2C3", and that cut value goes to the change callback and back into the
// picker.
TEST_F(WidgetTest, PickerChoiceIsUpperCasedAndCutUnlessAlpha) {
  std::vector<std::string> changements;
  I_ChampTexte sansAlpha, avecAlpha;
  sansAlpha.defChangement([&](const std::string& t) { changements.push_back(t); });
  sansAlpha.activerSelecteurCouleur(true, false, "bottom");
  avecAlpha.activerSelecteurCouleur(true, true);
  sansAlpha.selecteurCouleur->confirmer("#a1b2c3d4");
  avecAlpha.selecteurCouleur->confirmer("#a1b2c3d4");
  EXPECT_EQ(sansAlpha.recupTexte(), "#A1B2C3");
  EXPECT_EQ(avecAlpha.recupTexte(), "#A1B2C3D4");
  EXPECT_EQ(changements, (std::vector<std::string>{"#A1B2C3"}));
  EXPECT_EQ(sansAlpha.selecteurCouleur->couleur(), "#A1B2C3");
}

TEST_F(WidgetTest, TypingUpdatesTheSwatchAndIgnoresWhatIsNotAColour) {
  I_ChampTexte champ;
  champ.activerSelecteurCouleur();
  // Typed text is not upper-cased: "ff0000" only gains its '#', and both the swatch and the picker
  // follow it.
  champ.champ.setString("value", "ff0000");
  envoyer(champ.champ, "input");
  EXPECT_EQ(champ.btnCouleur->elementHTML.style("background-color"), "#ff0000");
  EXPECT_EQ(champ.selecteurCouleur->couleur(), "#ff0000");
  champ.champ.setString("value", "rouge");
  envoyer(champ.champ, "input");
  EXPECT_EQ(champ.selecteurCouleur->couleur(), "#ff0000") << "the picker ignores a text it cannot read";

  // Turning the picker off detaches the swatch and stops the colour rewriting; turning it on again
  // puts the same swatch back as the first child.
  champ.activerSelecteurCouleur(false);
  EXPECT_FALSE(champ.btnCouleur->elementHTML.parent());
  champ.defTexte("abc");
  EXPECT_EQ(champ.recupTexte(), "abc");
  champ.activerSelecteurCouleur();
  EXPECT_EQ(champ.elementHTML.children().front(), champ.btnCouleur->elementHTML) << "the same swatch comes back";
}

// Enter calls the action and drops the focus; the later blur calls it again only with
// perteFocusAussi, so {true, true} counts 2, {true, false} and {false, true} count 1, and {false,
// false} counts 0.
TEST_F(WidgetTest, EnterActionWithAndWithoutFocusLoss) {
  struct Cas {
    bool perteFocusAussi;
    bool entree;
    int appelsAttendus;
  };
  for (const Cas& c : {Cas{true, true, 2}, Cas{true, false, 1}, Cas{false, true, 1}, Cas{false, false, 0}}) {
    I_ChampTexte champ;
    std::vector<std::string> recus;
    champ.defActionEntree([&](const std::string& t) { recus.push_back(t); }, c.perteFocusAussi);
    champ.focus();
    champ.champ.setString("value", "x");
    if (c.entree) {
      dom::NativeDocument::key("keydown", "Enter");
      EXPECT_FALSE(dom::NativeDocument::activeElement()) << "Enter takes the focus away";
    }
    envoyer(champ.champ, "blur");  // what the page sends when the focus leaves
    EXPECT_EQ(recus, std::vector<std::string>(c.appelsAttendus, "x"))
        << "perteFocusAussi " << c.perteFocusAussi << " entree " << c.entree;
  }
}

TEST_F(WidgetTest, TextFieldSettings) {
  I_ChampTexte champ("$aide", 8);
  EXPECT_EQ(champ.champ.attribute("placeholder"), "$aide");
  EXPECT_EQ(champ.champ.attribute("size"), "8");
  EXPECT_EQ(champ.champ.attribute("spellcheck"), "false");
  EXPECT_TRUE(champ.elementHTML.hasClass("fond"));
  champ.afficherFond("#102030", 0.5);
  // The opacity 0.5 becomes 0.5 × 255 = 127.5, written 7F, so the fraction is dropped before the
  // alpha digits are appended.
  EXPECT_EQ(champ.elementHTML.style("background-color"), "#1020307F");
  // Only the inline colour goes; the "fond" class stays.
  champ.supprimerFond();
  EXPECT_EQ(champ.elementHTML.style("background-color"), "");
  EXPECT_TRUE(champ.elementHTML.hasClass("fond"));
  champ.defModeMotDePasse();
  EXPECT_EQ(champ.champ.attribute("type"), "password");
  champ.defModeMotDePasse(false);
  EXPECT_EQ(champ.champ.attribute("type"), "text");
  // A text icon goes before the input, which stays last.
  champ.ajouterIcone("@");
  EXPECT_EQ(champ.elementHTML.children().front().text(), "@");
  EXPECT_EQ(champ.elementHTML.children().back(), champ.champ);
}

TEST_F(WidgetTest, TextColoursAndWrapping) {
  I_Texte texte("ligne 1\nligne 2");
  EXPECT_EQ(texte.elementHTML.tag(), "span");
  EXPECT_EQ(texte.elementHTML.style("white-space"), "pre-line");
  struct Cas {
    CouleurHTML couleur;
    const char* attendu;
  };
  // A number is written as six lowercase hexadecimal digits: 65280 is 0x00FF00, giving "#00ff00",
  // and 0x12 gives "#000012"; a colour name passes through unchanged.
  for (const Cas& c : {Cas{65280, "#00ff00"}, Cas{"red", "red"}, Cas{0x12, "#000012"}}) {
    texte.defCouleur(c.couleur);
    EXPECT_EQ(texte.elementHTML.style("color"), c.attendu);
  }
  texte.multiligne();
  EXPECT_EQ(texte.elementHTML.style("word-break"), "break-all");
  texte.multiligne(false);
  EXPECT_EQ(texte.elementHTML.style("white-space"), "nowrap");
  // Each defTaille overwrites the previous one, and the string form is used as is.
  texte.defTaille(14).defTaille("0.8em");
  EXPECT_EQ(texte.elementHTML.style("font-size"), "0.8em");
}

TEST_F(WidgetTest, FormattedTextKeepsFormattingOnly) {
  I_Texte texte;
  // The style attribute is renamed data-style and the img element is removed with its handler,
  // leaving only the span and its text.
  texte.defTexteHTML("<span style=\"opacity:0\">a</span><img src=x onerror=alert(1)>");
  EXPECT_EQ(texte.elementHTML.getString("innerHTML"), "<span data-style=\"opacity:0\">a</span>");
}

// Edits are reported 500 ms after the last "input": the second event at 400 ms restarts the delay,
// so nothing comes at 800 ms and the current text arrives 100 ms later.
TEST_F(WidgetTest, EditableTextWaitsForAPauseOrEnter) {
  I_Texte texte("nom");
  std::vector<std::string> changements;
  texte.defEditable([&](const std::string& t) { changements.push_back(t); });
  EXPECT_EQ(texte.elementHTML.attribute("contenteditable"), "true");
  EXPECT_EQ(texte.elementHTML.style("pointer-events"), "auto");
  envoyer(texte.elementHTML, "input");
  VirtualClock::advance(400);
  texte.defTexte("nouveau");
  envoyer(texte.elementHTML, "input");
  VirtualClock::advance(400);
  EXPECT_TRUE(changements.empty()) << "each edit restarts the delay";
  VirtualClock::advance(100);
  EXPECT_EQ(changements, (std::vector<std::string>{"nouveau"}));

  envoyer(texte.elementHTML, "input");
  texte.elementHTML.focus();
  // Enter on the focused text reports at once and cancels the pending delay, so the extra 1000 ms
  // adds no call.
  dom::NativeDocument::key("keydown", "Enter");
  EXPECT_EQ(changements.size(), 2u);
  VirtualClock::advance(1000);
  EXPECT_EQ(changements.size(), 2u) << "Enter flushes the pending edit";
}

TEST_F(WidgetTest, ImageAddresses) {
  // BASE_IMAGE is static, so it is set here and cleared at the end to leave other tests
  // unaffected.
  I_Image::BASE_IMAGE = "http://127.0.0.1:8080/images/";
  struct Cas {
    std::optional<std::string_view> source, domaine;
    const char* attendu;
  };
  // A bare name gets BASE_IMAGE in front, a path starting with '/' gets the given domain, and a
  // full address is kept as it is.
  const Cas cas[] = {
      {"photo.png", std::nullopt, "http://127.0.0.1:8080/images/photo.png"},
      {"/ressources/game_logo.png", "http://127.0.0.1:8080", "http://127.0.0.1:8080/ressources/game_logo.png"},
      {"https://127.0.0.1/a.png", std::nullopt, "https://127.0.0.1/a.png"},
  };
  for (const Cas& c : cas) {
    I_Image image(c.source, c.domaine);
    EXPECT_EQ(image.image.getString("src"), c.attendu);
  }
  I_Image::BASE_IMAGE.clear();
}

// A second finChargement replaces the first rather than adding to it, and the load and error
// events each call only their own callback.
TEST_F(WidgetTest, ImageCallbacksAreReplaced) {
  I_Image image;
  std::vector<std::string> appels;
  image.finChargement([&] { appels.push_back("fin1"); });
  image.finChargement([&] { appels.push_back("fin2"); });
  image.erreurChargement([&] { appels.push_back("erreur"); });
  envoyer(image.image, "load");
  envoyer(image.image, "error");
  EXPECT_EQ(appels, (std::vector<std::string>{"fin2", "erreur"}));
}

}  // namespace
}  // namespace lks
