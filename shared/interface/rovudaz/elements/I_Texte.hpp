#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A text label: plain or formatted text, optionally editable in place.
class I_Texte : public I_Element {
 public:
  using ActionTexte = std::function<void(const std::string& texte)>;
  static constexpr double DELAI_EDITION = 500;

  explicit I_Texte(std::string_view texte = {});
  ~I_Texte() override;

  dom::Node champ;
  std::optional<platform::TimerId> dernierTimeoutEditable;

  I_Texte& defTexte(std::string_view chaine);
  // Formatting markup only: anything that could run or load is left out.
  I_Texte& defTexteHTML(std::string_view chaine);
  I_Texte& defTaille(Longueur taille);
  I_Texte& defCouleur(CouleurHTML couleur);
  I_Texte& defAlignement(std::string_view alignement);
  I_Texte& multiligne(bool oui = true);
  I_Texte& defPolice(std::string_view police);
  // Each edit restarts the delay before `changement`; Enter sends the text at once.
  I_Texte& defEditable(ActionTexte changement);

 private:
  void annulerEdition();
};

}  // namespace lks
