#pragma once

#include "platform/scene/container.hpp"

namespace lks {

// The world, as far as the client core needs it so far: its display root and its per-frame step.
// Sectors, mobiles and the camera fill it later; the step and the resize are virtual so that the
// main loop's order can be observed.
class MondeTRK : public scene::Container {
 public:
  static inline MondeTRK* instance = nullptr;

  MondeTRK(int largeur, int hauteur);
  ~MondeTRK() override;

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }

  // delta: the frame duration in 60 Hz frames, capped at 5.
  virtual void boucleMonde(double temps, double tempsEcoule, double delta);
  virtual void redimentionnement(int largeur, int hauteur);

 private:
  int largeur_;
  int hauteur_;
};

}  // namespace lks
