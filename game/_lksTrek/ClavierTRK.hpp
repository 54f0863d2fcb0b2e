#pragma once

namespace lks {

// The game's keyboard layer: created by the client at start, fed world clicks and polled game pads.
class ClavierTRK {
 public:
  static inline ClavierTRK* instance = nullptr;

  ClavierTRK() { instance = this; }
  virtual ~ClavierTRK() {
    if (instance == this) instance = nullptr;
  }
  ClavierTRK(const ClavierTRK&) = delete;
  ClavierTRK& operator=(const ClavierTRK&) = delete;

  virtual void cliqueMonde(bool /*gauche*/, bool /*depuisMonde*/) {}
  // The game's key map, once the player has logged in.
  virtual void ajouterContexteJeu() {}
  // Once a displayed frame, at low priority.
  virtual void updateGamepads() {}
};

}  // namespace lks
