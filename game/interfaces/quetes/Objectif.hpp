#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

class MsgZelk;

// What the server says of an objective.
struct DonneesObjectif {
  struct Position {
    double x = 0, y = 0;
  };
  static constexpr std::uint8_t CIBLE_BARRE_COMPETENCES = 1;

  // Reads the whole record; a position that is not a finite number is left out, with a console line.
  static DonneesObjectif lire(MsgZelk& message);

  std::int32_t identifiant = 0;
  std::string codeTexte;
  std::uint8_t cibleInterface = 0;
  std::optional<Position> position;
  std::int32_t mobileCible = 0;  // 0: none
};

// One objective of the quest panel and its row: the translated text and a tick box, right-aligned,
// letting the mouse through.
class Objectif {
 public:
  explicit Objectif(DonneesObjectif donnees);
  Objectif(const Objectif&) = delete;
  Objectif& operator=(const Objectif&) = delete;

  const DonneesObjectif& donnees() const { return donnees_; }
  I_Conteneur& ligne() { return ligne_; }
  I_Texte& texte() { return texte_; }
  I_BoutonEtat& coche() { return coche_; }
  void valider();

 private:
  DonneesObjectif donnees_;
  I_Conteneur ligne_{"ligne"};
  I_Texte texte_;
  I_BoutonEtat coche_;
};

}  // namespace lks
