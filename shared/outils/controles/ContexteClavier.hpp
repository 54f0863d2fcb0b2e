#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lks {

// A key as the dispatcher sees it: the value the layout produces ("d", "Enter"), the physical position
// ("KeyD", "ArrowRight", or a pad's pseudo code "GP_DPAD_RIGHT") and the modifiers held.
struct EvenementClavier {
  std::string touche;
  std::string emplacement;
  bool controle = false;
  bool majuscule = false;
};

// One key map of the dispatcher's stack: press and release actions by key value and by key position,
// with Control and Shift variants for presses, and catch-all functions for what no action handles.
class ContexteClavier {
 public:
  using Action = std::function<void(const EvenementClavier&)>;
  // Returns true when it handled the key, which ends the dispatch.
  using Ecouteur = std::function<bool(const EvenementClavier&)>;
  using Touches = std::initializer_list<std::string_view>;

  explicit ContexteClavier(Ecouteur appuyer = {}, Ecouteur relacher = {});

  // A later definition for the same key and modifiers replaces the earlier.
  ContexteClavier& defAppuyerTouche(Touches touches, Action action, bool controle = false, bool majuscule = false);
  ContexteClavier& defRelacherTouche(Touches touches, Action action);
  ContexteClavier& defAppuyerEmplacement(Touches touches, Action action, bool controle = false,
                                         bool majuscule = false);
  ContexteClavier& defRelacherEmplacement(Touches touches, Action action);

  bool actionAppuyer(const EvenementClavier& evenement);
  bool actionRelacher(const EvenementClavier& evenement);
  // Every key counts as up again (the window lost the keyboard, so releases will not come).
  void oublierTouches() { indexClavier_.clear(); }

  bool modeDebug = false;

 private:
  using Index = std::map<std::string, Action, std::less<>>;
  static void definir(Index& index, Touches touches, const Action& action, std::string_view prefixe);
  // The value under the value bindings, then the position under the position bindings.
  static const Action* chercher(const Index& parTouche, const Index& parEmplacement, std::string_view prefixe,
                                const EvenementClavier& evenement);

  Ecouteur ecouteurAppuyer_;
  Ecouteur ecouteurRelacher_;
  // Key codes seen going down and not yet up, and whether this map's own action took the press: the
  // repeats of a press it took end here instead of reaching the maps below.
  std::map<std::string, bool, std::less<>> indexClavier_;
  Index appuiTouche_, relachementTouche_, appuiEmplacement_, relachementEmplacement_;
};

}  // namespace lks
