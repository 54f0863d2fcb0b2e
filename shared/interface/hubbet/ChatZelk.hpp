#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/node.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"

namespace lks {

class ModuleZelk;

// The chat window at the bottom left of the game: the last lines said, server and staff notices,
// and a one-line field that sends a chat line, or a command when the line starts with "/". Local
// commands registered by the game run in the client; other commands go to the server.
class ChatZelk : public I_Conteneur {
 public:
  using Commande = std::function<void(const std::vector<std::string>& mots)>;
  using CliqueNom = std::function<void(const std::string& auteur)>;

  static constexpr std::size_t NOMBRE_LIGNES_MAX = 20;
  static constexpr std::size_t LIMITE_HISTORIQUE = 40;
  static constexpr double DELAI_ENTRE_MESSAGES_MS = 1000;
  static constexpr int TAILLE_MESSAGE_PAR_DEFAUT = 250;
  // Room-change command names, in the languages the players use.
  static constexpr std::string_view COMMANDES_SALON[] = {"salon", "room", "kamer", "sala", "zimmer", "raum"};

  ChatZelk(ModuleZelk& module, Longueur largeur, Longueur hauteur, std::string direction = "rtl");

  void defCliqueNom(CliqueNom retour);
  void activerSelectionTexte(bool oui);
  void activerCliqueTexte(bool oui);
  // Registered under its lower-case name.
  void ajouterCommande(std::string_view commande, Commande fonction);
  void defTailleMessageMax(int taille);
  // Appends a line, with its author unless empty ("name#tag" shows the tag small), and returns the
  // span of its text for the caller to colour. The community is accepted for callers that have one;
  // lines look the same for all.
  dom::Node ajouterMessage(std::string_view message, std::string_view auteur = {},
                           std::optional<std::uint8_t> communaute = std::nullopt);
  // Rebuilds both rows from the show flags.
  void replacerElement();
  // Sends what the field holds (Enter).
  void envoyerMessage();
  // Runs a command line given without its "/".
  void commande(std::string_view ligne);
  void focusChat();

  const std::string& direction() const { return direction_; }
  const std::vector<std::string>& historiqueChat() const { return historiqueChat_; }

  bool afficherCanaux = true;
  bool afficherBtnHubbet = true;
  I_Conteneur conteneurHaut;
  I_Conteneur conteneurbas;
  I_Conteneur conteneurCanaux;
  I_Conteneur conteneurBtnHubbet;
  I_Conteneur conteneurMessage;
  I_ChampTexte champEntree;

 private:
  dom::Node creerAuteur(const std::string& auteur);
  void parcourirHistorique(int pas);

  ModuleZelk& module_;
  std::string direction_;
  std::optional<double> tempsDernierMessageEnvoye_;  // none until a first line is sent
  std::map<std::string, Commande, std::less<>> indexCommande_;
  std::vector<std::string> historiqueChat_;
  int indexHistorique_ = 0;  // 0 while not browsing
  CliqueNom fonctionCliqueNom_;
};

}  // namespace lks
