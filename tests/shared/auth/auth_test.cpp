/*
 * Tests authentication helpers: error codes turned into messages through TradZelk, player rights
 * from code lists and from a login-result message, the community table, and the client language
 * chosen at startup. Several tests change shared static state (TradZelk, EtatZelk,
 * InfoJoueurPrincipal::autorisation, MemoryStorage, ConsoleRecord) and reset it before or after,
 * so later tests start clean.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/native/console_record.hpp"
#include "platform/system/native/memory_storage.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/AutorisationJoueurZelk.hpp"
#include "shared/outils/auth/Communaute.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/auth/OutilsAuthentification.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

TEST(OutilsAuthentification, ErrorCodesGiveTheirTextOrTheGenericOne) {
  TradZelk::reinitialiser();
  // Each entry is key=value, and entries are separated by "-" lines.
  TradZelk::ajouterFichierLangue("fr",
                                 "authentification.erreur.1=Déjà connecté\n-\n"
                                 "authentification.erreur.2=Mot de passe invalide\n-\n"
                                 "Pseudo_Utilisé=Pseudo déjà pris\n-\n"
                                 "texte.resultat.erreurInterne=Erreur interne\n-\n"
                                 "authentification.erreur.14=Invité impossible\n-\n"
                                 "texte.erreurInterneDetaillee=Erreur %1");
  TradZelk::selectionnerLangue("fr");
  struct Cas {
    int code;
    const char* attendu;
  };
  // Codes 1, 2 and 14 have their own keys, and 3 uses the Pseudo_Utilisé key. 6 and 11 give the
  // generic internal error. Any other code, including negatives and codes above 255, fills %1 of
  // the detailed text: 257 gives "Erreur 257".
  const Cas cas[] = {
      {1, "Déjà connecté"},   {2, "Mot de passe invalide"}, {3, "Pseudo déjà pris"},
      {6, "Erreur interne"},  {11, "Erreur interne"},       {14, "Invité impossible"},
      {9, "Erreur 9"},        {12, "Erreur 12"},            {13, "Erreur 13"},
      {8, "Erreur 8"},        {0, "Erreur 0"},              {200, "Erreur 200"},
      {-1, "Erreur -1"},      {257, "Erreur 257"},
  };
  for (const auto& c : cas) EXPECT_EQ(OutilsAuthentification::convertirErreurEnMessage(c.code), c.attendu) << c.code;
  TradZelk::reinitialiser();
}

TEST(AutorisationJoueurZelk, RightsFromTheCodeList) {
  struct Cas {
    std::vector<std::uint8_t> droits;
    bool arbitre, moderateur, admin;
  };
  // Code 10 makes an arbitre, 3 an admin and 5 a moderateur, while 1, 2, 4 and 6 grant none of
  // these. listeDroits gives the list back unchanged and in order.
  const Cas cas[] = {
      {{}, false, false, false},
      {{10, 3}, true, false, true},
      {{5}, false, true, false},
      {{1, 2, 4, 6}, false, false, false},
  };
  for (const auto& c : cas) {
    const AutorisationJoueurZelk autorisation(c.droits);
    EXPECT_EQ(autorisation.estArbitre(), c.arbitre);
    EXPECT_EQ(autorisation.estModerateur(), c.moderateur);
    EXPECT_EQ(autorisation.estAdmin(), c.admin);
    EXPECT_EQ(autorisation.listeDroits(), c.droits);
  }
}

TEST(AutorisationJoueurZelk, LoginResultGrantsThePlayersRights) {
  EtatZelk::reinitialiser();
  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module{reseau};
  MsgZelk resultat = MsgZelk::nv(26, 2);
  // The login result carries a rights list, here a count of 2 then the codes 10 and 3, which
  // should give admin and arbitre but not moderateur.
  resultat.e32(42).eChaine("Zoe").e32(0).e8(0).e32(42).eBool(false).e8(2).e8(10).e8(3).eBool(false).e16(200);
  resultat.resetPosition();
  // The position is rewound and the 16-bit code read back, because receptionMessage takes the code
  // apart from the message, with the message placed just after it.
  const std::uint16_t code = resultat.l16();
  module.protocole().receptionMessage(code, resultat);
  EXPECT_TRUE(InfoJoueurPrincipal::autorisation.estAdmin());
  EXPECT_TRUE(InfoJoueurPrincipal::autorisation.estArbitre());
  EXPECT_FALSE(InfoJoueurPrincipal::autorisation.estModerateur());
  // The rights are static, so they are emptied for the tests that follow.
  InfoJoueurPrincipal::autorisation = {};
}

TEST(Communaute, TableInCreationOrderAndLookUpByCode) {
  ASSERT_EQ(listeCommunautes.size(), 28u);
  EXPECT_EQ(listeCommunautes.front(), &Communaute::ANGLAIS_INT);
  EXPECT_EQ(listeCommunautes[1], &Communaute::AMERICAINE);
  EXPECT_EQ(listeCommunautes.back(), &Communaute::PORTUGAISE);

  EXPECT_EQ(Communaute::ANGLAIS_INT.nomLangue, "English");
  EXPECT_EQ(Communaute::FRANCAISE.nomLangue, "Français");  // the shown name when not given
  EXPECT_EQ(Communaute::ARABE.directionLangue(), "rtl");
  EXPECT_EQ(Communaute::ISRAELIEN.directionLangue(), "rtl");
  EXPECT_EQ(Communaute::BRESILIENNE.directionLangue(), "ltr");

  EXPECT_EQ(Communaute::recupParCode(27), &Communaute::ITALIEN);
  EXPECT_EQ(Communaute::recupParCode(14)->identifiant, "e2");
  // No community has code 19, so the lookup gives nullptr. The second argument is what comes back
  // for an unknown code.
  EXPECT_EQ(Communaute::recupParCode(19), nullptr);
  EXPECT_EQ(Communaute::recupParCode(99, &Communaute::ANGLAIS_INT), &Communaute::ANGLAIS_INT);
}

TEST(InfoJoueurPrincipal, ClientLanguageAtStartUp) {
  struct Cas {
    const char* nom;
    std::optional<std::string> locale;
    std::optional<std::string> langueMoteur;
    const char* attendu;
  };
  // A stored locale wins. Otherwise the engine's tag is lower-cased, and what follows its first
  // dash is kept if there is a dash. With no tag the language falls back to "en".
  const Cas cas[] = {
      {"the stored locale wins", "de", "fr-FR", "de"},
      {"a tag with a region keeps the region", {}, "pt-BR", "br"},
      {"a bare language stays, lower case", {}, "FR", "fr"},
      {"only the first dash cuts", {}, "zh-Hant-TW", "hant-tw"},
      {"no tag: English", {}, {}, "en"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    platform::MemoryStorage::clear();
    platform::ConsoleRecord::clear();
    if (c.locale) platform::storageSet("locale", *c.locale);
    // The "?" value makes sure each case sets the language itself.
    InfoJoueurPrincipal::langueClient = "?";
    InfoJoueurPrincipal::initialisation(c.langueMoteur);
    EXPECT_EQ(InfoJoueurPrincipal::langueClient, c.attendu);
  }
  // Only the no-tag case logs, so exactly one console line is expected across all five cases.
  ASSERT_EQ(platform::ConsoleRecord::lines().size(), 1u);
  EXPECT_EQ(platform::ConsoleRecord::lines()[0].text,
            "Impossible de récupérer la langue du navigateur. Anglais par défaut.");
  platform::MemoryStorage::clear();
}

}  // namespace
}  // namespace lks
