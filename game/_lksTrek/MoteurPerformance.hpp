#pragma once

#include <cstdint>

namespace lks {

class MondeTRK;

// The frame-rate monitor: counts displayed frames and, from the measured rate and the player's
// options, switches the world's costly filters (light with shadows, water) on and off.
class MoteurPerformance {
 public:
  static constexpr std::uint32_t kPasDemarre = 0xFFFFFFFF;

  // The 10 s rate fell below 30 and has not yet risen back to 40.
  static inline bool sous30IPS = false;

  virtual ~MoteurPerformance() = default;

  // Once per displayed frame, first in the frame, with the wall clock (ms).
  virtual void boucle(double temps);

  void changerOptionShaderLumiere(bool actif);
  void changerOptionShaderEau(bool actif);
  void defOptimisationAuto(bool actif) { optimisationAuto_ = actif; }
  bool optimisationAuto() const { return optimisationAuto_; }
  bool recupActivationOptionShaderLumiere() const { return optionShaderLumiereActif_; }
  bool recupActivationOptionShaderEau() const { return optionShaderEauActif_; }

  void verifierActivationShaders();
  void verifierActivationShaderEau();
  void verifierActivationShadersLumiere();

  double ips1s() const { return ips1s_; }
  double ips10s() const { return ips10s_; }
  double ips30s() const { return ips30s_; }

 private:
  // A measurement window: when it ends next, and the frame counter when it began.
  struct Fenetre {
    double prochaine = 0;
    std::uint32_t debut = 0;
  };
  // Ends the window when `temps` reached its end; the frames counted in it, divided by its seconds.
  bool mesurer(Fenetre& fenetre, double temps, double secondes, double& ips) const;

  bool optionShaderEauActif_ = true;
  bool optionShaderLumiereActif_ = true;
  bool optimisationAuto_ = true;
  std::uint32_t compteurImage_ = kPasDemarre;
  Fenetre fenetre1s_, fenetre10s_, fenetre30s_;
  double ips1s_ = 60, ips10s_ = 60, ips30s_ = 60;
};

}  // namespace lks
