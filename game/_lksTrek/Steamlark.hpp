#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.hpp"

namespace lks {

// What a desktop host that embeds the Steam client library offers. Our own host embeds none, so the
// bridge stays inactive there unless its debug mode is on.
class HoteSteam {
 public:
  using Ticket = std::vector<std::uint8_t>;

  virtual ~HoteSteam() = default;
  virtual bool init() = 0;
  virtual void runCallbacks() = 0;
  // Answers later, through the host's callbacks.
  virtual void getAuthSessionTicket(std::function<void(const Ticket&)> reponse) = 0;
  virtual Ticket forceAuthTicketRecovery() = 0;
  virtual std::string getSteamId() = 0;
  virtual std::string getCurrentGameLanguage() = 0;
};

// The bridge to the Steam client: the player's Steam identifier, language and authentication ticket,
// which the login uses to sign in with a Steam account. Class-wide, like the host object behind it.
class Steamlark {
 public:
  static constexpr double kIntervalleRappelsMs = 100;

  // In debug mode the bridge is active without any host and answers these test values.
  static inline bool modeDebug = false;
  static inline std::string IDENTIFIANT_DEBUG = "76500000000000001";
  static inline std::string TICKET_DEBUG = "0123456789abcdef";
  static inline std::string LANGUE_DEBUG = "fr";

  // The host's Steam object; none by default.
  static void defHote(std::unique_ptr<HoteSteam> hote);

  static bool steamActif();
  // False when inactive. The first success starts the host's callbacks every 100 ms and asks for a
  // ticket; later calls return true at once.
  static bool initialisation();
  static bool initialisationOk() { return initialisationOk_; }
  static std::optional<std::string> recupSteamId();
  static std::optional<std::string> recupLangue();
  // The ticket as lower-case hexadecimal; fetched at once when the asked one has not arrived yet.
  // Empty when inactive.
  static std::string recupTicketAuthentification();
  static const std::optional<std::string>& ticketAuthentification() { return ticketAuthentification_; }
  // Tells the game server who the player is on Steam; nothing when inactive.
  static void initialisationReseau();

  // Back to a fresh start: no host, no ticket, callbacks stopped, debug mode off.
  static void reinitialiser();

 private:
  static std::string enHexadecimal(const HoteSteam::Ticket& ticket);

  static inline std::unique_ptr<HoteSteam> hote_;
  static inline bool initialisationOk_ = false;
  static inline std::optional<std::string> ticketAuthentification_;
  static inline std::optional<platform::TimerId> rappels_;
};

}  // namespace lks
