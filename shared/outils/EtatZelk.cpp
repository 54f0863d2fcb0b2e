/*
 * Resets the shared library's statics in one place. Each subsystem's own reset runs first, then
 * depart writes back the start values of the listed settings. The scene engine, the opened links
 * and the native back ends are emptied last.
 */
#include "shared/outils/EtatZelk.hpp"

#include "platform/native/native_state.hpp"
#include "shared/interface/native/LiensOuverts.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/controles/Clavier.hpp"
#include "shared/outils/divers/ValeursDepart.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// std::tie hands depart references to these statics, so restaurer can write their start values
// back.
ValeursDepart depart{std::tie(
    // the player's language, room and rights
    InfoJoueurPrincipal::langueClient, InfoJoueurPrincipal::langueDefaut, InfoJoueurPrincipal::langueEnCours,
    InfoJoueurPrincipal::pays, InfoJoueurPrincipal::drapeauPays, InfoJoueurPrincipal::sensLectureInverse,
    InfoJoueurPrincipal::langueCaractereNonLatin, InfoJoueurPrincipal::policeLangue,
    InfoJoueurPrincipal::salonEnCours, InfoJoueurPrincipal::autorisation,
    // the sound engine's settings
    MoteurSon::VOLUME_GENERAL, MoteurSon::VOLUME_SUPERPOSITION, MoteurSon::NOMBRE_SON_SIMULTANES,
    MoteurSon::DOSSIER_MUSIQUE, MoteurSon::initialisationRequise,
    // where pictures come from
    I_Image::BASE_IMAGE)};

}  // namespace

void EtatZelk::reinitialiser() {
  // Sounds still playing end while the recording player is there to hear it.
  MoteurSon::reinitialiser();
  TradZelk::reinitialiser();
  MoteurShader::reinitialiser();
  ClipAnim::reinitialiser();
  Clavier::reinitialiser();
  depart.restaurer();
  // Replaces the scene engine's state with a default-constructed one.
  MoteurScene::instance() = {};
  LiensOuverts::liste().clear();
  // The platform's native state goes last, after the library's own statics.
  platform::resetNativeState();
}

}  // namespace lks
