#pragma once

#include <memory>
#include <vector>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"
#include "shared/outils/reseau/DonneesProtoMZelk.hpp"

namespace lks {

// The promo code window: a code of at most twelve characters sent to redeem it, and the items it
// brought, one cell each, until the window is opened again.
class promoCodesTRK {
 public:
  static constexpr int LONGUEUR_CODE = 12;

  // Shows the window (created once) without the items of an earlier code, or takes it away.
  static void afficher(bool oui = true);
  static bool estAffiche();
  // The server's answer to a code: nothing before the window was first shown.
  static void afficherRecompenses(const std::vector<RecompenseCodePromo>& recompenses);
  static promoCodesTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the window.
  static void detruire() { instance_.reset(); }

  promoCodesTRK(const promoCodesTRK&) = delete;
  promoCodesTRK& operator=(const promoCodesTRK&) = delete;

  // Sends the code as typed.
  void validationPromoCode();

  I_Conteneur& fenetre() { return fenetre_; }
  I_ChampTexte& champCode() { return champCode_; }
  I_Conteneur& resultats() { return resultats_; }

 private:
  promoCodesTRK();

  static inline std::unique_ptr<promoCodesTRK> instance_;

  I_Conteneur fenetre_{"colonne"};
  I_Conteneur colonne_{"colonne"};
  I_ChampTexte champCode_;
  I_Conteneur resultats_{"colonne"};  // the cells of the last redemption
};

}  // namespace lks
