#pragma once

#include <memory>

namespace lks {

class ChaineOctet;
class MobileTRK;

struct OutilsMobileTRK {
  // An empty mobile of the kind that the record at the cursor names by its first byte, so that the
  // kind reads its own trailer; the cursor does not move.
  static std::unique_ptr<MobileTRK> creerMobile(ChaineOctet& msg);
};

}  // namespace lks
