// The login window against the in-memory document: its views, what it sends, how it answers each
// failure, the sound toggle, and what it remembers of the last login.
#include "game/interfaces/InterfaceLoginTRK.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "game/interfaces/CoffreSecretTRK.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/memory_storage.hpp"
#include "platform/system/native/native_page.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/ImageZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/CryptUtil.hpp"
#include "shared/outils/auth/OutilsAuthentification.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/client_trk_test.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::VirtualClock;
using Vue = InterfaceLoginTRK::TypeAffichage;


// The desktop's secret store in memory; like the host's, it answers on a later turn.
class CoffreMemoire : public CoffreSecretTRK {
 public:
  // Keeps a reference to the fixture's map, so the map must outlive the store. Tests read and
  // write secrets_ directly to see what the window stored.
  explicit CoffreMemoire(std::map<std::string, std::string>& secrets) : secrets_(secrets) {}
  // Looks the key up at once but hands the answer over through a zero-delay timer. The callback
  // therefore runs only when the virtual clock next runs due work. A missing key yields an empty
  // optional.
  void recup(const std::string& cle, RetourLecture retour) override {
    const auto it = secrets_.find(cle);
    std::optional<std::string> valeur;
    if (it != secrets_.end()) valeur = it->second;
    // The value is captured by copy at lookup time, so a change to the map before the timer fires
    // is not seen by this answer.
    platform::setTimeout(0, [retour = std::move(retour), valeur] { retour(valeur); });
  }
  // Writes take effect at once, unlike reads, so a test can check secrets_ right after the window
  // saves.
  void enregistrer(const std::string& cle, const std::string& valeur) override { secrets_[cle] = valeur; }
  void supprimer(const std::string& cle) override { secrets_.erase(cle); }

 private:
  std::map<std::string, std::string>& secrets_;
};

// A message the client sent: its code, then its text fields read in order.
struct Envoi {
  // The 16-bit message code, in the form built by code() below.
  std::uint16_t code;
  // The body after its first two bytes. Each lChaine call on it takes the next string field in
  // send order.
  ChaineOctet champs;
};

// Each test gets a fresh in-memory secret store. TearDown destroys the login window before the
// base teardown and drops the store last.
class InterfaceLoginTest : public test::ClientTRKTest {
 protected:
  void SetUp() override {
    ClientTRKTest::SetUp();
    // Installed after the base SetUp, so the window that afficher() creates later reads from this
    // map.
    CoffreSecretTRK::defInstance(std::make_unique<CoffreMemoire>(secrets_));
  }
  void TearDown() override {
    // The window goes first, while the client it belongs to still exists.
    InterfaceLoginTRK::detruire();
    ClientTRKTest::TearDown();
    CoffreSecretTRK::defInstance(nullptr);
  }

  // The client connected to the server, and the window shown with the secret store's answer in.
  InterfaceLoginTRK& afficher() {
    // Launches and connects the client only once per test. Later calls, such as after detruire(),
    // reuse the running client and only show the window again.
    if (!LKSTrek::instance) {
      LKSTrek::lancementPage(kConfiguration, reseau_.factory());
      // Runs pending timers so that the launch creates its socket before the test opens it.
      VirtualClock::runDue();
      // Opening the scripted socket completes the connection. The client's first frame is the
      // handshake that envois() skips.
      reseau_.last().open();
    }
    InterfaceLoginTRK::afficher(true);
    // Lets the secret store's zero-delay answer arrive, so any field restored from it is filled
    // before the test looks.
    VirtualClock::runDue();
    // Dereferenced without a check. The afficher(true) call above is relied on to create the
    // instance.
    return *InterfaceLoginTRK::instance();
  }

  // What the window sent since the handshake.
  std::vector<Envoi> envois() const {
    std::vector<Envoi> liste;
    const auto& envoyes = reseau_.last().sent();
    // Starts at index 1 to skip the handshake frame. If nothing but the handshake was sent, the
    // list is empty.
    for (std::size_t n = 1; n < envoyes.size(); ++n) {
      const auto trame = test::lireTrameClient(envoyes[n]);
      // Fields are read from offset 2 of the body onward.
      ChaineOctet champs(std::span(trame.corps).subspan(2));
      liste.push_back({trame.code, std::move(champs)});
    }
    return liste;
  }
  // Returns only the codes, in send order, for tests that check which messages went out but not
  // their content.
  std::vector<std::uint16_t> codesEnvoyes() const {
    std::vector<std::uint16_t> codes;
    for (const auto& envoi : envois()) codes.push_back(envoi.code);
    return codes;
  }

  // Any display other than "none" counts as visible, so an element that was never styled is
  // visible.
  static bool visible(const I_Element& element) { return element.elementHTML.style("display") != "none"; }
  // Reads the text of the first child, so the zone must already hold a child when this is called.
  static std::string texteZone(const I_Conteneur& zone) { return zone.elementHTML.children().front().text(); }
  // Sets the text through the field's own setter, without key events.
  static void saisir(I_ChampTexte& champ, const std::string& texte) { champ.defTexte(texte); }

  std::map<std::string, std::string> secrets_;
};

// Packs two bytes into a 16-bit code, high byte first. For example, code(26, 8) is 26 * 256 + 8 =
// 6664.
constexpr std::uint16_t code(int haut, int bas) { return static_cast<std::uint16_t>(haut * 256 + bas); }

TEST_F(InterfaceLoginTest, EachViewShowsOnlyItsOwnPart) {
  auto& fenetre = afficher();
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);
  EXPECT_TRUE(fenetre.estAffiche());

  struct Cas {
    Vue vue;
    std::vector<const I_Element*> visibles;
  };
  const std::vector<Cas> cas = {
      {Vue::LOGIN, {&fenetre.formulaireLogin}},
      {Vue::LOGIN_STEAM, {&fenetre.conteneurSteam, &fenetre.conteneurCompteZelk}},
      {Vue::CREATION_COMPTE, {&fenetre.formulaireCreation, &fenetre.conteneurCaptcha}},
      {Vue::SELECTION_LANGUE, {&fenetre.fenetreLangues}},
  };
  const std::vector<const I_Element*> parties = {
      &fenetre.formulaireLogin,     &fenetre.formulaireCreation,     &fenetre.conteneurSteam,
      &fenetre.conteneurCompteZelk, &fenetre.fenetreLangues,         &fenetre.conteneurCaptcha,
      &fenetre.conteneurErreurLogin, &fenetre.conteneurErreurCreation, &fenetre.conteneurErreurSteam};
  for (const auto& c : cas) {
    // Disabling the window first lets the filter check below show that changerAffichage itself
    // re-enables it.
    fenetre.activationInterface(false);
    fenetre.changerAffichage(c.vue);
    EXPECT_EQ(fenetre.affichageEnCours, c.vue);
    EXPECT_EQ(fenetre.elementHTML.style("filter"), "") << "a view change enables the window";
    for (const auto* partie : parties) {
      // A part is expected visible only when it is in this view's list. For LOGIN_STEAM, for
      // example, two parts are shown and the other seven, including all three error areas, are
      // hidden.
      const bool attendu = std::find(c.visibles.begin(), c.visibles.end(), partie) != c.visibles.end();
      EXPECT_EQ(visible(*partie), attendu) << "view " << static_cast<int>(c.vue);
    }
  }
}

TEST_F(InterfaceLoginTest, ServerAnswersAndClicksMoveBetweenViews) {
  auto& fenetre = afficher();

  // A 2 by 1 picture is enough for the window to set a PNG data URL as the captcha source.
  ImageZelk captcha(2, 1);
  InterfaceLoginTRK::afficherConteneurCreationCompte(captcha);
  EXPECT_EQ(fenetre.affichageEnCours, Vue::CREATION_COMPTE);
  EXPECT_TRUE(fenetre.imageCaptcha.image.getString("src").starts_with("data:image/png;base64,"));
  // Both the cancel button and the form's close button lead back to LOGIN.
  dom::NativeDocument::click(fenetre.boutonAnnulerCreation.bouton);
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);

  InterfaceLoginTRK::afficherConteneurCreationCompte(captcha);
  dom::NativeDocument::click(fenetre.formulaireCreation.boutonFermer->elementHTML);
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);

  fenetre.changerAffichage(Vue::LOGIN_STEAM);
  // Clicking the account block in the Steam view returns to the plain login view.
  dom::NativeDocument::click(fenetre.conteneurCompteZelk.elementHTML);
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);

  // The create-account button asks for a captcha; the form waits for the picture.
  dom::NativeDocument::click(fenetre.boutonCreationCompte.bouton);
  // The view is still LOGIN because only the server's reply, through
  // afficherConteneurCreationCompte, switches to the creation form.
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);
  // code(26, 20) = 6676. Exactly one message went out, so none of the earlier view changes sent
  // anything.
  EXPECT_EQ(codesEnvoyes(), (std::vector<std::uint16_t>{code(26, 20)}));
}

TEST_F(InterfaceLoginTest, FlagAndLanguageList) {
  auto& fenetre = afficher();
  EXPECT_EQ(fenetre.drapeauSelectionLangue.image.getString("src"),
            "http://127.0.0.1:8080/lkstrk/interface/drapeaux/EN.png?v=1.2.1");
  dom::NativeDocument::click(fenetre.drapeauSelectionLangue.elementHTML);
  // Clicking the flag sends one message, code(176, 2) = 45058.
  EXPECT_EQ(codesEnvoyes(), (std::vector<std::uint16_t>{code(176, 2)}));

  TradZelk::ajouterTexteLangue("en", "langue.en", "English");
  TradZelk::ajouterTexteLangue("en", "langue.fr", "French");
  TradZelk::selectionnerLangue("en");
  // Labels starting with "$" are shown translated, so "$langue.en" becomes "English" through the
  // entries added above. Two entries share the language "en" with different regions.
  InterfaceLoginTRK::afficherConteneurSelectionLangue(
      {{"$langue.fr", "fr", "FR"}, {"$langue.en", "en", "GB"}, {"$langue.en", "en", "US"}}, "en", "GB");
  EXPECT_EQ(fenetre.affichageEnCours, Vue::SELECTION_LANGUE);
  const auto boutons = dom::NativeDocument::findAll(fenetre.conteneurLangues.elementHTML,
                                                    [](const dom::Node& n) { return n.tag() == "button"; });
  ASSERT_EQ(boutons.size(), 3u);
  EXPECT_EQ(boutons[0].text(), "English") << "the active entry first";
  EXPECT_TRUE(boutons[0].getFlag("disabled"));
  EXPECT_EQ(boutons[1].text(), "French");
  EXPECT_FALSE(boutons[1].getFlag("disabled"));

  dom::NativeDocument::click(boutons[0]);
  // The count is still one, the message from the flag click.
  EXPECT_EQ(codesEnvoyes().size(), 1u) << "the active language cannot be picked";
  dom::NativeDocument::click(boutons[1]);
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN);
  auto envoyes = envois();
  ASSERT_EQ(envoyes.size(), 2u);
  // Sent after the flag's message: code(176, 3) = 45059, carrying the chosen language code.
  EXPECT_EQ(envoyes[1].code, code(176, 3));
  EXPECT_EQ(envoyes[1].champs.lChaine(), "fr");

  // A region after a dash names the flag.
  InterfaceLoginTRK::actualiserDrapeauSelectionLangue("pt-br");
  // The part after the dash is upper-cased for the file name, so "pt-br" gives BR.
  EXPECT_EQ(fenetre.drapeauSelectionLangue.image.getString("src"),
            "http://127.0.0.1:8080/lkstrk/interface/drapeaux/BR.png?v=1.2.1");
}

TEST_F(InterfaceLoginTest, LoggingInDisablesTheWindowAndSendsTheHash) {
  struct Cas {
    std::string motDePasse;
    std::string envoye;
  };
  // A non-empty password is sent as its hash. An empty one is sent as an empty string, not as the
  // hash of an empty string.
  const std::vector<Cas> cas = {{"fromage", CryptUtil::hash("fromage")}, {"", ""}};
  auto& fenetre = afficher();
  for (const auto& c : cas) {
    saisir(fenetre.champLogin, "Remy");
    saisir(fenetre.champMDP, c.motDePasse);
    // Counted before the click, since the loop sends once per case.
    const auto avant = envois().size();
    dom::NativeDocument::click(fenetre.boutonLogin.bouton);

    EXPECT_EQ(fenetre.elementHTML.style("filter"), "grayscale(100%)");
    EXPECT_TRUE(fenetre.champLogin.champ.getFlag("disabled"));
    EXPECT_TRUE(fenetre.boutonCreationCompte.bouton.getFlag("disabled"));
    auto envoyes = envois();
    ASSERT_EQ(envoyes.size(), avant + 1);
    // code(26, 8) = 6664. The fields are the name, then the value chosen for the password.
    EXPECT_EQ(envoyes.back().code, code(26, 8));
    EXPECT_EQ(envoyes.back().champs.lChaine(), "Remy");
    EXPECT_EQ(envoyes.back().champs.lChaine(), c.envoye);
    // Re-enabled by hand, since no server answer comes to do it, so the next case starts from an
    // enabled window as the first did.
    fenetre.activationInterface(true);
  }
  // Enter in the password field logs in too.
  saisir(fenetre.champMDP, "x");
  fenetre.champMDP.champ.focus();
  dom::NativeDocument::key("keydown", "Enter");
  // Three messages in total: one per loop case plus this Enter press.
  EXPECT_EQ(codesEnvoyes().size(), 3u);
}

TEST_F(InterfaceLoginTest, AccountCreationChecksTheConfirmationBeforeSending) {
  auto& fenetre = afficher();
  TradZelk::ajouterTexteLangue("en", "MDP_Identique", "Repeat the password");
  TradZelk::selectionnerLangue("en");
  // The creation view is reached through the server-answer entry point, with a 1 by 1 captcha.
  InterfaceLoginTRK::afficherConteneurCreationCompte(ImageZelk(1, 1));
  saisir(fenetre.champPseudoCreation, "Remy");
  saisir(fenetre.champMDPCreation, "fromage");
  saisir(fenetre.champConfirmationMDP, "fromages");
  saisir(fenetre.champMail, "remy@example.org");

  // The confirmation differs from the password by one letter. The window stops the submit itself,
  // shows the translated MDP_Identique text and sends nothing.
  dom::NativeDocument::click(fenetre.boutonValiderCreation.bouton);
  EXPECT_TRUE(visible(fenetre.conteneurErreurCreation));
  EXPECT_EQ(texteZone(fenetre.conteneurErreurCreation), "Repeat the password");
  EXPECT_TRUE(codesEnvoyes().empty());

  saisir(fenetre.champConfirmationMDP, "fromage");
  dom::NativeDocument::click(fenetre.boutonValiderCreation.bouton);
  // A valid submit also hides the error area left by the failed one.
  EXPECT_FALSE(visible(fenetre.conteneurErreurCreation));
  auto envoyes = envois();
  ASSERT_EQ(envoyes.size(), 1u);
  // code(26, 7) = 6663. The fields are the name, the hashed password, the mail, then the literal
  // "empty".
  EXPECT_EQ(envoyes[0].code, code(26, 7));
  auto& champs = envoyes[0].champs;
  EXPECT_EQ(champs.lChaine(), "Remy");
  EXPECT_EQ(champs.lChaine(), CryptUtil::hash("fromage"));
  EXPECT_EQ(champs.lChaine(), "remy@example.org");
  EXPECT_EQ(champs.lChaine(), "empty");
}

TEST_F(InterfaceLoginTest, OrdinaryFailuresGoToTheAreaOfTheView) {
  struct Cas {
    Vue vue;
    // A null zone means the failure is expected in a popup.
    const I_Conteneur* zone;  // none: a popup
    bool motDePasseVide;
  };
  auto& fenetre = afficher();
  const std::vector<Cas> cas = {
      {Vue::LOGIN, &fenetre.conteneurErreurLogin, true},
      {Vue::CREATION_COMPTE, &fenetre.conteneurErreurCreation, false},
      {Vue::LOGIN_STEAM, nullptr, false},
      {Vue::SELECTION_LANGUE, nullptr, false},
  };
  // The expected text for failure 2 comes from the same converter the window uses, so the test
  // does not depend on its wording.
  const std::string texte = OutilsAuthentification::convertirErreurEnMessage(2);
  for (const auto& c : cas) {
    fenetre.changerAffichage(c.vue);
    // A password is typed in each case to see whether the failure clears it. Only the LOGIN view
    // empties it; the other three keep it.
    saisir(fenetre.champMDP, "fromage");
    // Disabled first, to show that a failure re-enables the window in every view.
    fenetre.activationInterface(false);
    InterfaceLoginTRK::echecAuthentification(2, "", "");

    EXPECT_EQ(fenetre.elementHTML.style("filter"), "") << "re-enabled";
    EXPECT_FALSE(fenetre.champMDP.champ.getFlag("disabled"));
    EXPECT_EQ(fenetre.champMDP.recupTexte().empty(), c.motDePasseVide);
    if (c.zone) {
      EXPECT_TRUE(visible(*c.zone));
      EXPECT_EQ(texteZone(*c.zone), texte);
      EXPECT_EQ(fenetre.popup(), nullptr);
    } else {
      ASSERT_NE(fenetre.popup(), nullptr) << "view " << static_cast<int>(c.vue);
      EXPECT_NE(fenetre.popup()->elementHTML.text().find(texte), std::string::npos);
      const auto ok = dom::NativeDocument::findAll(fenetre.popup()->elementHTML,
                                                   [](const dom::Node& n) { return n.tag() == "button"; });
      // The popup's last button closes it.
      dom::NativeDocument::click(ok.back());
      EXPECT_EQ(fenetre.popup(), nullptr);
      // Lets timers started by closing the popup run before the next case.
      VirtualClock::runDue();
    }
  }
}

TEST_F(InterfaceLoginTest, TakenNameOffersTheSuggestions) {
  auto& fenetre = afficher();
  saisir(fenetre.champLogin, "Remy");
  // The second argument lists suggested names separated by "¤", so two names give two rows.
  InterfaceLoginTRK::echecAuthentification(InterfaceLoginTRK::MAIL_DUPLIQUE, "Remy1¤Remy_2", "");

  // The login field is hidden while the suggestions are shown.
  EXPECT_FALSE(visible(fenetre.champLogin));
  EXPECT_FALSE(visible(fenetre.conteneurErreurLogin)) << "no error text";
  const auto lignes = fenetre.conteneurListeSuggestionsPseudos.elementHTML.children();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].text(), "Remy1");
  EXPECT_EQ(lignes[1].text(), "Remy_2");

  // Clicking a row puts that name in the login field. The due timers then finish the switch back.
  dom::NativeDocument::click(lignes[1]);
  VirtualClock::runDue();
  EXPECT_TRUE(visible(fenetre.champLogin));
  EXPECT_EQ(fenetre.champLogin.recupTexte(), "Remy_2");
  EXPECT_FALSE(visible(fenetre.conteneurListeSuggestionsPseudos));
  // The list is emptied as well as hidden, so a later failure starts with no old rows.
  EXPECT_TRUE(fenetre.conteneurListeSuggestionsPseudos.elementHTML.children().empty());
}

TEST_F(InterfaceLoginTest, SteamIdentityWithoutAccountAsksForAName) {
  // With the debug mode on, the window opens on the Steam view, and the debug identifier and
  // ticket are sent.
  Steamlark::modeDebug = true;
  auto& fenetre = afficher();
  EXPECT_EQ(fenetre.affichageEnCours, Vue::LOGIN_STEAM);
  // The name given here prefills the single input of the popup that asks for one.
  InterfaceLoginTRK::echecAuthentification(InterfaceLoginTRK::PAS_DE_COMPTE, "Remy", "");

  ASSERT_NE(fenetre.popup(), nullptr);
  auto champs = dom::NativeDocument::findAll(fenetre.popup()->elementHTML,
                                                   [](const dom::Node& n) { return n.tag() == "input"; });
  ASSERT_EQ(champs.size(), 1u);
  EXPECT_EQ(champs[0].getString("value"), "Remy");
  champs[0].setString("value", "Remy le rat");
  champs[0].focus();
  // Enter in that input sends the name. Once due timers run, the popup is closed.
  dom::NativeDocument::key("keydown", "Enter");
  VirtualClock::runDue();

  EXPECT_EQ(fenetre.popup(), nullptr);
  auto envoyes = envois();
  ASSERT_EQ(envoyes.size(), 1u);
  // code(28, 23) = 7191. The fields are the identifier, the ticket, then the edited name.
  EXPECT_EQ(envoyes[0].code, code(28, 23));
  EXPECT_EQ(envoyes[0].champs.lChaine(), Steamlark::IDENTIFIANT_DEBUG);
  EXPECT_EQ(envoyes[0].champs.lChaine(), Steamlark::TICKET_DEBUG);
  EXPECT_EQ(envoyes[0].champs.lChaine(), "Remy le rat");
}

TEST_F(InterfaceLoginTest, FirstShowingFocusesThePasswordOnlyWithARememberedName) {
  struct Cas {
    std::optional<std::string> nomRetenu;
    bool focusMotDePasse;
  };
  for (const auto& c : std::vector<Cas>{{"Remy", true}, {std::nullopt, false}}) {
    // Storage is cleared in each case, so the first case's name does not carry into the second.
    platform::MemoryStorage::clear();
    if (c.nomRetenu) platform::storageSet("username", *c.nomRetenu);
    auto& fenetre = afficher();
    EXPECT_EQ(fenetre.champLogin.recupTexte(), c.nomRetenu.value_or(""));
    const auto attendu = c.focusMotDePasse ? fenetre.champMDP.champ : fenetre.champLogin.champ;
    EXPECT_EQ(dom::NativeDocument::activeElement(), attendu);
    // Destroyed so that the next afficher() builds a new window and runs its first-showing focus
    // again.
    InterfaceLoginTRK::detruire();
  }
}

TEST_F(InterfaceLoginTest, SteamAndAccountTextsAreShiftedInPixels) {
  auto& fenetre = afficher();
  // The text follows the picture in each block.
  const auto decalage = [](const I_Conteneur& bloc) { return bloc.elementHTML.children().at(1).style("transform"); };
  EXPECT_EQ(decalage(fenetre.conteneurSteam), "translate(100px, -150px)");
  EXPECT_EQ(decalage(fenetre.conteneurCompteZelk), "translate(10px, -60px)");
}

TEST_F(InterfaceLoginTest, SoundToggleFirstShowsTheMenuBadge) {
  // At both volumes, muted and not, the first picture is the menu badge rather than a sound icon.
  for (const double volume : {0.0, 0.7}) {
    MoteurSon::defVolumeGlobal(volume);
    auto& fenetre = afficher();
    EXPECT_EQ(fenetre.imageSon.image.getString("src"),
              "http://127.0.0.1:8080/lkstrk/interface/jeu/pastille_menu.png?v=1.2.1");
    InterfaceLoginTRK::detruire();
  }
}

TEST_F(InterfaceLoginTest, SoundToggleAlternatesBetweenFullAndMuted) {
  struct Cas {
    double avant;
    std::vector<double> apresClics;
  };
  // From 0.4 or from 1, the first click mutes, and from 0 it sets 0.7. Each later click alternates
  // between 0 and 0.7.
  const std::vector<Cas> cas = {{0.4, {0, 0.7, 0}}, {0, {0.7, 0}}, {1, {0, 0.7}}};
  for (const auto& c : cas) {
    MoteurSon::defVolumeGlobal(c.avant);
    auto& fenetre = afficher();
    for (const double attendu : c.apresClics) {
      dom::NativeDocument::click(fenetre.imageSon.elementHTML);
      EXPECT_DOUBLE_EQ(MoteurSon::volume(), attendu);
      // The stored value is text, "0" or "0.7".
      EXPECT_EQ(platform::storageGet("volume_global"), attendu == 0 ? "0" : "0.7");
      EXPECT_TRUE(fenetre.imageSon.image.getString("src").find(attendu == 0 ? "general_coupe.png" : "general.png") !=
                  std::string::npos);
    }
    InterfaceLoginTRK::detruire();
  }
}

TEST_F(InterfaceLoginTest, HidingEmptiesTheFieldsAndTheWindowCanComeBack) {
  auto& fenetre = afficher();
  // Every field in listeChampsTexte gets text, so the test can see that hiding empties each one.
  for (auto* champ : fenetre.listeChampsTexte) saisir(*champ, "texte");
  InterfaceLoginTRK::afficher(false);
  EXPECT_FALSE(fenetre.estAffiche());
  // Hiding also detaches the sound picture from the document.
  EXPECT_FALSE(fenetre.imageSon.elementHTML.parent());
  for (auto* champ : fenetre.listeChampsTexte) EXPECT_EQ(champ->recupTexte(), "");

  InterfaceLoginTRK::afficher(true);
  // Showing again reuses the same instance rather than building a new one.
  EXPECT_EQ(InterfaceLoginTRK::instance(), &fenetre);
  EXPECT_TRUE(fenetre.estAffiche());
  EXPECT_EQ(fenetre.elementHTML.style("opacity"), "0") << "fades in";
  // Opacity rises from 0 to 1 over DUREE_APPARITION_MS. The extra 50 ms leave room for the last
  // step to run.
  VirtualClock::advance(InterfaceLoginTRK::DUREE_APPARITION_MS + 50);
  EXPECT_EQ(fenetre.elementHTML.style("opacity"), "1");
}

TEST_F(InterfaceLoginTest, PlayerCountAndSplashLine) {
  auto& fenetre = afficher();
  InterfaceLoginTRK::majNbJoueur(42);
  EXPECT_EQ(fenetre.champNbJoueur.champ.text(), "🐭 42");
  EXPECT_EQ(fenetre.champVersion.champ.text(), "⚙️ 1.2.1");

  const auto& phrases = InterfaceLoginTRK::PHRASES_ACCUEIL;
  // The splash line is one of PHRASES_ACCUEIL.
  EXPECT_NE(std::find(phrases.begin(), phrases.end(), fenetre.phraseAccueil.champ.text()), phrases.end());
  const auto avant = fenetre.phraseAccueil.elementHTML.style("transform");
  VirtualClock::advance(16);
  // After 16 ms the transform has changed but still starts with the same rotation, so only the
  // scale moves.
  EXPECT_NE(fenetre.phraseAccueil.elementHTML.style("transform"), avant);
  EXPECT_EQ(fenetre.phraseAccueil.elementHTML.style("transform").rfind("rotate(-20deg) scale(", 0), 0u);

  // Counting pending timers before and after detruire shows that the wobble's timer goes away with
  // the window.
  const auto minuteries = VirtualClock::pendingTimers();
  InterfaceLoginTRK::detruire();
  EXPECT_LT(VirtualClock::pendingTimers(), minuteries) << "the wobble stops with the window";
}

TEST_F(InterfaceLoginTest, TheLastLoginIsRememberedWithThePasswordOnlyInTheSecretStore) {
  auto& fenetre = afficher();
  saisir(fenetre.champLogin, "Remy");
  saisir(fenetre.champMDP, "fromage");
  // Saving reads the fields of the current view: the login form here, the creation form further
  // down.
  InterfaceLoginTRK::enregistrerLoginUtilise();
  InterfaceLoginTRK::afficher(false);
  EXPECT_EQ(platform::storageGet("username"), "Remy");
  EXPECT_EQ(platform::storageGet("dernier_login"), "Remy");
  // The password never goes to plain storage; only the secret store gets it.
  EXPECT_EQ(platform::storageGet("mdp"), std::nullopt);
  EXPECT_EQ(secrets_["mdp"], "fromage");

  InterfaceLoginTRK::detruire();
  // A new window reads the name from storage and the password from the secret store. The
  // password's delayed answer arrives during afficher().
  auto& suivante = afficher();
  EXPECT_EQ(suivante.champLogin.recupTexte(), "Remy");
  EXPECT_EQ(suivante.champMDP.recupTexte(), "fromage");

  // An account just created is remembered from the creation form.
  suivante.changerAffichage(Vue::CREATION_COMPTE);
  saisir(suivante.champPseudoCreation, "Emile");
  saisir(suivante.champMDPCreation, "gouda");
  InterfaceLoginTRK::enregistrerLoginUtilise();
  EXPECT_EQ(platform::storageGet("username"), "Emile");
  EXPECT_EQ(secrets_["mdp"], "gouda");
}

TEST_F(InterfaceLoginTest, AnOldPlainPasswordMovesIntoTheSecretStore) {
  // A password left in plain storage under "mdp" is moved when the window is shown. It is removed
  // from storage, written to the secret store and put into the password field.
  platform::storageSet("username", "Remy");
  platform::storageSet("mdp", "fromage");
  auto& fenetre = afficher();
  EXPECT_EQ(platform::storageGet("mdp"), std::nullopt);
  EXPECT_EQ(secrets_["mdp"], "fromage");
  EXPECT_EQ(fenetre.champMDP.recupTexte(), "fromage");
}

TEST_F(InterfaceLoginTest, TheApplicationForwardsTheServerAnswersToTheWindow) {
  auto& fenetre = afficher();
  auto& jeu = *LKSTrek::instance;
  // The last argument is the player count. The application keeps it and passes it on to the open
  // window.
  jeu.connexionServeur("en", "", "GB", 17);
  EXPECT_EQ(jeu.nombreJoueurs(), 17);
  EXPECT_EQ(fenetre.champNbJoueur.champ.text(), "🐭 17");

  // Each call on the application reaches the open window: the error area, the flag, the creation
  // view and the language view.
  jeu.echecAuthentification(2, "", "");
  EXPECT_TRUE(visible(fenetre.conteneurErreurLogin));
  jeu.actualiserDrapeauSelectionLangue("fr-fr");
  EXPECT_EQ(fenetre.drapeauSelectionLangue.image.getString("src"),
            "http://127.0.0.1:8080/lkstrk/interface/drapeaux/FR.png?v=1.2.1");
  jeu.afficherInterfaceCreationCompte(ImageZelk(1, 1));
  EXPECT_EQ(fenetre.affichageEnCours, Vue::CREATION_COMPTE);
  jeu.afficherInterfaceSelectionLangue({{"$langue.fr", "fr", "FR"}}, "fr", "FR");
  EXPECT_EQ(fenetre.affichageEnCours, Vue::SELECTION_LANGUE);
}

// The page can ask for the guest's immediate login as well as turn it off.
TEST_F(InterfaceLoginTest, LoginQuerySwitchTurnsTheGuestLoginOnOrOff) {
  for (const auto& [requete, attendu] : std::vector<std::pair<const char*, bool>>{{"login=1", true}, {"login=0", false}}) {
    // The flag is first set to the opposite of the expected value, so the check below proves that
    // the launch with this query changed it.
    ConfigTRK::AFFICHER_CHAMP_LOGIN = !attendu;
    platform::NativePage::setQuery(requete);
    LKSTrek::lancementPage(kConfiguration, reseau_.factory());
    EXPECT_EQ(ConfigTRK::AFFICHER_CHAMP_LOGIN, attendu) << requete;
    // Stopped after each case so the next launch starts from scratch.
    LKSTrek::arreter();
  }
}

}  // namespace
}  // namespace lks
