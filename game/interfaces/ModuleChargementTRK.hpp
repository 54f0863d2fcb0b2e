#pragma once

namespace lks {

// One step of the loading screen's queue. The screen starts it, steps it every frame while it runs
// and ends it once `estTermine` is set; a step with `finAuto` off keeps the screen up until a click.
// Steps write their progress through the screen's static text setters.
class ModuleChargementTRK {
 public:
  virtual ~ModuleChargementTRK() = default;

  bool estTermine = false;
  bool finAuto = true;

  virtual void depart() {}
  virtual void boucle(double /*temps*/) {}
  virtual void fin() {}
};

}  // namespace lks
