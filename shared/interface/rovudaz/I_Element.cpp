/*
 * Implements the widget base. Each I_Element creates its node and marks itself as the owner so
 * depuisNoeud finds it again. Every listener it adds goes into ecoutes_ so the destructor can
 * remove them before detaching the node. Layout methods write inline CSS and return the element
 * for chaining. A drag starts from a mousedown on the handle: commencerDeplacement adds mousemove
 * and mouseup listeners to the document, deplacer follows the pointer, and finirDeplacement
 * removes them.
 */
#include "shared/interface/rovudaz/I_Element.hpp"

#include <cstdlib>

#include "shared/interface/rovudaz/Rovudaz.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Left or top in pixels as written inline (the toolkit writes them in px), else as laid out.
double positionPixels(const dom::Node& noeud, std::string_view cote, std::string_view decalage) {
  const std::string ecrit = noeud.style(cote);
  // strtod reads the leading number and ignores the unit: "120px" gives 120, and a non-numeric
  // value gives 0.
  if (!ecrit.empty()) return std::strtod(ecrit.c_str(), nullptr);
  return noeud.getNumber(decalage);
}

}  // namespace

ElementOuNoeud::ElementOuNoeud(const I_Element& element) : noeud_(element.elementHTML) {}

// Every widget starts with the shared default style, and native dragging of its node is blocked.
I_Element::I_Element(std::string_view noeud) : elementHTML(dom::Node::create(noeud)), styleZelk(Rovudaz::styleParDefaut) {
  elementHTML.setOwner(this);
  activerSouris(false);
  elementHTML.setAttribute("draggable", "false");
  ecouter(elementHTML, "dragstart", [](dom::Event& e) { e.preventDefault(); });
}

I_Element::~I_Element() {
  // Document listeners of a running drag call into this object, so the drag is stopped first.
  finirDeplacement();
  for (auto& ecoute : ecoutes_) ecoute.noeud.unlisten(ecoute.id);
  // The owner is cleared only if it still points at this widget.
  if (elementHTML.owner() == this) elementHTML.setOwner(nullptr);
  elementHTML.detach();
}

I_Element* I_Element::depuisNoeud(const dom::Node& noeud) {
  // A null node gives null; otherwise the owner is cast back unchecked, so it must have been set
  // by an I_Element.
  return noeud ? static_cast<I_Element*>(noeud.owner()) : nullptr;
}

void I_Element::ecouter(dom::Node noeud, std::string_view type, dom::Listener ecouteur) {
  // The id is kept with the node so the destructor can unlisten it.
  ecoutes_.push_back({noeud, noeud.listen(type, std::move(ecouteur))});
}

I_Element& I_Element::afficherFondUni(CouleurHTML couleur, Longueur bordure, std::optional<double> arrondi) {
  elementHTML.setStyle("background-color", couleur.css());
  elementHTML.setStyle("padding", bordure.css());
  elementHTML.setStyle("margin", bordure.css());
  // Without arrondi the radius comes from the shared style; the same bordure serves as padding and
  // margin.
  elementHTML.setStyle("border-radius", arrondi ? Longueur(*arrondi).css() : styleZelk.arrondiDivers);
  return *this;
}

void I_Element::nePasEcraser() { elementHTML.setStyle("flex-shrink", "0"); }

double I_Element::recupLargeurTotale() const { return elementHTML.boundingRect().width; }
double I_Element::recupHauteurTotale() const { return elementHTML.boundingRect().height; }

I_Element& I_Element::defPosition(Longueur x, Longueur y) {
  elementHTML.setStyle("position", "absolute");
  elementHTML.setStyle("left", x.css());
  elementHTML.setStyle("top", y.css());
  return *this;
}

I_Element& I_Element::etirerDansParent(std::optional<Longueur> gauche, std::optional<Longueur> droite,
                                       std::optional<Longueur> haut, std::optional<Longueur> bas) {
  elementHTML.setStyle("position", "absolute");
  if (gauche) elementHTML.setStyle("left", gauche->css());
  if (droite) elementHTML.setStyle("right", droite->css());
  if (haut) elementHTML.setStyle("top", haut->css());
  if (bas) elementHTML.setStyle("bottom", bas->css());
  return *this;
}

I_Element& I_Element::translation(Longueur x, Longueur y) {
  elementHTML.setStyle("transform", "translate(" + x.translation() + ", " + y.translation() + ")");
  return *this;
}

I_Element& I_Element::defLargeur(Longueur l) { return defCSS("width", l.css()); }
I_Element& I_Element::defLargeurMin(Longueur l) { return defCSS("min-width", l.css()); }
I_Element& I_Element::defLargeurMax(Longueur l) { return defCSS("max-width", l.css()); }
I_Element& I_Element::defHauteur(Longueur l) { return defCSS("height", l.css()); }
I_Element& I_Element::defHauteurMin(Longueur l) { return defCSS("min-height", l.css()); }
I_Element& I_Element::defHauteurMax(Longueur l) { return defCSS("max-height", l.css()); }

void I_Element::vider() { elementHTML.removeChildren(); }

I_Element& I_Element::margeAuto() { return defCSS("margin", "auto"); }

I_Element& I_Element::ajouterCSS(std::string_view classe) {
  elementHTML.addClass(classe);
  return *this;
}

I_Element& I_Element::supprimerCSS(std::string_view classe) {
  elementHTML.removeClass(classe);
  return *this;
}

I_Element& I_Element::defCSS(std::string_view nom, std::string_view valeur) {
  elementHTML.setStyle(nom, valeur);
  return *this;
}

I_Element& I_Element::defCSS(const std::vector<std::pair<std::string, std::string>>& table) {
  for (const auto& [nom, valeur] : table) elementHTML.setStyle(nom, valeur);
  return *this;
}

I_Element& I_Element::flexAlignement(std::string_view a) { return defCSS("align-self", a); }
I_Element& I_Element::justifierEnfants(std::string_view j) { return defCSS("justify-content", j); }
I_Element& I_Element::alignementEnfants(std::string_view a) { return defCSS("align-items", a); }
I_Element& I_Element::espacementEnfants(std::string_view e) { return defCSS("align-content", e); }
I_Element& I_Element::etirer(double ratio) { return defCSS("flex-grow", texteNombreCSS(ratio)); }
I_Element& I_Element::ordre(int n) { return defCSS("order", std::to_string(n)); }

void I_Element::activerSouris(bool oui) { Rovudaz::activerSouris(elementHTML, oui); }

I_Element& I_Element::retirer() {
  elementHTML.detach();
  return *this;
}

// Each call adds another hover pair, but the click listener is added once (cliqueEcoute_) and runs
// whatever action was stored last. rapide switches the hover effect from a brightness filter to
// white text, and leaving clears that same property.
I_Element& I_Element::rendreCliquable(ActionClique fonction, bool rapide) {
  activerSouris(true);
  elementHTML.setStyle("cursor", "pointer");
  elementHTML.setStyle("user-select", "none");
  ecouter(elementHTML, "mouseenter", [this, rapide](dom::Event&) {
    elementHTML.setStyle(rapide ? "color" : "filter", rapide ? "#FFFFFF" : "brightness(120%)");
  });
  ecouter(elementHTML, "mouseleave", [this, rapide](dom::Event&) { elementHTML.setStyle(rapide ? "color" : "filter", ""); });
  fonctionClique_ = std::move(fonction);
  if (!cliqueEcoute_) {
    cliqueEcoute_ = true;
    ecouter(elementHTML, "click", [this](dom::Event& evenement) {
      // Each click plays an effect before the action runs.
      MoteurSon::jouerEffet("bouton1", 0.5);
      // A copy: the action may replace itself.
      if (auto action = *fonctionClique_) action(evenement);
    });
  }
  return *this;
}

void I_Element::ajouterElementCentre(ElementOuNoeud element, bool adapter) {
  dom::Node noeud = element.noeud();
  noeud.setStyle("margin", "auto");
  noeud.setStyle("vertical-align", "middle");
  // adapter also makes the node fill its parent.
  if (adapter) {
    noeud.setStyle("width", "100%");
    noeud.setStyle("height", "100%");
  }
  elementHTML.append(noeud);
}

void I_Element::appendChild(ElementOuNoeud element, bool derriere) {
  if (derriere) {
    elementHTML.prepend(element.noeud());
  } else {
    elementHTML.append(element.noeud());
  }
}

I_Element& I_Element::rendreDeplacable(std::optional<ElementOuNoeud> poignee, RetourDeplacement retour) {
  activerSouris(true);
  elementHTML.setStyle("cursor", "pointer");
  // Switching to absolute positioning where it lies keeps it from jumping.
  if (elementHTML.style("position") != "absolute") {
    const double gauche = elementHTML.getNumber("offsetLeft");
    const double haut = elementHTML.getNumber("offsetTop");
    defPosition(gauche, haut);
  }
  retourBoucleDeplacement = std::move(retour);
  // With a handle, only presses on it start a drag, yet the whole element moves.
  const dom::Node cible = poignee ? poignee->noeud() : elementHTML;
  // Each call adds another mousedown listener; since commencerDeplacement ends any earlier drag
  // first, one press still drives one drag.
  ecouter(cible, "mousedown", [this](dom::Event& evenement) { commencerDeplacement(evenement); });
  return *this;
}

void I_Element::commencerDeplacement(const dom::Event& evenement) {
  finirDeplacement();
  // The start comes from inline left/top when set, so a later drag continues from the pixels
  // written by an earlier one; offsets are used otherwise.
  decalageDeplacementX = positionPixels(elementHTML, "left", "offsetLeft");
  decalageDeplacementY = positionPixels(elementHTML, "top", "offsetTop");
  dernierX_ = evenement.clientX;
  dernierY_ = evenement.clientY;
  dom::Node document = dom::Node::document();
  ecoutesDeplacement_.push_back({document, document.listen("mousemove", [this](dom::Event& e) { deplacer(e); })});
  ecoutesDeplacement_.push_back({document, document.listen("mouseup", [this](dom::Event&) { finirDeplacement(); })});
}

void I_Element::deplacer(const dom::Event& evenement) {
  // An element removed from the document mid-drag ends the drag instead of moving.
  if (!dom::Node::document().contains(elementHTML)) {
    finirDeplacement();
    return;
  }
  // Moves by the pointer's change since the last event. Pressed at clientX 100 with left 40, then
  // moved to 130, left becomes 70.
  decalageDeplacementX += evenement.clientX - dernierX_;
  decalageDeplacementY += evenement.clientY - dernierY_;
  dernierX_ = evenement.clientX;
  dernierY_ = evenement.clientY;
  elementHTML.setStyle("left", Longueur(decalageDeplacementX).css());
  elementHTML.setStyle("top", Longueur(decalageDeplacementY).css());
  // The callback gets the new left and top in pixels after each move.
  if (retourBoucleDeplacement) retourBoucleDeplacement(decalageDeplacementX, decalageDeplacementY);
}

void I_Element::finirDeplacement() {
  // With no drag running the list is empty and nothing happens; the destructor and each new press
  // rely on that.
  for (auto& ecoute : ecoutesDeplacement_) ecoute.noeud.unlisten(ecoute.id);
  ecoutesDeplacement_.clear();
}

}  // namespace lks
