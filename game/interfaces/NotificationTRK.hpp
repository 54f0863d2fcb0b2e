#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class AnimMath;
class ProtoMZelk;

// A short text card at the bottom of the screen. The server and the client both open and close cards
// and agree on their 16-bit identifiers; only one card is shown at a time, a newer one closing the
// others. A closed card fades out and is forgotten once gone.
class NotificationTRK {
 public:
  static constexpr double DUREE_APPARITION_MS = 1000;
  static constexpr double DUREE_DISPARITION_MS = 1000;
  static constexpr double BAS_DEPART_POURCENT = 12;
  static constexpr double BAS_FINAL_POURCENT = 15;

  static void initialisationPaquets(ProtoMZelk& protocole);

  // A card of the client's own under a fresh identifier, told to the server; with a duration it closes
  // by itself without telling the server.
  static NotificationTRK& afficher(const std::string& texte, std::optional<double> dureeMs = std::nullopt);
  static NotificationTRK& afficherDepuisServeur(std::uint16_t identifiant, const std::string& texte);
  // Unknown identifiers are ignored.
  static void fermer(std::uint16_t identifiant, bool prevenirServeur = true);
  static void majIdentifiant(std::uint16_t ancien, std::uint16_t nouveau);

  static NotificationTRK* recup(std::uint16_t identifiant);
  static std::uint16_t dernierIdentifiant() { return dernierIdentifiant_; }
  // Only a fresh start of tests and tools forgets every card.
  static void detruire();

  ~NotificationTRK();
  NotificationTRK(const NotificationTRK&) = delete;
  NotificationTRK& operator=(const NotificationTRK&) = delete;

  // Only for a shown card.
  void fermer(bool prevenirServeur = true);

  std::uint16_t identifiant() const { return identifiant_; }
  const std::string& texte() const { return texte_; }
  bool estAffichee() const { return estAffichee_; }
  I_Conteneur& carte() { return carte_; }

 private:
  NotificationTRK(std::uint16_t identifiant, std::string texte);
  static NotificationTRK& enregistrer(std::uint16_t identifiant, const std::string& texte);
  static std::uint16_t identifiantLibre();
  static void oublier(const NotificationTRK* carte);
  void montrer();

  static inline std::vector<std::unique_ptr<NotificationTRK>> cartes_;  // every card alive, closing ones too
  static inline std::map<std::uint16_t, NotificationTRK*> index_;
  static inline std::uint16_t dernierIdentifiant_ = 0;

  std::uint16_t identifiant_;
  std::string texte_;
  bool estAffichee_ = false;
  I_Conteneur carte_;
  std::shared_ptr<AnimMath> animation_;
  std::optional<platform::TimerId> fermetureAuto_;
  std::optional<platform::TimerId> oubli_;
};

}  // namespace lks
