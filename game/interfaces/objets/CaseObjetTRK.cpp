/*
 * Builds an item cell whose badge tracks the item's quantity, and attaches hover styling to any
 * node. The constructor lays the cell out, then ends with defQuantite so the badge's text and
 * visibility come from the same path used for later updates.
 */
#include "game/interfaces/objets/CaseObjetTRK.hpp"

namespace lks {

CaseObjetTRK::CaseObjetTRK(const ObjetInventaireTRK& objet_, int taille)
    : objet(objet_), icone(ObjetInventaireTRK::adresseIcone(objet_.icone)) {
  defLargeur(taille).defHauteur(taille);
  // Relative positioning anchors the absolutely placed badge to the cell's corner; flex-shrink 0
  // keeps the square at full size inside a crowded row.
  defCSS({{"box-sizing", "border-box"}, {"position", "relative"}, {"flex-shrink", "0"}});
  justifierEnfants("center").alignementEnfants("center");
  icone.defCSS("max-width", "100%").defCSS("max-height", "100%");
  badge.defCSS({{"position", "absolute"},
                {"right", "2px"},
                {"bottom", "2px"},
                {"padding", "0 3px"},
                {"border-radius", "3px"},
                {"background", "#000000"},
                {"font-weight", "bold"}});
  badge.defTaille("10px").defCouleur("#FFD700");
  ajouterElement(icone, badge);
  defQuantite(objet_.quantite);
}

void CaseObjetTRK::defQuantite(std::uint8_t quantite) {
  objet.quantite = quantite;
  badge.defTexte(std::to_string(quantite));
  // An empty value drops the override and restores the default display: quantity 1 hides the
  // badge, 3 shows "3".
  badge.defCSS("display", quantite > 1 ? "" : "none");
}

namespace {

void appliquer(dom::Node noeud, const CaseObjetTRK::Styles& styles) {
  for (const auto& [nom, valeur] : styles) noeud.setStyle(nom, valeur);
}

}  // namespace

// The listeners reach the node through the event: holding it would keep it alive forever.
void effetSurvol(const dom::Node& noeud, CaseObjetTRK::Styles entree, CaseObjetTRK::Styles sortie) {
  dom::Node cible = noeud;
  cible.listen("mouseenter", [entree = std::move(entree)](dom::Event& e) { appliquer(e.currentTarget, entree); });
  cible.listen("mouseleave", [sortie = std::move(sortie)](dom::Event& e) { appliquer(e.currentTarget, sortie); });
}

}  // namespace lks
