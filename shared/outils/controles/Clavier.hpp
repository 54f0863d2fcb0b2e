#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "shared/outils/controles/ContexteClavier.hpp"

namespace lks {

// The one keyboard dispatcher: each press and release of the window goes to the stack of key maps,
// most recently added first, until a map handles it. Game pads feed the same stack with pseudo codes.
class Clavier {
 public:
  // Whether a Shift / Control key is held (snapping steps of the world and the editor read them).
  static inline bool shiftEnCours = false;
  static inline bool controleEnCours = false;

  // The pads' pseudo codes: the directional pad's buttons 12 to 15, then the left stick's directions.
  static constexpr std::array<std::string_view, 4> CODES_BOUTONS = {"GP_DPAD_UP", "GP_DPAD_DOWN", "GP_DPAD_LEFT",
                                                                    "GP_DPAD_RIGHT"};
  static constexpr std::array<std::string_view, 4> CODES_STICK = {"GP_LS_RIGHT", "GP_LS_LEFT", "GP_LS_UP",
                                                                  "GP_LS_DOWN"};
  static constexpr double ZONE_MORTE_STICK = 0.3;

  // Starts listening to the window's keys and focus; throws ErreurZelk on a second call.
  static void initialisation();
  // Stops listening to the window (the client that started it has ended); the maps stay.
  static void arret();
  // Puts the map in front of the stack; a map already in the stack stays where it is.
  static void ajouterContexte(ContexteClavier& contexte);
  static void supprimerContexte(ContexteClavier& contexte);
  static bool contient(const ContexteClavier& contexte);
  // Called, in order of addition, each time the window loses the keyboard focus.
  static void defPerteFocus(std::function<void()> fonction);

  // A key of the window, or a pad's pseudo code, through the stack.
  static void appuyer(const EvenementClavier& evenement);
  static void relacher(const EvenementClavier& evenement);
  static void dispatchDown(std::string_view code);
  static void dispatchUp(std::string_view code);
  static void perteFocus();

  // Polls the connected pads once: every pseudo code whose combined state (pressed on any pad)
  // changed since the last poll is pressed or released, so two pads never fight over a direction.
  static void updateGamepads();

  // Back to no map, no listener and nothing held (tests and tools start afresh).
  static void reinitialiser();

 private:
  struct Etat;
  static Etat& etat();
  static void basculer(bool& avant, bool maintenant, std::string_view code);
  // The event to each map of the stack in turn, until one's step handles it.
  static void diffuser(const EvenementClavier& evenement, bool (ContexteClavier::*etape)(const EvenementClavier&));
};

}  // namespace lks
