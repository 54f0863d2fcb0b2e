// The application object natively: boot order, start-up resources, presence, window sizing, the main
// loop and the end of the connection, against the in-memory document, the virtual clock, scripted
// sockets and registered HTTP answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/_lksTrek/ChargeurDemarrageTRK.hpp"
#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/ClavierTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/gameplay/InterfaceCompetenceTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/InterfaceDecoTRK.hpp"
#include "game/interfaces/ModuleChargementDonneBinaire.hpp"
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"
#include "platform/audio/native/recording_audio.hpp"
#include "platform/dom/event.hpp"
#include "platform/scene/text.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/net/native/recorded_host_bridge.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/native_page.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "platform/system/storage.hpp"
#include "shared/interface/hubbet/ChatZelk.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/controles/ManetteVirtuelle.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/auth/Communaute.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/_monde/enregistrements.hpp"
#include "tests/game/client_trk_test.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::ConsoleRecord;
using platform::HttpResponse;
using platform::NativeHttp;
using platform::NativePage;
using platform::RecordedHostBridge;
using platform::VirtualClock;

// Every start-up resource and data.bin is requested under this folder.
constexpr const char* kRessources = "http://127.0.0.1:8080/ressources/";

dom::Event evenement(const char* type, double x = 0, double y = 0) {
  dom::Event e;
  e.type = type;
  e.clientX = x;
  e.clientY = y;
  return e;
}

HttpResponse reponse(std::string corps) {
  HttpResponse r;
  r.status = 200;
  r.body = std::move(corps);
  return r;
}

bool consoleContient(const std::string& texte) {
  // Substring search over every recorded console line, so a test can match just part of a message.
  for (const auto& ligne : ConsoleRecord::lines()) {
    if (ligne.text.find(texte) != std::string::npos) return true;
  }
  return false;
}

class LKSTrekTest : public test::ClientTRKTest {
 protected:
  void SetUp() override {
    ClientTRKTest::SetUp();
    // A 1600 × 900 window gives a scene of the same size with ratio 1, so window coordinates equal
    // scene pixels unless a test resizes.
    NativePage::setWindowSize({1600, 900});
    // indexFX is static and is filled by other tests.
    LKSTrek::indexFX.clear();
  }

  LKSTrek& lancer() {
    LKSTrek::lancementPage(kConfiguration, reseau_.factory());
    return *LKSTrek::instance;
  }
  // Every start-up resource answers with its own name.
  static void servirRessources() {
    for (const auto& entree : ChargeurDemarrageTRK::liste()) {
      NativeHttp::serve(kRessources + entree.chemin, reponse("contenu " + entree.nom));
    }
  }
  // Boots as far as the loading screen's end: resources, connection, language chosen, binary data.
  LKSTrek& lancerJusquAuJeu() {
    // The first runDue delivers the resources and creates the socket. Choosing a language and
    // running due tasks again fetches the binary data, and the frames then let the loading screen
    // finish.
    servirRessources();
    auto& jeu = lancer();
    VirtualClock::runDue();
    jeu.selectionLangue("en", "", nullptr);
    VirtualClock::runDue();
    finirChargement(jeu);
    return jeu;
  }
  // One display frame.
  static void image(LKSTrek& jeu) {
    // One frame of 16 ms on the virtual clock, with the ticker given the new time.
    VirtualClock::advance(16);
    jeu.ticker().update(platform::nowMs());
  }
  // Frames until the loading screen's continuation has launched the game.
  static void finirChargement(LKSTrek& jeu) {
    // At most 10 frames, so a loading screen that never ends fails the caller's estLance check
    // instead of looping forever.
    for (int n = 0; n < 10 && !jeu.estLance(); ++n) image(jeu);
  }
  std::string texteChargement() const {
    // Finds the loading text by its gear prefix; it returns the first match, or an empty text when
    // there is none.
    for (const auto& noeud : dom::NativeDocument::findAll(dom::Node::body(), [](const dom::Node& n) {
           return n.text().starts_with("⚙️ ");
         })) {
      return noeud.text();
    }
    return {};
  }

};

TEST_F(LKSTrekTest, BootShowsLoadingFetchesResourcesThenConnectsAndSendsTheFirstPresence) {
  NativeHttp::serve(std::string(kRessources) + "shaders/eau.frag", reponse("void main() {}"));
  auto& jeu = lancer();

  EXPECT_TRUE(LKSTrek::JEU_LANCE);
  EXPECT_EQ(ConfigTRK::DATA_LKSTRK, "http://127.0.0.1:8080/lkstrk/");
  EXPECT_TRUE(InterfaceChargementTRK::estAffiche());
  EXPECT_EQ(texteChargement(), "⚙️ Loading ressources...");
  // Drawing surface first, then the HTML layer, both in the page.
  const auto enfants = dom::Node::body().children();
  const auto canvas = std::find(enfants.begin(), enfants.end(), jeu.canvas());
  const auto couche = std::find(enfants.begin(), enfants.end(), jeu.coucheInterface());
  ASSERT_NE(canvas, enfants.end());
  ASSERT_NE(couche, enfants.end());
  EXPECT_LT(canvas, couche);
  EXPECT_EQ(jeu.coucheInterface().style("pointer-events"), "none");
  // dispatch returns false because the canvas handler refuses the event's default action.
  EXPECT_FALSE(dom::NativeDocument::dispatch(jeu.canvas(), evenement("contextmenu"))) << "context menu refused";

  // Launching makes exactly one host call, the login-screen presence carrying the configured
  // version.
  ASSERT_EQ(RecordedHostBridge::calls().size(), 1u);
  EXPECT_EQ(RecordedHostBridge::calls()[0].command, "set_presence");
  EXPECT_EQ(RecordedHostBridge::calls()[0].args,
            (nlohmann::json{{"details", "In Login Screen"}, {"state", "Version: 1.2.1"}, {"largeText", "Larkspur Trek"},
                            {"smallText", ""}, {"partyId", ""}, {"partySize", 0}, {"partyMax", 0}, {"joinSecret", ""}}));

  // Every start-up resource is requested at launch, before any answer has come.
  EXPECT_EQ(NativeHttp::requests().size(), ChargeurDemarrageTRK::liste().size());
  EXPECT_TRUE(reseau_.sockets().empty()) << "no connection before the resources have arrived";

  // Delivering the answers is what creates the socket and moves the loading text on.
  VirtualClock::runDue();
  ASSERT_EQ(reseau_.sockets().size(), 1u);
  EXPECT_EQ(reseau_.last().url(), "ws://127.0.0.1:5555");
  EXPECT_EQ(texteChargement(), "⚙️ Connecting servers...");
  ASSERT_NE(LKSTrek::recupRessource("eau.frag"), nullptr);
  EXPECT_EQ(*LKSTrek::recupRessource("eau.frag"), "void main() {}");
  // A missing resource is reported and left empty; the boot goes on.
  ASSERT_NE(LKSTrek::recupRessource("ombre"), nullptr);
  EXPECT_EQ(*LKSTrek::recupRessource("ombre"), "");
  EXPECT_TRUE(consoleContient(std::string(kRessources) + "ombre.png (404"));
  EXPECT_EQ(LKSTrek::recupRessource("absente"), nullptr);

  reseau_.last().open();
  EXPECT_EQ(reseau_.last().sent().size(), 1u) << "the handshake";
}

TEST_F(LKSTrekTest, PresenceIsSkippedWithoutTheHostBridge) {
  RecordedHostBridge::setAvailable(false);
  lancer();
  EXPECT_TRUE(RecordedHostBridge::calls().empty());
}

TEST_F(LKSTrekTest, ASecondLaunchIsIgnored) {
  auto& premier = lancer();
  // A second launch while one is running keeps the first instance, its version and its single
  // canvas.
  LKSTrek::lancementPage({{"version", "9.9.9"}, {"DATA_LKSTRK", "autre/"}}, reseau_.factory());
  EXPECT_EQ(LKSTrek::instance, &premier);
  EXPECT_EQ(ConfigTRK::VERSION, "1.2.1");
  EXPECT_EQ(dom::NativeDocument::findAll(dom::Node::body(), [](const dom::Node& n) { return n.tag() == "canvas"; }).size(),
            1u);
}

TEST_F(LKSTrekTest, ABadConfigurationStopsTheBootBeforeAnythingIsShown) {
  // The configuration has no DATA_LKSTRK, so it is refused before JEU_LANCE is set or anything is
  // added to the page.
  EXPECT_THROW(LKSTrek::lancementPage({{"version", "1.2.1"}}, reseau_.factory()), ErreurZelk);
  EXPECT_FALSE(LKSTrek::JEU_LANCE);
  EXPECT_TRUE(dom::Node::body().children().empty());
}

TEST_F(LKSTrekTest, PageQuerySwitches) {
  struct Cas {
    const char* requete;
    bool afficherChampLogin;
    double volume;
    bool debug;  // starting from debug mode off
  };
  const double volumeParDefaut = MoteurSon::volume();
  // login=0 hides the login field. The volume takes a leading number ("0.5x" gives 0.5), while
  // "abc" leaves the default. Of the debug values tried, "1" and "non" turn debug on and an empty
  // one does not.
  for (const Cas& cas : std::vector<Cas>{{"login=0&vol=0.25", false, 0.25, false},
                                         {"vol=abc&debug=", true, volumeParDefaut, false},
                                         {"login=1&vol=.5x&debug=1", true, 0.5, true},
                                         {"debug=non", true, volumeParDefaut, true}}) {
    SCOPED_TRACE(cas.requete);
    MoteurSon::reinitialiser();
    NativePage::setQuery(cas.requete);
    ConfigTRK::AFFICHER_CHAMP_LOGIN = true;
    LKSTrek::DEBUG = false;
    lancer();
    EXPECT_EQ(ConfigTRK::AFFICHER_CHAMP_LOGIN, cas.afficherChampLogin);
    EXPECT_DOUBLE_EQ(MoteurSon::volume(), cas.volume);
    EXPECT_EQ(LKSTrek::DEBUG, cas.debug);
    // The client is stopped between cases, since a second launch would otherwise be ignored.
    LKSTrek::arreter();
  }
}

TEST_F(LKSTrekTest, WindowSizeGivesTheSceneSizeRatiosAndDrawingSurface) {
  struct Cas {
    int largeur, hauteur;
    int sceneLargeur, sceneHauteur;
    double ratio;
    const char* hauteurAffichee;
  };
  auto& jeu = lancer();
  // Windows above 1920 × 1080 are drawn at 1920 × 1080 and stretched, for example 2560/1920 ≈
  // 1.333. Windows below 1280 × 768 are drawn at that size, with 1000/1280 = 0.78125. A stretched
  // surface gets a CSS height of 100%. Sizes in between, including a tall 800 × 1400, are drawn
  // 1:1 with no CSS height.
  for (const Cas& cas : std::vector<Cas>{{2560, 1440, 1920, 1080, 2560.0 / 1920, "100%"},
                                         {3840, 2160, 1920, 1080, 2, "100%"},
                                         {1000, 600, 1280, 768, 0.78125, "100%"},
                                         {1600, 900, 1600, 900, 1, ""},
                                         {800, 1400, 800, 1400, 1, ""}}) {
    SCOPED_TRACE(std::to_string(cas.largeur) + " x " + std::to_string(cas.hauteur));
    NativePage::setWindowSize({cas.largeur, cas.hauteur});
    dom::NativeDocument::dispatch(dom::Node::window(), evenement("resize"));
    EXPECT_EQ(LKSTrek::LARGEUR, cas.sceneLargeur);
    EXPECT_EQ(LKSTrek::HAUTEUR, cas.sceneHauteur);
    EXPECT_EQ(LKSTrek::DEMI_LARGEUR, cas.sceneLargeur / 2);
    EXPECT_EQ(LKSTrek::DEMI_HAUTEUR, cas.sceneHauteur / 2);
    EXPECT_NEAR(LKSTrek::RATIO_LARGEUR, cas.ratio, 1e-9);
    EXPECT_NEAR(LKSTrek::RATIO_HAUTEUR, cas.ratio, 1e-9);
    EXPECT_EQ(jeu.canvas().getNumber("width"), cas.sceneLargeur);
    EXPECT_EQ(jeu.canvas().getNumber("height"), cas.sceneHauteur);
    EXPECT_EQ(jeu.canvas().style("height"), cas.hauteurAffichee);
  }
}

TEST_F(LKSTrekTest, TheFirstDrawnFrameIsMarkedOnceInThePageTimeline) {
  auto& jeu = lancer();
  // Without a drawing context there are no frames to mark, so the test stops here.
  ASSERT_NE(jeu.app(), nullptr) << "the drawing needs an EGL context";
  EXPECT_TRUE(NativePage::timelineMarks().empty()) << "nothing is drawn before the first frame";
  image(jeu);
  image(jeu);
  // Two frames, yet only one mark.
  EXPECT_EQ(NativePage::timelineMarks(), std::vector<std::string>{"lks-premiere-image"});
}

// Records the order in which the frame's collaborators are stepped, and with what.
struct Journal {
  std::vector<std::string> appels;
  // -1 means the world's loop was never reached.
  double dureeImage = -1;
  double tempsEcoule = -1;
};

struct PerformanceEspion : MoteurPerformance {
  explicit PerformanceEspion(Journal& j) : journal(j) {}
  void boucle(double) override { journal.appels.push_back("performance"); }
  Journal& journal;
};
struct MondeEspion : MondeTRK {
  explicit MondeEspion(Journal& j) : MondeTRK(10, 10), journal(j) {}
  void boucleMonde(double, double tempsEcoule, double delta) override {
    journal.appels.push_back("monde");
    journal.tempsEcoule = tempsEcoule;
    journal.dureeImage = delta;
  }
  Journal& journal;
};
struct CompetencesEspion : InterfaceCompetenceTRK {
  explicit CompetencesEspion(Journal& j) : journal(j) {}
  void boucle(double, double) override { journal.appels.push_back("competences"); }
  Journal& journal;
};
struct QuetesEspion : InterfaceQueteTRK {
  explicit QuetesEspion(Journal& j) : journal(j) {}
  void boucle(double, double) override { journal.appels.push_back("quetes"); }
  Journal& journal;
};

TEST_F(LKSTrekTest, MainLoopStepsEachPartInOrderWithTheWallClockCappedAtFiveFrames) {
  auto& jeu = lancerJusquAuJeu();
  ASSERT_TRUE(jeu.estLance());
  Journal journal;
  jeu.defPerformance(std::make_unique<PerformanceEspion>(journal));
  jeu.defMonde(std::make_unique<MondeEspion>(journal));
  jeu.defClipDeck(std::make_unique<CompetencesEspion>(journal));
  // The quest spy is never handed to jeu, yet it appears in the journal, so constructing an
  // InterfaceQueteTRK is enough for the loop to step it.
  QuetesEspion quetes(journal);
  const auto shader = std::make_shared<ShaderZelk>("void main() {}");
  shader->defBoucle([&](double, ShaderZelk&) { journal.appels.push_back("shaders"); });
  ASSERT_NE(MoteurShader::instance, nullptr);
  MoteurShader::instance->ajouterShader(shader);

  VirtualClock::advance(50);
  jeu.ticker().update(platform::nowMs());  // the loop's own clock sets the step, not the ticker's
  EXPECT_EQ(journal.appels, (std::vector<std::string>{"performance", "monde", "competences", "quetes", "shaders"}));
  // 50 ms divided by 16.66666 ms per frame is about 3 frame units.
  EXPECT_NEAR(journal.dureeImage, 50 / 16.66666, 1e-9);

  VirtualClock::advance(500);
  jeu.ticker().update(platform::nowMs());
  EXPECT_DOUBLE_EQ(journal.tempsEcoule, 500);
  // 500 ms would be about 30 frames, but the step is capped at 5; the elapsed time is still passed
  // on raw as 500.
  EXPECT_DOUBLE_EQ(journal.dureeImage, 5);
  EXPECT_DOUBLE_EQ(jeu.derniereBoucle(), platform::nowMs());
}

TEST_F(LKSTrekTest, LancementRunsOnceWhenTheLoadingScreenEnds) {
  auto& jeu = lancer();
  VirtualClock::runDue();
  jeu.selectionLangue("en", "", nullptr);
  VirtualClock::runDue();
  EXPECT_FALSE(jeu.estLance()) << "the loading screen ends on its frame step, once the binary data has come";
  // The binary data is the last request, with the version as its query.
  EXPECT_EQ(NativeHttp::requests().back(), std::string(kRessources) + "data.bin?v1.2.1");
  finirChargement(jeu);
  EXPECT_TRUE(jeu.estLance());
  EXPECT_TRUE(InterfaceChargementTRK::instance()->fermetureEnCours());
  ASSERT_NE(jeu.mondeEnCours(), nullptr);
  EXPECT_EQ(jeu.coucheMonde()->childAt(0).name, "monde");
  EXPECT_EQ(jeu.scene()->childIndex(*jeu.coucheMonde()), 0u);
  EXPECT_EQ(jeu.scene()->childIndex(*jeu.coucheInterfacePixi()), 1u);
  // Both filters exist once the game is launched; these are three entries of the freeze filter's
  // colour matrix.
  ASSERT_TRUE(LKSTrek::FILTRE_TOUCHE && LKSTrek::FILTRE_GEL);
  EXPECT_FLOAT_EQ(LKSTrek::FILTRE_GEL->matrix()[0], 0.3F);
  EXPECT_FLOAT_EQ(LKSTrek::FILTRE_GEL->matrix()[6], 0.8F);
  EXPECT_FLOAT_EQ(LKSTrek::FILTRE_GEL->matrix()[12], 1.1F);

  const auto etapes = jeu.ticker().size();
  const auto* monde = jeu.mondeEnCours();
  // A second call adds no ticker step and keeps the same world.
  jeu.lancement();
  EXPECT_EQ(jeu.ticker().size(), etapes);
  EXPECT_EQ(jeu.mondeEnCours(), monde);
}

TEST_F(LKSTrekTest, TheLoadingScreenAndItsStepsEndWithTheClient) {
  auto& jeu = lancer();
  jeu.selectionLangue("en", "", nullptr);
  VirtualClock::runDue();
  ASSERT_NE(InterfaceChargementTRK::recupModule<ModuleChargementDonneBinaire>(), nullptr);
  // Stopping destroys the loading screen, with its pending binary-data step, and the shader
  // engine. The relaunch then shows that nothing left over keeps a new loading screen from ending.
  LKSTrek::arreter();
  EXPECT_EQ(InterfaceChargementTRK::instance(), nullptr);
  EXPECT_EQ(MoteurShader::instance, nullptr) << "the shader engine ends with the client, with its filters";

  auto& suivant = lancerJusquAuJeu();
  EXPECT_TRUE(suivant.estLance()) << "a new client's loading screen ends as the first one's would have";
}

TEST_F(LKSTrekTest, MouseIsTrackedInScenePixels) {
  auto& jeu = lancerJusquAuJeu();
  // At 2560 × 1440 the ratio is 2560/1920 = 4/3, so window point (400, 200) becomes scene point
  // (300, 150).
  jeu.changerTailleFenetre(2560, 1440);
  dom::NativeDocument::dispatch(dom::Node::window(), evenement("mousemove", 400, 200));
  EXPECT_DOUBLE_EQ(LKSTrek::SOURIS_X, 300);
  EXPECT_DOUBLE_EQ(LKSTrek::SOURIS_Y, 150);
}

TEST_F(LKSTrekTest, GuestLoginWhenTheLoginFieldIsOn) {
  ConfigTRK::AFFICHER_CHAMP_LOGIN = true;
  servirRessources();
  auto& jeu = lancer();
  VirtualClock::runDue();
  reseau_.last().open();
  const auto envoyesAvant = reseau_.last().sent().size();
  jeu.selectionLangue("en", "", nullptr);
  VirtualClock::runDue();
  finirChargement(jeu);
  // Choosing the language with the login field on sends exactly one message, a guest login
  // carrying the name "Souris".
  ASSERT_EQ(reseau_.last().sent().size(), envoyesAvant + 1);
  const auto& login = reseau_.last().sent().back();
  const std::string octets(login.begin(), login.end());
  EXPECT_NE(octets.find("Souris"), std::string::npos);
}

TEST_F(LKSTrekTest, RemoteAddressesAndEffects) {
  auto hote = platform::hostSettings();
  hote.imageHost = "https://images.example.org/";
  platform::NativeHostSettings::set(hote);
  auto& jeu = lancer();
  EXPECT_EQ(LKSTrek::recupImageDistance("interface/bouton.png"),
            "http://127.0.0.1:8080/lkstrk/interface/bouton.png?v=1.2.1");
  I_Image image("lkstrk/interface/banniere.png");
  EXPECT_EQ(image.image.getString("src"), "https://images.example.org/lkstrk/interface/banniere.png")
      << "pictures by relative path come from the image host";

  // A two-frame effect: each request gets its own copy, and the effect's frames start being drawn
  // ahead of time, one per displayed frame.
  test::EnregistrementClip effet;
  effet.animation("fx/", true, 1).description(true, "fx7", 2, true, {}, 1).enfant("@p.png", 1).sequence(0, 2, {});
  auto donnees = effet.lecture();
  LKSTrek::indexFX[7].clip = ClipAnim::lireEnregistrement(donnees);
  const auto connu = LKSTrek::recupFX(7);
  ASSERT_NE(connu, nullptr);
  // recupFX hands out a copy, never the indexed clip itself.
  EXPECT_NE(connu.get(), LKSTrek::indexFX[7].clip.get());
  EXPECT_EQ(connu->codeAffichage, "fx7");
  EXPECT_EQ(connu->nombreImage, 2);
  EXPECT_FALSE(consoleContient("FX inconnu"));
  // Pre-rendering happens only with a drawing context.
  if (jeu.app()) {
    EXPECT_TRUE(LKSTrek::indexFX[7].clip->rasterisationAsyncEnCours);
    const auto deuxieme = LKSTrek::recupFX(7);
    EXPECT_TRUE(LKSTrek::indexFX[7].clip->rasterisationAsyncEnCours) << "one pre-rendering at a time";
  }

  // An unknown effect still gives a clip, one with no children, and the console names the id.
  const auto inconnu = LKSTrek::recupFX(42);
  ASSERT_NE(inconnu, nullptr);
  EXPECT_EQ(inconnu->childCount(), 0u);
  EXPECT_TRUE(consoleContient("FX inconnu : 42"));
}

TEST_F(LKSTrekTest, InterfacesAreStackedOnTheHtmlLayer) {
  auto& jeu = lancer();
  auto fenetre = dom::Node::create("div");
  LKSTrek::ajouterInterface(fenetre, 3);
  EXPECT_EQ(fenetre.parent(), jeu.coucheInterface());
  EXPECT_EQ(fenetre.style("z-index"), "3");
}

TEST_F(LKSTrekTest, EndOfConnectionEmptiesThePageAndLeavesTheNotice) {
  struct Cas {
    const char* nom;
    bool ouvrir;
    int code;
    std::string raison;
    std::string texte;
  };
  // A socket closed before opening shows the fixed never-connected text. A close with a reason
  // shows the reason, and one without a reason shows the text "$connexion.interrompue".
  for (const Cas& cas : std::vector<Cas>{
           {"never connected", false, 1006, "", InterfaceDecoTRK::TEXTE_JAMAIS_CONNECTE},
           {"lost with a reason", true, 4000, "Server restarting", "Server restarting"},
           {"lost without a reason", true, 1006, "", "$connexion.interrompue"},
       }) {
    SCOPED_TRACE(cas.nom);
    // Each case leaves its notice in the page, so the document is reset first.
    dom::NativeDocument::reset();
    servirRessources();
    auto& jeu = lancer();
    VirtualClock::runDue();
    if (cas.ouvrir) reseau_.last().open();
    reseau_.last().close(cas.code, cas.raison);

    // The drawing is torn down, the sound is muted, and the body holds only the notice window.
    EXPECT_EQ(jeu.app(), nullptr);
    EXPECT_EQ(jeu.scene(), nullptr);
    EXPECT_TRUE(MoteurSon::estEnSourdine());
    const auto enfants = dom::Node::body().children();
    ASSERT_EQ(enfants.size(), 1u);
    ASSERT_NE(InterfaceDecoTRK::instance(), nullptr);
    EXPECT_EQ(enfants[0], InterfaceDecoTRK::instance()->fenetre().elementHTML);
    EXPECT_EQ(InterfaceDecoTRK::instance()->fenetre().recupTitre().text(), "🧀 Larkspur Trek v1.2.1");
    EXPECT_FALSE(dom::NativeDocument::findAll(enfants[0], [&](const dom::Node& n) {
                   return n.children().empty() && n.text() == cas.texte;
                 }).empty());
    // Stopping the client and resetting the sound lets the next case launch from scratch.
    LKSTrek::arreter();
    MoteurSon::reinitialiser();
  }
}


ResultatAuthentification resultatLogin(std::uint8_t communaute = 0) {
  ResultatAuthentification resultat;
  resultat.identifiantJoueur = 42;
  resultat.nom = "Zoe";
  resultat.codeCommunaute = communaute;
  // This length becomes the chat field's maxlength.
  resultat.longueurMaxMessage = 120;
  return resultat;
}

TEST_F(LKSTrekTest, AfterLoginTheLoadingScreenChatAndSkillBarAppear) {
  auto& jeu = lancerJusquAuJeu();
  audio::RecordingAudio::reset();
  jeu.musiqueIntro = MoteurSon::jouerMusique("sounds/intro", 0.7);
  RecordedHostBridge::reset();
  jeu.authentification(resultatLogin(Communaute::ARABE.code));

  EXPECT_EQ(jeu.id(), 42);
  EXPECT_EQ(jeu.username(), "Zoe");
  ASSERT_EQ(RecordedHostBridge::calls().size(), 1u);
  EXPECT_EQ(RecordedHostBridge::calls()[0].args["details"], "In Loading Screen");
  EXPECT_EQ(RecordedHostBridge::calls()[0].args["smallText"], "Zoe");
  const auto fondus = audio::RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fondus.size(), 1u);
  // The intro music fades out with 1000 as its last value, and the client drops its pointer to it.
  EXPECT_DOUBLE_EQ(fondus[0].values.back(), 1000);
  EXPECT_EQ(jeu.musiqueIntro, nullptr);
  EXPECT_TRUE(InterfaceChargementTRK::estAffiche());
  EXPECT_NE(jeu.clipDeck(), nullptr);

  ASSERT_NE(jeu.chat(), nullptr);
  const auto& chat = *jeu.chat();
  EXPECT_EQ(chat.elementHTML.parent(), jeu.coucheInterface());
  EXPECT_EQ(chat.elementHTML.style("width"), "400px");
  EXPECT_EQ(chat.elementHTML.style("height"), "300px");
  // The Arabic community code gives a right-to-left chat.
  EXPECT_EQ(chat.direction(), "rtl") << "the community's writing direction";
  EXPECT_EQ(chat.champEntree.champ.attribute("maxlength"), "120");
  EXPECT_EQ(chat.conteneurMessage.elementHTML.style("user-select"), "none");
}

TEST_F(LKSTrekTest, ChatLinesAreColouredByChannel) {
  auto& jeu = lancerJusquAuJeu();
  // Before login there is no chat window, so this line is dropped; that is why four lines remain
  // at the end.
  jeu.messageChat("avant le login", "Zoe", std::nullopt, 0);  // no window yet: nothing to show it in
  jeu.authentification(resultatLogin());
  struct Cas {
    int canal;
    const char* couleur;
  };
  // Channel -1 is grey and channel 1 is pink; channels 0 and 2 set no colour.
  for (const Cas& cas : {Cas{-1, "#606060"}, Cas{0, ""}, Cas{1, "#ED67EA"}, Cas{2, ""}}) {
    SCOPED_TRACE(cas.canal);
    jeu.messageChat("ligne", "Zoe", 0, cas.canal);
    const auto ligne = jeu.chat()->conteneurMessage.elementHTML.children().back();
    EXPECT_EQ(ligne.children().back().style("color"), cas.couleur);
  }
  EXPECT_EQ(jeu.chat()->conteneurMessage.elementHTML.children().size(), 4u);
}

TEST_F(LKSTrekTest, ShiftPHidesEveryInterfaceOverTheWorldAndShowsItAgain) {
  LKSTrek::VERSION_MOBILE = true;  // with the on-screen pad
  auto& jeu = lancerJusquAuJeu();
  jeu.authentification(resultatLogin());
  ASSERT_TRUE(jeu.chat() && jeu.clipDeck() && jeu.mondeEnCours());
  ASSERT_NE(ClavierTRK::instance->manetteVirtuelle(), nullptr);
  // Whether each is shown: the scene's interface layer, the skill bar, the name tags, the on-screen pad,
  // the chat and the page's interface layer.
  const auto affiches = [&] {
    return std::vector<bool>{jeu.coucheInterfacePixi()->visible, jeu.clipDeck()->visible,
                             jeu.mondeEnCours()->coucheMobileInterface().visible,
                             ClavierTRK::instance->manetteVirtuelle()->visible,
                             jeu.chat()->elementHTML.style("display") != "none",
                             jeu.coucheInterface().style("display") != "none"};
  };
  const auto toucheP = [](bool majuscule) {
    // A keydown and a keyup of P, with shiftKey set only for the capital.
    for (const char* type : {"keydown", "keyup"}) {
      dom::Event e;
      e.type = type;
      e.key = majuscule ? "P" : "p";
      e.code = "KeyP";
      e.shiftKey = majuscule;
      dom::NativeDocument::dispatch(dom::Node::body(), e);
    }
  };
  struct Cas {
    const char* nom;
    bool majuscule;
    bool sansInterface;
  };
  // Only Shift + P toggles. A plain P keeps the current state, whether shown or hidden.
  const Cas cas[] = {{"P alone does nothing", false, false},
                     {"Shift + P hides them", true, true},
                     {"P alone leaves them hidden", false, true},
                     {"Shift + P again shows them", true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    toucheP(c.majuscule);
    EXPECT_EQ(ClavierTRK::instance->modeSansInterface, c.sansInterface);
    EXPECT_EQ(affiches(), std::vector<bool>(6, !c.sansInterface));
  }
  // Showing again restores "flex" on the chat and an empty display on the layer, rather than one
  // value for both.
  EXPECT_EQ(jeu.chat()->elementHTML.style("display"), "flex") << "the chat is a flexible box again";
  EXPECT_EQ(jeu.coucheInterface().style("display"), "") << "the layer keeps its own display";
}

TEST_F(LKSTrekTest, GameChatCommandsAndNameClicks) {
  auto& jeu = lancerJusquAuJeu();
  reseau_.last().open();
  jeu.authentification(resultatLogin());
  auto& chat = *jeu.chat();
  auto taper = [&](const std::string& ligne) {
    VirtualClock::advance(1000);
    chat.champEntree.defTexte(ligne);
    chat.envoyerMessage();
  };
  auto dernierEnvoi = [&] {
    const auto trame = test::lireTrameClient(reseau_.last().sent().back());
    return std::vector<std::uint8_t>(trame.corps.begin(), trame.corps.end());
  };
  auto octets = [](const MsgZelk& m) { return std::vector<std::uint8_t>(m.octets().begin(), m.octets().end()); };
  auto derniereLigne = [&] { return chat.conteneurMessage.elementHTML.children().back(); };

  taper("/mss hello  world");
  // "/mss" sends a staff chat message on channel 1 with the rest of the line kept as it is, double
  // space included.
  EXPECT_EQ(dernierEnvoi(), octets(ProtoMZelk::messageChatStaff(1, "hello  world")));

  const auto envoyes = reseau_.last().sent().size();
  const bool sourdine = MoteurSon::estEnSourdine();
  // "/son" toggles mute whatever its case. "/a b" and "/p" with no player's mobile show and send
  // nothing.
  taper("/son");
  EXPECT_EQ(MoteurSon::estEnSourdine(), !sourdine);
  taper("/SON");
  EXPECT_EQ(MoteurSon::estEnSourdine(), sourdine);
  taper("/a b");
  taper("/p");
  EXPECT_TRUE(chat.conteneurMessage.elementHTML.children().empty()) << "no position without the player's mobile";
  EXPECT_EQ(reseau_.last().sent().size(), envoyes) << "local commands send nothing";

  MobileTRK joueur;
  MobileTRK::joueurPrincipal = &joueur;
  // Shown as "12, -3": both values are cut toward zero, not rounded, since -3.7 rounded would be
  // -4.
  joueur.positionServeur = {12.9F, -3.7F};
  taper("/P");
  const auto ligne = derniereLigne().children();
  ASSERT_EQ(ligne.size(), 2u);
  EXPECT_EQ(ligne[0].text(), "[-]");
  EXPECT_EQ(ligne[1].text(), "Position : 12, -3");
  EXPECT_EQ(ligne[1].style("color"), "#606060");

  jeu.messageChat("salut", "Ana#77", 0, 0);
  // Clicking the name part of the line sends a "profil" command with the sender's full name.
  dom::NativeDocument::click(derniereLigne().children()[0]);
  EXPECT_EQ(dernierEnvoi(), octets(ProtoMZelk::commande("profil Ana#77")));
}

TEST_F(LKSTrekTest, AChatLineOfAPlayerInTheWorldShowsInABubbleOverThatPlayer) {
  auto& jeu = lancerJusquAuJeu();
  jeu.authentification(resultatLogin());
  ASSERT_NE(MondeTRK::instance, nullptr);
  test::Mobile ana = test::mobile(42, 0, 0);
  ana.type = MobileTRK::TYPE_JOUEUR;
  ana.nom = "Ana";
  auto arrivee = test::nouveauMobile(ana);
  // The arrival message is read from its start so its code can be taken off and handed to the
  // protocol with the rest.
  arrivee.resetPosition();
  jeu.protocole().receptionMessage(arrivee.l16(), arrivee);
  const MobileTRK* mobile = MondeTRK::instance->recupMobile(42);
  ASSERT_NE(mobile, nullptr);

  jeu.messageChat("bonjour", "Zoe", 0, 0);  // no such player here: only the chat line
  EXPECT_EQ(mobile->bulleChat(), nullptr);
  // "ana" matches the mobile named "Ana", so names are compared regardless of case.
  jeu.messageChat("bonjour", "ana", 0, 0);
  ASSERT_NE(mobile->bulleChat(), nullptr);
  EXPECT_EQ(mobile->bulleChat()->texte().text(), "bonjour");
}

TEST_F(LKSTrekTest, GameHandlersAreRegisteredOnceTheResourcesAreInBeforeTheConnectionOpens) {
  servirRessources();
  auto& jeu = lancer();
  // The handler is not known at launch. It is known once runDue has delivered the resources, at
  // which point the socket exists but is not yet open.
  EXPECT_FALSE(jeu.protocole().connait(ProtoTRK::C_AFFICHER_CONSOLE));
  VirtualClock::runDue();
  EXPECT_TRUE(jeu.protocole().connait(ProtoTRK::C_AFFICHER_CONSOLE));
  EXPECT_EQ(reseau_.sockets().size(), 1u);
}

TEST_F(LKSTrekTest, StoredOptionsAreAppliedAtBootAfterThePageQuery) {
  platform::storageSet("volume_global", "0.35");
  platform::storageSet("effet_lumiere", "false");
  NativePage::setQuery("vol=0.9");
  auto& jeu = lancer();
  // The stored 0.35 wins over the query's 0.9, because stored options are applied after the query.
  EXPECT_DOUBLE_EQ(MoteurSon::volume(), 0.35);
  EXPECT_FALSE(jeu.performance().recupActivationOptionShaderLumiere());
  EXPECT_TRUE(jeu.performance().recupActivationOptionShaderEau());
  EXPECT_FALSE(jeu.performance().optimisationAuto()) << "stored default: off";
  // Reading the options at boot leaves the stored text as it was.
  EXPECT_EQ(platform::storageGet("volume_global"), "0.35");
}

TEST_F(LKSTrekTest, MouseReleasesReachTheKeyboardOnlyWhileThePlayersMobileExists) {
  struct ClavierEspion : ClavierTRK {
    std::vector<std::pair<bool, bool>> clics;
    void cliqueMonde(bool gauche, bool depuisMonde) override { clics.emplace_back(gauche, depuisMonde); }
  };
  auto& jeu = lancer();
  auto espion = std::make_unique<ClavierEspion>();
  auto& clics = espion->clics;
  jeu.defClavier(std::move(espion));
  const auto relacher = [](int bouton) {
    auto e = evenement("mouseup");
    e.button = bouton;
    dom::NativeDocument::dispatch(dom::Node::window(), e);
  };
  relacher(0);
  EXPECT_TRUE(clics.empty()) << "no mobile of the player yet";
  MobileTRK joueur;
  MobileTRK::joueurPrincipal = &joueur;
  for (const int bouton : {0, 1, 2}) relacher(bouton);
  // The left button gives (true, false) and the right button (false, false); the middle button
  // reaches nothing. Releases on the window always pass false for depuisMonde.
  EXPECT_EQ(clics, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

TEST_F(LKSTrekTest, ALanguageSetByTheServerPlaysTheSwordSoundAtHalfVolume) {
  servirRessources();
  lancer();
  VirtualClock::runDue();
  reseau_.last().open();
  audio::RecordingAudio::reset();
  auto langue = MsgZelk::nv(176, 3);
  // The (176, 3) message carries the language code, its flag picture, two flags and a font name.
  langue.eChaine("es").eChaine("es.png").eBool(false).eBool(false).eChaine("Verdana");
  reseau_.last().receive(test::trameServeur(langue));
  VirtualClock::runDue();

  const auto chargements = audio::RecordingAudio::decisionsOf("load");
  ASSERT_EQ(chargements.size(), 1u);
  // Once the language is in, the sword sound is loaded from the data folder's sons/ and played
  // from the same source at volume 0.5.
  EXPECT_EQ(chargements[0].url, "http://127.0.0.1:8080/lkstrk/sons/epee.mp3");
  const auto lectures = audio::RecordingAudio::decisionsOf("play");
  ASSERT_EQ(lectures.size(), 1u);
  EXPECT_EQ(lectures[0].source, chargements[0].source);
  EXPECT_DOUBLE_EQ(audio::RecordingAudio::playback(lectures[0].playback).volume, 0.5);
}

TEST_F(LKSTrekTest, WithSteamActiveTheSteamIdentityIsSentOnceTheLanguageIsLoaded) {
  Steamlark::modeDebug = true;
  servirRessources();
  auto& jeu = lancer();
  EXPECT_TRUE(Steamlark::initialisationOk()) << "started with the client";
  VirtualClock::runDue();
  reseau_.last().open();
  jeu.selectionLangue("en", "", nullptr);
  VirtualClock::runDue();
  const auto& envois = reseau_.last().sent();
  ASSERT_FALSE(envois.empty());
  // After the language is chosen, the last message sent is (26, 12).
  EXPECT_EQ(test::lireTrameClient(envois.back()).code, ProtoMZelk::fusionCode(26, 12));
}

}  // namespace
}  // namespace lks
