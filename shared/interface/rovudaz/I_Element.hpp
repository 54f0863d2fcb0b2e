#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dom/event.hpp"
#include "platform/dom/node.hpp"
#include "shared/interface/rovudaz/I_Style.hpp"
#include "shared/interface/rovudaz/ValeursCSS.hpp"

namespace lks {

class I_Element;

// What the toolkit accepts wherever a child goes: a widget or a raw node.
class ElementOuNoeud {
 public:
  ElementOuNoeud(const dom::Node& noeud) : noeud_(noeud) {}
  ElementOuNoeud(const I_Element& element);
  const dom::Node& noeud() const { return noeud_; }

 private:
  dom::Node noeud_;
};

// The base of every widget: it owns one node of the interface document and sets its look and layout
// through inline CSS properties and the style sheet's classes. A new element lets the mouse through
// until something switches the mouse on. Widgets are neither copied nor moved: the node's listeners
// and its "iElement" back-reference point at them.
class I_Element {
 public:
  using ActionClique = std::function<void(dom::Event&)>;
  using RetourDeplacement = std::function<void(double x, double y)>;

  explicit I_Element(std::string_view noeud = "div");
  virtual ~I_Element();
  I_Element(const I_Element&) = delete;
  I_Element& operator=(const I_Element&) = delete;

  // The widget whose node this is, if any.
  static I_Element* depuisNoeud(const dom::Node& noeud);

  dom::Node elementHTML;
  I_Style& styleZelk;
  double decalageDeplacementX = 0;
  double decalageDeplacementY = 0;
  RetourDeplacement retourBoucleDeplacement;

  I_Element& afficherFondUni(CouleurHTML couleur = "#000000", Longueur bordure = "0.2em",
                             std::optional<double> arrondi = std::nullopt);
  void nePasEcraser();
  double recupLargeurTotale() const;
  double recupHauteurTotale() const;
  I_Element& defPosition(Longueur x, Longueur y);
  I_Element& etirerDansParent(std::optional<Longueur> gauche, std::optional<Longueur> droite = std::nullopt,
                              std::optional<Longueur> haut = std::nullopt, std::optional<Longueur> bas = std::nullopt);
  I_Element& translation(Longueur x = 0, Longueur y = 0);
  I_Element& defLargeur(Longueur l);
  I_Element& defLargeurMin(Longueur l);
  I_Element& defLargeurMax(Longueur l);
  I_Element& defHauteur(Longueur l);
  I_Element& defHauteurMin(Longueur l);
  I_Element& defHauteurMax(Longueur l);
  virtual void vider();
  I_Element& margeAuto();
  I_Element& ajouterCSS(std::string_view classe);
  I_Element& supprimerCSS(std::string_view classe);
  I_Element& defCSS(std::string_view nom, std::string_view valeur);
  I_Element& defCSS(const std::vector<std::pair<std::string, std::string>>& table);
  I_Element& flexAlignement(std::string_view a);
  I_Element& justifierEnfants(std::string_view j);
  I_Element& alignementEnfants(std::string_view a);
  I_Element& espacementEnfants(std::string_view e);
  I_Element& etirer(double ratio = 1);
  I_Element& ordre(int n);
  void activerSouris(bool oui = true);
  I_Element& retirer();
  // One click action per element: a later call replaces it. Each call adds one more hover pair.
  I_Element& rendreCliquable(ActionClique fonction, bool rapide = false);
  void ajouterElementCentre(ElementOuNoeud element, bool adapter = false);
  void appendChild(ElementOuNoeud element, bool derriere = false);
  // Dragged by the mouse pressed on `poignee` (the element itself when absent).
  I_Element& rendreDeplacable(std::optional<ElementOuNoeud> poignee = std::nullopt,
                              RetourDeplacement retour = nullptr);

 protected:
  // Listeners on nodes this widget made; removed with the widget.
  void ecouter(dom::Node noeud, std::string_view type, dom::Listener ecouteur);

 private:
  void commencerDeplacement(const dom::Event& evenement);
  void deplacer(const dom::Event& evenement);
  void finirDeplacement();

  struct Ecoute {
    dom::Node noeud;
    dom::ListenerId id;
  };
  std::vector<Ecoute> ecoutes_;
  std::optional<ActionClique> fonctionClique_;
  bool cliqueEcoute_ = false;
  std::vector<Ecoute> ecoutesDeplacement_;  // on the document while a drag runs
  double dernierX_ = 0, dernierY_ = 0;
};

}  // namespace lks
