#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

// The row of link buttons at the top left of the screen, shown once logged in. The game adds none.
class InterfaceLiensExternesTRK {
 public:
  static void afficher();
  static InterfaceLiensExternesTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the bar.
  static void detruire() { instance_.reset(); }

  InterfaceLiensExternesTRK(const InterfaceLiensExternesTRK&) = delete;
  InterfaceLiensExternesTRK& operator=(const InterfaceLiensExternesTRK&) = delete;

  // The picture "interface/bouton-IMAGE.png", which opens `lien` outside the game when one is given.
  void ajouterBouton(const std::string& image, const std::optional<std::string>& lien = std::nullopt);
  I_Conteneur& barre() { return barre_; }

 private:
  InterfaceLiensExternesTRK();

  static inline std::unique_ptr<InterfaceLiensExternesTRK> instance_;

  I_Conteneur barre_{"ligne"};
};

}  // namespace lks
