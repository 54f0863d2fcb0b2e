#include "game/_lksTrek/OptionsTRK.hpp"

#include <utility>

#include "game/_lksTrek/CacheLocalTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/interfaces/InterfaceOptionsTRK.hpp"
#include "platform/system/fullscreen.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

using CLES = CacheLocalTRK::CLES;

// The performance monitor of the running client, if any.
MoteurPerformance* performance() { return LKSTrek::instance ? &LKSTrek::instance->performance() : nullptr; }

// A stored volume is used only when it is a number within 0…1.
void appliquerVolumeEnregistre(const char* cle, void (*changer)(double, bool)) {
  const double volume = CacheLocalTRK::recupNombre(cle);
  if (volume >= 0 && volume <= 1) changer(volume, false);
}

}  // namespace

void OptionsTRK::initialiser() {
  appliquerVolumeEnregistre(CLES::VOLUME_GLOBAL, changerVolumeGlobal);
  appliquerVolumeEnregistre(CLES::VOLUME_MUSIQUE, changerVolumeMusique);
  appliquerVolumeEnregistre(CLES::VOLUME_FX, changerVolumeFX);
  activerShaderEau(CacheLocalTRK::recupBooleen(CLES::EFFETS_EAU, true), false);
  activerShaderLumieres(CacheLocalTRK::recupBooleen(CLES::EFFETS_LUMIERE, true), false);
  activerOptimAuto(CacheLocalTRK::recupBooleen(CLES::OPTIM_AUTO, false), false);
  // The window follows the page's full-screen requests; a change the client did not ask for (the
  // window manager's own) is the player's choice and is kept.
  platform::watchFullscreen([](bool oui) {
    if (!std::exchange(changementPleinEcranManuel, false)) activerPleinEcran(oui, false, true);
  });
  afficherPseudoJoueurPrincipal(CacheLocalTRK::recupBooleen(CLES::AFFICHER_PSEUDO_PRINCIPAL, false), false);
}

void OptionsTRK::changerVolumeGlobal(double volume, bool enregistrer) {
  MoteurSon::defVolumeGlobal(volume);
  InterfaceOptionsTRK::changerVolumeGlobal(volume);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::VOLUME_GLOBAL, volume);
}

void OptionsTRK::changerVolumeMusique(double volume, bool enregistrer) {
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_MUSIQUE, volume);
  InterfaceOptionsTRK::changerVolumeMusique(volume);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::VOLUME_MUSIQUE, volume);
}

void OptionsTRK::changerVolumeFX(double volume, bool enregistrer) {
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_EFFET, volume);
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_AMBIANCE, volume);
  InterfaceOptionsTRK::changerVolumeFX(volume);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::VOLUME_FX, volume);
}

void OptionsTRK::activerShaderEau(bool oui, bool enregistrer) {
  if (auto* moniteur = performance()) moniteur->changerOptionShaderEau(oui);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::EFFETS_EAU, oui);
}

void OptionsTRK::activerShaderLumieres(bool oui, bool enregistrer) {
  if (auto* moniteur = performance()) moniteur->changerOptionShaderLumiere(oui);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::EFFETS_LUMIERE, oui);
}

void OptionsTRK::activerOptimAuto(bool oui, bool enregistrer) {
  if (auto* moniteur = performance()) {
    moniteur->defOptimisationAuto(oui);
    moniteur->verifierActivationShaders();
  }
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::OPTIM_AUTO, oui);
}

void OptionsTRK::afficherPseudoJoueurPrincipal(bool oui, bool enregistrer) {
  options.affichagePseudoJoueurPrincipal = oui;
  if (MobileTRK::joueurPrincipal) MobileTRK::joueurPrincipal->afficherNom(oui);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::AFFICHER_PSEUDO_PRINCIPAL, oui);
}

// Only a request that changes the state is marked: one that changes nothing brings no change event to
// clear the mark, and neither does a refusal.
void OptionsTRK::activerPleinEcran(bool oui, bool changementManuel, bool enregistrer) {
  if (changementManuel && oui != platform::isFullscreen()) {
    changementPleinEcranManuel = true;
    platform::requestFullscreen(oui, [] {
      changementPleinEcranManuel = false;
      activerPleinEcran(false, false, true);
    });
  }
  InterfaceOptionsTRK::cocherPleinEcran(oui);
  if (enregistrer) CacheLocalTRK::enregistrer(CLES::PLEIN_ECRAN, oui);
}

}  // namespace lks
