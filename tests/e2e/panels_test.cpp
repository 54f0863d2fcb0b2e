// The game's panels in the real host against the devserver, in one session: the game menu's options
// button, then each panel opened from its chat command and used once — the quest panel, the villager's
// dialogue, talents, jobs, a reward burst and a gift chest, the experience bar, notifications, the stable,
// the world map, the emote wheel and the promo code window — each with a screenshot (panels-<panel>.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "chat_session_test.hpp"
#include "tests/support/game_page.hpp"

namespace lks::test {
namespace {

// Page helpers: a window's shown button of a text, and the row of the quest panel (a text and its tick
// box) whose text begins with `debut`.
constexpr const char* kAides = R"(
  window.lksBouton = (fenetre, texte) => Array.from(fenetre ? fenetre.querySelectorAll('button') : [])
      .find((b) => b.textContent === texte && b.getClientRects().length > 0);
  window.lksObjectif = (debut) => Array.from(document.querySelectorAll('.I_BoutonEtat'))
      .map((coche) => coche.parentElement).find((ligne) => ligne.textContent.startsWith(debut));
)";

class PanelsTest : public ChatSessionTest {
 protected:
  void SetUp() override {
    ChatSessionTest::SetUp();
    // Quest rows wait for the loading screen to go.
    ASSERT_TRUE(session_->attendre(kChargementFini, std::chrono::seconds(90))) << "the world never showed";
    session_->script(kAides);
  }

  // Closes the window of a title with its close button, so that it covers nothing afterwards.
  void fermer(const std::string& titre) {
    session_->cliquer(element("lksFenetre('" + titre + "').querySelector('.bouton-fermer')"));
    EXPECT_TRUE(session_->attendre("lksFenetre('" + titre + "') === undefined")) << titre << " stayed open";
  }

  // The scene's interface as the page's probe reads it.
  static std::string superposition(const std::string& partie) { return "lksSonde.superpositions()." + partie; }

  // The game menu, its options button, and its promo code window redeeming the demo's code.
  void menuOptionsEtCodes() {
    ASSERT_TRUE(commande("/menu", "lksFenetre('Menu') !== undefined")) << "the game menu never opened";
    capture("panels-menu.png");
    session_->cliquer(element("lksBouton(lksFenetre('Menu'), 'Options')"));
    ASSERT_TRUE(session_->attendre("document.querySelector('#fenetre-options') !== null && "
                                   "document.querySelector('#fenetre-options').getClientRects().length > 0"))
        << "the menu's options button did not open the options window";
    capture("panels-options.png");
    session_->cliquer(element("document.querySelector('#fenetre-options .bouton-fermer')"));

    session_->cliquer(element("lksBouton(lksFenetre('Menu'), 'Promo codes')"));
    ASSERT_TRUE(session_->attendre("lksFenetre('Promo codes') !== undefined")) << "the promo code window never opened";
    session_->saisir(element("lksFenetre('Promo codes').querySelector('input')"), "LARKSPUR");
    session_->cliquer(element("lksBouton(lksFenetre('Promo codes'), 'Redeem')"));
    EXPECT_TRUE(devserver_.waitForLog("str \"LARKSPUR\"", std::chrono::seconds(10)))
        << devserver_.log();
    // Two items, each drawn as a background, a frame and its icon.
    EXPECT_TRUE(session_->attendre("lksFenetre('Promo codes').querySelectorAll('img[src*=\"/icones/\"]').length === 6"))
        << "the code's two items never showed";
    capture("panels-promo.png");
    fermer("Promo codes");
    fermer("Menu");
  }

  // A burst of three objectives shown one after another, and the first ticked.
  void quetes() {
    ASSERT_TRUE(commande("/quest", "lksObjectif('Light the lantern in the yard') !== undefined"))
        << "the quest panel never showed";
    EXPECT_TRUE(session_->attendre("lksObjectif('Use a skill from your bar') !== undefined && "
                                   "lksObjectif('Talk to the gatekeeper') !== undefined"))
        << "the burst's other objectives never came";
    ASSERT_TRUE(commande("/quest validate 1", "lksObjectif('Light the lantern in the yard').querySelector('.croix') !== null"))
        << "the objective was not ticked";
    EXPECT_EQ(session_->script("return lksObjectif('Talk to the gatekeeper').querySelector('.croix') === null;"), true)
        << "another objective was ticked";
    capture("panels-quest.png");
  }

  // The weapons' trees with 6 points: the first tree's first tier selected and bought for its price.
  // The villager by the spawn speaks three pages: each typed out, a click on a page still typing completes
  // it, a click on a whole page turns it, and the click after the last closes the box with its end notice.
  void dialogue() {
    const std::string boite = "document.querySelector('#dialogue')";
    const std::string tape = "document.querySelector('#dialogue .dialogue-texte > span:first-child').textContent";
    const auto pageEntiere = [&](const std::string& page) {
      return session_->attendre(tape + " === '" + page + "'");
    };
    ASSERT_TRUE(commande("/talk", boite + " !== null")) << "the dialogue never showed";
    EXPECT_TRUE(session_->attendre("document.querySelector('#dialogue .dialogue-nom').textContent === 'Villageois'"));
    EXPECT_TRUE(pageEntiere("Welcome to the yard, traveller! The lantern by the gate went out last night."));
    capture("panels-dialogue.png");
    session_->cliquer(element(boite));
    // The click that completes the page must land while it is still typing. A loaded machine can let the
    // page finish between a look at its text and a WebDriver click, so the page is clicked in the same turn
    // as the look that sees it typing.
    const std::string deuxieme = "Rumour says something lurks beyond the fence after dark. Keep your sword close "
                                 "and your shield closer.";
    ASSERT_TRUE(session_->attendre("(() => { const t = " + tape + "; if (!t.startsWith('Rumour')) return false; "
                                   "window.lksClicEnFrappe = t !== '" + deuxieme + "'; " + boite + ".click(); "
                                   "return true; })()"))
        << "the click did not turn the page";
    EXPECT_EQ(session_->script("return window.lksClicEnFrappe;"), true) << "the second page was whole before the click";
    EXPECT_TRUE(pageEntiere(deuxieme));
    session_->cliquer(element(boite));
    EXPECT_TRUE(pageEntiere("Off you go now. Walk away whenever you like: I will still be standing here."));
    session_->cliquer(element(boite));
    EXPECT_TRUE(session_->attendre(boite + " === null")) << "the box stayed after the last page";
    EXPECT_TRUE(devserver_.waitForLog("the player is done with dialogue 1", std::chrono::seconds(10)));
  }

  void talents() {
    ASSERT_TRUE(commande("/talents", "lksTexte('Talent points left: 6')")) << "the talents window never opened";
    session_->cliquer(element("lksFenetre('Talents').querySelector('img[src*=\"/talent/\"]').parentElement"));
    const std::string obtenir = "Array.from(lksFenetre('Talents').querySelectorAll('button'))"
                                ".find((b) => b.textContent.startsWith('Obtain for ') && !b.disabled)";
    const auto bouton = element(obtenir);
    const auto texte = session_->script("return " + obtenir + ".textContent;").get<std::string>();
    const int prix = std::stoi(texte.substr(std::string("Obtain for ").size()));
    ASSERT_GT(prix, 0) << texte;
    ASSERT_LE(prix, 6) << texte;
    session_->cliquer(bouton);
    EXPECT_TRUE(session_->attendre("lksTexte('Talent points left: " + std::to_string(6 - prix) + "')"))
        << "the tier was bought for " << prix << " points but the points left did not follow";
    capture("panels-talents.png");
    fermer("Talents");
  }

  // The main job changed from the demo's first to the second through the main job's list.
  void metiers() {
    ASSERT_TRUE(commande("/jobs", "lksFenetre('Jobs') !== undefined && lksFenetre('Jobs').innerText.includes('Blacksmith')"))
        << "the jobs window never opened";
    session_->cliquer(element("lksBouton(lksFenetre('Jobs'), 'Change')"));
    ASSERT_TRUE(session_->attendre("lksFenetre('Main job') !== undefined")) << "the main job's list never showed";
    // The current job's button is the disabled one: the first to choose is the second job.
    session_->cliquer(element("lksBouton(lksFenetre('Main job'), 'Choose')"));
    EXPECT_TRUE(session_->attendre("lksFenetre('Jobs') !== undefined && lksFenetre('Jobs').innerText.includes('Herbalist') "
                                   "&& !lksFenetre('Jobs').innerText.includes('Blacksmith')"))
        << "the refreshed overview does not show the chosen job";
    capture("panels-jobs.png");
    fermer("Jobs");
  }

  // A burst of three rewards, taken away by a click once the last has landed; then a gift chest whose
  // first gift is chosen.
  void recompenses() {
    ASSERT_TRUE(commande("/reward", superposition("recompenses") + " !== null")) << "no reward burst";
    EXPECT_EQ(session_->script("return " + superposition("recompenses.nombre") + ";"), 3);
    ASSERT_TRUE(session_->attendre(superposition("recompenses.cliquable"))) << "the last reward never landed";
    capture("panels-rewards.png");
    session_->pointer(session_->script("return window.innerWidth / 2;").get<double>(),
                      session_->script("return window.innerHeight / 2;").get<double>(), true);
    EXPECT_TRUE(session_->attendre(superposition("recompenses") + " === null")) << "a click did not take the burst away";

    ASSERT_TRUE(commande("/chest", "lksFenetre('Gifts of the forest') !== undefined")) << "the gift chest never opened";
    const std::string confirmer = "lksBouton(lksFenetre('Gifts of the forest'), 'Confirm')";
    EXPECT_EQ(session_->script("return " + confirmer + ".disabled;"), true) << "confirmable before a choice";
    session_->cliquer(element("Array.from(lksFenetre('Gifts of the forest').querySelectorAll('span'))"
                              ".find((s) => s.textContent === 'lantern of dawn').parentElement"));
    capture("panels-chest.png");
    session_->cliquer(element(confirmer));
    // The chest 1 and its gift 1, two big-endian 32-bit integers.
    EXPECT_TRUE(devserver_.waitForLog("recv (144, 9) hex \"0000000100000001\"", std::chrono::seconds(10)))
        << devserver_.log();
    EXPECT_TRUE(session_->attendre("lksFenetre('Gifts of the forest') === undefined")) << "the chest stayed open";
  }

  // A gain of 50 over 180 of 200 at level 2: the bar shows, and a click on it closes it.
  void experience() {
    ASSERT_TRUE(commande("/xp 50", superposition("barreXP") + " !== null")) << "the experience bar never showed";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    capture("panels-xp.png");
    const auto centre = session_->script("return " + superposition("barreXP") + ";");
    session_->pointer(centre.at("x").get<double>(), centre.at("y").get<double>(), true);
    EXPECT_TRUE(session_->attendre(superposition("barreXP") + " === null")) << "a click did not close the bar";
  }

  // A card from the server, closed by the server.
  void notifications() {
    const std::string carte = "Array.from(document.querySelectorAll('span'))"
                              ".some((s) => s.textContent === 'A parcel waits at the gate' && s.getClientRects().length > 0)";
    ASSERT_TRUE(commande("/notify 7 A parcel waits at the gate", carte)) << "the notification never showed";
    capture("panels-notification.png");
    ASSERT_TRUE(commande("/unnotify 7", "!(" + carte + ")")) << "the notification stayed after its closing";
  }

  // The first pet selected and renamed; the server's answer shows the name taken.
  void ecurie() {
    ASSERT_TRUE(commande("/stable", "lksFenetre('Stable') !== undefined")) << "the stable never opened";
    const std::string champNom = "lksFenetre('Stable').querySelector('input')";
    session_->cliquer(element("Array.from(lksFenetre('Stable').querySelectorAll('div'))"
                              ".find((d) => d.style.width === '120px')"));
    ASSERT_TRUE(session_->attendre(champNom + ".value === 'Noisette'")) << "the first pet was not selected";
    session_->saisir(element(champNom), "Moustache");
    session_->cliquer(element("lksBouton(lksFenetre('Stable'), 'Confirm')"));
    EXPECT_TRUE(devserver_.waitForLog("recv (144, 11) u16 0, str \"Moustache\"", std::chrono::seconds(10)))
        << devserver_.log();
    EXPECT_TRUE(session_->attendre("lksBouton(lksFenetre('Stable'), 'Confirm') === undefined && " + champNom +
                                   ".value === 'Moustache'"))
        << "the server's answer did not settle the new name";
    capture("panels-stable.png");
    fermer("Stable");
  }

  // The world map: its picture fitted within 90% of the width and 85% of the height, then closed by a click on it.
  void carte() {
    const std::string carte = "document.querySelector('img[src*=\"MAP_pinned\"]')";
    ASSERT_TRUE(commande("/map", carte + " !== null && " + carte + ".complete && " + carte + ".naturalWidth > 0"))
        << "the world map's picture never loaded";
    const auto mesure = session_->script("const r = " + carte + ".getBoundingClientRect();"
                                         "return {x: r.left + r.width / 2, y: r.top + r.height / 2, largeur: r.width,"
                                         " hauteur: r.height, ecranL: window.innerWidth, ecranH: window.innerHeight};");
    // The 960 × 640 picture keeps its shape, shrunk only when the screen is too small for it.
    const double echelle = std::min({1.0, 0.9 * mesure.at("ecranL").get<double>() / 960,
                                     0.85 * mesure.at("ecranH").get<double>() / 640});
    EXPECT_NEAR(mesure.at("largeur").get<double>(), 960 * echelle, 1) << mesure.dump();
    EXPECT_NEAR(mesure.at("hauteur").get<double>(), 640 * echelle, 1) << mesure.dump();
    capture("panels-map.png");
    const double x = mesure.at("x").get<double>(), y = mesure.at("y").get<double>();
    ASSERT_TRUE(session_->attendre("document.elementFromPoint(" + std::to_string(x) + ", " + std::to_string(y) +
                                   ") === " + carte))
        << "something covers the map";
    session_->pointer(x, y, true);
    EXPECT_TRUE(session_->attendre(carte + " === null || " + carte + ".getClientRects().length === 0"))
        << "a click on the map did not close it";
  }

  // The wheel opened at the pointer; a click on its first emote closes it and shows the emote.
  void emotes() {
    session_->pointer(400, 300, false);
    ASSERT_TRUE(commande("/emote", superposition("emotes") + " !== null")) << "the emote wheel never opened";
    ASSERT_TRUE(session_->attendre(superposition("emotes.every((e) => e.alpha > 0.95)"))) << "the emotes never came out";
    capture("panels-emote.png");
    const auto premiere = session_->script("return " + superposition("emotes[0]") + ";");
    // The first emote stands above the pointer.
    EXPECT_NEAR(premiere.at("x").get<double>(), 400, 2);
    EXPECT_LT(premiere.at("y").get<double>(), 300);
    session_->pointer(premiere.at("x").get<double>(), premiere.at("y").get<double>(), true);
    EXPECT_TRUE(devserver_.waitForLog("recv (144, 13) u8 1", std::chrono::seconds(10))) << devserver_.log();
    EXPECT_TRUE(session_->attendre(superposition("emotes") + " === null")) << "the wheel stayed open";
  }

};

TEST_F(PanelsTest, EachPanelOpensFromItsCommandAndIsUsedOnce) {
  ASSERT_NO_FATAL_FAILURE(menuOptionsEtCodes());
  ASSERT_NO_FATAL_FAILURE(quetes());
  ASSERT_NO_FATAL_FAILURE(dialogue());
  ASSERT_NO_FATAL_FAILURE(talents());
  ASSERT_NO_FATAL_FAILURE(metiers());
  ASSERT_NO_FATAL_FAILURE(recompenses());
  ASSERT_NO_FATAL_FAILURE(experience());
  ASSERT_NO_FATAL_FAILURE(notifications());
  ASSERT_NO_FATAL_FAILURE(ecurie());
  ASSERT_NO_FATAL_FAILURE(carte());
  ASSERT_NO_FATAL_FAILURE(emotes());
}

}  // namespace
}  // namespace lks::test
