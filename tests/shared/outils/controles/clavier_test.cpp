// The keyboard dispatcher: which binding of a key map a key reaches, the stack of maps, the window's
// keys and focus, and the game pads' pseudo keys.
#include "shared/outils/controles/Clavier.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/native/native_state.hpp"
#include "platform/system/native/scripted_gamepads.hpp"

namespace lks {
namespace {

using platform::Gamepad;
using platform::ScriptedGamepads;

// Clavier keeps static state (the stack of maps, held keys, modifier flags), so it is reset before
// and after each test together with the simulated platform.
class ClavierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetNativeState();
    Clavier::reinitialiser();
  }
  void TearDown() override { Clavier::reinitialiser(); }

  // A map whose every binding and catch-all writes what it saw into the journal.
  ContexteClavier journalise(const std::string& nom, bool prendTout = false) {
    // The first catch-all sees unbound presses and the second unbound releases; returning
    // prendTout tells the dispatcher whether the key was taken, and false lets it go on to the map
    // below.
    return ContexteClavier(
        [this, nom, prendTout](const EvenementClavier& e) {
          journal.push_back(nom + " autre+ " + e.emplacement);
          return prendTout;
        },
        [this, nom, prendTout](const EvenementClavier& e) {
          journal.push_back(nom + " autre- " + e.emplacement);
          return prendTout;
        });
  }
  ContexteClavier::Action note(std::string texte) {
    return [this, texte](const EvenementClavier&) { journal.push_back(texte); };
  }
  // Fields in order: the key's value, its position code, then Control and Shift.
  static EvenementClavier touche(std::string valeur, std::string code, bool controle = false, bool majuscule = false) {
    return {std::move(valeur), std::move(code), controle, majuscule};
  }
  // A key of the window, sent to the focused node as the page would.
  static void fenetre(const char* type, const char* valeur, const char* code) {
    dom::NativeDocument::key(type, valeur, code);
  }

  std::vector<std::string> journal;
};

// Each case names the winning binding: a value binding beats a position binding, a modified press
// falls back to the plain binding when its modifier has none, Control + Shift takes a Control-only
// binding when no two-modifier one exists, and Control alone never takes the two-modifier one; P
// with only a Shift binding reaches the catch-all, which logs its position.
TEST_F(ClavierTest, APressReachesTheMostSpecificBindingOfItsModifiers) {
  struct Cas {
    const char* nom;
    EvenementClavier evenement;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"the value's binding before the position's", touche("d", "KeyD"), {"valeur d"}},
      {"a position with no value binding", touche("ArrowRight", "ArrowRight"), {"emplacement ArrowRight"}},
      {"Shift and a key bound only plainly: the plain binding", touche("D", "KeyD", false, true), {"emplacement KeyD"}},
      {"Shift + P: its Shift binding", touche("P", "KeyP", false, true), {"maj P"}},
      {"P alone: no plain binding, the catch-all", touche("p", "KeyP"), {"carte autre+ KeyP"}},
      {"Control + Shift + I, bound only with Control", touche("I", "KeyI", true, true), {"ctrl I"}},
      {"Control + Shift + K, bound with both", touche("K", "KeyK", true, true), {"ctrl maj K"}},
      {"Control + K: not the two-modifier binding", touche("k", "KeyK", true), {"plain K"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    journal.clear();
    // The map is rebuilt for each case so no binding carries over.
    auto carte = journalise("carte");
    carte.defAppuyerTouche({"d"}, note("valeur d"))
        .defAppuyerEmplacement({"KeyD", "ArrowRight"}, [this](const EvenementClavier& e) {
          journal.push_back("emplacement " + e.emplacement);
        })
        .defAppuyerEmplacement({"KeyP"}, note("maj P"), false, true)
        .defAppuyerEmplacement({"KeyI"}, note("ctrl I"), true)
        .defAppuyerEmplacement({"KeyK"}, note("ctrl maj K"), true, true)
        .defAppuyerEmplacement({"KeyK"}, note("plain K"));
    carte.actionAppuyer(c.evenement);
    EXPECT_EQ(journal, c.attendu);
  }
}

// A second binding for the same position and modifiers overwrites the first.
TEST_F(ClavierTest, ALaterBindingReplacesTheEarlierOne) {
  ContexteClavier carte;
  carte.defAppuyerEmplacement({"KeyD"}, note("premier")).defAppuyerEmplacement({"KeyD"}, note("second"));
  carte.actionAppuyer(touche("d", "KeyD"));
  EXPECT_EQ(journal, std::vector<std::string>{"second"});
}

TEST_F(ClavierTest, TheNewestMapSeesAKeyFirstAndAHandledKeyStopsThere) {
  auto bas = journalise("bas");
  bas.defAppuyerEmplacement({"KeyD"}, note("bas D+")).defRelacherEmplacement({"KeyD"}, note("bas D-"));
  auto haut = journalise("haut");
  haut.defAppuyerEmplacement({"KeyE"}, note("haut E+"));
  Clavier::ajouterContexte(bas);
  Clavier::ajouterContexte(haut);
  Clavier::ajouterContexte(bas);  // already in the stack: stays below, and is asked once

  // E is taken by haut; D falls through haut's catch-all, which returns false, to bas, and its
  // release follows the same route, giving the five journal entries in that order.
  Clavier::appuyer(touche("e", "KeyE"));
  Clavier::appuyer(touche("d", "KeyD"));
  Clavier::relacher(touche("d", "KeyD"));
  EXPECT_EQ(journal, (std::vector<std::string>{"haut E+", "haut autre+ KeyD", "bas D+", "haut autre- KeyD", "bas D-"}));

  journal.clear();
  // With haut gone, E only reaches bas's catch-all.
  Clavier::supprimerContexte(haut);
  Clavier::appuyer(touche("e", "KeyE"));
  EXPECT_EQ(journal, std::vector<std::string>{"bas autre+ KeyE"});
}

TEST_F(ClavierTest, RepeatsOfAHandledPressNeitherFireAgainNorReachTheMapsBelow) {
  auto bas = journalise("bas");
  bas.defAppuyerEmplacement({"KeyD"}, note("bas D+"));
  auto haut = journalise("haut");
  haut.defAppuyerEmplacement({"KeyD"}, note("haut D+"));
  Clavier::ajouterContexte(bas);
  Clavier::ajouterContexte(haut);
  // Only the first of the 50 presses fires, and bas, below, sees none of them.
  for (int n = 0; n < 50; ++n) Clavier::appuyer(touche("d", "KeyD"));  // a held key repeating
  EXPECT_EQ(journal, std::vector<std::string>{"haut D+"});

  // A key the top map let through: its repeats keep going through to the map that took it.
  journal.clear();
  // A binding added to bas after it was stacked still takes effect.
  bas.defAppuyerEmplacement({"KeyQ"}, note("bas Q+"));
  // haut's catch-all is asked on every repeat, but bas fires only on the first press.
  for (int n = 0; n < 3; ++n) Clavier::appuyer(touche("q", "KeyQ"));
  EXPECT_EQ(journal, (std::vector<std::string>{"haut autre+ KeyQ", "bas Q+", "haut autre+ KeyQ", "haut autre+ KeyQ"}));
}

TEST_F(ClavierTest, WindowKeysSetTheModifierFlagsAndTypingInATextFieldPressesNothing) {
  // A second initialisation throws.
  Clavier::initialisation();
  EXPECT_THROW(Clavier::initialisation(), std::exception);
  auto carte = journalise("carte");
  carte.defAppuyerEmplacement({"KeyD"}, note("D+")).defRelacherEmplacement({"KeyD"}, note("D-"));
  Clavier::ajouterContexte(carte);

  // Modifier keys of the window set and clear the flags on keydown and keyup.
  fenetre("keydown", "Shift", "ShiftLeft");
  EXPECT_TRUE(Clavier::shiftEnCours);
  fenetre("keyup", "Shift", "ShiftLeft");
  EXPECT_FALSE(Clavier::shiftEnCours);
  fenetre("keydown", "Control", "ControlLeft");
  EXPECT_TRUE(Clavier::controleEnCours);
  fenetre("keyup", "Control", "ControlLeft");
  EXPECT_FALSE(Clavier::controleEnCours);

  auto champ = dom::Node::create("input");
  champ.setAttribute("type", "text");
  dom::Node::body().append(champ);
  journal.clear();
  // D is pressed before the field has the focus; the four presses while typing reach no map, yet
  // the keyup while typing still releases D, so the press after blur is a fresh D+.
  fenetre("keydown", "d", "KeyD");  // pressed while playing
  champ.focus();
  for (const char* lettre : {"w", "a", "s", "d"}) fenetre("keydown", lettre, "KeyD");
  fenetre("keyup", "d", "KeyD");  // released while typing: not left down
  champ.blur();
  fenetre("keydown", "d", "KeyD");
  EXPECT_EQ(journal, (std::vector<std::string>{"D+", "D-", "D+"}));
}

TEST_F(ClavierTest, LosingTheWindowFocusForgetsHeldKeysAndCallsTheFocusFunctionsInOrder) {
  Clavier::initialisation();
  auto carte = journalise("carte");
  carte.defAppuyerEmplacement({"KeyD"}, note("D+"));
  Clavier::ajouterContexte(carte);
  // A second defPerteFocus adds to the first instead of replacing it, and both run in the order
  // given.
  Clavier::defPerteFocus([this] { journal.push_back("premiere"); });
  Clavier::defPerteFocus([this] { journal.push_back("seconde"); });
  fenetre("keydown", "Shift", "ShiftLeft");
  fenetre("keydown", "d", "KeyD");

  dom::Event flou;
  flou.type = "blur";
  // A blur on the window clears the Shift flag and forgets held keys; the journal also shows Shift
  // itself was dispatched as a press that reached the catch-all.
  dom::NativeDocument::dispatch(dom::Node::window(), flou);
  EXPECT_FALSE(Clavier::shiftEnCours);
  // The release happened elsewhere; the next press is a press, not a repeat.
  fenetre("keydown", "d", "KeyD");
  EXPECT_EQ(journal, (std::vector<std::string>{"carte autre+ ShiftLeft", "D+", "premiere", "seconde", "D+"}));

  // A field of the page losing the focus is not the window losing it.
  journal.clear();
  auto champ = dom::Node::create("input");
  dom::Node::body().append(champ);
  dom::NativeDocument::dispatch(champ, flou);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ClavierTest, PadsBecomePseudoKeysPressedAndReleasedOnlyWhenTheirCombinedStateChanges) {
  // The catch-alls return true, so this map takes every pseudo key.
  auto carte = journalise("pad", true);
  Clavier::ajouterContexte(carte);
  const auto bouton = [](int numero) {
    Gamepad pad;
    // Buttons 12 to 15 are the directional pad's up, down, left and right; buttons 0 and 16 press
    // nothing.
    pad.buttons.assign(17, false);
    pad.buttons[numero] = true;
    return pad;
  };
  const auto stick = [](double x, double y) {
    Gamepad pad;
    pad.axes = {x, y};
    return pad;
  };
  struct Cas {
    const char* nom;
    std::vector<std::vector<Gamepad>> images;  // the pads connected at each poll
    std::vector<std::string> attendu;
  };
  // The stick presses a direction only when an axis goes strictly past 0.3: positive x is right,
  // negative y is up, and releases follow the order of the presses; the connected pads are
  // combined, so a button moving from one pad to the other stays held and opposite sticks press
  // both directions.
  const Cas cas[] = {
      {"the directional pad's right button, pressed then released",
       {{bouton(15)}, {bouton(15)}, {Gamepad{}}},
       {"pad autre+ GP_DPAD_RIGHT", "pad autre- GP_DPAD_RIGHT"}},
      {"its four buttons in order",
       {{bouton(12)}, {bouton(13)}, {bouton(14)}, {}},
       {"pad autre+ GP_DPAD_UP", "pad autre- GP_DPAD_UP", "pad autre+ GP_DPAD_DOWN", "pad autre- GP_DPAD_DOWN",
        "pad autre+ GP_DPAD_LEFT", "pad autre- GP_DPAD_LEFT"}},
      {"other buttons do nothing", {{bouton(0)}, {bouton(16)}}, {}},
      {"the stick up-right, then back to the centre",
       {{stick(0.5, -0.5)}, {stick(0.5, -0.5)}, {stick(0, 0)}},
       {"pad autre+ GP_LS_RIGHT", "pad autre+ GP_LS_UP", "pad autre- GP_LS_RIGHT", "pad autre- GP_LS_UP"}},
      {"resting exactly on the dead zone presses nothing", {{stick(0.3, 0.3)}, {stick(-0.3, -0.3)}}, {}},
      {"left and down", {{stick(-0.31, 0.31)}}, {"pad autre+ GP_LS_LEFT", "pad autre+ GP_LS_DOWN"}},
      {"a pad with no axes is a centred stick", {{stick(0.9, 0)}, {Gamepad{}}},
       {"pad autre+ GP_LS_RIGHT", "pad autre- GP_LS_RIGHT"}},
      {"two pads, one holding a button the other does not: held, no flicker",
       {{bouton(15), Gamepad{}}, {bouton(15), Gamepad{}}, {Gamepad{}, bouton(15)}, {Gamepad{}, Gamepad{}}},
       {"pad autre+ GP_DPAD_RIGHT", "pad autre- GP_DPAD_RIGHT"}},
      {"two sticks pointing apart: both directions", {{stick(0.8, 0), stick(-0.8, 0)}},
       {"pad autre+ GP_LS_RIGHT", "pad autre+ GP_LS_LEFT"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each inner vector is one poll: the scripted pads are set, then updateGamepads compares their
    // combined state with the previous poll's.
    for (const auto& pads : c.images) {
      ScriptedGamepads::set(pads);
      Clavier::updateGamepads();
    }
    EXPECT_EQ(journal, c.attendu);
    // Clearing the pads and polling once releases whatever is still held, so the next case starts
    // with nothing down; the journal is cleared after that poll to drop those releases.
    ScriptedGamepads::reset();
    Clavier::updateGamepads();
    journal.clear();
  }
}

TEST_F(ClavierTest, APadPseudoKeyTakesTheSameBindingsAsAKeyboardKey) {
  ContexteClavier carte;
  carte.defAppuyerEmplacement({"ArrowRight", "GP_DPAD_RIGHT"}, note("droite+"))
      .defRelacherEmplacement({"ArrowRight", "GP_DPAD_RIGHT"}, note("droite-"));
  Clavier::ajouterContexte(carte);
  // The second dispatchDown is a repeat and fires nothing; pseudo keys and keyboard keys share the
  // same bindings.
  Clavier::dispatchDown("GP_DPAD_RIGHT");
  Clavier::dispatchDown("GP_DPAD_RIGHT");
  Clavier::dispatchUp("GP_DPAD_RIGHT");
  Clavier::appuyer(touche("ArrowRight", "ArrowRight"));
  Clavier::relacher(touche("ArrowRight", "ArrowRight"));
  EXPECT_EQ(journal, (std::vector<std::string>{"droite+", "droite-", "droite+", "droite-"}));
}

}  // namespace
}  // namespace lks
