/*
 * Tests TradZelk's static translation table: $ and ${} keys looked up in the selected language, %n
 * parameters, (a|b) gender groups, and the key=value file format with "-" separator lines. It also
 * covers day-versioned file loading over fake HTTP, lower-cased language codes, DOM elements kept
 * translated, and a cache kept per language. The fixture resets shared state, loads a French file
 * and selects French.
 */
#include "shared/outils/TradZelk.hpp"

#include <gtest/gtest.h>

#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"

namespace lks {
namespace {

using platform::ConsoleRecord;
using platform::NativeHttp;
using platform::VirtualClock;

class TradZelkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatZelk::reinitialiser();
    TradZelk::defHoteWeb("http://127.0.0.1:8080/");
    // Entries are split on lines holding only "-". "vide" has an empty text, and "dix" puts %1
    // next to %10 for the placeholder case.
    TradZelk::ajouterFichierLangue("fr",
                                   "bonjour=Bonjour\n-\n"
                                   "salut=Salut %1\n-\n"
                                   "vie=%1 points de vie\n-\n"
                                   "arrive=%1 est arrivé(e|e)\n-\n"
                                   "pronom=%1 (il|elle)\n-\n"
                                   "vide=\n-\n"
                                   "dix=%1 %10");
    TradZelk::selectionnerLangue("fr");
  }

  // A language file's address today: its query changes once a day.
  static std::string adresseDuJour(const std::string& fichier) {
    // This counts whole days since the epoch: 49 hours gives 49 / 24 = day 2, so the address
    // changes once per day.
    const auto jour =
        std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now().time_since_epoch()).count() / 24;
    return "http://127.0.0.1:8080/trad/" + fichier + ".txt?v=" + std::to_string(jour);
  }

  std::vector<std::string> console() {
    std::vector<std::string> lignes;
    for (const auto& ligne : ConsoleRecord::lines()) lignes.push_back(ligne.text);
    return lignes;
  }
};

TEST_F(TradZelkTest, TranslatesKeysWithParametersAndGender) {
  struct Cas {
    const char* nom;
    std::string obtenu;
    std::string attendu;
  };
  // Some traced cases: "$salut $vie" with Zoe and 3 gives each key the next parameter in turn.
  // "$salut $salutation" without parameters keeps %1 and leaves the longer unknown word whole.
  // "$dix" with "a" replaces %1 and the %1 inside %10, giving "a a0". trad takes the first choice
  // of (il|elle), and tradGenre with true takes the second.
  const Cas cas[] = {
      {"key with $", TradZelk::trad("$bonjour"), "Bonjour"},
      {"the same key without $", TradZelk::trad("bonjour"), "Bonjour"},
      {"a missing key comes back as written", TradZelk::trad("$absent"), "$absent"},
      {"an empty text counts as missing", TradZelk::trad("$vide"), "$vide"},
      {"single key with a parameter", TradZelk::trad("$salut", "Zoe"), "Salut Zoe"},
      {"numbers as parameters", TradZelk::trad("$vie", 42), "42 points de vie"},
      {"two keys each take their own parameter", TradZelk::trad("$salut $vie", "Zoe", 3), "Salut Zoe 3 points de vie"},
      {"braced keys inside a sentence", TradZelk::trad("Hé ${bonjour}!"), "Hé Bonjour!"},
      {"the trad# prefix is dropped from a key", TradZelk::trad("x $trad#bonjour"), "x Bonjour"},
      {"a key is replaced only where it stands whole", TradZelk::trad("$salut $salutation"),
       "Salut %1 $salutation"},
      {"placeholders of the sentence itself", TradZelk::trad("$bonjour %1", "Zoe"), "Bonjour Zoe"},
      {"masculine through trad", TradZelk::trad("$pronom", "Zoe"), "Zoe il"},
      {"feminine through tradGenre", TradZelk::tradGenre(true, "$pronom", "Zoe"), "Zoe elle"},
      {"masculine through tradGenre", TradZelk::tradGenre(false, "$arrive", "Léo"), "Léo est arrivée"},
      {"a sentence is left alone but for gender", TradZelk::trad("il est (grand|grande) et (beau|belle)"),
       "il est grand et beau"},
      {"%1 is replaced inside %10 too", TradZelk::trad("$dix", "a"), "a a0"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
  // Only a parenthesised group holding a bar is replaced. true keeps the second choice, and the
  // stray "(" before "(c|d)" stays in the text.
  EXPECT_EQ(TradZelk::appliquerGenre("(a|b) ((c|d)", true), "b (d");
}

// Each missing key gives one console warning, even when it sits inside a sentence.
TEST_F(TradZelkTest, MissingKeysAreReported) {
  TradZelk::trad("$absent");
  TradZelk::trad("deux $manquant ici");
  EXPECT_EQ(console(), (std::vector<std::string>{"ATTENTION : Texte introuvable -> [$absent]",
                                                 "ATTENTION : Texte introuvable -> [$manquant]"}));
}

TEST_F(TradZelkTest, WithoutALanguageTextsComeBackUnchanged) {
  // With no table at all, the translator is not operational and returns its input untouched,
  // gender groups included. Selecting a language then leaves the current one empty.
  TradZelk::reinitialiser();
  EXPECT_FALSE(TradZelk::estOperationnel());
  EXPECT_EQ(TradZelk::trad("$bonjour (a|b)"), "$bonjour (a|b)");
  TradZelk::selectionnerLangue("de");
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "");

  TradZelk::ajouterTexteLangue("en", "bonjour", "Hello");
  TradZelk::selectionnerLangue("de");
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "en") << "English stands in for a language without a table";
}

// Covers CRLF line ends, a value cut only at the first "=", a value spanning lines up to the next
// "-", an ignored line with no "=", and a repeated key where the later text wins.
TEST_F(TradZelkTest, ParsesTheFileFormat) {
  TradZelk::ajouterFichierLangue("it",
                                 "a=uno\r\n-\r\n"
                                 "b=due=2\n-\n"
                                 "c=ligne 1\nligne 2\n-\n"
                                 "sans egal\n-\n"
                                 "a=remplacé");
  TradZelk::selectionnerLangue("it");
  EXPECT_EQ(TradZelk::trad("$a"), "remplacé");
  EXPECT_EQ(TradZelk::trad("$b"), "due=2");
  EXPECT_EQ(TradZelk::trad("$c"), "ligne 1\nligne 2");
  EXPECT_EQ(TradZelk::trad("$sans"), "$sans");
}

// Only one request goes out; after runDue the first callback runs, and the loaded text is usable.
TEST_F(TradZelkTest, LoadsAFileOncePerLanguageAndFamily) {
  NativeHttp::serve(adresseDuJour("lkstrk-de"), {200, "hallo=Hallo", {}});
  int retours = 0;
  TradZelk::chargerFichierLangue("de", "lkstrk", [&] { ++retours; });
  TradZelk::chargerFichierLangue("de", "lkstrk", [&] { ++retours; });
  EXPECT_EQ(retours, 1) << "the second call returns at once, while the first waits";
  VirtualClock::runDue();
  EXPECT_EQ(retours, 2);
  EXPECT_EQ(NativeHttp::requests().size(), 1u);
  TradZelk::selectionnerLangue("de");
  EXPECT_EQ(TradZelk::trad("$hallo"), "Hallo");
}

TEST_F(TradZelkTest, LanguageCodesAreLowerCaseWhateverTheCallerWrites) {
  NativeHttp::serve(adresseDuJour("lkstrk-de"), {200, "hallo=Hallo", {}});
  int retours = 0;
  // DE and de are one language: the second call joins the first load, and both callbacks run after
  // a single request.
  TradZelk::chargerFichierLangue("DE", "lkstrk", [&] { ++retours; });
  TradZelk::chargerFichierLangue("de", "lkstrk", [&] { ++retours; });
  VirtualClock::runDue();
  EXPECT_EQ(retours, 2);
  EXPECT_EQ(NativeHttp::requests().size(), 1u) << "one language, however it is written";

  TradZelk::selectionnerLangue("De");
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "de");
  EXPECT_EQ(TradZelk::trad("$hallo"), "Hallo");

  // The upper-case code adds to the French table loaded by the fixture and replaces its bonjour
  // text.
  TradZelk::ajouterTexteLangue("FR", "bonjour", "Bonjour !");
  TradZelk::selectionnerLangue("FR");
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "fr");
  EXPECT_EQ(TradZelk::trad("$bonjour"), "Bonjour !") << "the text went into the one French table";
}

// No address is served, so the request fails. The callback still runs, the failure goes to the
// console, and pt can still be selected, with its keys left as written.
TEST_F(TradZelkTest, AFailedLoadStillSelectsTheLanguageAndGoesOn) {
  bool retour = false;
  TradZelk::chargerFichierLangue("pt", "lkstrk", [&] { retour = true; });
  VirtualClock::runDue();
  EXPECT_TRUE(retour);
  EXPECT_EQ(console(), (std::vector<std::string>{"Problème de récupération des traductions : not found"}));
  TradZelk::selectionnerLangue("pt");
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "pt");
  EXPECT_EQ(TradZelk::trad("$bonjour"), "$bonjour");
}

// definirTraduction writes the text, or the named attribute, and registers the element. Here the
// registered elements change language through the explicit actualiserElementsTraduisibles call.
TEST_F(TradZelkTest, RegisteredElementsFollowTheLanguage) {
  TradZelk::ajouterTexteLangue("en", "bonjour", "Hello");
  auto titre = dom::Node::create("h1");
  auto champ = dom::Node::create("input");
  TradZelk::definirTraduction(titre, "$salut");
  TradZelk::definirTraduction(titre, "$bonjour");  // refilled: only the latest text is kept
  TradZelk::definirTraduction(champ, "$bonjour", "placeholder");
  EXPECT_EQ(titre.text(), "Bonjour");
  EXPECT_EQ(champ.getString("placeholder"), "Bonjour");

  TradZelk::selectionnerLangue("en");
  TradZelk::actualiserElementsTraduisibles();
  EXPECT_EQ(titre.text(), "Hello");
  EXPECT_EQ(champ.getString("placeholder"), "Hello");
}

// A result without parameters comes from the cache until resetCache, even after its text is
// replaced in the table.
TEST_F(TradZelkTest, ResultsWithoutParametersAreCachedPerLanguage) {
  EXPECT_EQ(TradZelk::trad("$bonjour"), "Bonjour");
  TradZelk::ajouterTexteLangue("fr", "bonjour", "Coucou");
  EXPECT_EQ(TradZelk::trad("$bonjour"), "Bonjour") << "from the cache";
  TradZelk::resetCache();
  EXPECT_EQ(TradZelk::trad("$bonjour"), "Coucou");
}

}  // namespace
}  // namespace lks
