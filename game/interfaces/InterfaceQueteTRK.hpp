#pragma once

namespace lks {

// The quest panel: shown by the quest messages, stepped by the client core once a frame while shown.
class InterfaceQueteTRK {
 public:
  static inline InterfaceQueteTRK* instance = nullptr;

  InterfaceQueteTRK() { instance = this; }
  virtual ~InterfaceQueteTRK() {
    if (instance == this) instance = nullptr;
  }
  InterfaceQueteTRK(const InterfaceQueteTRK&) = delete;
  InterfaceQueteTRK& operator=(const InterfaceQueteTRK&) = delete;

  // delta in 60 Hz frames.
  virtual void boucle(double /*temps*/, double /*delta*/) {}
};

}  // namespace lks
