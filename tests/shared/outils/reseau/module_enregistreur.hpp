/*
 * ModuleEnregistreur is a ModuleZelk wired to a ScriptedNetwork's socket factory, with a fixed
 * game name, version and port 5555. Each overridden hook appends one line to journal, so a test
 * checks the exact sequence of callbacks with one vector comparison. trameServeur prefixes a
 * message with its eDynNS size. lireTrameClient reverses the client's framing: an eDynNS length,
 * then one sequence byte, then a body of that length whose first two bytes are the message code.
 */
#pragma once

// A connection over scripted sockets whose hooks write what they receive into one journal, plus
// helpers that speak the server's side of the framing.
#include <string>
#include <vector>

#include "platform/net/native/scripted_websocket.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "tests/shared/octets.hpp"

namespace lks::test {

// Only the hooks below are overridden; any other hook keeps ModuleZelk's behaviour.
class ModuleEnregistreur : public ModuleZelk {
 public:
  // The address may carry its own ":port", which tests use to override the ports.
  explicit ModuleEnregistreur(platform::ScriptedNetwork& reseau, std::string adresse = "127.0.0.1")
      : ModuleZelk("lks-trek", "1.2.1", std::move(adresse), 5555, reseau.factory()) {}

  // Entries come in call order, one per hook call, and each hook's format is fixed so a test can
  // spell the entry out exactly.
  std::vector<std::string> journal;

  // Not the game's family: the library must load whichever family its game names.
  std::string familleTraduction() const override { return "jeu"; }

  void connexionServeur(const std::string& langue, const std::string& drapeau, const std::string& pays,
                        std::int32_t joueurs) override {
    // The player count is the last field, as a decimal.
    journal.push_back("connexionServeur " + langue + " " + drapeau + " " + pays + " " + std::to_string(joueurs));
  }
  void afficherInterfaceSelectionLangue(const std::vector<LangueProposee>& langues, const std::string& langue,
                                        const std::string& pays) override {
    std::string ligne = "langues " + langue + " " + pays;
    // Each proposed language is printed in brackets as display key, language and country.
    for (const auto& l : langues) ligne += " [" + l.cleAffichage + " " + l.langue + " " + l.pays + "]";
    journal.push_back(ligne);
  }
  void actualiserDrapeauSelectionLangue(const std::string& langue) override { journal.push_back("drapeau " + langue); }
  void authentification(const ResultatAuthentification& r) override {
    std::string droits;
    for (const auto d : r.droits) droits += " " + std::to_string(d);
    // Fields in fixed order: player id, name, play time, community code after "c", player code,
    // "invite" or "membre", then the rights list with a space before each right, "public" or
    // "prive", and the maximum message length.
    journal.push_back("authentification " + std::to_string(r.identifiantJoueur) + " " + r.nom + " " +
                      std::to_string(r.tempsDeJeu) + " c" + std::to_string(r.codeCommunaute) + " " +
                      std::to_string(r.codeJoueur) + (r.invite ? " invite" : " membre") + " droits" + droits +
                      (r.droitPublic ? " public " : " prive ") + std::to_string(r.longueurMaxMessage));
  }
  void echecAuthentification(std::uint8_t erreur, const std::string& suggestion, const std::string& cookie) override {
    journal.push_back("echecAuthentification " + std::to_string(erreur) + " " + suggestion + " " + cookie);
  }
  void afficherInterfaceCreationCompte(const ImageZelk& captcha) override {
    // The captcha entry is its width x height, then every pixel byte as hex.
    journal.push_back("captcha " + std::to_string(captcha.largeur()) + "x" + std::to_string(captcha.hauteur()) + " " +
                      hex(captcha.pixels()));
  }
  void messageChat(const std::string& message, const std::string& auteur, std::optional<std::uint8_t> communaute,
                   int canal) override {
    journal.push_back("chat [" + message + "] " + auteur + " " +
                      (communaute ? "c" + std::to_string(*communaute) : "-") + " " + std::to_string(canal));
  }
  void afficherLogs(const std::string& texte, std::uint8_t type, const std::string& tag) override {
    journal.push_back("logs " + std::to_string(type) + " [" + tag + "] " + texte);
  }
  void affichagePaliersPaiement(const std::vector<PalierPaiement>& paliers) override {
    std::string ligne = "paliers";
    for (const auto& p : paliers) {
      // Each tier is id:quantity:price in hundredths, with the currency written right after the
      // price.
      ligne += " " + std::to_string(p.identifiant) + ":" + std::to_string(p.quantite) + ":" +
               std::to_string(p.prixCentiemes) + p.devise;
    }
    journal.push_back(ligne);
  }
  void obtentionLienPaiement(const std::string& lien, const std::string& jeton) override {
    journal.push_back("lien " + lien + " " + jeton);
  }
  void echecPaiement(const std::string& raison) override { journal.push_back("echecPaiement " + raison); }
  void afficherGestionCompte(std::int8_t code, const std::string& mail) override {
    journal.push_back("gestionCompte " + std::to_string(code) + " " + mail);
  }
  void affichageInterfaceConnexion(const std::string& option) override { journal.push_back("service " + option); }
  void changementSalon(const std::string& nom, bool officiel) override {
    journal.push_back("salon " + nom + (officiel ? " officiel" : " libre"));
  }
  void deconnexionSocket(bool pasDeConnexion, int code, const std::string& raison) override {
    // Gives "jamais" when the client never connected and "perdue" otherwise, followed by the code
    // and the reason in brackets, even an empty one, as in "deconnexion jamais 0 []".
    journal.push_back("deconnexion " + std::string(pasDeConnexion ? "jamais" : "perdue") + " " + std::to_string(code) +
                      " [" + raison + "]");
  }
  // Tests expect "silence" just before a disconnection entry, which shows the sounds are stopped
  // first.
  void arreterTousLesSons() override { journal.push_back("silence"); }
  void jouerEffetSonore(const std::string& nom, double volume) override {
    // std::to_string prints six decimals, and the first three characters are kept: 0.5 becomes
    // "0.5".
    journal.push_back("son " + nom + " " + std::to_string(volume).substr(0, 3));
  }
  void afficherRecompensesCodePromo(const std::vector<RecompenseCodePromo>& recompenses) override {
    std::string ligne = "promo";
    for (const auto& r : recompenses) ligne += " " + std::to_string(r.code) + ":" + std::to_string(r.numeroImage) + ":" + r.nom;
    journal.push_back(ligne);
  }
  // Reads one byte from the message, which moves that message's cursor.
  void afficherInventaire(MsgZelk& message) override { journal.push_back("inventaire " + std::to_string(message.l8())); }
  void afficherPanneauAdministration(const std::string& nom, MsgZelk& message) override {
    journal.push_back("panneau " + nom + " " + std::to_string(message.l8()));
  }
  void barreServeur(const std::string& nom, const std::string& lieu, std::int32_t couleur, std::int32_t duree,
                    std::int32_t dureeLieu) override {
    journal.push_back("barre " + nom + " " + lieu + " " + std::to_string(couleur) + " " + std::to_string(duree) + " " +
                      std::to_string(dureeLieu));
  }
  void pointCourbeServeur(const std::string& nom, std::int32_t couleur, std::int32_t valeur) override {
    journal.push_back("courbe " + nom + " " + std::to_string(couleur) + " " + std::to_string(valeur));
  }
};

// The server's frame of a message: its length, then its bytes.
inline std::vector<std::uint8_t> trameServeur(const MsgZelk& message) {
  // For a 300-byte message the prefix is AC 02, two bytes, and then the 300 message bytes follow.
  ChaineOctet trame;
  trame.eDynNS(static_cast<std::uint32_t>(message.recupTaille())).eChaineOctet(message);
  return {trame.octets().begin(), trame.octets().end()};
}

// A client frame split into its parts; corps still starts with the two code bytes.
struct TrameClient {
  std::uint8_t sequence;
  std::uint16_t code;
  std::vector<std::uint8_t> corps;  // code and fields
};

// A binary message the client sent, taken apart; it must hold exactly one frame.
inline TrameClient lireTrameClient(const std::vector<std::uint8_t>& envoi) {
  ChaineOctet trame(envoi);
  // The length counts only the body, not the sequence byte that follows it.
  const auto longueur = static_cast<std::size_t>(trame.lDynNS());
  const std::uint8_t sequence = trame.l8();
  const auto corps = trame.lTableauOctets(longueur);
  // A socket message must carry exactly one frame, so extra bytes throw.
  if (trame.contenuRestant()) throw std::runtime_error("more than one frame in one message");
  // The code is the first two body bytes, high byte first: 1C 01 gives 0x1C01.
  return {sequence, static_cast<std::uint16_t>((corps[0] << 8) | corps[1]), {corps.begin(), corps.end()}};
}

}  // namespace lks::test
