#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

class ModuleZelk;

// The message dispatcher: one table from code to handler, into which the base protocol registers
// its handlers and the game protocol its own. Builders of outgoing base messages are static.
class ProtoMZelk {
 public:
  // Reads the message, whose cursor stands just after the code.
  using Gestionnaire = std::function<void(MsgZelk&)>;

  // Protocol version sent in the handshake.
  static constexpr std::uint16_t kVersionProtocole = 4;

  explicit ProtoMZelk(ModuleZelk& module);

  // Registers the base handlers; later calls do nothing.
  void initialisation();
  // Throws ErreurZelk when the code already has a handler, unless ecraser.
  void ajouterPaquet(std::uint16_t code, Gestionnaire gestionnaire, bool ecraser = false);
  void ajouterPaquet(std::uint8_t haut, std::uint8_t bas, Gestionnaire gestionnaire, bool ecraser = false) {
    ajouterPaquet(MsgZelk::fusionCode(haut, bas), std::move(gestionnaire), ecraser);
  }
  bool connait(std::uint16_t code) const { return indexPaquetLecture_.contains(code); }
  // The connection the handlers answer to.
  ModuleZelk& module() { return module_; }
  // Throws ErreurZelk when the code has no handler; lets the handler's own errors through.
  void receptionMessage(std::uint16_t code, MsgZelk& message);
  static constexpr std::uint16_t fusionCode(std::uint8_t haut, std::uint8_t bas) { return MsgZelk::fusionCode(haut, bas); }

  // Chat text clean-up: "&lt;" back to "<"; tags of 1 to 5 characters ("<b>", "</b>") removed.
  static std::string deproteger(std::string texte);
  static std::string retirerBalises(std::string_view texte);

  // Outgoing messages.
  static MsgZelk changementSalon(std::uint8_t communaute, std::string_view salon, bool automatique = false);
  static MsgZelk messageChat(std::string_view message);
  static MsgZelk messageChatStaff(std::uint8_t type, std::string_view message);
  static MsgZelk commande(std::string_view commande);
  // The password hash is computed by the caller (the authentication helpers).
  static MsgZelk creationCompte(std::string_view nom, std::string_view hashMotDePasse, std::string_view mail,
                                std::string_view captcha);
  // motDePasse: for the normal type, the password hash, or empty when no password was given; for the
  // other types, what that service gave (for Steam, the ticket).
  static MsgZelk connexionJoueur(std::string_view nom, std::string_view motDePasse, std::uint8_t type = 0);
  static MsgZelk identifiantSteam(std::string_view identifiant, std::string_view langue);
  static MsgZelk demandeCaptcha();
  static MsgZelk antiAFK();
  static MsgZelk connexionServeur(std::string_view nomJeu, std::string_view version, std::string_view salon = {});
  static MsgZelk pong(std::uint8_t code);
  static MsgZelk creationCompteSteam(std::string_view identifiant, std::string_view cle, std::string_view nom);
  static MsgZelk promoCode(std::int32_t identifiantJoueur, std::string_view code);
  static MsgZelk selectionLangue(std::string_view langue);
  static MsgZelk demanderListeLangues();
  static MsgZelk choisirLangue(std::string_view langue);

 private:
  void enregistrerMessagesChat();
  void enregistrerSession();
  void enregistrerLangues();
  void enregistrerServicesEtFenetres();

  ModuleZelk& module_;
  std::unordered_map<std::uint16_t, Gestionnaire> indexPaquetLecture_;
  bool dejaInitialise_ = false;
};

// Authentication types of connexionJoueur.
enum class EnumTypeAuthentification : std::uint8_t { NORMAL, KONGREGATE, ARMORGAMES, G2A, STEAM, GOOGLE, FACEBOOK };

}  // namespace lks
