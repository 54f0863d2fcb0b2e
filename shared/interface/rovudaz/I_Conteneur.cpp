/*
 * Implements the flex container. The constructor sets flex CSS and a direction, and builder
 * methods return the container for chaining. Children are appended through ajouterUn, which writes
 * spacing, stretch and scrolling styles onto each child node when it is added. vider saves the
 * scroll position and releases owned widgets on a later turn; apresAjout restores that position
 * after a timer once new children arrive.
 */
#include "shared/interface/rovudaz/I_Conteneur.hpp"

#include "shared/interface/rovudaz/Rovudaz.hpp"

namespace lks {

// mode is compared exactly to "ligne"; any other string gives a column.
I_Conteneur::I_Conteneur(std::string_view mode) : espacementElement(styleZelk.espacementElement) {
  ajouterCSS("I_Conteneur");
  defCSS("display", "flex");
  defCSS("align-content", "flex-start");
  modeLigne(mode == "ligne");
  multiligne(false);
  activerSouris(true);
}

I_Conteneur::~I_Conteneur() {
  // A pending scroll-restore callback captures this, so it is cancelled first.
  if (minuterieAscenseur_) platform::clearTimer(*minuterieAscenseur_);
}

// Row mode also centres children on the cross axis; column mode only changes the direction and
// leaves align-items as it was.
I_Conteneur& I_Conteneur::modeLigne(bool oui, bool centrerVertical) {
  estEnModeLigne = oui;
  if (oui) {
    defCSS("flex-direction", "row");
    alignementEnfants("center");
  } else {
    defCSS("flex-direction", "column");
  }
  return *this;
}

I_Conteneur& I_Conteneur::multiligne(bool oui) {
  estMultiligne = oui;
  defCSS("flex-wrap", oui ? "wrap" : "nowrap");
  return *this;
}

I_Conteneur& I_Conteneur::espacement(Longueur e) {
  espacementElement = e.css();
  return *this;
}

I_Conteneur& I_Conteneur::etirerContenu(bool oui) {
  modeEtirementContenu = oui;
  return *this;
}

void I_Conteneur::ajouterUn(const ElementOuNoeud& element) {
  dom::Node noeud = element.noeud();
  // Children of a scrolling list keep their size; the list scrolls instead.
  if (modeAscenseurActif) noeud.setStyle("flex-shrink", "0");
  // A child's own inline margin wins; the spacing applies only when it has none. These styles are
  // written at add time, so later setting changes do not reach children already added.
  if (!espacementElement.empty() && noeud.style("margin").empty()) noeud.setStyle("margin", espacementElement);
  if (modeEtirementContenu) noeud.setStyle("flex-grow", "1");
  elementHTML.append(noeud);
}

// The reader's place, kept by `vider`, comes back once the new content has been laid out.
void I_Conteneur::apresAjout() {
  // No restore when scrolling is off, the saved position is 0, or one is already queued; several
  // additions in a row share one timer.
  if (!modeAscenseurActif || dernierePositionAscenseur == 0 || calageAscenseurEnCours) return;
  calageAscenseurEnCours = true;
  // The delay lets the new children be laid out so scrollTop can reach the saved value. The
  // position is cleared once used so a later addition does not jump back again.
  minuterieAscenseur_ = platform::setTimeout(1, [this] {
    minuterieAscenseur_.reset();
    calageAscenseurEnCours = false;
    if (modeAscenseurActif && dernierePositionAscenseur != 0) {
      elementHTML.setNumber("scrollTop", dernierePositionAscenseur);
      dernierePositionAscenseur = 0;
    }
  });
}

// The sub-container is owned via creer, so the next vider releases it; it takes the current
// spacing, and remplissage fills it right away.
I_Conteneur& I_Conteneur::nouveauSousConteneur(std::string_view mode, const Remplissage& remplissage) {
  auto& sous = creer<I_Conteneur>(mode);
  sous.multiligne(false);
  sous.espacementElement = espacementElement;
  appendChild(sous);
  if (remplissage) remplissage(sous);
  return sous;
}

I_Conteneur& I_Conteneur::nouvelleLigne(const Remplissage& ligne) { return nouveauSousConteneur("ligne", ligne); }
I_Conteneur& I_Conteneur::nouvelleColonne(const Remplissage& colonne) {
  return nouveauSousConteneur("colonne", colonne);
}

I_Conteneur& I_Conteneur::centrerAuto(Longueur x, Longueur y, Longueur tx, Longueur ty) {
  defCSS("position", "absolute");
  defCSS("left", x.fractionEnPourcentage());
  defCSS("top", y.fractionEnPourcentage());
  // With both shifts zero no transform is written, so one set earlier stays.
  if (!tx.estZero() || !ty.estZero()) {
    defCSS("transform", "translate(" + tx.fractionEnPourcentage() + ", " + ty.fractionEnPourcentage() + ")");
  }
  return *this;
}

// Turning on also fixes the height at 100%; turning off leaves that height and hides overflow on
// both axes. Only children added afterwards get flex-shrink 0.
I_Conteneur& I_Conteneur::activerAscenseur(bool oui) {
  modeAscenseurActif = oui;
  if (oui) {
    defCSS("height", "100%");
    defCSS("overflow-x", "hidden");
    defCSS("overflow-y", "auto");
  } else {
    defCSS("overflow-x", "hidden");
    defCSS("overflow-y", "hidden");
  }
  return *this;
}

I_Conteneur& I_Conteneur::defilementBas() {
  const double bas = elementHTML.getNumber("scrollHeight");
  elementHTML.setNumber("scrollTop", bas);
  // apresAjout scrolls back to this after the next addition; defilementHaut records 0, which
  // apresAjout treats as nothing to restore.
  dernierePositionAscenseur = bas;
  return *this;
}

I_Conteneur& I_Conteneur::defilementHaut() {
  elementHTML.setNumber("scrollTop", 0);
  dernierePositionAscenseur = 0;
  return *this;
}

void I_Conteneur::vider() {
  // Read before the children go, while scrollTop still holds the reader's place.
  dernierePositionAscenseur = elementHTML.getNumber("scrollTop");
  I_Element::vider();
  // Released on the next turn: the click that asked for this refill may run inside one of them.
  if (!enfantsPossedes_.empty()) {
    // The shared_ptr captured by an empty zero-delay callback keeps the old widgets alive until
    // that callback is dropped; clear() leaves the moved-from vector empty.
    auto anciens = std::make_shared<std::vector<std::unique_ptr<I_Element>>>(std::move(enfantsPossedes_));
    enfantsPossedes_.clear();
    platform::setTimeout(0, [anciens] {});
  }
  // The close button was an owned widget released above.
  boutonFermer = nullptr;
}

I_Conteneur& I_Conteneur::afficherFondCadre() {
  ajouterCSS("fond");
  // The frame node is made once; later calls only add the class again.
  if (!cadre) {
    cadre = dom::Node::create("div");
    cadre.addClass("cadre");
    Rovudaz::activerSouris(cadre, false);
    elementHTML.prepend(cadre);
  }
  return *this;
}

I_Conteneur& I_Conteneur::modeFenetre(std::string_view titreFenetre, ActionFermer fermer) {
  afficherFondCadre();
  ajouterCSS("I_Fenetre");
  titre = dom::Node::create("span");
  titre.addClass("titre");
  titre.setStyle("white-space", "nowrap");
  elementHTML.prepend(titre);
  titre.setText(titreFenetre);
  Rovudaz::activerSouris(titre, false);
  if (fermer) {
    auto& bouton = creer<I_Element>("button");
    // The button's action receives this container.
    bouton.rendreCliquable([this, fermer = std::move(fermer)](dom::Event&) { fermer(*this); });
    cadre.append(bouton.elementHTML);
    bouton.ajouterCSS("bouton-fermer");
    boutonFermer = &bouton;
  }
  defHauteurMin(40);
  return *this;
}

void I_Conteneur::defTitreFenetre(std::string_view titreFenetre) {
  // Does nothing before modeFenetre has made the title.
  if (titre) titre.setText(titreFenetre);
}

}  // namespace lks
