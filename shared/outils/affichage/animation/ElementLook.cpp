/*
 * Reads an ElementLook from a byte record in a fixed field order. Each piece gets the element's
 * identifier as its code, since the record stores the identifier only once.
 */
#include "shared/outils/affichage/animation/ElementLook.hpp"

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

ElementLook::ElementLook(ChaineOctet& donnees) : identifiant(donnees.l16()), ordre(donnees.l8s()) {
  const std::uint8_t nombre = donnees.l8();
  for (std::uint8_t i = 0; i < nombre; ++i) {
    MorceauLook morceau;
    morceau.nom = donnees.lChaine();
    morceau.code = identifiant;
    morceau.x = donnees.l16s();
    morceau.y = donnees.l16s();
    morceau.ordre = donnees.l8s();
    listeMorceaux.push_back(std::move(morceau));
  }
}

}  // namespace lks
