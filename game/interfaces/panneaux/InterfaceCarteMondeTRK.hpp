#pragma once

#include <memory>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class I_Image;
class ProtoMZelk;

// The world map: one picture over the middle of the screen, closed by a click on it. The map goes on
// screen only once its picture has arrived: the page's engine does not measure a shrink-to-fit box again
// when a picture inside it arrives, so a map laid out earlier stays 0 wide, unseen and unclickable.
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
  void montrer();

  static inline std::unique_ptr<InterfaceCarteMondeTRK> instance_;

  I_Conteneur conteneur_;
  I_Image* carte_ = nullptr;
  bool imageArrivee_ = false;
  // Asked for and not closed since: shown as soon as the picture is there.
  bool demandee_ = false;
};

}  // namespace lks
