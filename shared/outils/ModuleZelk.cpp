/*
 * Keeps the one WebSocket link to the game server and turns its bytes into protocol messages.
 * connexion draws a random port from the ports left to try and opens a socket whose per-socket
 * state (pending bytes, sequence counter) lives in a shared EtatSocket. A close before any socket
 * has opened makes connexion try the next port; a close after one has opened is reported through
 * deconnexionSocket. Received bytes are cut into length-prefixed frames and handed to ProtoMZelk,
 * and errors are logged after the whole batch. While a socket is open, an interval sends a
 * keep-alive message.
 */
#include "shared/outils/ModuleZelk.hpp"

#include <algorithm>
#include <utility>

#include "platform/net/host_bridge.hpp"
#include "platform/system/console.hpp"
#include "platform/system/guard.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/TradZelk.hpp"

namespace lks {

// Set by the constructor and cleared by the destructor only when it still points to the object
// being destroyed.
ModuleZelk* ModuleZelk::instance = nullptr;

// The given port starts both lists; defPorts replaces them.
ModuleZelk::ModuleZelk(std::string nomJeu, std::string version, std::string adresseServeur, int port,
                       platform::WebSocketFactory ouvrirSocket)
    : nomJeu_(std::move(nomJeu)),
      version_(std::move(version)),
      adresseServeur_(std::move(adresseServeur)),
      listePortBase_{port},
      listePortAEssayer_{port},
      ouvrirSocket_(std::move(ouvrirSocket)),
      protocole_(*this) {
  instance = this;
  protocole_.initialisation();
}

ModuleZelk::~ModuleZelk() {
  // The interval is stopped first, so no reveil can run on an object being destroyed.
  arreterReveil();
  if (etat_ && etat_->socket) etat_->socket->close();
  if (instance == this) instance = nullptr;
}

// The base list is kept and a copy is used up by connexion, one port per attempt.
void ModuleZelk::defPorts(std::vector<int> ports) {
  listePortBase_ = std::move(ports);
  listePortAEssayer_ = listePortBase_;
}

// With ports {5555, 5556}, a first call may pick 5556, leaving {5555}. If that socket closes
// before opening, fermeture calls again and 5555 is tried. If that one fails too, the empty list
// ends it with deconnexionSocket(true, 0, "").
void ModuleZelk::connexion() {
  if (listePortAEssayer_.empty()) {
    arreterTousLesSons();
    deconnexionSocket(true, 0, "");
    return;
  }
  // The list is known not to be empty here, so the range 0 … size−1 is valid.
  const auto index = std::uniform_int_distribution<std::size_t>(0, listePortAEssayer_.size() - 1)(hasard_);
  const int port = listePortAEssayer_[index];
  listePortAEssayer_.erase(listePortAEssayer_.begin() + static_cast<std::ptrdiff_t>(index));

  std::string url = "ws://" + adresseServeur_;
  if (adresseServeur_.find(':') == std::string::npos) {
    url += ":" + std::to_string(port);
  } else {
    // An address with its own port is tried once.
    listePortAEssayer_.clear();
  }

  // A fresh state per attempt. Replacing etat_ lets the previous state, and the socket it owns, go
  // unless a reception in progress still holds it.
  auto etat = std::make_shared<EtatSocket>();
  etat_ = etat;
  std::weak_ptr<EtatSocket> faible = etat;
  etat->socket = ouvrirSocket_(url, {
      [this] { ouverture(); },
      [this, faible](std::span<const std::uint8_t> octets) {
        // Once that state is gone the lock fails, so bytes from a replaced socket are dropped
        // rather than mixed into the new stream.
        if (auto proprietaire = faible.lock()) reception(proprietaire, octets);
      },
      [this](int code, const std::string& raison) { fermeture(code, raison); },
  });
}

// Clearing the ports and setting connexionReussit_ makes any later close a disconnection instead
// of a retry.
void ModuleZelk::ouverture() {
  listePortAEssayer_.clear();
  connexionReussit_ = true;
  // Stopping a previous interval first keeps a single keep-alive running across reconnections.
  arreterReveil();
  idIntervalReveil_ = platform::setInterval(kIntervalleReveilMs, [this] { reveil(); });
  connexionSocket();
}

void ModuleZelk::fermeture(int code, const std::string& raison) {
  if (connexionReussit_) {
    arreterReveil();
    arreterTousLesSons();
    deconnexionSocket(false, code, raison);
    return;
  }
  // Not yet connected: the next port, or the never-connected end when none is left.
  connexion();
}

// The same address is ignored. A new one starts on kPortApresChangement, unless connexion finds a
// port in the address itself.
void ModuleZelk::changementServeur(const std::string& adresse) {
  if (adresse == adresseServeur_) return;
  listePortAEssayer_ = {kPortApresChangement};
  adresseServeur_ = adresse;
  arreterReveil();
  // Closed without its handlers, so this close reports no disconnection.
  if (etat_ && etat_->socket) etat_->socket->close();
  connexion();
}

// The first two bytes of the message are its code, high then low. They are read from position 0
// only to name the code in the error.
void ModuleZelk::envoyer(MsgZelk& message) {
  if (!estConnecte()) {
    message.defPosition(0);
    const std::uint8_t haut = message.l8();
    const std::uint8_t bas = message.l8();
    throw ErreurZelk("Envoi du paquet " + MsgZelk::decrireCode(MsgZelk::fusionCode(haut, bas)) +
                     " impossible : le client n'est pas connecté au serveur.");
  }
  etat_->socket->send(message.recupMessageAvecEntete(recupCodeUniteReseau()));
}

// For example, 98 gives 98 and stores 99, then 99 gives 99 and stores 0. Without a state it
// returns 0 and counts nothing.
std::uint8_t ModuleZelk::recupCodeUniteReseau() {
  if (!etat_) return 0;
  const std::uint8_t code = etat_->codeUniteReseau;
  etat_->codeUniteReseau = static_cast<std::uint8_t>((code + 1) % 100);
  return code;
}

void ModuleZelk::definirCodeUniteReseau(std::uint8_t code) {
  if (etat_) etat_->codeUniteReseau = code;
}

// All three must hold, so a socket still connecting counts as not connected.
bool ModuleZelk::estConnecte() const { return etat_ && etat_->socket && etat_->socket->isOpen(); }

void ModuleZelk::connexionSocket() { envoyer(ProtoMZelk::connexionServeur(nomJeu_, version_)); }

// "abc#12" gives "abc"; a name without '#' comes back whole, because substr clamps the npos
// length.
std::string ModuleZelk::nomSansTag(std::string_view nom) { return std::string(nom.substr(0, nom.find('#'))); }

// "abc#12" gives "12"; without '#' the result is empty.
std::string ModuleZelk::nomUniquementTag(std::string_view nom) {
  const auto diese = nom.find('#');
  return diese == std::string_view::npos ? std::string() : std::string(nom.substr(diese + 1));
}

void ModuleZelk::selectionLangue(const std::string& langue, const std::string&, std::function<void()> retour) {
  TradZelk::chargerFichierLangue(langue, "commun", std::move(retour));
}

void ModuleZelk::setRPC(const PresenceZelk& presence) {
  platform::HostBridge::invoke("set_presence", {
      {"details", presence.details},
      {"state", presence.state},
      {"largeText", presence.largeText},
      {"smallText", presence.smallText},
      {"partyId", presence.partyId},
      {"partySize", presence.partySize},
      {"partyMax", presence.partyMax},
      {"joinSecret", presence.joinSecret},
  });
}

// Bytes normally go straight to the parser. Only when an earlier call left an incomplete frame are
// they appended to that tail first.
void ModuleZelk::reception(const std::shared_ptr<EtatSocket>& etat, std::span<const std::uint8_t> octets) {
  // Keeps this socket's pending bytes alive even if a handler moves to another server.
  const auto proprietaire = etat;
  std::vector<std::string> erreurs;
  auto& attente = proprietaire->donneeEnAttente;
  if (attente.empty()) {
    // The usual case: whole frames straight from the socket's bytes; only a cut tail is kept.
    const std::size_t utilises = extraireMessages(octets, erreurs);
    // Keeps only the bytes of an unfinished frame, or nothing when every frame was complete.
    attente.assign(octets.begin() + static_cast<std::ptrdiff_t>(utilises), octets.end());
  } else {
    attente.insert(attente.end(), octets.begin(), octets.end());
    const std::size_t utilises = extraireMessages(attente, erreurs);
    // Drops the consumed frames and keeps the unfinished one at the front for the next call.
    attente.erase(attente.begin(), attente.begin() + static_cast<std::ptrdiff_t>(utilises));
  }
  // Failures are reported once the other complete frames have been handled.
  for (const auto& erreur : erreurs) platform::logError(erreur);
}

// A frame is a length of up to five bytes, seven bits each with the low bits first and a high bit
// meaning "more", then that many payload bytes. For example, 0x96 0x01 gives 0x16 + (1 << 7) =
// 150, with a prefix of 2. When fewer than 150 bytes follow, the loop stops and returns the
// frame's start, so the caller keeps it whole.
std::size_t ModuleZelk::extraireMessages(std::span<const std::uint8_t> octets, std::vector<std::string>& erreurs) {
  std::size_t debut = 0;
  while (debut < octets.size()) {
    std::uint64_t longueur = 0;
    std::size_t prefixe = 0;
    bool suite = true;
    while (suite && prefixe < 5 && debut + prefixe < octets.size()) {
      const std::uint8_t octet = octets[debut + prefixe];
      longueur |= std::uint64_t{octet & 0x7Fu} << (7 * prefixe);
      suite = (octet & 0x80) != 0;
      ++prefixe;
    }
    if (suite && prefixe < 5) break;  // the length prefix is not all here yet
    if (octets.size() - debut - prefixe < longueur) break;
    dispatcher(octets.subspan(debut + prefixe, static_cast<std::size_t>(longueur)), erreurs);
    debut += prefixe + static_cast<std::size_t>(longueur);
  }
  return debut;
}

// The 16-bit code comes first. Failures are collected rather than thrown, so one bad frame does
// not stop the frames after it.
void ModuleZelk::dispatcher(std::span<const std::uint8_t> trame, std::vector<std::string>& erreurs) {
  MsgZelk message(trame);
  std::uint16_t code = 0;
  bool codeLu = false;
  try {
    code = message.l16();
    codeLu = true;
    protocole_.receptionMessage(code, message);
  } catch (const std::exception& erreur) {
    // An unknown code already names itself; other failures are given the code of their message.
    const bool nommeSonCode = !codeLu || !protocole_.connait(code);
    erreurs.push_back(nommeSonCode ? erreur.what()
                                   : "Message " + MsgZelk::decrireCode(code) + " abandonné : " + erreur.what());
  }
}

// std::exchange empties the optional before the timer is cleared, so a second call does nothing.
void ModuleZelk::arreterReveil() {
  if (idIntervalReveil_) platform::clearTimer(*std::exchange(idIntervalReveil_, std::nullopt));
}

// envoyer throws when the socket is not open, so the interval stops itself instead of sending.
void ModuleZelk::reveil() {
  if (!estConnecte()) {
    arreterReveil();
    return;
  }
  envoyer(ProtoMZelk::antiAFK());
}

}  // namespace lks
