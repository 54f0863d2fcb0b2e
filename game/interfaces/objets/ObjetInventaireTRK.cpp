/*
 * Reads inventory items off a byte stream in the server's order and builds icon addresses;
 * quantite is never read, so every item read here keeps the default 1.
 */
#include "game/interfaces/objets/ObjetInventaireTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

ObjetInventaireTRK ObjetInventaireTRK::lire(ChaineOctet& message) {
  ObjetInventaireTRK objet;
  objet.identifiant = message.l16();
  objet.icone = message.l32s();
  objet.nom = message.lChaine();
  return objet;
}

std::vector<ObjetInventaireTRK> ObjetInventaireTRK::lireListe(ChaineOctet& message) {
  const std::uint8_t nombre = message.l8();
  std::vector<ObjetInventaireTRK> objets;
  for (std::uint8_t n = 0; n < nombre; ++n) objets.push_back(lire(message));
  return objets;
}

std::string ObjetInventaireTRK::adresseIcone(std::int32_t icone) {
  // Icon code 42 gives "interface/icones/42.png", resolved by LKSTrek.
  return LKSTrek::recupImageDistance("interface/icones/" + std::to_string(icone) + ".png");
}

}  // namespace lks
