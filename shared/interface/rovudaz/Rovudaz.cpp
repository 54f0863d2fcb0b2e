/*
 * Holds the widget set's shared default style, switches a node's mouse handling, and publishes
 * resource addresses as CSS custom properties on the document root before loading the name font.
 */
#include "shared/interface/rovudaz/Rovudaz.hpp"

#include <string>

#include "shared/interface/rovudaz/PolicePage.hpp"

namespace lks {

I_Style Rovudaz::styleParDefaut;

void Rovudaz::activerSouris(dom::Node noeud, bool oui) {
  // Both properties take the same value, so a node that ignores the pointer also cannot have its
  // text selected.
  const char* valeur = oui ? "auto" : "none";
  noeud.setStyle("pointer-events", valeur);
  noeud.setStyle("user-select", valeur);
}

}  // namespace lks

namespace lks {
namespace {

std::string adresseCSS(std::string_view dossier, std::string_view fichier) {
  // No separator is added between folder and file, so the folder must end with one: "ressources/"
  // and "bois2.png" give url("ressources/bois2.png").
  return "url(\"" + std::string(dossier) + std::string(fichier) + "\")";
}

}  // namespace

void Rovudaz::definirAdressesRessources(std::string_view dossierRessources, std::string_view dossierDonnees) {
  // The parent of the body is the root element; custom properties set there reach every node in
  // the page.
  dom::Node racine = dom::Node::body().parent();
  racine.setStyle("--lks-image-bois", adresseCSS(dossierRessources, "bois2.png"));
  racine.setStyle("--lks-image-cadre", adresseCSS(dossierRessources, "cadre2.png"));
  racine.setStyle("--lks-image-fond-titre", adresseCSS(dossierDonnees, "interface/fond-titre.png"));
  racine.setStyle("--lks-image-decoration-titre", adresseCSS(dossierDonnees, "interface/decoration-titre.png"));
  racine.setStyle("--lks-image-bouton-fermer", adresseCSS(dossierDonnees, "interface/bouton-fermer.png"));
  chargerPolicePage(POLICE_NOM, std::string(dossierRessources) + "polices/grobold.ttf");
}

}  // namespace lks
