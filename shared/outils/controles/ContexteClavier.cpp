/*
 * Stores a map's key bindings in four ordered indexes keyed by a modifier prefix plus a key value
 * or position, and answers the dispatcher's press and release calls. A press is first checked
 * against the keys already down, so repeats of a taken key stop here. A fresh press tries its
 * bindings from most to least specific, then the catch-all function. A release runs a binding only
 * for a key this map saw go down.
 */
#include "shared/outils/controles/ContexteClavier.hpp"

#include "platform/system/console.hpp"

namespace lks {
namespace {

std::string_view prefixeModificateurs(bool controle, bool majuscule) {
  if (controle && majuscule) return "m_c_";
  if (controle) return "c_";
  if (majuscule) return "m_";
  return "";
}

// The bindings a press looks for, most specific first: with both modifiers held a binding for one of
// them still fires, and a plain binding fires with any modifier the map has no binding for.
std::vector<std::string_view> prefixesAppui(bool controle, bool majuscule) {
  std::vector<std::string_view> prefixes;
  if (controle && majuscule) prefixes.push_back("m_c_");
  if (controle) prefixes.push_back("c_");
  if (majuscule) prefixes.push_back("m_");
  prefixes.push_back("");
  return prefixes;
}

}  // namespace

ContexteClavier::ContexteClavier(Ecouteur appuyer, Ecouteur relacher)
    : ecouteurAppuyer_(std::move(appuyer)), ecouteurRelacher_(std::move(relacher)) {}

void ContexteClavier::definir(Index& index, Touches touches, const Action& action, std::string_view prefixe) {
  // Each key is stored under prefix plus name: "c_" with "KeyS" gives "c_KeyS", so one name holds
  // up to four press bindings, one per modifier combination.
  for (const auto touche : touches) index.insert_or_assign(std::string(prefixe) + std::string(touche), action);
}

const ContexteClavier::Action* ContexteClavier::chercher(const Index& parTouche, const Index& parEmplacement,
                                                         std::string_view prefixe, const EvenementClavier& evenement) {
  if (const auto it = parTouche.find(std::string(prefixe) + evenement.touche); it != parTouche.end()) return &it->second;
  if (const auto it = parEmplacement.find(std::string(prefixe) + evenement.emplacement); it != parEmplacement.end()) {
    return &it->second;
  }
  return nullptr;
}

ContexteClavier& ContexteClavier::defAppuyerTouche(Touches touches, Action action, bool controle, bool majuscule) {
  definir(appuiTouche_, touches, action, prefixeModificateurs(controle, majuscule));
  return *this;
}

ContexteClavier& ContexteClavier::defRelacherTouche(Touches touches, Action action) {
  definir(relachementTouche_, touches, action, "");
  return *this;
}

ContexteClavier& ContexteClavier::defAppuyerEmplacement(Touches touches, Action action, bool controle,
                                                        bool majuscule) {
  definir(appuiEmplacement_, touches, action, prefixeModificateurs(controle, majuscule));
  return *this;
}

ContexteClavier& ContexteClavier::defRelacherEmplacement(Touches touches, Action action) {
  definir(relachementEmplacement_, touches, action, "");
  return *this;
}

bool ContexteClavier::actionAppuyer(const EvenementClavier& evenement) {
  if (modeDebug) platform::logInfo("appui " + evenement.touche + " " + evenement.emplacement);
  // An entry means the key is already down here, so this is a repeat: it ends here when the first
  // press was taken, and otherwise goes to the catch-all function.
  if (const auto it = indexClavier_.find(evenement.emplacement); it != indexClavier_.end()) {
    if (it->second) return true;
  } else {
    // The entry is made before the search, so even an untaken press is tracked until its release;
    // the reference stays valid because map entries do not move.
    bool& prise = indexClavier_[evenement.emplacement];
    const Action* action = nullptr;
    // With Control and Shift held and only c_KeyS bound by position, prefix m_c_ finds nothing
    // under the value or the position, then c_ finds c_KeyS.
    for (const auto prefixe : prefixesAppui(evenement.controle, evenement.majuscule)) {
      if ((action = chercher(appuiTouche_, appuiEmplacement_, prefixe, evenement))) break;
    }
    if (action) {
      prise = true;
      // A copy: the action may redefine or drop this map.
      const Action appel = *action;
      appel(evenement);
      return true;
    }
  }
  return ecouteurAppuyer_ && ecouteurAppuyer_(evenement);
}

bool ContexteClavier::actionRelacher(const EvenementClavier& evenement) {
  if (modeDebug) platform::logInfo("relachement " + evenement.touche + " " + evenement.emplacement);
  // Erasing ends the repeat tracking; a release whose press this map never saw skips the bindings
  // and only reaches the catch-all function.
  if (indexClavier_.erase(evenement.emplacement) > 0) {
    if (const Action* action = chercher(relachementTouche_, relachementEmplacement_, "", evenement)) {
      const Action appel = *action;
      appel(evenement);
      return true;
    }
  }
  return ecouteurRelacher_ && ecouteurRelacher_(evenement);
}

}  // namespace lks
