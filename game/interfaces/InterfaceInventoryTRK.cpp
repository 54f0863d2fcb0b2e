/*
 * Builds the inventory window once and keeps it in a static owner. afficher decodes every item
 * from the server's message before touching the window, then puts the window in the page and has
 * remplir rebuild the grid. Each cell stacks a background, a frame and the item's icon on top of
 * one another, and a click on a cell sends that item's identifier to the server.
 */
#include "game/interfaces/InterfaceInventoryTRK.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {
namespace {

// One of the cell's pictures, stacked over the previous ones.
void empiler(I_Conteneur& cellule, const std::string& adresse) {
  auto& image = cellule.creer<I_Image>(adresse);
  // Every picture is placed at the cell's corner, so the pictures overlap. Later siblings are
  // painted above earlier ones, which puts the icon on top.
  image.defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}});
  image.defLargeur(InterfaceInventoryTRK::TAILLE_CASE).defHauteur(InterfaceInventoryTRK::TAILLE_CASE);
  cellule.ajouterElement(image);
}

}  // namespace

InterfaceInventoryTRK::InterfaceInventoryTRK() {
  // The window's own close control goes through afficher(false), which only takes the window out
  // of the page.
  modeFenetre(TradZelk::trad("$inventory"), [](I_Conteneur&) { afficher(false); });
  defLargeurMax("85vw").defHauteurMax("65vh").defLargeurMin("23em");
  centrerAuto(0.5, 0.45);
  // Cells flow row by row into nine equal columns; content taller than 400 px scrolls.
  grille.defCSS({{"display", "grid"},
                 {"grid-template-columns", "repeat(" + std::to_string(COLONNES) + ", 1fr)"},
                 {"overflow-y", "auto"}});
  grille.defLargeur(650).defHauteur(400);
  ajouterElement(grille);
}

void InterfaceInventoryTRK::afficher(bool oui, MsgZelk* message) {
  if (!oui) {
    if (instance_) instance_->retirer();
    return;
  }
  // Without a message the window opens with an empty grid.
  const auto objets = message ? ObjetInventaireTRK::lireListe(*message) : std::vector<ObjetInventaireTRK>{};
  if (!instance_) instance_.reset(new InterfaceInventoryTRK());
  dom::Node::body().append(instance_->elementHTML);
  instance_->remplir(objets);
}

bool InterfaceInventoryTRK::estAffiche() { return instance_ && instance_->elementHTML.parent(); }

void InterfaceInventoryTRK::remplir(const std::vector<ObjetInventaireTRK>& objets) {
  grille.vider();
  for (const auto& objet : objets) {
    auto& cellule = grille.creer<I_Conteneur>();
    cellule.defLargeur(TAILLE_CASE).defHauteur(TAILLE_CASE);
    // position relative makes the cell the box that its absolutely placed pictures are measured
    // from.
    cellule.defCSS({{"box-sizing", "border-box"}, {"position", "relative"}});
    cellule.justifierEnfants("center").alignementEnfants("center");
    empiler(cellule, LKSTrek::recupImageDistance("interface/icones/fond1.png"));
    empiler(cellule, LKSTrek::recupImageDistance("interface/icones/cadre1.png"));
    empiler(cellule, ObjetInventaireTRK::adresseIcone(objet.icone));
    // The identifier is captured by value because objets is gone by the time the player clicks.
    cellule.rendreCliquable([identifiant = objet.identifiant](dom::Event&) {
      LKSTrek::envoyer(ProtoTRK::changeItem(identifiant));
    });
    grille.ajouterElement(cellule);
  }
}

}  // namespace lks
