#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/interfaces/objets/ObjetInventaireTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class MsgZelk;

// The player's items as a grid of icons; a click on one asks the server to use it. Opened by the
// server's answer to the inventory request; each answer replaces every cell.
class InterfaceInventoryTRK : public I_Conteneur {
 public:
  static constexpr int COLONNES = 9;
  static constexpr int TAILLE_CASE = 60;

  // With true, reads the whole item list first (a message cut short changes nothing), then shows
  // the window with one cell per item in message order; with false, removes the window.
  static void afficher(bool oui, MsgZelk* message = nullptr);
  static bool estAffiche();
  static InterfaceInventoryTRK* instance() { return instance_.get(); }
  static void detruire() { instance_.reset(); }

  I_Conteneur grille;

 private:
  InterfaceInventoryTRK();
  void remplir(const std::vector<ObjetInventaireTRK>& objets);
  static inline std::unique_ptr<InterfaceInventoryTRK> instance_;
};

}  // namespace lks
