/*
 * Searches the community table in order for a code and falls back to the given default.
 */
#include "shared/outils/auth/Communaute.hpp"

namespace lks {

const Communaute* Communaute::recupParCode(int code, const Communaute* defaut) {
  for (const Communaute* communaute : listeCommunautes) {
    if (communaute->code == code) return communaute;
  }
  return defaut;
}

}  // namespace lks
