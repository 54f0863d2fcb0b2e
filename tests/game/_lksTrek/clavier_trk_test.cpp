// The game's movement keys: the bytes of the player synchronisation (144, 1) sent for key presses and
// releases, focus loss, the server's movement block, game pads and the on-screen pad, and the walk the
// player's mobile makes meanwhile.
#include "game/_lksTrek/ClavierTRK.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/_lksTrek/ChargeurDemarrageTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/scene/container.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/scripted_gamepads.hpp"
#include "shared/outils/controles/Clavier.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/game/client_trk_test.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

// The player's mobile stands at (10, 20): 41200000 41A00000 as big-endian floats.
constexpr const char* kPosition = "41 20 00 00 41 a0 00 00";

// Builds the expected body of one (144, 1) message: code bytes 90 01, the position, then the
// direction byte. It is upper-cased so it compares equal to the test::hex text of what was sent.
// For example, synchro("d2") gives "90 01 41 20 00 00 41 A0 00 00 D2".
std::string synchro(const char* code) {
  std::string texte = std::string("90 01 ") + kPosition + " " + code;
  for (char& c : texte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return texte;
}

class ClavierTRKTest : public test::ClientTRKTest {
 protected:
  // The order matters: the resources are served first, then the client is launched, then runDue
  // delivers the answers and creates the socket. Only after that can the last socket be opened and
  // a fresh player made.
  void SetUp() override {
    ClientTRKTest::SetUp();
    for (const auto& entree : ChargeurDemarrageTRK::liste()) {
      platform::HttpResponse reponse;
      reponse.status = 200;
      reponse.body = "contenu " + entree.nom;
      platform::NativeHttp::serve("http://127.0.0.1:8080/ressources/" + entree.chemin, reponse);
    }
    LKSTrek::lancementPage(kConfiguration, reseau_.factory());
    VirtualClock::runDue();
    reseau_.last().open();
    nouveauJoueur();
  }
  void TearDown() override {
    // The static pointer is cleared before the fixture frees the mobile it points at.
    MobileTRK::joueurPrincipal = nullptr;
    ClientTRKTest::TearDown();
  }

  // A fresh keyboard layer with its game map, and a fresh player's mobile standing at (10, 20).
  void nouveauJoueur() {
    // A new ClavierTRK replaces the previous one, so keys held in a former case are forgotten. The
    // game key map is then added to it.
    LKSTrek::instance->defClavier(std::make_unique<ClavierTRK>());
    ClavierTRK::instance->ajouterContexteJeu();
    joueur = std::make_unique<MobileTRK>();
    joueur->identifiantMobile = 42;
    joueur->estJoueurPrincipal = true;
    joueur->positionServeur.set(10, 20);
    // Both positions start at (10, 20), which is the position encoded in kPosition that every
    // expected message carries.
    joueur->positionVirtuelle = joueur->positionServeur;
    MobileTRK::joueurPrincipal = joueur.get();
    // Messages already on the socket, such as the handshake and earlier cases, are skipped from
    // here on, so envois() holds only what this player's steps caused.
    dejaEnvoyes = reseau_.last().sent().size();
  }
  // The messages sent since the last fresh player, code and fields in hexadecimal.
  std::vector<std::string> envois() const {
    std::vector<std::string> textes;
    const auto& tout = reseau_.last().sent();
    for (std::size_t n = dejaEnvoyes; n < tout.size(); ++n) {
      textes.push_back(test::hex(test::lireTrameClient(tout[n]).corps));
    }
    return textes;
  }
  // One step of a script: "+KeyD" presses, "-KeyD" releases, "*KeyD" auto-repeats, "flou" takes the
  // focus from the window, "bloque" / "libre" are the server's block for this player, "bloque autre"
  // for another mobile, "Enter" presses Enter, "Shift" holds Shift.
  void etape(const std::string& pas) {
    const auto touche = [](const std::string& code) {
      // "KeyD" gives the key "d"; codes such as "ArrowUp" are used unchanged as the key.
      if (code.starts_with("Key")) return std::string(1, static_cast<char>(std::tolower(code[3])));
      return code;
    };
    if (pas == "flou") {
      dom::Event flou;
      flou.type = "blur";
      dom::NativeDocument::dispatch(dom::Node::window(), flou);
    } else if (pas.starts_with("bloque") || pas == "libre") {
      auto message = MsgZelk::nv(128, 36);
      // The block message (128, 36) carries a 32-bit mobile id and then the blocked flag. 42 is
      // the fixture player's id and 7 is some other mobile; only "libre" sends false.
      message.e32(pas == "bloque autre" ? 7 : 42).eBool(pas != "libre");
      reseau_.last().receive(test::trameServeur(message));
    } else if (pas == "Enter" || pas == "Shift") {
      // A Shift keydown sets Clavier::shiftEnCours, which later key events copy into shiftKey.
      dom::NativeDocument::key("keydown", pas, pas == "Shift" ? "ShiftLeft" : "Enter");
    } else {
      const std::string code = pas.substr(1);
      dom::Event e;
      e.type = pas[0] == '-' ? "keyup" : "keydown";
      e.key = touche(code);
      e.code = code;
      e.repeat = pas[0] == '*';
      e.shiftKey = Clavier::shiftEnCours;
      // Keys go to the focused element when there is one, so a focused chat field receives them,
      // as a real page would route them.
      const auto cible = dom::NativeDocument::activeElement();
      dom::NativeDocument::dispatch(cible ? cible : dom::Node::body(), e);
    }
  }

  std::unique_ptr<MobileTRK> joueur;
  std::size_t dejaEnvoyes = 0;
};

TEST_F(ClavierTRKTest, DirectionKeysSendTheDirectionOnlyWhenItChanges) {
  struct Cas {
    const char* nom;
    std::vector<std::string> pas;
    std::vector<std::string> attendu;  // the (144, 1) messages, bytes after the frame header
  };
  // With the 1.5° step used by the on-screen pad, the direction bytes are 00 right, 3c (60) down,
  // 78 (120) left and b4 (180) up. The diagonals are 1e, 5a, 96 and d2, and ff means stop. Tracing
  // the first case: D sends 00, W added gives d2, the repeats send nothing, releasing W returns to
  // 00, and releasing D sends ff.
  const Cas cas[] = {
      {"right, then up held with it, repeats, up released, right released",
       {"+KeyD", "+KeyW", "*KeyW", "*KeyW", "*KeyD", "-KeyW", "-KeyD"},
       {synchro("00"), synchro("d2"), synchro("00"), synchro("ff")}},
      {"the other release order", {"+KeyD", "+KeyW", "-KeyD", "-KeyW"},
       {synchro("00"), synchro("d2"), synchro("b4"), synchro("ff")}},
      {"left and right together: right wins, releasing it goes left",
       {"+KeyA", "+KeyD", "-KeyD", "-KeyA"}, {synchro("78"), synchro("00"), synchro("78"), synchro("ff")}},
      {"up and down together: up wins", {"+KeyS", "+KeyW", "-KeyW", "-KeyS"},
       {synchro("3c"), synchro("b4"), synchro("3c"), synchro("ff")}},
      {"down-left from an arrow and a letter", {"+ArrowDown", "+KeyA", "-ArrowDown", "-KeyA"},
       {synchro("3c"), synchro("5a"), synchro("78"), synchro("ff")}},
      {"down-right and up-left", {"+KeyS", "+ArrowRight", "-KeyS", "+ArrowUp", "-ArrowRight", "+KeyA"},
       {synchro("3c"), synchro("1e"), synchro("00"), synchro("d2"), synchro("b4"), synchro("96")}},
      {"the window losing the focus stops the player; the next press is a press again",
       {"+KeyD", "flou", "-KeyD", "+KeyD"}, {synchro("00"), synchro("ff"), synchro("00")}},
      {"blocked by the server while walking, then freed without a key", {"+KeyD", "bloque", "libre"},
       {synchro("00"), synchro("ff"), synchro("00")}},
      {"a block before any walk sends the stop once; keys while blocked send nothing",
       {"bloque", "+KeyD", "-KeyD", "libre"}, {synchro("ff")}},
      {"a block for another mobile changes nothing", {"+KeyD", "bloque autre", "-KeyD"},
       {synchro("00"), synchro("ff")}},
      {"Shift held still walks (there is no Shift binding)", {"Shift", "+KeyD"}, {synchro("00")}},
      {"Enter stops the player before the chat would take the keys", {"+KeyD", "+KeyW", "Enter", "-KeyW", "-KeyD"},
       {synchro("00"), synchro("d2"), synchro("ff")}},
      {"a release with no press sends nothing", {"-KeyD", "-ArrowUp"}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauJoueur();
    for (const auto& pas : c.pas) etape(pas);
    EXPECT_EQ(envois(), c.attendu);
    // These two steps run after the check, so whatever they send is not counted; the next
    // nouveauJoueur moves dejaEnvoyes past it. They lift any block and any held Shift before the
    // next case.
    etape("libre");
    etape("-Shift");
  }
}

TEST_F(ClavierTRKTest, TheEditorKeyAsksForTheEditorOnlyInDebugBuilds) {
  struct Cas {
    bool debug;
    std::vector<std::string> pas;
    std::vector<std::string> attendu;
  };
  // (152, 1) alone is the request to open the world editor.
  const Cas cas[] = {
      {true, {"+KeyX", "*KeyX", "-KeyX"}, {"98 01"}},
      {true, {"Shift", "+KeyX", "-KeyX"}, {"98 01"}},
      {false, {"+KeyX", "-KeyX"}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.debug);
    // DEBUG is static, so each case sets it before the fresh keyboard is made. The first case
    // shows that a held, repeated X still sends the request once.
    LKSTrek::DEBUG = c.debug;
    nouveauJoueur();
    for (const auto& pas : c.pas) etape(pas);
    EXPECT_EQ(envois(), c.attendu);
    etape("-Shift");
  }
}

TEST_F(ClavierTRKTest, AFloodOfRepeatedPressesSendsOneMessage) {
  etape("+KeyD");
  // The repeats keep the same direction, so none of them sends anything; only the first press and
  // the release do.
  for (int n = 0; n < 500; ++n) etape("*KeyD");
  etape("-KeyD");
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("00"), synchro("ff")}));
  EXPECT_FALSE(joueur->enCoursDeDeplacement);
}

TEST_F(ClavierTRKTest, LettersTypedInTheChatLineMoveNothing) {
  auto champ = dom::Node::create("input");
  champ.setAttribute("type", "text");
  dom::Node::body().append(champ);
  // With the text field focused, none of the eight key events reaches the movement map.
  champ.focus();
  for (const char* pas : {"+KeyW", "+KeyA", "+KeyS", "+KeyD", "-KeyW", "-KeyA", "-KeyS", "-KeyD"}) etape(pas);
  EXPECT_TRUE(envois().empty());
  EXPECT_FALSE(joueur->enCoursDeDeplacement);
}

TEST_F(ClavierTRKTest, AKeyReleasedInTheChatLineDoesNotStayDown) {
  auto champ = dom::Node::create("input");
  champ.setAttribute("type", "text");
  dom::Node::body().append(champ);
  etape("+KeyD");
  champ.focus();  // clicked into the chat while walking
  // The release arrives while the field has focus, yet the stop (ff) is still sent. The next press
  // after blur then counts as a fresh press and sends 00 again.
  etape("-KeyD");
  champ.blur();
  etape("+KeyD");
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("00"), synchro("ff"), synchro("00")}));
}

TEST_F(ClavierTRKTest, TheGameMapAddedTwiceHandlesEachKeyOnce) {
  // A second call to ajouterContexteJeu must not double the handling: one press gives one 00 and
  // one release gives one ff.
  ClavierTRK::instance->ajouterContexteJeu();
  etape("+KeyD");
  etape("-KeyD");
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("00"), synchro("ff")}));
}

TEST_F(ClavierTRKTest, GamePadsWalkThroughTheSameKeys) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<double, double>> sticks;  // one poll each, one pad
    std::vector<std::string> attendu;
  };
  // On each axis, 0.5 and 0.9 press a direction while 0.3 and below press nothing. A repeated
  // identical poll sends nothing new, and centring the stick sends ff.
  const Cas cas[] = {
      // One poll pressing two pseudo keys sends the diagonal alone.
      {"stick up-right, then centred", {{0.5, -0.5}, {0.5, -0.5}, {0, 0}}, {synchro("d2"), synchro("ff")}},
      {"stick left, then down-left, then centred", {{-0.9, 0}, {-0.9, 0.9}, {0, 0}},
       {synchro("78"), synchro("5a"), synchro("ff")}},
      {"within the dead zone", {{0.3, -0.3}, {0.1, 0.2}}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauJoueur();
    for (const auto& [x, y] : c.sticks) {
      platform::Gamepad pad;
      pad.axes = {x, y};
      platform::ScriptedGamepads::set({pad});
      ClavierTRK::instance->updateGamepads();
    }
    EXPECT_EQ(envois(), c.attendu);
  }

  nouveauJoueur();
  platform::Gamepad dpad;
  dpad.buttons.assign(16, false);
  // On a 16-button pad, button 15 walks right (00). The next poll, with an empty pad, releases it
  // (ff).
  dpad.buttons[15] = true;
  platform::ScriptedGamepads::set({dpad});
  ClavierTRK::instance->updateGamepads();
  platform::ScriptedGamepads::set({platform::Gamepad{}});
  ClavierTRK::instance->updateGamepads();
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("00"), synchro("ff")}));
}

TEST_F(ClavierTRKTest, TheOnScreenPadSendsItsAngleAsADirectionByteWhenItChanges) {
  constexpr double kPi = std::numbers::pi;
  struct Cas {
    double angle, force;
  };
  // Straight down, the same again, a stronger push the same way, up-left from a negative angle,
  // a full turn and a bit further (right), released.
  const Cas cas[] = {{kPi / 2, 0.5}, {kPi / 2, 0.5}, {kPi / 2, 1}, {-3 * kPi / 4, 1}, {2 * kPi + 0.01, 1}, {0, 0}};
  // Tracing the cases: π/2 is 90°, which is 60 steps (3c). Repeating it, or pushing harder at the
  // same angle, sends nothing. -3π/4 wraps to 225°, which is 150 steps (96). 2π+0.01 wraps to 0.01
  // rad, about 0.57°, which rounds to step 0 (00). Force 0 sends ff.
  for (const auto& c : cas) ClavierTRK::instance->compilationDeplacementManette(c.angle, c.force);
  // 90° = 60 steps of 1.5°; -135° = 225° = 150 steps; 0.01 rad rounds to step 0.
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("3c"), synchro("96"), synchro("00"), synchro("ff")}));
}

TEST_F(ClavierTRKTest, AFingerOnTheOnScreenPadWalksThePlayer) {
  scene::Container couche;
  ClavierTRK::instance->ajouterManetteVirtuelle(couche);
  ASSERT_NE(ClavierTRK::instance->manetteVirtuelle(), nullptr);
  ClavierTRK::instance->updateGamepads();  // placed bottom left: 140 pixels from the left and the bottom
  // Positions are given in scene pixels and scaled by the ratios into window pixels, as the pad
  // reads the pointer in the window.
  const auto pointeur = [](const char* type, double x, double y) {
    dom::Event e;
    e.type = type;
    e.clientX = x * LKSTrek::RATIO_LARGEUR;
    e.clientY = y * LKSTrek::RATIO_HAUTEUR;
    dom::NativeDocument::dispatch(dom::Node::window(), e);
  };
  const double bas = LKSTrek::HAUTEUR - 140;
  pointeur("pointerdown", 140, bas);
  pointeur("pointermove", 140, bas + 95);  // straight down, full force
  ClavierTRK::instance->updateGamepads();
  // The direction is sent on the first poll after the move; the second poll, with the finger
  // unchanged, sends nothing.
  ClavierTRK::instance->updateGamepads();
  pointeur("pointerup", 140, bas + 95);
  // The release is only turned into the stop (ff) on the next poll.
  ClavierTRK::instance->updateGamepads();
  EXPECT_EQ(envois(), (std::vector<std::string>{synchro("3c"), synchro("ff")}));
}

// At speed 200 per second, 120 frames of 1000/60 ms make 2 s, so x goes from 10 to 410 while y
// stays at 20. The stop carries the position reached at the release.
TEST_F(ClavierTRKTest, HoldingRightTwoSecondsAtSpeed200SendsTheStopFourHundredUnitsFurther) {
  joueur->vitesseDeplacement = 200;
  double temps = platform::nowMs();
  // Starting the loop clock at the current time makes the first boucle step one frame long rather
  // than the whole time since zero.
  joueur->derniereBoucle = temps;
  etape("+KeyD");
  EXPECT_TRUE(joueur->enCoursDeDeplacement) << "starts at once, before any answer";
  for (int image = 0; image < 120; ++image) {  // 60 frames a second on the virtual clock
    VirtualClock::advance(1000.0 / 60);
    temps = platform::nowMs();
    joueur->boucle(temps, 1, false);
  }
  etape("-KeyD");

  const auto& tout = reseau_.last().sent();
  // Exactly two messages are sent: the press and the stop. None are sent during the 120 frames of
  // walking.
  ASSERT_EQ(tout.size(), dejaEnvoyes + 2);
  EXPECT_EQ(test::hex(test::lireTrameClient(tout[dejaEnvoyes]).corps), synchro("00"));
  auto arret = MsgZelk(test::lireTrameClient(tout[dejaEnvoyes + 1]).corps);
  // The read goes back to the start so the code can be read; 0x9001 is (144, 1), and the final 255
  // is the stop byte ff.
  arret.resetPosition();
  EXPECT_EQ(arret.l16(), 0x9001);
  EXPECT_NEAR(arret.lFloat(), 10 + 200 * 2.0, 0.01);
  EXPECT_FLOAT_EQ(arret.lFloat(), 20);
  EXPECT_EQ(arret.l8(), 255);
  EXPECT_FALSE(joueur->enCoursDeDeplacement);
}

}  // namespace
}  // namespace lks
