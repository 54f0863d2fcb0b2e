/*
 * Attaches pointer reactions to scene elements, with one on/off switch per element for each kind,
 * clickable or hoverable. Each call turns off that element's earlier switch and makes a new one
 * that all the new listeners check, so earlier listeners stay connected but do nothing. The two
 * kinds live in separate maps, so each replaces only its own kind; entries are never erased.
 */
#include "shared/interface/UtilPIXI.hpp"

#include <memory>
#include <unordered_map>

#include "shared/interface/Couleur.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Reactions are switched off through a shared flag rather than by disconnecting: the element may
// have been freed and another made at the same address, whose own listeners must stay untouched.
using Interrupteur = std::shared_ptr<bool>;

Interrupteur remplacer(std::unordered_map<const scene::Container*, Interrupteur>& reactions,
                       const scene::Container& element) {
  // operator[] makes an empty entry on first use; an earlier switch is turned off before it is
  // replaced.
  auto& actif = reactions[&element];
  if (actif) *actif = false;
  actif = std::make_shared<bool>(true);
  return actif;
}

std::unordered_map<const scene::Container*, Interrupteur>& reactionsCliquables() {
  static std::unordered_map<const scene::Container*, Interrupteur> parElement;
  return parElement;
}

std::unordered_map<const scene::Container*, Interrupteur>& reactionsSurvolables() {
  static std::unordered_map<const scene::Container*, Interrupteur> parElement;
  return parElement;
}

// Replaces every filter of the element with the single shared highlight.
void surligner(scene::Container& element) { element.filters = {Couleur::filtreLumiere()}; }

template <typename Fonction>
void connecter(scene::Signal<const scene::PointerEvent&>& signal, const Interrupteur& actif, Fonction fonction) {
  // The listener holds its own copy of the switch, which lives as long as the listener.
  signal.connect([actif, fonction](const scene::PointerEvent&) {
    if (*actif) fonction();
  });
}

}  // namespace

void UtilPIXI::rendreElementCliquable(scene::Container& element, Action fonction, Action cliqueDroit) {
  const Interrupteur actif = remplacer(reactionsCliquables(), element);
  // Cleared so that a highlight left by an earlier hover does not stay.
  element.filters.clear();
  if (!fonction && !cliqueDroit) {
    element.interactive = false;
    element.cursor.clear();
    *actif = false;
    return;
  }
  element.interactive = true;
  element.cursor = "pointer";
  scene::Container* cible = &element;
  // Both listeners highlight on enter and clear every filter on leave.
  connecter(element.pointerOver, actif, [cible] { surligner(*cible); });
  connecter(element.pointerOut, actif, [cible] { cible->filters.clear(); });
  if (fonction) {
    connecter(element.click, actif, [cible, fonction] {
      fonction(*cible);
      // The sound follows the action.
      MoteurSon::jouerEffet("bouton1", 0.5);
    });
  }
  if (cliqueDroit) {
    connecter(element.rightClick, actif, [cible, cliqueDroit] {
      cliqueDroit(*cible);
      MoteurSon::jouerEffet("bouton1", 0.5);
    });
  }
}

void UtilPIXI::rendreSurvolable(scene::Container& element, Action survol, Action fin) {
  // Unlike the clickable case, interactivity and the cursor are left as they are.
  const Interrupteur actif = remplacer(reactionsSurvolables(), element);
  if (!survol && !fin) {
    *actif = false;
    return;
  }
  scene::Container* cible = &element;
  connecter(element.pointerOver, actif, [cible, survol] {
    // The highlight is applied even when only `fin` was given.
    surligner(*cible);
    if (survol) survol(*cible);
  });
  connecter(element.pointerOut, actif, [cible, fin] {
    cible->filters.clear();
    if (fin) fin(*cible);
  });
}

}  // namespace lks
