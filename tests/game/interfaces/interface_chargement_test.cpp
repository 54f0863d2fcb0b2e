// The loading screen on the virtual clock and a frame ticker: its queue of steps, its texts, when it
// closes (by itself or on a click), its fading, its continuation, and the binary data step.
#include "game/interfaces/InterfaceChargementTRK.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/interfaces/ModuleChargementDonneBinaire.hpp"
#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"
#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"
#include "tests/shared/interface/images_servies.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::ConsoleRecord;
using platform::HttpResponse;
using platform::NativeHttp;
using platform::VirtualClock;

// A step that writes what happens to it into a journal and ends when told.
struct ModuleEspion : ModuleChargementTRK {
  // The third argument sets finAuto; passing false makes the screen wait for a click once this
  // step has ended, as the "deux" step shows, where the main text turns to "Click to continue".
  ModuleEspion(std::vector<std::string>& journal, std::string nom, bool auto_ = true)
      : journal(journal), nom(std::move(nom)) {
    finAuto = auto_;
  }
  // Logs the start and puts the step's name in the main text, which the screen shows with its "⚙️
  // " prefix, so the tests can tell which step is current.
  void depart() override {
    journal.push_back(nom + " depart");
    InterfaceChargementTRK::defTexte(nom);
  }
  // Logs the time the screen passes to the step, cut to whole milliseconds; with the clock reset
  // to 1000 and 16 ms frames, the first three frames log 1016, 1032 and 1048.
  void boucle(double temps) override { journal.push_back(nom + " boucle " + std::to_string(static_cast<int>(temps))); }
  void fin() override { journal.push_back(nom + " fin"); }
  // Held by reference: the journal belongs to the fixture and has to outlive every spy step queued
  // on the screen.
  std::vector<std::string>& journal;
  std::string nom;
};

// Runs the loading screen on the virtual clock with a ticker the test steps by hand, so no frame
// happens unless image() is called.
class InterfaceChargementTest : public ::testing::Test {
 protected:
  // Also called by hand between the cases of the table-driven tests; it resets the shared game
  // state, the clock and the configuration that the logo and data addresses are built from.
  void SetUp() override {
    EtatTRK::reinitialiser();
    // Starting the clock at 1000 ms gives the frame times seen in the journal, such as 1016 after
    // one 16 ms frame.
    VirtualClock::reset(1000);
    // The scene engine keeps the address of the fixture's ticker, so the screen's frame step lands
    // where the test can count and drive it.
    MoteurScene::instance().ticker = &ticker;
    ConfigTRK::RESSOURCE = "http://127.0.0.1:8080/ressources/";
    ConfigTRK::VERSION = "1.2.1";
  }
  // Resetting after each test keeps the screen, which is a single shared instance, from leaking
  // into the next test.
  void TearDown() override { EtatTRK::reinitialiser(); }

  // Shows the screen and lets its frame step start.
  void afficher() {
    InterfaceChargementTRK::afficher();
    // Fires the timers that are due now without moving time, which registers the screen's frame
    // step on the ticker.
    VirtualClock::runDue();
  }
  // One display frame, `ms` after the previous one.
  void image(double ms = 16) {
    // Time is advanced first, then the ticker is updated with the new time, so the ticker sees
    // `ms` elapsed; the fading rate depends on that gap.
    VirtualClock::advance(ms);
    ticker.update(platform::nowMs());
  }
  static dom::Node ecran() { return InterfaceChargementTRK::instance()->elementHTML; }
  // The main text sits in the second-last child of the screen and the secondary text in the last
  // one; the layout checked in AppearanceAndTexts has five children.
  static std::string texte() {
    const auto enfants = ecran().children();
    return enfants[enfants.size() - 2].text();
  }
  static std::string texteSecondaire() { return ecran().children().back().text(); }
  // Dispatches a bare event of the given type on the screen's root, which stands for a mouse or
  // pointer press.
  static void presser(const char* type) {
    dom::Event evenement;
    evenement.type = type;
    dom::NativeDocument::dispatch(ecran(), evenement);
  }

  scene::Ticker ticker;
  std::vector<std::string> journal;
  // Counts how many times the continuation passed to finChargement runs; the tables reset it by
  // hand after each case because SetUp does not.
  int appelsFin = 0;
  std::function<void()> continuation = [this] { ++appelsFin; };
};

TEST_F(InterfaceChargementTest, AppearanceAndTexts) {
  afficher();
  EXPECT_TRUE(InterfaceChargementTRK::estAffiche());
  EXPECT_EQ(ecran().parent(), dom::Node::body());
  EXPECT_EQ(ecran().style("z-index"), "100");
  EXPECT_EQ(ecran().style("background-color"), "#111111");
  const auto enfants = ecran().children();
  // Five children: green bars at 0 and 2, the logo at 1, then the main and secondary texts.
  ASSERT_EQ(enfants.size(), 5u);
  // The logo address is ConfigTRK::RESSOURCE from SetUp followed by the file name.
  EXPECT_EQ(enfants[1].attribute("src"), "http://127.0.0.1:8080/ressources/game_logo.png");
  EXPECT_EQ(enfants[1].style("max-width"), "1127px");
  for (const auto i : {0, 2}) EXPECT_EQ(enfants[i].style("background-color"), "#7BBD40");

  InterfaceChargementTRK::defTexte("Loading ressources...");
  InterfaceChargementTRK::defTexteSecondaire("ombre.png");
  // defTexte adds the "⚙️ " prefix; the secondary text is shown as given.
  EXPECT_EQ(texte(), "⚙️ Loading ressources...");
  EXPECT_EQ(texteSecondaire(), "ombre.png");
  // Without a continuation the cursor style stays empty; it becomes "pointer" only once
  // finChargement has been called.
  EXPECT_EQ(ecran().style("cursor"), "");

  // Closing by hand takes the screen off the page and also removes its frame step from the ticker.
  InterfaceChargementTRK::fermer();
  EXPECT_FALSE(InterfaceChargementTRK::estAffiche());
  EXPECT_EQ(ticker.size(), 0u) << "no frame step while out of the page";
}

TEST_F(InterfaceChargementTest, TheWorldStaysBlackUnderTheScreenAndUncoversAfterIt) {
  // The world is built before the screen appears; showing the screen puts an opaque black cover on
  // top of the world's children.
  MondeTRK monde(640, 480);
  afficher();
  ASSERT_NE(monde.couvertureNoire(), nullptr);
  EXPECT_EQ(monde.couvertureNoire()->alpha, 1);
  // The cover is the world's last child, so it is drawn above everything else.
  EXPECT_EQ(&monde.childAt(monde.childCount() - 1), monde.couvertureNoire());
  image();  // nothing queued: the screen closes and the cover starts its fade after a wait
  // 400 ms after the first frame the cover is still fully opaque; after 2200 ms more it has been
  // removed, so its fade starts and ends somewhere between these two checks.
  VirtualClock::advance(400);
  ASSERT_NE(monde.couvertureNoire(), nullptr);
  EXPECT_EQ(monde.couvertureNoire()->alpha, 1);
  VirtualClock::advance(2200);
  EXPECT_EQ(monde.couvertureNoire(), nullptr);
}

TEST_F(InterfaceChargementTest, WhenTheScreenClosesAndHowOftenTheContinuationRuns) {
  struct Cas {
    const char* nom;
    bool peutFinirAuto;
    bool avecContinuation;
    std::vector<const char*> actions;  // "image", "clic", "pointeur", "touche", "autoriser"
    bool fermeAuDebut;                 // closing starts at the first frame
    int appelsAttendus;
  };
  // Each case is run in order on a freshly reset screen: peutFinirAuto decides whether the first
  // frame starts closing, and clicks or keys count only while a continuation is waiting.
  const Cas cas[] = {
      {"automatic end, no continuation", true, false, {"image"}, true, 0},
      {"automatic end with a continuation, then clicks", true, true, {"image", "clic", "touche"}, true, 1},
      {"held until allowed", false, true, {"image", "image", "autoriser", "image"}, false, 1},
      {"held, a click ends it", false, true, {"image", "clic", "clic", "image"}, false, 1},
      {"held, a pointer press ends it", false, true, {"pointeur"}, false, 1},
      {"held, any key ends it", false, true, {"touche"}, false, 1},
      {"held, without a continuation clicks do nothing", false, false, {"image", "clic", "touche", "image"}, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // SetUp and TearDown are called by hand so every case starts from a fresh screen and clock, on
    // top of gtest's own calls around the whole test.
    SetUp();
    // Set before the screen is shown; with false the screen stays open after its queue empties
    // until it is allowed or a press arrives.
    InterfaceChargementTRK::defPeutFinirAuto(c.peutFinirAuto);
    afficher();
    if (c.avecContinuation) InterfaceChargementTRK::finChargement(continuation);
    EXPECT_EQ(ecran().style("cursor"), c.avecContinuation ? "pointer" : "");
    // The first frame with nothing queued starts closing only when an automatic end is allowed.
    image();
    EXPECT_EQ(InterfaceChargementTRK::instance()->fermetureEnCours(), c.fermeAuDebut);
    // Presses of any kind are ignored while no continuation is waiting; with one waiting, the
    // first press runs it and later presses do not run it again.
    for (const std::string action : c.actions) {
      if (action == "image") image();
      if (action == "clic") presser("mousedown");
      if (action == "pointeur") presser("pointerdown");
      if (action == "touche") dom::NativeDocument::key("keydown", "a");
      if (action == "autoriser") InterfaceChargementTRK::defPeutFinirAuto(true);
    }
    // At the end the screen is closing exactly when the continuation has run or when it closed at
    // the first frame.
    EXPECT_EQ(InterfaceChargementTRK::instance()->fermetureEnCours(), c.appelsAttendus > 0 || c.fermeAuDebut);
    EXPECT_EQ(appelsFin, c.appelsAttendus);
    TearDown();
    appelsFin = 0;
  }
}

TEST_F(InterfaceChargementTest, FadingFollowsTheFrameDurationThenTheScreenLeavesThePage) {
  afficher();
  image(16);
  ASSERT_TRUE(InterfaceChargementTRK::instance()->fermetureEnCours());
  const double apresPremiere = InterfaceChargementTRK::instance()->alphaFermeture();
  // Each frame multiplies the opacity by 1 − 0.1 × ms / 16.6666, so a first 16 ms frame from full
  // opacity leaves about 0.904.
  EXPECT_NEAR(apresPremiere, 1 - 0.1 * 16 / 16.6666, 1e-9);

  // For 50 ms the factor is 1 − 0.1 × 50 / 16.6666 = 0.7, taking 0.904 to about 0.633.
  image(50);  // three frames' worth: 30 % of the opacity goes
  EXPECT_NEAR(InterfaceChargementTRK::instance()->alphaFermeture(), apresPremiere * 0.7, 1e-4);
  // Only the first four characters of the style are compared, "0.63", so the number's formatting
  // beyond that does not matter.
  EXPECT_EQ(ecran().style("opacity").substr(0, 4), std::to_string(apresPremiere * 0.7).substr(0, 4));

  int images = 0;
  // The cap of 100 frames stops the loop if the screen never leaves the page.
  while (InterfaceChargementTRK::estAffiche() && images < 100) {
    image(16);
    ++images;
  }
  EXPECT_FALSE(InterfaceChargementTRK::estAffiche());
  // The screen leaves the page once its opacity has fallen to 0.01 or below, and its frame step
  // goes with it.
  EXPECT_LE(InterfaceChargementTRK::instance()->alphaFermeture(), 0.01);
  EXPECT_EQ(ticker.size(), 0u);

  // Shown again, it starts afresh: opaque, not closing, stepping again.
  InterfaceChargementTRK::defPeutFinirAuto(false);
  afficher();
  EXPECT_FALSE(InterfaceChargementTRK::instance()->fermetureEnCours());
  EXPECT_EQ(ecran().style("opacity"), "");
  EXPECT_EQ(ticker.size(), 1u);
}

TEST_F(InterfaceChargementTest, StepsRunOneAtATimeAndAStepWithoutAutomaticEndWaitsForAClick) {
  // Queuing a step shows the screen and starts that step at once, while later steps wait in the
  // queue.
  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleEspion>(journal, "un"));
  EXPECT_TRUE(InterfaceChargementTRK::estAffiche()) << "queuing shows the screen";
  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleEspion>(journal, "deux", false));
  InterfaceChargementTRK::finChargement(continuation);
  EXPECT_EQ(journal, (std::vector<std::string>{"un depart"})) << "the first starts at once, alone";
  // recupModule returns the current step when it has the asked type, and null otherwise, even
  // while other steps wait.
  EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleEspion>()->nom, "un");
  EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleChargementDonneBinaire>(), nullptr);
  VirtualClock::runDue();

  image();
  InterfaceChargementTRK::defTexteSecondaire("fichier");
  // Ending the step by hand: the next frame still calls its boucle once, then calls fin and starts
  // the next step in the same frame, as the journal shows at 1032.
  InterfaceChargementTRK::recupModule<ModuleEspion>()->estTermine = true;
  // A press is ignored while steps remain, even with a continuation waiting.
  presser("mousedown");
  EXPECT_EQ(appelsFin, 0) << "a click does nothing while steps remain";
  image();
  image();
  EXPECT_EQ(journal, (std::vector<std::string>{"un depart", "un boucle 1016", "un boucle 1032", "un fin",
                                               "deux depart", "deux boucle 1048"}));
  EXPECT_EQ(texte(), "⚙️ deux");
  // The secondary text set during the first step is emptied when the second step starts.
  EXPECT_EQ(texteSecondaire(), "") << "texts are emptied when a step starts";

  // Once the last step has ended with finAuto false, the screen shows "Click to continue" and
  // stays open however long frames run.
  InterfaceChargementTRK::recupModule<ModuleEspion>()->estTermine = true;
  image();
  EXPECT_EQ(texte(), "⚙️ Click to continue");
  image(1000);
  EXPECT_FALSE(InterfaceChargementTRK::instance()->fermetureEnCours()) << "no automatic end after such a step";
  // The press runs the continuation once, clears the main text and starts closing.
  presser("mousedown");
  EXPECT_EQ(appelsFin, 1);
  EXPECT_EQ(texte(), "");
  EXPECT_TRUE(InterfaceChargementTRK::instance()->fermetureEnCours());
}

TEST_F(InterfaceChargementTest, BinaryDataStepEndsWhateverTheAnswer) {
  // Built from ConfigTRK::RESSOURCE and ConfigTRK::VERSION as set in SetUp.
  const std::string adresse = "http://127.0.0.1:8080/ressources/data.bin?v1.2.1";
  EXPECT_EQ(ModuleChargementDonneBinaire::adresseDonnees(), adresse);
  struct Cas {
    const char* nom;
    HttpResponse reponse;
    std::vector<std::string> recus;
    const char* console;  // what the console reports, if anything
  };
  // The length is given explicitly because the bytes contain a zero, which would otherwise end the
  // string early.
  const std::string donnees("\x80\x00\x07", 3);
  const std::string inconnues("\x80\x09", 2);
  // Every case must end the step and then the screen: a decoded message reaches its handler, while
  // a handler failure, an unknown code, an error status, a network failure or an empty answer only
  // leave an error line in the console.
  const Cas cas[] = {
      {"data dispatched as a message", {200, donnees, ""}, {"(128, 0) 7"}, nullptr},
      {"a handler failure is reported", {200, std::string("\x80\x00", 2), ""}, {}, "Dépassement du tampon"},
      {"unknown code", {200, inconnues, ""}, {}, "Reception message inconnu : 0x8009 (128, 9)"},
      {"error status", {404, "", "not found"}, {}, "data.bin?v1.2.1 (404, not found)"},
      {"network failure", {0, "", "connection refused"}, {}, "(0, connection refused)"},
      {"no bytes", {200, "", ""}, {}, "(200)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    // A fresh network and recorder for each case, so handlers registered in one case do not reach
    // the next.
    platform::ScriptedNetwork reseau;
    test::ModuleEnregistreur module(reseau);
    std::vector<std::string> recus;
    // The handler for (128, 0) records the byte it reads, so the first case expects "(128, 0) 7".
    module.protocole().ajouterPaquet(128, 0, [&](MsgZelk& m) { recus.push_back("(128, 0) " + std::to_string(m.l8())); });
    NativeHttp::serve(adresse, c.reponse);

    // The continuation is set before the step is queued, so the screen can end on its own once the
    // step is over.
    InterfaceChargementTRK::finChargement(continuation);
    // Queuing the step sets its main text at once, before any frame.
    InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementDonneBinaire>(module.protocole()));
    EXPECT_EQ(texte(), "⚙️ Getting binaires...");
    // Lets the scripted answer be delivered before the frame that ends the step.
    VirtualClock::runDue();
    image();
    EXPECT_EQ(recus, c.recus);
    EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleChargementDonneBinaire>(), nullptr) << "the step ended";
    bool signale = false;
    for (const auto& ligne : ConsoleRecord::lines()) {
      // Only error lines holding the expected text count; when the case expects nothing, signale
      // stays false.
      signale = signale || (c.console && ligne.error && ligne.text.find(c.console) != std::string::npos);
    }
    EXPECT_EQ(signale, c.console != nullptr);
    // The frame after the step ended has an empty queue, so the continuation runs once.
    image();
    EXPECT_EQ(appelsFin, 1) << "then the screen ends";
    // Exactly one request for the data address is recorded in each case.
    EXPECT_EQ(NativeHttp::requests().size(), 1u);
    TearDown();
    appelsFin = 0;
  }
}

TEST_F(InterfaceChargementTest, AnAnswerAfterTheScreenWasDroppedIsIgnored) {
  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module(reseau);
  // The step's request is started and the screen is destroyed before the clock delivers the
  // answer; delivering it afterwards must not bring the screen back.
  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementDonneBinaire>(module.protocole()));
  InterfaceChargementTRK::detruire();
  VirtualClock::runDue();
  EXPECT_EQ(InterfaceChargementTRK::instance(), nullptr);
}

TEST_F(InterfaceChargementTest, ClipPictureStepLoadsEachClipInTurnNamingEachPictureThatArrives) {
  // The library base and version set here are the ones in the picture addresses below.
  ClipAnim::defBibliotheque("http://127.0.0.1:8080/lkstrk/", "1.2.1");
  // Builds a clip record with one child per picture name and reads it back into a clip.
  const auto animation = [](std::vector<const char*> images) {
    test::EnregistrementClip r;
    r.animation("perso/", true, 1).description(true, "m", 2, true, {}, static_cast<int>(images.size()));
    for (const char* image : images) r.enfant(image, 1).sequence(0, 2, {});
    auto donnees = r.lecture();
    return std::make_unique<ClipAnim>(donnees);
  };
  // course holds two pictures, one of which will fail; "@+" names resolve under anim/ and plain
  // "@" names under the clip's perso/ folder, as the addresses below show.
  const auto statique = animation({"@tete.png"}), course = animation({"@jambe.png", "@absente.png"}),
             poussiere = animation({"@+poussiere.png"});
  const std::string tete = "http://127.0.0.1:8080/lkstrk/perso/tete.png?v=1.2.1";
  const std::string jambe = "http://127.0.0.1:8080/lkstrk/perso/jambe.png?v=1.2.1";
  const std::string nuage = "http://127.0.0.1:8080/lkstrk/anim/poussiere.png?v=1.2.1";
  const std::string absente = "http://127.0.0.1:8080/lkstrk/perso/absente.png?v=1.2.1";
  servirImages({tete, jambe, nuage});
  // The failed picture still counts as settled, so the step moves on to the next clip.
  oublierImages({absente});  // not served: it fails, and a failed picture counts as settled

  afficher();
  auto etape = std::make_unique<ModuleChargementImageClipAnimTRK>();
  // Clips are loaded in the order they are added.
  for (ClipAnim* clip : {statique.get(), course.get(), poussiere.get()}) etape->ajouterAnim(*clip);
  InterfaceChargementTRK::ajouterModule(std::move(etape));
  // Each frame starts the next clip once the previous one has settled; the secondary text names the
  // picture that arrived, the failed one leaving it as it was.
  image();
  EXPECT_EQ(texte(), std::string("⚙️ ") + ModuleChargementImageClipAnimTRK::TEXTE);
  std::vector<std::string> secondaires;
  // Runs at most 20 frames, stopping early once the step has ended.
  for (int i = 0; i < 20 && InterfaceChargementTRK::recupModule<ModuleChargementImageClipAnimTRK>(); ++i) {
    image();
    const std::string secondaire = texteSecondaire();
    // Keeps each new non-empty secondary text once, so repeats across frames are not counted
    // twice.
    if (!secondaire.empty() && (secondaires.empty() || secondaires.back() != secondaire)) secondaires.push_back(secondaire);
  }
  EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleChargementImageClipAnimTRK>(), nullptr);
  // The failed picture never shows in the secondary text.
  EXPECT_EQ(secondaires, (std::vector<std::string>{"tete.png", "jambe.png", "poussiere.png"}));
  // Each picture, including the failed one, is asked for exactly once.
  for (const auto& adresse : {tete, jambe, nuage, absente}) {
    EXPECT_EQ(std::count(NativeHttp::requests().begin(), NativeHttp::requests().end(), adresse), 1) << adresse;
  }
  // The clip library's settings are global and are reset so they do not reach later tests.
  ClipAnim::reinitialiser();
}

TEST(ModuleChargementImageClipAnim, NamesAPictureByItsFileWithoutTheQuery) {
  const struct {
    const char* adresse;
    const char* nom;
  } cas[] = {
      {"http://127.0.0.1:8080/lkstrk/perso/tete.png?v=1.2.1", "tete.png"},
      {"http://127.0.0.1:8080/lkstrk/anim/etoile.png", "etoile.png"},
      {"http://h/a.png?chemin=x/y", "a.png"},
      {"tete.png?v=3", "tete.png?v=3"},  // no folder: the resource's whole name
  };
  // The name is what follows the last '/' before the query, so a '/' inside the query is ignored;
  // without any '/' the whole text is returned, query included.
  for (const auto& c : cas) EXPECT_EQ(ModuleChargementImageClipAnimTRK::nomFichier(c.adresse), c.nom) << c.adresse;
}

TEST_F(InterfaceChargementTest, ClipPictureStepWithoutClipsEndsAtItsFirstFrame) {
  afficher();
  // With no clips to load, the step ends at the first frame.
  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementImageClipAnimTRK>());
  image();
  EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleChargementImageClipAnimTRK>(), nullptr);
}

}  // namespace
}  // namespace lks
