/*
 * Routes the window's key presses, releases and focus losses, and the pads' polled state, through
 * one shared stack of key maps held in a function-local state. initialisation attaches the window
 * listeners and arret detaches them. Pad codes enter through dispatchDown and dispatchUp as if
 * they were keys, so a map binds a pad direction like any key position.
 */
#include "shared/outils/controles/Clavier.hpp"

#include <algorithm>

#include "platform/dom/event.hpp"
#include "platform/system/gamepads.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {

struct Clavier::Etat {
  std::vector<ContexteClavier*> listeContexte;  // first = highest priority
  std::vector<std::function<void()>> listeFonctionPerteFocus;
  std::vector<std::pair<dom::Node, dom::ListenerId>> ecoutes;
  // The last combined state of each pseudo code, shared by every connected pad.
  std::array<bool, CODES_BOUTONS.size()> prevButtons{};
  std::array<bool, CODES_STICK.size()> prevAxes{};
};

Clavier::Etat& Clavier::etat() {
  static Etat instance;
  return instance;
}

namespace {

EvenementClavier lireEvenement(const dom::Event& evenement) {
  return {evenement.key, evenement.code, evenement.ctrlKey, evenement.shiftKey};
}

// Typing in a one-line text field (the chat line) is not playing.
bool saisieTexte(const dom::Event& evenement) {
  const auto& cible = evenement.target;
  return cible && cible.tag() == "input" && cible.attribute("type").value_or("text") == "text";
}

}  // namespace

void Clavier::initialisation() {
  auto& e = etat();
  // A non-empty listener list means the window is already heard; attaching again would send each
  // key through the stack twice.
  if (!e.ecoutes.empty()) throw ErreurZelk("Clavier deja initialise");
  auto fenetre = dom::Node::window();
  e.ecoutes.emplace_back(fenetre, fenetre.listen("keydown", [](dom::Event& evenement) {
    if (!saisieTexte(evenement)) appuyer(lireEvenement(evenement));
  }));
  // Releases go through even while typing, so that a key pressed in the game and released in the chat
  // line never stays down.
  e.ecoutes.emplace_back(fenetre, fenetre.listen("keyup", [](dom::Event& evenement) {
    relacher(lireEvenement(evenement));
  }));
  e.ecoutes.emplace_back(fenetre, fenetre.listen("blur", [](dom::Event& evenement) {
    // Only the window's own focus loss, not a field of the page losing it.
    if (evenement.target == dom::Node::window()) perteFocus();
  }));
}

void Clavier::arret() {
  auto& ecoutes = etat().ecoutes;
  for (auto& [noeud, id] : ecoutes) noeud.unlisten(id);
  ecoutes.clear();
}

void Clavier::ajouterContexte(ContexteClavier& contexte) {
  auto& liste = etat().listeContexte;
  // A pointer already present keeps its place, so adding a map twice never makes it hear a key
  // twice.
  if (std::find(liste.begin(), liste.end(), &contexte) == liste.end()) liste.insert(liste.begin(), &contexte);
}

void Clavier::supprimerContexte(ContexteClavier& contexte) { std::erase(etat().listeContexte, &contexte); }

bool Clavier::contient(const ContexteClavier& contexte) {
  const auto& liste = etat().listeContexte;
  return std::find(liste.begin(), liste.end(), &contexte) != liste.end();
}

void Clavier::defPerteFocus(std::function<void()> fonction) {
  etat().listeFonctionPerteFocus.push_back(std::move(fonction));
}

void Clavier::appuyer(const EvenementClavier& evenement) {
  if (evenement.touche == "Control") controleEnCours = true;
  if (evenement.touche == "Shift") shiftEnCours = true;
  diffuser(evenement, &ContexteClavier::actionAppuyer);
}

void Clavier::relacher(const EvenementClavier& evenement) {
  if (evenement.touche == "Control") controleEnCours = false;
  if (evenement.touche == "Shift") shiftEnCours = false;
  diffuser(evenement, &ContexteClavier::actionRelacher);
}

void Clavier::diffuser(const EvenementClavier& evenement, bool (ContexteClavier::*etape)(const EvenementClavier&)) {
  // A copy: an action may add or remove maps; a map removed meanwhile is not asked.
  const auto liste = etat().listeContexte;
  for (auto* contexte : liste) {
    // The first map whose step returns true ends the dispatch; the maps behind it never see the
    // event.
    if (contient(*contexte) && (contexte->*etape)(evenement)) return;
  }
}

// A pad code serves as both value and position with no modifier, so a map can bind "GP_DPAD_UP"
// either way.
void Clavier::dispatchDown(std::string_view code) { appuyer({std::string(code), std::string(code)}); }
void Clavier::dispatchUp(std::string_view code) { relacher({std::string(code), std::string(code)}); }

void Clavier::perteFocus() {
  // The releases of the keys held now will not reach this window.
  shiftEnCours = false;
  controleEnCours = false;
  // Each map forgets its held keys, so the next press of a key whose release was lost counts as
  // fresh, not a repeat.
  for (auto* contexte : etat().listeContexte) contexte->oublierTouches();
  // A copy, so a function that registers another loss function does not disturb this loop; the new
  // one runs from the next loss.
  const auto fonctions = etat().listeFonctionPerteFocus;
  for (const auto& fonction : fonctions) fonction();
}

void Clavier::basculer(bool& avant, bool maintenant, std::string_view code) {
  // Only a change sends anything: a direction held over many polls is pressed once and released
  // once.
  if (maintenant == avant) return;
  avant = maintenant;
  if (maintenant) {
    dispatchDown(code);
  } else {
    dispatchUp(code);
  }
}

void Clavier::updateGamepads() {
  std::array<bool, CODES_BOUTONS.size()> boutons{};
  std::array<bool, CODES_STICK.size()> stick{};
  for (const auto& manette : platform::connectedGamepads()) {
    for (std::size_t n = 0; n < boutons.size(); ++n) {
      // Pad buttons 12 to 15 map to the four CODES_BOUTONS in order; a pad with fewer buttons
      // counts them as up.
      const std::size_t bouton = 12 + n;
      boutons[n] = boutons[n] || (bouton < manette.buttons.size() && manette.buttons[bouton]);
    }
    const double x = manette.axes.size() > 0 ? manette.axes[0] : 0;
    const double y = manette.axes.size() > 1 ? manette.axes[1] : 0;
    // The order matches CODES_STICK: right, left, up, down, with negative y meaning up. At x =
    // 0.5, y = -0.4 both GP_LS_RIGHT and GP_LS_UP are held; 0.2 on an axis stays inside the dead
    // zone.
    const std::array<bool, CODES_STICK.size()> directions = {x > ZONE_MORTE_STICK, x < -ZONE_MORTE_STICK,
                                                              y < -ZONE_MORTE_STICK, y > ZONE_MORTE_STICK};
    for (std::size_t n = 0; n < stick.size(); ++n) stick[n] = stick[n] || directions[n];
  }
  auto& e = etat();
  for (std::size_t n = 0; n < boutons.size(); ++n) basculer(e.prevButtons[n], boutons[n], CODES_BOUTONS[n]);
  for (std::size_t n = 0; n < stick.size(); ++n) basculer(e.prevAxes[n], stick[n], CODES_STICK[n]);
}

void Clavier::reinitialiser() {
  // Detaching first matters: resetting the state drops the listener ids, after which the window's
  // listeners could no longer be removed.
  arret();
  etat() = Etat{};
  shiftEnCours = false;
  controleEnCours = false;
}

}  // namespace lks
