/*
 * A class-wide bridge to a Steam host. In debug mode it answers fixed test values with no host at
 * all. Otherwise initialisation starts a timer that pumps the host's callbacks and asks for a
 * ticket, which arrives later. recupTicketAuthentification falls back to a forced recovery if that
 * ticket has not arrived yet. reinitialiser stops the timer before dropping the host and clears
 * every piece of state.
 */
#include "game/_lksTrek/Steamlark.hpp"

#include "platform/system/guard.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

void Steamlark::defHote(std::unique_ptr<HoteSteam> hote) { hote_ = std::move(hote); }

bool Steamlark::steamActif() { return modeDebug || hote_ != nullptr; }

bool Steamlark::initialisation() {
  if (!steamActif()) return false;
  // Repeated calls after a success do nothing, so no second timer or ticket request is started.
  if (initialisationOk_) return true;
  // The debug path sets the test ticket at once and starts no callback timer.
  if (modeDebug) {
    ticketAuthentification_ = TICKET_DEBUG;
    initialisationOk_ = true;
    return true;
  }
  // A failed host init leaves initialisationOk_ false, so a later call tries again.
  if (!hote_->init()) return false;
  initialisationOk_ = true;
  // hote_ is checked on each tick because the timer runs outside any call that holds it.
  rappels_ = platform::setInterval(kIntervalleRappelsMs, [] {
    platform::guarded("Steamlark::runCallbacks", [] {
      if (hote_) hote_->runCallbacks();
    });
  });
  // The ticket is stored when the host's callbacks deliver it, which needs the timer started
  // above.
  hote_->getAuthSessionTicket([](const HoteSteam::Ticket& ticket) { ticketAuthentification_ = enHexadecimal(ticket); });
  return true;
}

std::optional<std::string> Steamlark::recupSteamId() {
  if (modeDebug) return IDENTIFIANT_DEBUG;
  if (!hote_) return std::nullopt;
  return hote_->getSteamId();
}

std::optional<std::string> Steamlark::recupLangue() {
  if (modeDebug) return LANGUE_DEBUG;
  if (!hote_) return std::nullopt;
  return hote_->getCurrentGameLanguage();
}

std::string Steamlark::recupTicketAuthentification() {
  // A stored ticket wins over debug mode and over the forced recovery.
  if (ticketAuthentification_) return *ticketAuthentification_;
  if (modeDebug) return TICKET_DEBUG;
  if (!hote_) return {};
  // The forced ticket is cached, so later calls return it without asking the host again.
  ticketAuthentification_ = enHexadecimal(hote_->forceAuthTicketRecovery());
  return *ticketAuthentification_;
}

void Steamlark::initialisationReseau() {
  if (!steamActif() || !ModuleZelk::instance) return;
  const auto identifiant = recupSteamId();
  const auto langue = recupLangue();
  // Missing values are sent as empty strings.
  ModuleZelk::instance->envoyer(ProtoMZelk::identifiantSteam(identifiant.value_or(""), langue.value_or("")));
}

void Steamlark::reinitialiser() {
  // The timer is cleared before the host is released, so no tick reaches a dropped host.
  if (rappels_) platform::clearTimer(*rappels_);
  rappels_.reset();
  hote_.reset();
  initialisationOk_ = false;
  ticketAuthentification_.reset();
  modeDebug = false;
}

std::string Steamlark::enHexadecimal(const HoteSteam::Ticket& ticket) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string texte;
  texte.reserve(ticket.size() * 2);
  for (const auto octet : ticket) {
    // High nibble first: a byte 0xA5 gives "a5".
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 0x0F];
  }
  return texte;
}

}  // namespace lks
