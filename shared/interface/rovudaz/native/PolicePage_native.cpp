#include "shared/interface/rovudaz/PolicePage.hpp"

namespace lks {

// The native document draws no text: there is no font to load.
void chargerPolicePage(const std::string&, const std::string&) {}

}  // namespace lks
