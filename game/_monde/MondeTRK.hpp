#pragma once

#include <memory>

#include "platform/scene/container.hpp"
#include "platform/scene/filter.hpp"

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

  // Water decorations and shadows; the camera will hold them with the other ground layers.
  scene::Container& coucheEau() { return *coucheEau_; }
  scene::Container& coucheOmbre() { return *coucheOmbre_; }
  // The light filters of the ground and characters layers and the water filter, which the performance
  // monitor switches on and off; none until the shader engine makes them.
  std::shared_ptr<scene::Filter> shaderLumiere1;
  std::shared_ptr<scene::Filter> shaderLumiere2;
  std::shared_ptr<scene::Filter> shaderEau;

 private:
  scene::Container* coucheEau_;
  scene::Container* coucheOmbre_;
  int largeur_;
  int hauteur_;
};

}  // namespace lks
