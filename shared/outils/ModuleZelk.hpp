#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/websocket.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/ImageZelk.hpp"
#include "shared/outils/reseau/DonneesProtoMZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

// The application base class: the one connection to the game server (port choice, framing, the
// keep-alive, server moves, the end of the connection) and the hooks the base protocol calls, which
// the game's application object overrides.
class ModuleZelk {
 public:
  static constexpr int kPortParDefaut = 5555;
  // The port of the servers a move sends the client to.
  static constexpr int kPortApresChangement = 4001;
  static constexpr double kIntervalleReveilMs = 15000;

  // The single application object, while it exists.
  static ModuleZelk* instance;

  ModuleZelk(std::string nomJeu, std::string version, std::string adresseServeur, int port = kPortParDefaut,
             platform::WebSocketFactory ouvrirSocket = platform::openWebSocket);
  virtual ~ModuleZelk();
  ModuleZelk(const ModuleZelk&) = delete;
  ModuleZelk& operator=(const ModuleZelk&) = delete;

  ProtoMZelk& protocole() { return protocole_; }

  void defPorts(std::vector<int> ports);
  void connexion();
  void changementServeur(const std::string& adresse);
  // Throws ErreurZelk, naming the code, when the socket is not open; nothing is queued.
  void envoyer(MsgZelk& message);
  void envoyer(MsgZelk&& message) { envoyer(message); }
  // The sequence byte of the next message on the current socket: 0 … 99, then 0 again.
  std::uint8_t recupCodeUniteReseau();
  void definirCodeUniteReseau(std::uint8_t code);
  bool estConnecte() const;
  // The handshake: game name, protocol version and client version.
  void connexionSocket();

  static std::string nomSansTag(std::string_view nom);
  static std::string nomUniquementTag(std::string_view nom);

  const std::string& nomJeu() const { return nomJeu_; }
  const std::string& version() const { return version_; }
  const std::string& adresseServeur() const { return adresseServeur_; }
  const std::vector<int>& listePortBase() const { return listePortBase_; }
  const std::vector<int>& listePortAEssayer() const { return listePortAEssayer_; }
  bool connexionReussit() const { return connexionReussit_; }
  bool connecteAuServeur() const { return connecteAuServeur_; }
  void defConnecteAuServeur(bool connecte) { connecteAuServeur_ = connecte; }
  std::int32_t nombreJoueurs() const { return nombreJoueurs_; }
  void defNombreJoueurs(std::int32_t nombre) { nombreJoueurs_ = nombre; }

  // The family of the game's own translation files ("trad/<famille>-<langue>.txt"), loaded when the
  // server sets a language.
  virtual std::string familleTraduction() const = 0;

  // Hooks of the base protocol; empty unless said otherwise.
  virtual void connexionServeur(const std::string& langue, const std::string& drapeau, const std::string& pays,
                                std::int32_t nombreJoueurs) {}
  // Default: loads the library's shared texts ("commun") in that language, then calls retour.
  virtual void selectionLangue(const std::string& langue, const std::string& drapeau, std::function<void()> retour);
  virtual void afficherInterfaceCreationCompte(const ImageZelk& captcha) {}
  virtual void afficherInterfaceSelectionLangue(const std::vector<LangueProposee>& langues,
                                                const std::string& langueActive, const std::string& paysActif) {}
  virtual void actualiserDrapeauSelectionLangue(const std::string& langue) {}
  virtual void authentification(const ResultatAuthentification& resultat) {}
  virtual void echecAuthentification(std::uint8_t erreur, const std::string& suggestionPseudo,
                                     const std::string& cookie2FA) {}
  // communaute: the community code, none for notices; canal −1 for system lines.
  virtual void messageChat(const std::string& message, const std::string& auteur,
                           std::optional<std::uint8_t> communaute, int canal = -1) {}
  // The server's log texts are shown nowhere unless the game says otherwise.
  virtual void afficherLogs(const std::string& texte, std::uint8_t type, const std::string& tag) {}
  virtual void affichagePaliersPaiement(const std::vector<PalierPaiement>& paliers) {}
  virtual void obtentionLienPaiement(const std::string& lien, const std::string& jeton) {}
  virtual void echecPaiement(const std::string& raison) {}
  virtual void afficherGestionCompte(std::int8_t code, const std::string& mail) {}
  virtual void affichageInterfaceConnexion(const std::string& option) {}
  virtual void changementSalon(const std::string& nom, bool officiel) {}
  // pasDeConnexion: no socket of this object ever opened.
  virtual void deconnexionSocket(bool pasDeConnexion, int code, const std::string& raison) {}

  // Hooks for the parts of the game that the base protocol reaches: sound, windows, panels.
  virtual void arreterTousLesSons() {}
  virtual void jouerEffetSonore(const std::string& nom, double volume) {}
  virtual void afficherRecompensesCodePromo(const std::vector<RecompenseCodePromo>& recompenses) {}
  // These windows read the rest of the message themselves.
  virtual void afficherInventaire(MsgZelk& message) {}
  virtual void afficherPanneauAdministration(const std::string& nom, MsgZelk& message) {}
  // The server-value overlay: a timing bar, a curve point; ignored while the overlay is not shown.
  virtual void barreServeur(const std::string& nom, const std::string& lieu, std::int32_t couleur,
                            std::int32_t dureeMs, std::int32_t dureeLieuMs) {}
  virtual void pointCourbeServeur(const std::string& nom, std::int32_t couleur, std::int32_t valeur) {}

  // The player's activity, published through the host when the page runs inside it.
  virtual void setRPC(const PresenceZelk& presence);

 private:
  // What belongs to one socket: its received bytes not yet consumed and its sequence counter. Shared
  // so that frames already received are still handled when a handler moves to another server.
  struct EtatSocket {
    std::unique_ptr<platform::WebSocket> socket;
    std::vector<std::uint8_t> donneeEnAttente;
    std::uint8_t codeUniteReseau = 0;
  };

  void ouverture();
  void fermeture(int code, const std::string& raison);
  void reception(const std::shared_ptr<EtatSocket>& etat, std::span<const std::uint8_t> octets);
  // Cuts complete frames from the front of `octets` and dispatches them; returns the bytes used.
  std::size_t extraireMessages(std::span<const std::uint8_t> octets, std::vector<std::string>& erreurs);
  void dispatcher(std::span<const std::uint8_t> trame, std::vector<std::string>& erreurs);
  void arreterReveil();
  void reveil();

  std::string nomJeu_;
  std::string version_;
  std::string adresseServeur_;
  std::vector<int> listePortBase_;
  std::vector<int> listePortAEssayer_;
  platform::WebSocketFactory ouvrirSocket_;
  std::shared_ptr<EtatSocket> etat_;
  bool connexionReussit_ = false;
  bool connecteAuServeur_ = false;
  std::optional<platform::TimerId> idIntervalReveil_;
  std::int32_t nombreJoueurs_ = 0;
  std::mt19937 hasard_{std::random_device{}()};
  ProtoMZelk protocole_;
};

}  // namespace lks
