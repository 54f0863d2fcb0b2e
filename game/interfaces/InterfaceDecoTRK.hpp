#pragma once

#include <memory>
#include <string>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

// The notice left alone in the page once the connection has ended; it stays until the program is
// restarted.
class InterfaceDecoTRK {
 public:
  static inline const char* const TEXTE_JAMAIS_CONNECTE =
      "Larkspur Trek' server has melted or is under maintenance. Sorry, we'll come back soon!";

  // pasDeConnexion: no connection was ever made; otherwise the server's reason, or the translated
  // "connection interrupted" when it gave none.
  static void afficher(bool pasDeConnexion, const std::string& raison);
  static InterfaceDecoTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools takes the notice away.
  static void detruire() { instance_.reset(); }

  I_Conteneur& fenetre() { return fenetre_; }

 private:
  InterfaceDecoTRK(bool pasDeConnexion, const std::string& raison);
  static inline std::unique_ptr<InterfaceDecoTRK> instance_;

  I_Conteneur fenetre_;
};

}  // namespace lks
