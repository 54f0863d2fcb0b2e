/*
 * Builds the trade item picker as a full-page overlay. The constructor makes one cell for each
 * inventory item whose identifier is not 0, and clicking a cell closes the picker before handing
 * the item to the callback. afficher attaches the overlay to the page body, and fermer removes it
 * again. The picker owns the cells in cases_, and the grid shows them.
 */
#include "game/interfaces/trade/SelecteurObjetsTradeTRK.hpp"

#include "shared/interface/rovudaz/I_Tooltip.hpp"

namespace lks {

SelecteurObjetsTradeTRK::SelecteurObjetsTradeTRK(const std::vector<ObjetInventaireTRK>& inventaire, Choix choix)
    : titre("Select Items to Trade"), boutonFermer("Close") {
  activerSouris(true);
  // The fixed full-page size and z-index 10000 put the dim layer above the rest of the page, so it
  // receives every click made outside the panel.
  defCSS({{"position", "fixed"},
          {"left", "0"},
          {"top", "0"},
          {"width", "100%"},
          {"height", "100%"},
          {"background", "rgba(0, 0, 0, 0.7)"},
          {"z-index", "10000"}});
  justifierEnfants("center").alignementEnfants("center");
  // Only a click on the overlay itself closes: clicks inside the panel bubble up to here too.
  rendreCliquable([this](dom::Event& evenement) {
    if (evenement.target == elementHTML) fermer();
  });
  defCSS("cursor", "");

  panneau.activerSouris(true);
  panneau.espacement("15px");
  panneau.defLargeur(600).defHauteurMax(500);
  panneau.defCSS({{"background", "rgba(60, 45, 30, 0.95)"},
                  {"border", "3px solid rgba(200, 150, 100, 0.8)"},
                  {"border-radius", "10px"},
                  {"padding", "20px"},
                  {"box-sizing", "border-box"}});
  titre.defCouleur("#FFD700").defTaille("16px").defCSS("font-weight", "bold");
  grille.defCSS({{"display", "grid"},
                 {"grid-template-columns", "repeat(6, 1fr)"},
                 {"gap", "10px"},
                 {"max-height", "350px"},
                 {"overflow-y", "auto"}});
  for (const auto& objet : inventaire) {
    // An item with identifier 0 gets no cell and does not count toward the empty-inventory message
    // below.
    if (objet.identifiant == 0) continue;
    // The unique_ptr keeps each cell at a fixed address while cases_ grows, so the reference
    // passed to the grid and the click handler stays valid.
    auto& cellule = *cases_.emplace_back(std::make_unique<CaseObjetTRK>(objet, TAILLE_CASE));
    cellule.defCSS({{"border", "2px solid rgba(200, 150, 100, 0.5)"}, {"border-radius", "6px"}});
    effetSurvol(cellule.elementHTML, {{"transform", "scale(1.08)"}, {"box-shadow", "0 0 10px rgba(255, 215, 0, 0.8)"}},
                {{"transform", ""}, {"box-shadow", ""}});
    I_Tooltip::afficher(cellule, objet.nom);
    // The item is captured by copy, so the handler does not rely on the inventory vector passed to
    // the constructor. The picker closes before the choice runs.
    cellule.rendreCliquable([this, choix, objet](dom::Event&) {
      fermer();
      choix(objet);
    });
    grille.ajouterElement(cellule);
  }
  // This shows when no item passed the filter, for example when every entry has identifier 0. The
  // span 1 / -1 stretches the text across all six grid columns.
  if (cases_.empty()) {
    auto& vide = grille.creer<I_Texte>("Your inventory is empty");
    vide.defCSS("grid-column", "1 / -1");
    grille.ajouterElement(vide);
  }
  boutonFermer.defClique([this](dom::Event&) { fermer(); });
  panneau.ajouterElement(titre, grille, boutonFermer);
  ajouterElement(panneau);
}

void SelecteurObjetsTradeTRK::afficher() { dom::Node::body().append(elementHTML); }

void SelecteurObjetsTradeTRK::fermer() { retirer(); }

}  // namespace lks
