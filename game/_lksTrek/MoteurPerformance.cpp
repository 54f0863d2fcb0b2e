/*
 * Measures the frame rate over 1, 10 and 30 second windows using a frame counter that boucle
 * advances each frame. From that rate, the player's options and the auto-optimisation flag, it
 * turns the world's water and light filters on or off. The first boucle call starts the counter
 * and all three windows. The checks do nothing while MondeTRK::instance or its filter is absent.
 */
#include "game/_lksTrek/MoteurPerformance.hpp"

#include "game/_monde/MondeTRK.hpp"

namespace lks {

void MoteurPerformance::boucle(double temps) {
  // Each window ends one, ten or thirty seconds after the first frame, so no rate is measured
  // before then.
  if (compteurImage_ == kPasDemarre) {
    compteurImage_ = 0;
    fenetre1s_ = {temps + 1000, 0};
    fenetre10s_ = {temps + 10000, 0};
    fenetre30s_ = {temps + 30000, 0};
  }
  ++compteurImage_;

  // The water check only reads ips10s_, so this once-a-second call re-applies the options and
  // layer state rather than reacting to the 1 s rate.
  if (mesurer(fenetre1s_, temps, 1, ips1s_)) verifierActivationShaderEau();
  if (mesurer(fenetre10s_, temps, 10, ips10s_)) {
    if (ips10s_ >= 45 || ips10s_ < 35) verifierActivationShaderEau();
    // Hysteresis: the flag is set below 30 and cleared only at 40 or more, so a rate of 32 after
    // 28 calls nothing and the lights stay off.
    if (ips10s_ >= 40 && sous30IPS) {
      sous30IPS = false;
      verifierActivationShadersLumiere();
    } else if (ips10s_ < 30 && !sous30IPS) {
      sous30IPS = true;
      verifierActivationShadersLumiere();
    }
  }
  mesurer(fenetre30s_, temps, 30, ips30s_);
}

bool MoteurPerformance::mesurer(Fenetre& fenetre, double temps, double secondes, double& ips) const {
  if (temps < fenetre.prochaine) return false;
  // The next end counts from this call's time, not the planned end. Example: a start count of 100
  // and a count of 700 over 10 s gives 600 / 10 = 60.
  fenetre.prochaine = temps + secondes * 1000;
  ips = (compteurImage_ - fenetre.debut) / secondes;
  fenetre.debut = compteurImage_;
  return true;
}

void MoteurPerformance::changerOptionShaderLumiere(bool actif) {
  optionShaderLumiereActif_ = actif;
  verifierActivationShaders();
}

void MoteurPerformance::changerOptionShaderEau(bool actif) {
  optionShaderEauActif_ = actif;
  verifierActivationShaders();
}

void MoteurPerformance::verifierActivationShaders() {
  verifierActivationShaderEau();
  verifierActivationShadersLumiere();
}

void MoteurPerformance::verifierActivationShadersLumiere() {
  auto* monde = MondeTRK::instance;
  if (!monde || !monde->shaderLumiere1) return;
  // When the first light filter already matches, the early return leaves the second filter and the
  // shadow layer untouched.
  const bool actif = optionShaderLumiereActif_ && !(optimisationAuto_ && ips10s_ < 30);
  if (actif == monde->shaderLumiere1->enabled) return;
  monde->shaderLumiere1->enabled = actif;
  if (monde->shaderLumiere2) monde->shaderLumiere2->enabled = actif;
  monde->coucheOmbre().visible = actif;
}

void MoteurPerformance::verifierActivationShaderEau() {
  auto* monde = MondeTRK::instance;
  if (!monde || !monde->shaderEau) return;
  monde->shaderEau->enabled =
      optionShaderEauActif_ && !monde->coucheEau().children().empty() && !(optimisationAuto_ && ips10s_ < 35);
}

}  // namespace lks
