/*
 * Drives ProtoMZelk through a recording module. Each message built here is rewound and its 16-bit
 * code is read, then the handler for that code reads the fields and calls module hooks that append
 * lines to module.journal. Other tests use a scripted socket for the connection answers, fake HTTP
 * and the virtual clock for language files, and the host bridge for presence, and they compare the
 * bytes the static builders write. The fixture resets shared state and installs French texts
 * before each test.
 */
#include "shared/outils/reseau/ProtoMZelk.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/dom/node.hpp"
#include "platform/net/native/recorded_host_bridge.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "tests/shared/erreur.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::ConsoleRecord;
using platform::NativeHttp;
using platform::RecordedHostBridge;
using platform::ScriptedNetwork;
using platform::VirtualClock;
using test::erreurDe;
using test::hex;
using test::lireTrameClient;
using test::ModuleEnregistreur;
using test::trameServeur;

class ProtoMZelkTest : public ::testing::Test {
 protected:
  // TradZelk, the player info and the recorders are static and would otherwise carry over between
  // tests, so state is reset first. The web host set here is the base of the translation file
  // addresses that the language tests expect.
  void SetUp() override {
    EtatZelk::reinitialiser();
    TradZelk::defHoteWeb("http://127.0.0.1:8080/");
    for (const auto& [cle, texte] : std::vector<std::pair<std::string, std::string>>{
             {"staff.avis", "%1 a %2 avertissements"},
             {"info.bienvenue", "<i>Bienvenue</i> %1"},
             {"log.cle", "Texte <b>gras</b>"},
             {"serveur", "Serveur"},
             {"serveur.extinctionMin", "Arrêt dans %1 min"},
             {"serveur.extinctionSec", "Arrêt dans %1 s"},
         }) {
      TradZelk::ajouterTexteLangue("fr", cle, texte);
    }
    TradZelk::selectionnerLangue("fr");
  }

  // Dispatches the message as the connection does; returns whether its every byte was read.
  bool recevoir(MsgZelk message) {
    // The builder leaves the cursor after the last field it wrote, so the message is rewound to
    // read it from the start.
    message.resetPosition();
    // Reading the code here, as the connection does, leaves the cursor on the first field, which
    // is where each handler starts.
    const std::uint16_t code = message.l16();
    module.protocole().receptionMessage(code, message);
    // Unread bytes mean the handler read fewer fields than the case wrote, so the two disagree on
    // the layout.
    return !message.contenuRestant();
  }

  platform::ScriptedSocket& connecter() {
    module.connexion();
    reseau.last().open();
    return reseau.last();
  }

  // Must stay declared before module: members are built in declaration order, and module is
  // constructed from a reference to reseau.
  ScriptedNetwork reseau;
  ModuleEnregistreur module{reseau};
};

// Each case builds a fresh message, dispatches it, and checks both that every byte was consumed
// and the exact journal lines. An empty expected list means the handler must record nothing.
TEST_F(ProtoMZelkTest, HandlersReadTheirFieldsAndCallTheirHooks) {
  struct Cas {
    const char* nom;
    std::function<MsgZelk()> message;
    std::vector<std::string> journal;
  };
  auto m = [](std::uint8_t haut, std::uint8_t bas) { return MsgZelk::nv(haut, bas); };
  const Cas cas[] = {
      {"room", [&] { auto x = m(5, 21); x.eBool(true).eChaine("Salon A"); return x; }, {"salon Salon A officiel"}},
      {"chat: only the escaped less-than sign comes back",
       [&] { auto x = m(6, 6); x.e32(7).eChaine("Zoe").e8(1).eChaine("a &lt;b&gt; &lt;c"); return x; },
       {"chat [a <b&gt; <c] Zoe c1 0"}},
      {"server message: short tags go, longer ones stay",
       [&] { auto x = m(6, 9); x.eChaine("<b>mot</b> <abcdef> <\n> fin"); return x; },
       {"chat [mot <abcdef> <\n> fin] ⚙️ - -1"}},
      {"staff message translated with two parameters",
       [&] {
         auto x = m(6, 10);
         // The leading 2 comes back as the last journal field. After the key and two flags, the
         // count 2 announces the two parameters that fill %1 and %2 of staff.avis, giving "Zoe a 3
         // avertissements". The next case has its flags swapped and a count of 0, and it keeps the
         // key as written.
         x.e8(2).eChaine("Modo").eChaine("$staff.avis").eBool(false).eBool(true).e8(2).eChaine("Zoe").eChaine("3");
         return x;
       },
       {"chat [Zoe a 3 avertissements] -Modo- - 2"}},
      {"staff message not translated",
       [&] { auto x = m(6, 10); x.e8(1).eChaine("Modo").eChaine("$staff.avis").eBool(true).eBool(false).e8(0); return x; },
       {"chat [$staff.avis] -Modo- - 1"}},
      {"information message with a key",
       [&] { auto x = m(6, 20); x.eBool(true).eChaine("$info.bienvenue").e8(1).eChaine("Zoe"); return x; },
       {"chat [Bienvenue Zoe] - - -1"}},
      {"payment link", [&] { auto x = m(12, 2); x.eChaine("url").eChaine("jeton"); return x; }, {"lien url jeton"}},
      {"payment failure", [&] { auto x = m(12, 3); x.eChaine("refus"); return x; }, {"echecPaiement refus"}},
      {"price tiers", [&] { auto x = m(12, 12); x.e8(1).e32(5).e16(100).e32(499).eChaine("EUR"); return x; },
       {"paliers 5:100:499EUR"}},
      {"staff list", [&] { auto x = m(24, 5); x.e8(1).e8(1).eChaine("fr").eChaine("Modo").eChaine("Salon"); return x; }, {}},
      {"login result",
       [&] {
         auto x = m(26, 2);
         // The eleven fields written here match the eleven items of the expected line, in the same
         // order. Because the whole message must be consumed, a field added or dropped on either
         // side fails the case.
         x.e32(42).eChaine("Zoe").e32(3600).e8(1).e32(77).eBool(false).e8(2).e8(10).e8(3).eBool(true).e16(200);
         return x;
       },
       {"authentification 42 Zoe 3600 c1 77 membre droits 10 3 public 200"}},
      {"login failure", [&] { auto x = m(26, 12); x.e8(11).eChaine("Zoe2").eChaine("cookie"); return x; },
       {"echecAuthentification 11 Zoe2 cookie"}},
      {"account management", [&] { auto x = m(28, 16); x.e8(0xFF).eChaine("a@b"); return x; }, {"gestionCompte -1 a@b"}},
      {"log text of type 4 is translated and reported as type 1",
       [&] { auto x = m(28, 46); x.e8(4).eChaine("tag").e24(8).eChaineBrute("$log.cle"); return x; },
       {"logs 1 [tag] Texte <b>gras</b>"}},
      {"log text of length 0", [&] { auto x = m(28, 46); x.e8(2).eChaine("").e24(0); return x; }, {"logs 2 [] "}},
      {"shutdown in 60000 ms: seconds", [&] { auto x = m(28, 88); x.e32(60000); return x; },
       {"chat [Arrêt dans 60 s] SERVEUR - -1"}},
      {"shutdown in 60001 ms: minutes", [&] { auto x = m(28, 88); x.e32(60001); return x; },
       {"chat [Arrêt dans 1 min] SERVEUR - -1"}},
      {"promotional rewards", [&] { auto x = m(66, 34); x.e32(1).e32(9).e32(12).eChaine("Épée"); return x; },
       {"promo 9:12:Épée"}},
      {"promotional error: console only", [&] { auto x = m(66, 34); x.e32(-1).eChaine("code invalide"); return x; }, {}},
      {"inventory reads the rest", [&] { auto x = m(101, 74); x.e8(5); return x; }, {"inventaire 5"}},
      {"account-service error", [&] { auto x = m(160, 80); x.eDynS(-3); return x; }, {}},
      {"account-creation mode", [&] { auto x = m(160, 81); x.eDynS(2).e8(1).e8(2); return x; }, {}},
      {"account-service captcha", [&] { auto x = m(160, 82); x.eDynS(0); return x; }, {}},
      {"account-service prompt", [&] { auto x = m(160, 83); x.eChaine("option"); return x; }, {"service option"}},
      {"language list",
       [&] { auto x = m(176, 2); x.eChaine("fr").eChaine("FR").e16(1).eChaine("$langue.fr").eChaine("fr").eChaine("BE"); return x; },
       {"langues fr FR [$langue.fr fr BE]"}},
      {"administration panel reads the rest", [&] { auto x = m(254, 1); x.eChaine("table").e8(3); return x; },
       {"panneau table 3"}},
      {"server value", [&] { auto x = m(255, 193); x.eChaine("n").eChaine("l").e32(255).e32(16).e32(8); return x; },
       {"barre n l 255 16 8"}},
      {"server curve point", [&] { auto x = m(255, 194); x.eChaine("n").e32(255).e32(42); return x; }, {"courbe n 255 42"}},
  };
  // The journal is cleared for each case, so each expectation sees only its own hooks. c.message()
  // is called anew because recevoir takes the message by value and moves its cursor.
  for (const auto& c : cas) {
    module.journal.clear();
    EXPECT_TRUE(recevoir(c.message())) << c.nom << ": bytes left unread";
    EXPECT_EQ(module.journal, c.journal) << c.nom;
  }
  // The promotional-error case wrote only to the console. Expecting its text as the latest line
  // also requires that no later case writes there.
  EXPECT_EQ(ConsoleRecord::lines().back().text, "code invalide");
  // These codes are sent with no fields, so passing means their handlers accept an empty body.
  for (const auto& [haut, bas] : {std::pair{28, 2}, {28, 62}, {60, 4}, {7, 1}, {7, 30}, {160, 84}}) {
    EXPECT_TRUE(recevoir(MsgZelk::nv(haut, bas))) << haut << "," << bas;
  }
}

// Upper-casing has to work beyond ASCII: the Greek final ς becomes Σ, the accented ή becomes Ή,
// and the Polish ł and ó become Ł and Ó.
TEST_F(ProtoMZelkTest, ShutdownNoticeAuthorIsUpperCasedInEveryScript) {
  struct Cas {
    const char* langue;
    const char* serveur;
    const char* auteur;
  };
  for (const Cas& cas : {Cas{"ru", "Сервер", "СЕРВЕР"}, Cas{"el", "διακομιστής", "ΔΙΑΚΟΜΙΣΤΉΣ"},
                         Cas{"pl", "Serwer łódzki", "SERWER ŁÓDZKI"}}) {
    SCOPED_TRACE(cas.langue);
    TradZelk::ajouterTexteLangue(cas.langue, "serveur", cas.serveur);
    // With "%1" as the template, the chat text is just the number: 5000 ms falls on the seconds
    // side of the 60000 ms boundary tested above, so it reads 5.
    TradZelk::ajouterTexteLangue(cas.langue, "serveur.extinctionSec", "%1");
    TradZelk::selectionnerLangue(cas.langue);
    module.journal.clear();
    auto avis = MsgZelk::nv(28, 88);
    avis.e32(5000);
    EXPECT_TRUE(recevoir(std::move(avis)));
    EXPECT_EQ(module.journal, std::vector<std::string>{std::string("chat [5] ") + cas.auteur + " - -1"});
  }
}

// A code can be registered only once, and the error names it through decrireCode. A true fourth
// argument replaces the existing handler instead of failing.
TEST_F(ProtoMZelkTest, RegistrationAndDispatchErrorsNameTheCode) {
  EXPECT_EQ(erreurDe([&] { module.protocole().ajouterPaquet(26, 2, [](MsgZelk&) {}); }),
            "Impossible d'avoir plusieurs paquets avec le même identifiant : 0x1a02 (26, 2)");
  bool remplace = false;
  module.protocole().ajouterPaquet(26, 2, [&](MsgZelk&) { remplace = true; }, true);
  recevoir(MsgZelk::nv(26, 2));
  EXPECT_TRUE(remplace);

  auto inconnu = MsgZelk::nv(255, 1);
  // A code with no registered handler throws instead of being skipped.
  EXPECT_EQ(erreurDe([&] { module.protocole().receptionMessage(0xFF01, inconnu); }),
            "Reception message inconnu : 0xff01 (255, 1)");

  // Registering the base handlers again changes nothing.
  module.protocole().initialisation();
}

// The welcome 26, 3 carries the player count, the language and the country. The ping 28, 6 carries
// one byte that must come back.
TEST_F(ProtoMZelkTest, WelcomeAndPingAreAnswered) {
  auto& socket = connecter();
  auto bienvenue = MsgZelk::nv(26, 3);
  bienvenue.e32(12).eChaine("fr").eChaine("FR");
  socket.receive(trameServeur(bienvenue));
  auto ping = MsgZelk::nv(28, 6);
  ping.e8(0xFB);
  socket.receive(trameServeur(ping));

  EXPECT_EQ(module.nombreJoueurs(), 12);
  EXPECT_TRUE(module.connecteAuServeur());
  EXPECT_EQ(InfoJoueurPrincipal::langueDefaut, "fr");
  EXPECT_EQ(InfoJoueurPrincipal::pays, "FR");
  // Frame 0 is not checked. Frame 1 has the bytes of selectionLangue("fr") and frame 2 those of
  // pong(0xFB), matching the builder cases at the end.
  ASSERT_EQ(socket.sent().size(), 3u);
  EXPECT_EQ(hex(lireTrameClient(socket.sent()[1]).corps), "B0 01 00 02 66 72");
  EXPECT_EQ(hex(lireTrameClient(socket.sent()[2]).corps), "1C 06 FB");
}

// Confirmation 176, 5 fetches the shared "commun" file for the new language. Nothing is recorded
// until runDue completes the HTTP answer; then connexionServeur gets the language, the flag, the
// country and the player count set earlier.
TEST_F(ProtoMZelkTest, LanguageConfirmationLoadsTheSharedTextsThenConnects) {
  int requetes = 0;
  NativeHttp::setHandler([&](const std::string& url) -> platform::HttpResponse {
    ++requetes;
    // The v= query changes from day to day, so only the prefix is matched; every other address
    // answers 404.
    if (url.starts_with("http://127.0.0.1:8080/trad/commun-de.txt?v=")) return {200, "bonjour=Guten Tag", {}};
    return {404, {}, "not found"};
  });
  module.defNombreJoueurs(12);
  InfoJoueurPrincipal::pays = "DE";
  auto confirmation = MsgZelk::nv(176, 5);
  confirmation.eChaine("de").eChaine("de.png").eBool(false).eBool(false).eChaine("Arial");
  EXPECT_TRUE(recevoir(std::move(confirmation)));
  EXPECT_TRUE(module.journal.empty()) << "waits for the file";
  VirtualClock::runDue();
  EXPECT_EQ(module.journal, (std::vector<std::string>{"connexionServeur de de.png DE 12"}));
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "de");
  EXPECT_EQ(TradZelk::trad("$bonjour"), "Guten Tag");
  EXPECT_EQ(InfoJoueurPrincipal::policeLangue, "Arial");
  EXPECT_EQ(requetes, 1);
}

// Choice 176, 3 fetches the "jeu" file, records the flag and a sound at 0.5, and stores the
// locale. It also rewrites the span registered under French from "Titre" to "Título".
TEST_F(ProtoMZelkTest, LanguageChangeRetranslatesStoresAndPlaysTheSound) {
  NativeHttp::setHandler([](const std::string& url) -> platform::HttpResponse {
    if (url.starts_with("http://127.0.0.1:8080/trad/jeu-es.txt?v=")) return {200, "titre=Título", {}};
    return {404, {}, "not found"};
  });
  TradZelk::ajouterTexteLangue("fr", "titre", "Titre");
  auto titre = dom::Node::create("span");
  TradZelk::definirTraduction(titre, "$titre");
  EXPECT_EQ(titre.text(), "Titre");

  auto choix = MsgZelk::nv(176, 3);
  choix.eChaine("es").eChaine("es.png").eBool(false).eBool(false).eChaine("Verdana");
  EXPECT_TRUE(recevoir(std::move(choix)));
  VirtualClock::runDue();
  EXPECT_EQ(module.journal, (std::vector<std::string>{"drapeau es", "son epee 0.5"}));
  EXPECT_EQ(platform::storageGet("locale"), "es");
  EXPECT_EQ(titre.text(), "Título");
  EXPECT_EQ(InfoJoueurPrincipal::langueEnCours, "es");
}

// The content holds width 3, height 2, then 2, and two 32-bit colours. Six pixels of four bytes
// give the 24 journal bytes: eight from the two colours, the other sixteen zero. 0x80403020
// appears as 20 30 40 80, lowest byte first.
TEST_F(ProtoMZelkTest, CaptchaBecomesAPictureWithTheRestTransparent) {
  ChaineOctet contenu;
  contenu.e16(3).e16(2).e16(2).e32(0xFF0000FFu).e32(0x80403020u);  // opaque red, then a half-transparent colour
  auto captcha = MsgZelk::nv(26, 20);
  captcha.eChaineOctetCompresse(contenu);
  EXPECT_TRUE(recevoir(std::move(captcha)));
  EXPECT_EQ(module.journal, (std::vector<std::string>{
                                "captcha 3x2 FF 00 00 FF 20 30 40 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}));

  // Only the data-URL prefix and the start of the encoded PNG are compared, so the pixel set here
  // is not checked.
  ImageZelk image(1, 1);
  image.defPixel(0, 1, 2, 3, 4);
  EXPECT_TRUE(image.urlDonneesPng().starts_with("data:image/png;base64,iVBORw0KGgo"));

  auto geante = MsgZelk::nv(26, 20);
  ChaineOctet trop;
  trop.e16(65535).e16(65535).e16(0);
  geante.eChaineOctetCompresse(trop);
  // The largest 16-bit width and height produce an error instead of an image.
  EXPECT_EQ(erreurDe([&] { recevoir(std::move(geante)); }), "Image de captcha trop grande");
}

// Presence 66, 99 becomes one set_presence call whose JSON keys follow the field order. With the
// bridge unavailable, the message is still fully read but nothing is sent.
TEST_F(ProtoMZelkTest, PresenceGoesToTheHostWhenThereIsOne) {
  auto presence = [] {
    auto x = MsgZelk::nv(66, 99);
    x.eChaine("En jeu").eChaine("Donjon").eChaine("Larkspur Trek").eChaine("Zoe").eChaine("groupe1").e32(2).e32(4).eChaine("");
    return x;
  };
  EXPECT_TRUE(recevoir(presence()));
  ASSERT_EQ(RecordedHostBridge::calls().size(), 1u);
  EXPECT_EQ(RecordedHostBridge::calls()[0].command, "set_presence");
  EXPECT_EQ(RecordedHostBridge::calls()[0].args,
            (nlohmann::json{{"details", "En jeu"}, {"state", "Donjon"}, {"largeText", "Larkspur Trek"},
                            {"smallText", "Zoe"}, {"partyId", "groupe1"}, {"partySize", 2}, {"partyMax", 4},
                            {"joinSecret", ""}}));

  RecordedHostBridge::setAvailable(false);
  EXPECT_TRUE(recevoir(presence()));
  EXPECT_EQ(RecordedHostBridge::calls().size(), 1u);
}

// Builders write bodies without the frame header: the two code bytes, then the fields. Each string
// is a 16-bit big-endian length followed by UTF-8 bytes, so "hé" gives 00 03 68 C3 A9, because é
// takes two bytes.
TEST(ProtoMZelkBuilders, WriteTheirFieldsInOrder) {
  InfoJoueurPrincipal::langueClient = "en";
  const struct {
    const char* nom;
    MsgZelk message;
    const char* octets;
  } cas[] = {
      {"changementSalon", ProtoMZelk::changementSalon(1, "a", true), "05 26 01 00 01 61 01"},
      {"messageChat", ProtoMZelk::messageChat("hé"), "06 06 00 03 68 C3 A9"},
      {"messageChatStaff", ProtoMZelk::messageChatStaff(2, "a"), "06 0A 02 00 01 61"},
      {"commande drops its slash", ProtoMZelk::commande("/mss"), "06 1A 00 03 6D 73 73"},
      {"creationCompte", ProtoMZelk::creationCompte("n", "h", "m", "c"),
       "1A 07 00 01 6E 00 01 68 00 01 6D 00 01 63 00 00 00 00"},
      {"connexionJoueur", ProtoMZelk::connexionJoueur("n", "", 4),
       "1A 08 00 01 6E 00 00 00 01 2D 00 00 00 00 00 00 04 00 00"},
      {"identifiantSteam", ProtoMZelk::identifiantSteam("7", "fr"), "1A 0C 00 01 37 00 02 66 72"},
      {"demandeCaptcha", ProtoMZelk::demandeCaptcha(), "1A 14"},
      {"antiAFK", ProtoMZelk::antiAFK(), "1A 1A"},
      {"pong", ProtoMZelk::pong(0xFB), "1C 06 FB"},
      {"creationCompteSteam", ProtoMZelk::creationCompteSteam("7", "k", "n"), "1C 17 00 01 37 00 01 6B 00 01 6E"},
      {"promoCode keeps the low byte of the player", ProtoMZelk::promoCode(0x1234, "X"), "42 21 34 00 01 58"},
      {"selectionLangue", ProtoMZelk::selectionLangue("fr"), "B0 01 00 02 66 72"},
      {"demanderListeLangues", ProtoMZelk::demanderListeLangues(), "B0 02"},
      {"choisirLangue", ProtoMZelk::choisirLangue("fr"), "B0 03 00 02 66 72"},
  };
  for (const auto& c : cas) EXPECT_EQ(hex(c.message.octets()), c.octets) << c.nom;
}

}  // namespace
}  // namespace lks
