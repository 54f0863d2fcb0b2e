#include "shared/interface/rovudaz/elements/SelecteurCouleur.hpp"

namespace lks {

// Natively there is no pop-up: the colour is only kept.
struct SelecteurCouleur::Page {};

SelecteurCouleur::SelecteurCouleur(dom::Node, std::string, bool, ActionConfirmation confirmation)
    : confirmation_(std::move(confirmation)) {}

SelecteurCouleur::~SelecteurCouleur() = default;

void SelecteurCouleur::montrerCouleur() {}

}  // namespace lks
