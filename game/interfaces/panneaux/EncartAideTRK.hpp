#pragma once

#include <memory>
#include <string>
#include <variant>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

// The help insert at the bottom right of the screen: the help of what the pointer is over (a widget as
// it is, or a text). Only the end of hover over what it shows takes it away, so a late end over an
// older element leaves a newer help in place.
class EncartAideTRK {
 public:
  static void afficher(I_Element& widget);
  static void afficher(const std::string& texte);
  // Without content: whatever it shows.
  static void fermer();
  static void fermer(const I_Element& widget);
  static void fermer(const std::string& texte);
  static EncartAideTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the insert.
  static void detruire() { instance_.reset(); }

  EncartAideTRK(const EncartAideTRK&) = delete;
  EncartAideTRK& operator=(const EncartAideTRK&) = delete;

  I_Conteneur& encart() { return encart_; }
  bool estAffiche() const;

 private:
  using Contenu = std::variant<std::monostate, const I_Element*, std::string>;

  EncartAideTRK();
  static EncartAideTRK& recup();
  void montrer(Contenu contenu);
  void retirer();

  static inline std::unique_ptr<EncartAideTRK> instance_;

  I_Conteneur encart_;
  Contenu contenu_;
  I_Element* widget_ = nullptr;  // the widget shown, not owned
};

}  // namespace lks
