#include "shared/outils/auth/InfoJoueurPrincipal.hpp"

namespace lks {

// The native client has no web engine to ask; it is an English-speaking tool.
std::optional<std::string> langueMoteur() { return "en"; }

}  // namespace lks
