// The options window against the in-memory document: its sliders and boxes reach the engines and
// the local store, each show refreshes it, and full screen follows the window, refusals included.
#include "game/interfaces/InterfaceOptionsTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/fullscreen.hpp"
#include "platform/system/native/native_fullscreen.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/client_trk_test.hpp"

namespace lks {
namespace {

using platform::NativeFullscreen;
using platform::VirtualClock;

// Drives the options window through its real client: afficher starts the client at most once and
// then shows the window, glisser and envoyer fake mouse input, and stocke reads the local store.
// Each test acts on the window's controls and then checks three places that must agree: the
// engines (MoteurSon and the performance monitor), OptionsTRK, and the stored keys. Any client
// timers, including the asynchronous full screen requests, run only when the test calls
// VirtualClock::runDue. Without that call, a state change that waits on a timer is not seen.
class InterfaceOptionsTest : public test::ClientTRKTest {
 protected:
  // The client started (which applies the stored options), then the window shown.
  InterfaceOptionsTRK& afficher() {
    // The launch is skipped once LKSTrek::instance exists, so a test can call afficher again to
    // re-show the window without starting a second client.
    if (!LKSTrek::instance) {
      LKSTrek::lancementPage(kConfiguration, reseau_.factory());
      // Runs the timers that are due after launch so that the stored options are applied before
      // the window reads them.
      VirtualClock::runDue();
    }
    // With no argument the window is shown; afficher(false) hides it, as one test below does.
    InterfaceOptionsTRK::afficher();
    // The window is a singleton. The reference stays the same object across hides and shows, as
    // the close-button test checks.
    return *InterfaceOptionsTRK::instance();
  }

  // dx is counted from the press point x = 500. The pointer also drops 10 px vertically, and the
  // music test expects top to stay -2px, so only the horizontal move counts.
  static void glisser(ControleurVolume& controleur, double dx) {
    envoyer(controleur.tirette.elementHTML, "mousedown", 500, 300);
    // Move and release go to the document, not the handle, so the drag keeps going when the
    // pointer leaves the handle.
    envoyer(dom::Node::document(), "mousemove", 500 + dx, 310);
    envoyer(dom::Node::document(), "mouseup", 500 + dx, 310);
  }
  static void envoyer(const dom::Node& cible, std::string type, double x, double y) {
    dom::Event evenement;
    evenement.type = std::move(type);
    evenement.clientX = x;
    evenement.clientY = y;
    dom::NativeDocument::dispatch(cible, evenement);
  }
  // A missing key reads as "(absent)", so an expectation can tell a removed key apart from any
  // stored text.
  static std::string stocke(const char* cle) { return platform::storageGet(cle).value_or("(absent)"); }
};

// Tests a bare ControleurVolume with no window, checking its clamped value, handle position, ramp
// outline and callback.
TEST_F(InterfaceOptionsTest, TheRampAndHandleFollowTheValueWithinZeroToOne) {
  struct Cas {
    double pourcentage;
    double valeur;
    const char* gauche;
    const char* contour;  // L = 149, H = 27; w = L × v, h = 3 + 24 × v
  };
  // Out-of-range input is clamped: -0.5 gives 0 and 1.7 gives 1. The handle's left is 154 × v − 2,
  // for example 0.75 → 113.5px. At 0.99, w = 147.51 and d = 3 − (149 − 147.51) = 1.51, so the cut
  // corner sits at 27 − 1.51 = 25.49.
  const Cas cas[] = {
      {0, 0, "-2px", "polygon(0px 27px, 0px 27px, 0px 24px)"},
      {-0.5, 0, "-2px", "polygon(0px 27px, 0px 27px, 0px 24px)"},
      {0.5, 0.5, "75px", "polygon(0px 27px, 74.5px 27px, 74.5px 12px, 2px 24px)"},
      {0.75, 0.75, "113.5px", "polygon(0px 27px, 111.75px 27px, 111.75px 6px, 2px 24px)"},
      // Past L − 3 the right corners are cut by d = 3 − (L − w).
      {0.99, 0.99, "150.46px",
       "polygon(0px 27px, 147px 27px, 147.51px 25.49px, 147.51px 1.75px, 147px 0.24px, 2px 24px)"},
      {1, 1, "152px", "polygon(0px 27px, 147px 27px, 149px 24px, 149px 3px, 147px 0px, 2px 24px)"},
      {1.7, 1, "152px", "polygon(0px 27px, 147px 27px, 149px 24px, 149px 3px, 147px 0px, 2px 24px)"},
  };
  ControleurVolume controleur;
  std::vector<double> recus;
  // The callback records every value it is handed, so the test can count calls as well as check
  // values.
  controleur.definirFonctionChangement([&](double v) { recus.push_back(v); });
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourcentage);
    // Cleared per case so each case checks only its own calls.
    recus.clear();
    controleur.changerPosition(c.pourcentage);
    EXPECT_DOUBLE_EQ(controleur.recupValeur(), c.valeur);
    EXPECT_EQ(controleur.tirette.elementHTML.style("left"), c.gauche);
    EXPECT_EQ(controleur.surface.style("clip-path"), c.contour);
    // The default call fires the callback exactly once, with the clamped value rather than the
    // requested one.
    EXPECT_EQ(recus, std::vector<double>{c.valeur});
    // With false as the second argument the controller moves without firing the callback, so the
    // count stays at one.
    controleur.changerPosition(c.pourcentage, false);
    EXPECT_EQ(recus.size(), 1u) << "no change function without the action";
  }
}

TEST_F(InterfaceOptionsTest, DraggingTheMusicHandleSetsTheVolumeInHundredthsAndStoresIt) {
  auto& fenetre = afficher();
  struct Cas {
    double dx;  // from the handle's place at the start of the drag
    double volume;
    const char* stocke;
    const char* gauche;
  };
  // Starts the handle at the left end. The cases are cumulative: each drag starts where the
  // previous one left the handle, which is why 23 px after 75px gives 98px.
  fenetre.controleurMusique.changerPosition(0);
  const Cas cas[] = {
      {77, 0.5, "0.5", "75px"},        // (75 + 2) / 154
      {23, 0.65, "0.65", "98.1px"},    // 100 / 154 = 0.6494 → 0.65, and the handle goes there
      {1000, 1, "1", "152px"},         // held at the end of the track
      {-1000, 0, "0", "-2px"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dx);
    glisser(fenetre.controleurMusique, c.dx);
    EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_MUSIQUE), c.volume);
    // Volumes are stored as short decimal text, for example "1" and "0" rather than padded forms.
    EXPECT_EQ(stocke("volume_musique"), c.stocke);
    EXPECT_EQ(fenetre.controleurMusique.tirette.elementHTML.style("left"), c.gauche);
    EXPECT_EQ(fenetre.controleurMusique.tirette.elementHTML.style("top"), "-2px");
  }
}

// Overshooting the end and then coming back moves the handle as soon as the pointer turns: the
// test expects it not to wait until the 300 px excess is undone.
TEST_F(InterfaceOptionsTest, ADragBackFromBeyondTheEndMovesTheHandleAtOnce) {
  auto& fenetre = afficher();
  fenetre.controleurFX.changerPosition(1);
  auto& tirette = fenetre.controleurFX.tirette.elementHTML;
  envoyer(tirette, "mousedown", 500, 300);
  // Starting at value 1 (152px), a move of +300 keeps the handle pinned at the end.
  envoyer(dom::Node::document(), "mousemove", 800, 300);
  // The pointer comes back 77 px from 800, so 152 − 77 = 75px and (75 + 2) / 154 = 0.5. Measuring
  // from the press point instead (+223) would leave the handle at the end.
  envoyer(dom::Node::document(), "mousemove", 723, 300);
  envoyer(dom::Node::document(), "mouseup", 723, 300);
  EXPECT_EQ(tirette.style("left"), "75px");
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_EFFET), 0.5);
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_AMBIANCE), 0.5) << "effects and ambiance together";
  EXPECT_EQ(stocke("volume_fx"), "0.5");
}

// Clicking the speaker toggles mute. Unmuting restores 0.7, not the 0.4 that was set before the
// clicks.
TEST_F(InterfaceOptionsTest, TheSpeakerMutesAndBringsBackSevenTenths) {
  auto& fenetre = afficher();
  // Sets a non-zero volume first, so the first click has something to mute and the restored 0.7
  // visibly differs from it.
  OptionsTRK::changerVolumeGlobal(0.4);
  const struct {
    double volume;
    const char* image;
  } clics[] = {{0, "general_coupe.png"}, {0.7, "general.png"}, {0, "general_coupe.png"}};
  for (const auto& clic : clics) {
    dom::NativeDocument::click(fenetre.imageGlobal.elementHTML);
    EXPECT_DOUBLE_EQ(MoteurSon::volume(), clic.volume);
    EXPECT_DOUBLE_EQ(fenetre.controleurGlobal.recupValeur(), clic.volume);
    // The image source is matched by substring, so whatever comes before "interface/sons/" in the
    // address is not fixed by this test.
    EXPECT_NE(fenetre.imageGlobal.elementHTML.getString("src").find("interface/sons/" + std::string(clic.image)),
              std::string::npos)
        << fenetre.imageGlobal.elementHTML.getString("src");
    // Parsed as a number, so the stored text is compared by value and not by its exact format.
    EXPECT_DOUBLE_EQ(std::stod(stocke("volume_global")), clic.volume);
  }
}

TEST_F(InterfaceOptionsTest, EachBoxReachesItsEngineAndItsKey) {
  auto& fenetre = afficher();
  auto& moniteur = LKSTrek::instance->performance();
  struct Cas {
    I_BoutonEtat& boite;
    const char* cle;
    // Reads the live state of the engine or option behind the box, independent of the box itself.
    std::function<bool()> etat;
  };
  const std::vector<Cas> cas = {
      {fenetre.caseLumiere, "effet_lumiere", [&] { return moniteur.recupActivationOptionShaderLumiere(); }},
      {fenetre.caseEau, "effet_eau", [&] { return moniteur.recupActivationOptionShaderEau(); }},
      {fenetre.caseOptimAuto, "optim_auto", [&] { return moniteur.optimisationAuto(); }},
      {fenetre.casePseudo, "afficher_pseudo", [] { return OptionsTRK::options.affichagePseudoJoueurPrincipal; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    // The starting state is whatever the stored options produced at launch; the test only requires
    // the box to match it.
    const bool avant = c.boite.estCoche;
    EXPECT_EQ(c.etat(), avant) << "the box shows the state on opening";
    // Two clicks flip the box and then flip it back, so both "true" and "false" are written and
    // each box ends as it began.
    for (const bool attendu : {!avant, avant}) {
      dom::NativeDocument::click(c.boite.elementHTML);
      EXPECT_EQ(c.boite.estCoche, attendu);
      EXPECT_EQ(c.etat(), attendu);
      EXPECT_EQ(stocke(c.cle), attendu ? "true" : "false");
    }
  }
}

// Checks that showing the window pulls every value from the engines and writes only the three
// volumes back to the store.
TEST_F(InterfaceOptionsTest, EachShowRefreshesFromTheEnginesAndStoresTheVolumesAgain) {
  auto& fenetre = afficher();
  // Hides the window, so the following changes happen while it is not shown.
  InterfaceOptionsTRK::afficher(false);
  EXPECT_FALSE(InterfaceOptionsTRK::estAffiche());
  // Changed elsewhere while the window was hidden, and nothing stored.
  MoteurSon::defVolumeGlobal(0.2);
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_MUSIQUE, 0.3);
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_EFFET, 0.6);
  LKSTrek::instance->performance().changerOptionShaderEau(false);
  OptionsTRK::options.affichagePseudoJoueurPrincipal = true;
  // The water key is removed so the later check can prove that showing the window does not write
  // the boxes.
  platform::storageRemove("effet_eau");

  InterfaceOptionsTRK::afficher();
  EXPECT_TRUE(InterfaceOptionsTRK::estAffiche());
  EXPECT_DOUBLE_EQ(fenetre.controleurGlobal.recupValeur(), 0.2);
  EXPECT_DOUBLE_EQ(fenetre.controleurMusique.recupValeur(), 0.3);
  EXPECT_DOUBLE_EQ(fenetre.controleurFX.recupValeur(), 0.6);
  EXPECT_EQ(stocke("volume_global"), "0.2");
  EXPECT_EQ(stocke("volume_musique"), "0.3");
  EXPECT_EQ(stocke("volume_fx"), "0.6");
  // Only the effects channel was set, yet ambiance reads 0.6 after the show: showing the window
  // applies the effects value to ambiance as well.
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_AMBIANCE), 0.6) << "ambiance follows the effects";
  EXPECT_FALSE(fenetre.caseEau.estCoche);
  EXPECT_TRUE(fenetre.casePseudo.estCoche);
  EXPECT_EQ(stocke("effet_eau"), "(absent)") << "boxes are shown, not applied";
}

// The close button hides the window; showing it again reuses the same object.
TEST_F(InterfaceOptionsTest, TheCloseButtonDetachesTheWindowWhichKeepsItsState) {
  auto& fenetre = afficher();
  // boutonFermer is a pointer, so it is checked before it is dereferenced.
  ASSERT_NE(fenetre.fenetre.boutonFermer, nullptr);
  dom::NativeDocument::click(fenetre.fenetre.boutonFermer->elementHTML);
  EXPECT_FALSE(InterfaceOptionsTRK::estAffiche());
  InterfaceOptionsTRK::afficher();
  EXPECT_EQ(InterfaceOptionsTRK::instance(), &fenetre) << "created once";
}

TEST_F(InterfaceOptionsTest, TheTextsAreThoseOfTheLanguage) {
  const std::vector<std::pair<std::string, std::string>> textes = {
      {"texte.options", "Réglages"},      {"option.sons", "Sons"},
      {"option.volumeGlobal", "Général"}, {"option.volumeMusique", "Musique"},
      {"option.volumeFX", "Effets"},      {"option.effets", "Effets visuels"},
      {"option.effetLumiere", "Lumière"}, {"option.effetEau", "Eau"},
      {"option.optimAuto", "Auto"},       {"option.divers", "Divers"},
      {"option.pleinEcran", "Plein"},     {"option.afficherPseudo", "Pseudo"},
      {"texte.activer", "Activer"}};
  // The French texts are registered and selected before the window is first shown, so its labels
  // come out in that language.
  for (const auto& [cle, texte] : textes) TradZelk::ajouterTexteLangue("fr", cle, texte);
  TradZelk::selectionnerLangue("fr");
  auto& fenetre = afficher();
  std::string tout;
  // Collects leaf nodes that have text, in document order, skipping the "croix" close cross.
  for (const auto& noeud : dom::NativeDocument::findAll(fenetre.fenetre.elementHTML, [](const dom::Node& n) {
         return n.children().empty() && !n.text().empty() && !n.hasClass("croix");
       })) {
    tout += noeud.text() + "|";
  }
  // The three headings are Sons, Effets visuels and Divers, and each of the five boxes is followed
  // by its "Activer" label.
  EXPECT_EQ(tout,
            "Réglages|Sons|Général|Musique|Effets|Effets visuels|Lumière|Activer|Eau|Activer|Auto|Activer|Divers|"
            "Plein|Activer|Pseudo|Activer|");
}

TEST_F(InterfaceOptionsTest, FullScreenFollowsTheBoxTheWindowManagerAndRefusals) {
  auto& fenetre = afficher();
  auto& boite = fenetre.casePleinEcran;
  EXPECT_FALSE(boite.estCoche);

  // The click stores "true" at once, before the full screen request has completed.
  dom::NativeDocument::click(boite.elementHTML);
  EXPECT_EQ(stocke("fullscreen"), "true");
  // The native request resolves on a timer, so it is run here before the result is checked.
  VirtualClock::runDue();
  EXPECT_TRUE(platform::isFullscreen());
  EXPECT_TRUE(boite.estCoche);
  // changementPleinEcranManuel is cleared once the requested change has arrived.
  EXPECT_FALSE(OptionsTRK::changementPleinEcranManuel) << "the change it asked for has come";

  // The player leaves with the window manager's key.
  NativeFullscreen::changeByWindowManager(false);
  EXPECT_FALSE(boite.estCoche);
  EXPECT_EQ(stocke("fullscreen"), "false");

  // A refused request leaves full screen off, and the next window manager change is still heard.
  NativeFullscreen::refuseRequests(true);
  dom::NativeDocument::click(boite.elementHTML);
  VirtualClock::runDue();
  // After the refusal, the box and the stored key fall back to off and the manual flag is cleared,
  // as the next lines check.
  EXPECT_FALSE(platform::isFullscreen());
  EXPECT_FALSE(boite.estCoche);
  EXPECT_EQ(stocke("fullscreen"), "false");
  EXPECT_FALSE(OptionsTRK::changementPleinEcranManuel);
  // A refusal does not stop the window manager's own changes from reaching the box.
  NativeFullscreen::changeByWindowManager(true);
  EXPECT_TRUE(boite.estCoche);
  EXPECT_EQ(stocke("fullscreen"), "true");

  // Asking for the state the window already has changes nothing and marks nothing.
  OptionsTRK::activerPleinEcran(true, true);
  VirtualClock::runDue();
  EXPECT_FALSE(OptionsTRK::changementPleinEcranManuel);
  NativeFullscreen::changeByWindowManager(false);
  EXPECT_FALSE(boite.estCoche);
}

}  // namespace
}  // namespace lks
