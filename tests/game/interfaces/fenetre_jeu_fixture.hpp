#pragma once

// A logged-in client (player 42) on a scripted connection, for the game's windows: server messages
// go in as frames written in hexadecimal, and the requests the client sends come back the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/DonneesProtoMZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"
#include "tests/game/client_trk_test.hpp"
#include "tests/shared/octets.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks::test {

class FenetreJeuTest : public ClientTRKTest {
 protected:
  static constexpr std::int32_t kJoueur = 42;

  void SetUp() override {
    ClientTRKTest::SetUp();
    LKSTrek::lancementPage(kConfiguration, reseau_.factory());
    platform::VirtualClock::runDue();
    reseau_.last().open();
    ResultatAuthentification resultat;
    resultat.identifiantJoueur = kJoueur;
    resultat.nom = "Zoe";
    LKSTrek::instance->authentification(resultat);
    platform::VirtualClock::runDue();
    dejaEnvoyes_ = reseau_.last().sent().size();
    platform::ConsoleRecord::clear();
  }

  // Bytes in hexadecimal with spaces anywhere for reading ("56 8A 00000007").
  static std::vector<std::uint8_t> octets(const std::string& texte) { return hexChamps(texte); }
  // A string field: its 16-bit length, then its bytes.
  static std::string chaine(const std::string& texte) {
    std::string champ;
    char longueur[8];
    std::snprintf(longueur, sizeof longueur, "%04zX", texte.size());
    champ += longueur;
    for (const unsigned char c : texte) {
      char paire[4];
      std::snprintf(paire, sizeof paire, "%02X", c);
      champ += paire;
    }
    return champ;
  }

  // One server frame through the client's connection, as the network delivers it.
  void recevoir(const std::vector<std::uint8_t>& message) {
    reseau_.last().receive(trameServeur(MsgZelk(message)));
    platform::VirtualClock::runDue();
  }
  void recevoir(const std::string& texte) { recevoir(octets(texte)); }

  // The requests sent since the login, each as its bytes in hexadecimal (code first).
  std::vector<std::string> envois() const {
    std::vector<std::string> liste;
    const auto& envoyes = reseau_.last().sent();
    for (std::size_t n = dejaEnvoyes_; n < envoyes.size(); ++n) {
      std::string texte;
      for (const auto octet : lireTrameClient(envoyes[n]).corps) {
        char paire[4];
        std::snprintf(paire, sizeof paire, "%02X", octet);
        texte += paire;
      }
      liste.push_back(texte);
    }
    return liste;
  }

  // The same bytes as envois() writes them, from text with spaces for reading.
  static std::string compact(const std::string& texte) {
    std::string sans;
    for (const char c : texte) {
      if (c != ' ') sans += c;
    }
    return sans;
  }

  static std::vector<std::string> erreursConsole() {
    std::vector<std::string> erreurs;
    for (const auto& ligne : platform::ConsoleRecord::lines()) {
      if (ligne.error) erreurs.push_back(ligne.text);
    }
    return erreurs;
  }

  // A picture of the game's data folder on the web host, at the configuration's version.
  static std::string adresse(const std::string& chemin) { return "http://127.0.0.1:8080/lkstrk/" + chemin + "?v=1.2.1"; }

  static bool visible(const dom::Node& noeud) { return noeud.style("display") != "none"; }
  static void cliquer(const dom::Node& noeud) { dom::NativeDocument::click(noeud); }

 private:
  std::size_t dejaEnvoyes_ = 0;
};

}  // namespace lks::test
