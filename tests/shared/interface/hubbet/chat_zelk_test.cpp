// The chat window against the in-memory document, the virtual clock and a scripted socket: what a
// typed line sends, the throttle, the history keys and how lines and authors are shown.
#include "shared/interface/hubbet/ChatZelk.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

// Each test starts from reset global state and a clock at 10000 ms. It has an English text for the
// throttle warning and an open scripted connection whose handshake messages are counted into
// envoisAvant, so that envois() skips them. The chat is attached to the body, and a local command
// "p" records the words it receives.
class ChatZelkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatZelk::reinitialiser();
    VirtualClock::reset(10000);
    TradZelk::ajouterTexteLangue("en", "chat.doucement", "Slow down!");
    TradZelk::selectionnerLangue("en");
    module.connexion();
    reseau.last().open();
    envoisAvant = reseau.last().sent().size();  // the handshake
    dom::Node::body().append(chat.elementHTML);
    // Because "p" is registered here, the cases below expect lines starting with /p or /P to land
    // in commandesLocales and send nothing to the server.
    chat.ajouterCommande("p", [this](const std::vector<std::string>& mots) { commandesLocales.push_back(mots); });
  }
  void TearDown() override { EtatZelk::reinitialiser(); }

  // Types a line and presses Enter in the field, as the player does.
  void taper(const std::string& ligne) {
    chat.focusChat();
    chat.champEntree.defTexte(ligne);
    dom::NativeDocument::key("keydown", "Enter");
  }
  void touche(const char* nom) {
    chat.focusChat();
    dom::NativeDocument::key("keydown", nom);
  }
  // The messages sent since `envoisAvant`, each as its code and fields; keep-alives left out.
  std::vector<std::vector<std::uint8_t>> envois() const {
    std::vector<std::vector<std::uint8_t>> corps;
    const auto& envoyes = reseau.last().sent();
    // Reading starts at envoisAvant, so a loop that types several lines must refresh that count
    // before each line, or earlier messages are counted again.
    for (auto it = envoyes.begin() + static_cast<std::ptrdiff_t>(envoisAvant); it != envoyes.end(); ++it) {
      const auto trame = test::lireTrameClient(*it);
      if (trame.code != MsgZelk::fusionCode(26, 26)) corps.push_back(trame.corps);
    }
    return corps;
  }
  static std::vector<std::uint8_t> octets(const MsgZelk& message) {
    return {message.octets().begin(), message.octets().end()};
  }
  // Each child of the message container is one shown line.
  std::vector<dom::Node> lignes() const { return chat.conteneurMessage.elementHTML.children(); }

  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module{reseau};
  ChatZelk chat{module, "400px", "300px", "ltr"};
  std::size_t envoisAvant = 0;
  std::vector<std::vector<std::string>> commandesLocales;
};

// Plain text goes out as a chat message, markup included. A room command with a name becomes a
// room change, and with no name it sends nothing. /p in any case runs the local command, with its
// words split on single spaces, so a double space gives an empty word. Any other command is sent
// whole without its slash, and a lone slash sends nothing.
TEST_F(ChatZelkTest, ATypedLineIsSentAsChatRoomChangeLocalOrServerCommand) {
  struct Cas {
    const char* ligne;
    std::function<std::vector<MsgZelk>()> attendus;
    std::vector<std::vector<std::string>> locales;
  };
  auto un = [](MsgZelk m) {
    std::vector<MsgZelk> v;
    v.push_back(std::move(m));
    return v;
  };
  const Cas cas[] = {
      {"bonjour <b>à tous</b>", [&] { return un(ProtoMZelk::messageChat("bonjour <b>à tous</b>")); }, {}},
      {"/SALON *Europe Est", [&] { return un(ProtoMZelk::changementSalon(100, "*Europe Est", false)); }, {}},
      {"/raum Berlin", [&] { return un(ProtoMZelk::changementSalon(255, "Berlin", false)); }, {}},
      {"/salon", [] { return std::vector<MsgZelk>{}; }, {}},
      {"/P", [] { return std::vector<MsgZelk>{}; }, {{}}},
      {"/p un  deux", [] { return std::vector<MsgZelk>{}; }, {{"un", "", "deux"}}},
      {"/Kick Zoe now", [&] { return un(ProtoMZelk::commande("Kick Zoe now")); }, {}},
      {"/", [] { return std::vector<MsgZelk>{}; }, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    envoisAvant = reseau.last().sent().size();
    commandesLocales.clear();
    // Two seconds between cases keeps every line clear of the throttle, so each case is judged on
    // its parsing alone.
    VirtualClock::advance(2000);
    taper(c.ligne);
    std::vector<std::vector<std::uint8_t>> attendus;
    for (const auto& m : c.attendus()) attendus.push_back(octets(m));
    EXPECT_EQ(envois(), attendus);
    EXPECT_EQ(commandesLocales, c.locales);
    EXPECT_EQ(chat.champEntree.recupTexte(), "");
    // Whether the line was sent or not, the field is emptied and focus leaves it.
    EXPECT_FALSE(dom::NativeDocument::activeElement()) << "the game gets the keys back";
  }
}

// The second line follows 600 ms after the first. With authorisation {3, 10} it is refused: it is
// kept out of history, and the translated "chat.doucement" text becomes the last shown line. With
// {5} both lines go out and both enter history.
TEST_F(ChatZelkTest, ALineTooSoonAfterAnotherIsRefusedUnlessModerator) {
  for (const bool moderateur : {false, true}) {
    SCOPED_TRACE(moderateur ? "moderator" : "player");
    InfoJoueurPrincipal::autorisation = AutorisationJoueurZelk(moderateur ? std::vector<std::uint8_t>{5} : std::vector<std::uint8_t>{3, 10});
    // Five seconds since the previous run, so the first line of each run is never throttled.
    VirtualClock::advance(5000);
    envoisAvant = reseau.last().sent().size();
    const auto historiqueAvant = chat.historiqueChat().size();
    const std::string premier = moderateur ? "salut" : "bonjour";
    taper(premier);
    VirtualClock::advance(600);
    taper("encore");
    if (moderateur) {
      EXPECT_EQ(envois(), (std::vector<std::vector<std::uint8_t>>{octets(ProtoMZelk::messageChat(premier)),
                                                                  octets(ProtoMZelk::messageChat("encore"))}));
      EXPECT_EQ(chat.historiqueChat().size(), historiqueAvant + 2);
    } else {
      EXPECT_EQ(envois(), (std::vector<std::vector<std::uint8_t>>{octets(ProtoMZelk::messageChat(premier))}));
      EXPECT_EQ(chat.historiqueChat().back(), premier) << "the refused line is not kept";
      ASSERT_FALSE(lignes().empty());
      EXPECT_EQ(lignes().back().text(), "Slow down!");
    }
  }
}

TEST_F(ChatZelkTest, HistoryKeepsDistinctLinesAndIsBrowsedWithTheArrowKeys) {
  // "deux" typed twice in a row is stored once, giving three entries.
  for (const char* ligne : {"un", "deux", "deux", "trois"}) {
    VirtualClock::advance(1000);
    taper(ligne);
  }
  EXPECT_EQ(chat.historiqueChat(), (std::vector<std::string>{"un", "deux", "trois"}));

  struct Pas {
    const char* touche;
    const char* champ;
  };
  // Up walks from newest to oldest and stays on the oldest. Down walks back and, past the newest,
  // empties the field. A later Up starts again from the newest.
  for (const Pas& pas : std::vector<Pas>{{"ArrowUp", "trois"},
                                         {"ArrowUp", "deux"},
                                         {"ArrowUp", "un"},
                                         {"ArrowUp", "un"},  // stops at the oldest
                                         {"ArrowDown", "deux"},
                                         {"ArrowDown", "trois"},
                                         {"ArrowDown", ""},  // past the newest the field is cleared
                                         {"ArrowUp", "trois"}}) {
    touche(pas.touche);
    EXPECT_EQ(chat.champEntree.recupTexte(), pas.champ) << pas.touche;
  }

  // The three earlier lines plus 45 more make 48 distinct lines. For "ligne 5" to be first, the
  // three words and ligne 0 to 4 must have been dropped oldest first, which leaves
  // LIMITE_HISTORIQUE at 40.
  for (int n = 0; n < 45; ++n) {
    VirtualClock::advance(1000);
    taper("ligne " + std::to_string(n));
  }
  ASSERT_EQ(chat.historiqueChat().size(), ChatZelk::LIMITE_HISTORIQUE);
  EXPECT_EQ(chat.historiqueChat().front(), "ligne 5");
}

TEST_F(ChatZelkTest, AnEmptyLineSendsNothingAndGivesTheKeysBack) {
  taper("");
  EXPECT_TRUE(envois().empty());
  EXPECT_TRUE(chat.historiqueChat().empty());
  EXPECT_FALSE(dom::NativeDocument::activeElement());
}

// The author "Zoe#1234" is split into bracket, name, tag and bracket. Hovering the author part
// recolours only the name, and clicking the name reports the full author string. The message text
// is set as plain text, so markup stays visible.
TEST_F(ChatZelkTest, AuthorIsAClickableNameWithItsTagSmallAndGrey) {
  std::vector<std::string> clics;
  chat.defCliqueNom([&](const std::string& auteur) { clics.push_back(auteur); });
  auto texte = chat.ajouterMessage("<b>salut</b> & co", "Zoe#1234");

  ASSERT_EQ(lignes().size(), 1u);
  const auto ligne = lignes()[0];
  EXPECT_EQ(ligne.style("direction"), "ltr");
  EXPECT_EQ(ligne.style("white-space"), "pre-line");
  const auto parties = ligne.children();
  ASSERT_EQ(parties.size(), 2u);
  EXPECT_EQ(parties[1], texte);
  EXPECT_EQ(texte.text(), "<b>salut</b> & co") << "markup is shown as written";
  EXPECT_TRUE(texte.children().empty());

  const auto auteur = parties[0].children();
  ASSERT_EQ(auteur.size(), 4u);
  struct Morceau {
    const char* texte;
    const char* couleur;
  };
  const Morceau attendus[] = {{"[", "#009D9D"}, {"Zoe", "#009D9D"}, {"#1234", "#928272"}, {"]", "#009D9D"}};
  for (std::size_t i = 0; i < auteur.size(); ++i) {
    EXPECT_EQ(auteur[i].text(), attendus[i].texte);
    EXPECT_EQ(auteur[i].style("color"), attendus[i].couleur);
  }
  EXPECT_EQ(auteur[2].style("font-size"), "60%");

  dom::Event survol;
  survol.type = "mouseenter";
  dom::NativeDocument::dispatch(parties[0], survol);
  // The hover event goes to the whole author span, yet only the name piece is checked for the
  // highlight colour.
  EXPECT_EQ(auteur[1].style("color"), "#F79337");
  survol.type = "mouseleave";
  dom::NativeDocument::dispatch(parties[0], survol);
  EXPECT_EQ(auteur[1].style("color"), "#009D9D");

  dom::NativeDocument::click(auteur[1]);
  EXPECT_EQ(clics, (std::vector<std::string>{"Zoe#1234"}));

  // A line without an author holds only its text part.
  chat.ajouterMessage("sans auteur");
  EXPECT_EQ(lignes().back().children().size(), 1u);
}

// 21 lines against NOMBRE_LIGNES_MAX. With "ligne 2" oldest, only the first was dropped, so the
// cap is 20.
TEST_F(ChatZelkTest, OnlyTheLastTwentyLinesStay) {
  for (int n = 1; n <= 21; ++n) chat.ajouterMessage("ligne " + std::to_string(n), "Zoe");
  const auto restantes = lignes();
  ASSERT_EQ(restantes.size(), ChatZelk::NOMBRE_LIGNES_MAX);
  EXPECT_EQ(restantes.front().children().back().text(), "ligne 2");
  EXPECT_EQ(restantes.back().children().back().text(), "ligne 21");
}

// maxlength starts at 250 and follows defTailleMessageMax. The chat root and its message container
// let pointer events through until activerCliqueTexte(true) turns the container back on.
TEST_F(ChatZelkTest, FieldLengthAndMouseOnTheLines) {
  EXPECT_EQ(chat.champEntree.champ.attribute("maxlength"), "250");
  chat.defTailleMessageMax(120);
  EXPECT_EQ(chat.champEntree.champ.attribute("maxlength"), "120");
  EXPECT_EQ(chat.champEntree.champ.attribute("dir"), "ltr");

  EXPECT_EQ(chat.elementHTML.style("pointer-events"), "none") << "clicks fall through to the game";
  EXPECT_EQ(chat.conteneurMessage.elementHTML.style("pointer-events"), "none");
  chat.activerCliqueTexte(true);
  EXPECT_EQ(chat.conteneurMessage.elementHTML.style("pointer-events"), "auto");
}

}  // namespace
}  // namespace lks
