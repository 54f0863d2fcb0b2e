/*
 * Reads a character look from a byte stream: for each slot, its name and then its pieces, each
 * with a code and a signed x, y offset. The result is grouped by slot name.
 */
#include "shared/outils/affichage/animation/Look.hpp"

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

Look::Look(ChaineOctet& donnees) {
  const std::uint8_t nombreEmplacement = donnees.l8();
  for (std::uint8_t i = 0; i < nombreEmplacement; ++i) {
    const std::string emplacement = donnees.lChaine();
    // operator[] creates the slot's list on first use. A slot name that appears twice appends its
    // pieces to the same list.
    auto& morceaux = indexMorceauParEmplacement[emplacement];
    const std::uint8_t nombreMorceau = donnees.l8();
    for (std::uint8_t j = 0; j < nombreMorceau; ++j) {
      MorceauLook morceau;
      morceau.nom = emplacement;
      morceau.code = donnees.l16();
      morceau.x = donnees.l16s();
      morceau.y = donnees.l16s();
      morceaux.push_back(std::move(morceau));
    }
  }
}

}  // namespace lks
