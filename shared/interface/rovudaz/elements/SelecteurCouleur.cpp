#include "shared/interface/rovudaz/elements/SelecteurCouleur.hpp"

#include <algorithm>
#include <cctype>

namespace lks {

bool estCouleurHexa(const std::string& texte) {
  if ((texte.size() != 7 && texte.size() != 9) || texte[0] != '#') return false;
  return std::all_of(texte.begin() + 1, texte.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Checked before the pop-up sees it: the page's picker throws on a text it cannot read.
void SelecteurCouleur::defCouleur(const std::string& couleur) {
  if (!estCouleurHexa(couleur)) return;
  couleur_ = couleur;
  montrerCouleur();
}

void SelecteurCouleur::confirmer(const std::string& rrggbbaa) {
  couleur_ = rrggbbaa;
  if (confirmation_) confirmation_(rrggbbaa);
}

}  // namespace lks
