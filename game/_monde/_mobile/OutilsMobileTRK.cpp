/*
 * Picks the concrete mobile class for an incoming mobile record by peeking at its leading type
 * byte without consuming it, so the chosen object can then read the whole record itself.
 */
#include "game/_monde/_mobile/OutilsMobileTRK.hpp"

#include <cstdint>

#include "game/_monde/_mobile/types/MobileInterviewTRK.hpp"
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"
#include "game/_monde/_mobile/types/MobileTemoignageTRK.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

// The byte is read and the cursor put back at `debut`, so the returned mobile's own reading starts
// on the type byte. Only the testimony, pot (11) and interview (12) types get subclasses; any
// other byte gives a plain MobileTRK.
std::unique_ptr<MobileTRK> OutilsMobileTRK::creerMobile(ChaineOctet& msg) {
  const std::size_t debut = msg.recupPosition();
  const std::uint8_t type = msg.l8();
  msg.defPosition(debut);
  switch (type) {
    case MobileTemoignageTRK::TYPE: return std::make_unique<MobileTemoignageTRK>();
    case MobileMarmiteTRK::TYPE: return std::make_unique<MobileMarmiteTRK>();
    case MobileInterviewTRK::TYPE: return std::make_unique<MobileInterviewTRK>();
    default: return std::make_unique<MobileTRK>();
  }
}

}  // namespace lks
