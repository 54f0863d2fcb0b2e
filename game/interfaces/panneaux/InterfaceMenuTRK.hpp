#pragma once

#include <memory>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

// The game menu: the options, the promo codes and leaving the game, which starts the client afresh
// from its page (the host offers no command to quit).
class InterfaceMenuTRK {
 public:
  // Shows the menu (created once), or takes it away.
  static void afficher(bool oui = true);
  static bool estAffiche();
  static InterfaceMenuTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the menu.
  static void detruire() { instance_.reset(); }

  InterfaceMenuTRK(const InterfaceMenuTRK&) = delete;
  InterfaceMenuTRK& operator=(const InterfaceMenuTRK&) = delete;

  I_Conteneur& fenetre() { return fenetre_; }

 private:
  InterfaceMenuTRK();

  static inline std::unique_ptr<InterfaceMenuTRK> instance_;

  I_Conteneur fenetre_{"colonne"};
};

}  // namespace lks
