#pragma once

#include <memory>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class I_Image;
class ProtoMZelk;

// The world map: one picture over the middle of the screen, closed by a click on it.
class InterfaceCarteMondeTRK {
 public:
  static void initialisationPaquets(ProtoMZelk& protocole);
  static void afficher();
  static void fermer();
  static InterfaceCarteMondeTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the map.
  static void detruire() { instance_.reset(); }

  InterfaceCarteMondeTRK(const InterfaceCarteMondeTRK&) = delete;
  InterfaceCarteMondeTRK& operator=(const InterfaceCarteMondeTRK&) = delete;

  I_Conteneur& conteneur() { return conteneur_; }
  I_Image& carte() { return *carte_; }

 private:
  InterfaceCarteMondeTRK();

  static inline std::unique_ptr<InterfaceCarteMondeTRK> instance_;

  I_Conteneur conteneur_;
  I_Image* carte_ = nullptr;
};

}  // namespace lks
