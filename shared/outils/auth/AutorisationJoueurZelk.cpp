/*
 * Records a player's right codes and works out, once at construction, which of the three known
 * roles they include, so later checks just read flags.
 */
#include "shared/outils/auth/AutorisationJoueurZelk.hpp"

#include <algorithm>

namespace lks {

AutorisationJoueurZelk::AutorisationJoueurZelk(std::vector<std::uint8_t> listeDroits)
    : listeDroits_(std::move(listeDroits)) {
  // Linear search. Codes that match no EnumDroit value are kept in the list but set no flag.
  const auto possede = [this](EnumDroit droit) {
    return std::find(listeDroits_.begin(), listeDroits_.end(), static_cast<std::uint8_t>(droit)) != listeDroits_.end();
  };
  // Each flag is tested on its own: holding ADMIN does not set estModerateur_ or estArbitre_.
  estArbitre_ = possede(EnumDroit::ARBITRE);
  estModerateur_ = possede(EnumDroit::MODERATEUR);
  estAdmin_ = possede(EnumDroit::ADMIN);
}

}  // namespace lks
