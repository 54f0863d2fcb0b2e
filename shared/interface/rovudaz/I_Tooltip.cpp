#include "shared/interface/rovudaz/I_Tooltip.hpp"

#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

struct I_Tooltip::Attache {
  dom::Node contenu;
  std::unique_ptr<I_Texte> texte;  // the label made for a text content
  Accroche accroche = SOURIS;
  double decalageX = 0, decalageY = 0;
  bool affiche = false;
  std::vector<dom::ListenerId> deplacements;  // on the document, holding the target while shown
};

namespace {

std::pair<double, double> decalagesParDefaut(I_Tooltip::Accroche accroche) {
  constexpr double d = I_Tooltip::DECALAGE_DEFAUT;
  switch (accroche) {
    case I_Tooltip::SOURIS: return {d, 0};
    case I_Tooltip::HAUT: return {0, -d};
    case I_Tooltip::BAS: return {0, d};
    case I_Tooltip::GAUCHE: return {-d, 0};
    case I_Tooltip::DROITE: return {d, 0};
    case I_Tooltip::CENTRE: return {0, 0};
  }
  return {0, 0};
}

}  // namespace

I_Tooltip::I_Tooltip() {
  ajouterCSS("I_Tooltip");
  defCSS("position", "absolute");
  defCSS("z-index", "100000");
}

I_Tooltip& I_Tooltip::instance() {
  static I_Tooltip tooltip;
  return tooltip;
}

void I_Tooltip::afficher(ElementOuNoeud cible, Contenu contenu, Accroche accroche, std::optional<double> decalageX,
                         std::optional<double> decalageY) {
  auto attache = std::make_shared<Attache>();
  attache->accroche = accroche;
  if (!decalageX && !decalageY) {
    std::tie(attache->decalageX, attache->decalageY) = decalagesParDefaut(accroche);
  } else {
    attache->decalageX = decalageX.value_or(0);
    attache->decalageY = decalageY.value_or(0);
  }
  if (auto* texte = std::get_if<std::string>(&contenu)) {
    attache->texte = std::make_unique<I_Texte>(*texte);
    attache->texte->afficherFondUni("#000000EE", "0.4em", 6);
    attache->texte->defTaille("0.8em");
    attache->contenu = attache->texte->elementHTML;
  } else {
    attache->contenu = std::get<dom::Node>(contenu);
  }
  // The target's listeners keep the attachment; they learn the target from the event, and the
  // attachment never holds it, which would keep both alive for good.
  dom::Node noeud = cible.noeud();
  for (auto type : EVT_DEBUT) {
    noeud.listen(type, [attache](dom::Event& e) { instance().commencer(attache, e.currentTarget, e); });
  }
  for (auto type : EVT_FIN) {
    noeud.listen(type, [attache](dom::Event& e) {
      instance().finir(attache);
      e.preventDefault();
    });
  }
}

// The content node itself is shown rather than a copy of its markup: the page's policy would refuse
// the inline styles of copied markup. It shows the content's latest state all the same.
void I_Tooltip::modifierContenu(const dom::Node& contenu) {
  elementHTML.removeChildren();
  elementHTML.append(contenu);
}

void I_Tooltip::commencer(const std::shared_ptr<Attache>& attache, const dom::Node& cible, const dom::Event& evenement) {
  finir(attache);
  attache->affiche = true;
  modifierContenu(attache->contenu);
  dom::Node::body().append(elementHTML);
  dom::Node document = dom::Node::document();
  for (auto type : EVT_DEPLACEMENT) {
    attache->deplacements.push_back(
        document.listen(type, [this, attache, cible](dom::Event& e) { placer(attache, cible, e); }));
  }
  placer(attache, cible, evenement);
}

// By value: ending the tooltip removes the listener whose copies these are.
void I_Tooltip::placer(std::shared_ptr<Attache> attache, dom::Node cible, const dom::Event& evenement) {
  if (!attache->affiche) return;
  if (!elementHTML.parent()) dom::Node::body().append(elementHTML);
  if (!dom::Node::document().contains(cible)) {
    // Its own listeners end the tooltip, and whoever else watches the target hears that the pointer left.
    cible.dispatchMouseEvent(EVT_FIN.front());
    return;
  }
  const double dx = attache->decalageX, dy = attache->decalageY;
  if (attache->accroche == SOURIS) {
    defCSS("left", Longueur(evenement.clientX + dx).css());
    defCSS("top", Longueur(evenement.clientY + dy).css());
    defCSS("transform", "");
    return;
  }
  const dom::Rect boite = cible.boundingRect();
  const double gauche = boite.x + dom::Node::window().getNumber("scrollX");
  const double haut = boite.y + dom::Node::window().getNumber("scrollY");
  const double w = boite.width, h = boite.height;
  struct Placement {
    double x, y;
    const char* translation;
  };
  Placement p{};
  switch (attache->accroche) {
    case HAUT: p = {gauche + w / 2, haut, "translate(-50%, -100%)"}; break;
    case BAS: p = {gauche + w / 2, haut + h, "translate(-50%, 0)"}; break;
    case GAUCHE: p = {gauche, haut + h / 2, "translate(-100%, -50%)"}; break;
    case DROITE: p = {gauche + w, haut + h / 2, "translate(0, -50%)"}; break;
    default: p = {gauche + w / 2, haut + h / 2, "translate(-50%, -50%)"}; break;
  }
  defCSS("left", Longueur(p.x + dx).css());
  defCSS("top", Longueur(p.y + dy).css());
  defCSS("transform", p.translation);
}

void I_Tooltip::finir(const std::shared_ptr<Attache>& attache) {
  dom::Node document = dom::Node::document();
  for (auto id : attache->deplacements) document.unlisten(id);
  attache->deplacements.clear();
  if (attache->affiche) retirer();
  attache->affiche = false;
}

}  // namespace lks
