/*
 * A Son drives the audio layer through its source id and, once started, its playback instance id.
 * Its effective volume is the product of the channel, spatial and own volumes, and majVolume sends
 * it again whenever one of them changes. Loop, pan and rate set before the first lecture wait in
 * optionals and are applied once the instance exists, while fades throw until playback has
 * started.
 */
#include "shared/outils/son/Son.hpp"

#include <algorithm>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "platform/system/clock.hpp"

namespace lks {

Son::Son(std::string nom, Canal& canal, audio::SourceId source, double volume)
    : nom_(std::move(nom)), canal_(canal), source_(source), volumeSon_(volume) {}

double Son::volumeEffectif() const { return canal_.volume * volumeSpatial_ * volumeSon_; }

// The first call starts a new instance and later calls resume that same one.
Son& Son::lecture(double position) {
  if (!instance_) {
    instance_ = audio::play(source_);
  } else {
    audio::resume(source_, *instance_);
  }
  // Registration only happens when a shared_ptr owns this Son; a Son owned any other way is never
  // reached by channel volume changes.
  if (auto self = weak_from_this().lock()) MoteurSon::enregistrerInstance(*instance_, self);
  // A position of 0 seeks nowhere, so a resumed sound goes on from where it was.
  if (position > 0) audio::seek(source_, *instance_, position);
  majVolume();
  if (sauvegardeVitesse_) audio::setRate(source_, *instance_, *sauvegardeVitesse_);
  if (sauvegardeBoucle_) audio::setLoop(source_, *instance_, *sauvegardeBoucle_);
  if (sauvegardeIndiceStereo_) audio::setPan(source_, *instance_, *sauvegardeIndiceStereo_);
  // The saved settings are cleared after they are applied, because from now on the setters act on
  // the instance directly.
  sauvegardeVitesse_.reset();
  sauvegardeBoucle_.reset();
  sauvegardeIndiceStereo_.reset();
  return *this;
}

Son* Son::stop(double dureeFondu) {
  if (!instance_) return nullptr;
  if (dureeFondu > 0) {
    // The fade starts from the current effective volume, so a sound cut mid-fade does not jump up
    // in volume first.
    audio::fade(source_, *instance_, volumeEffectif(), 0, dureeFondu);
    // The instance id is captured, not the sound: the stop still happens if the caller drops it.
    platform::setTimeout(dureeFondu, [source = source_, instance = *instance_] { audio::stop(source, instance); });
  } else {
    audio::stop(source_, *instance_);
  }
  return this;
}

template <typename T>
Son& Son::appliquerOuGarder(std::optional<T>& garde, T valeur, void (*appliquer)(audio::SourceId, audio::PlaybackId, T)) {
  if (instance_) {
    appliquer(source_, *instance_, valeur);
  } else {
    garde = valeur;
  }
  return *this;
}

Son& Son::jouerEnBoucle(bool oui) { return appliquerOuGarder(sauvegardeBoucle_, oui, &audio::setLoop); }

Son& Son::defVolume(double volume) {
  volumeSon_ = volume;
  return majVolume();
}

Son& Son::defVolumeSpatial(double volume) {
  volumeSpatial_ = volume;
  return majVolume();
}

Son& Son::majVolume() {
  if (instance_) audio::setVolume(source_, *instance_, volumeEffectif());
  return *this;
}

Son& Son::defStereo(double indiceStereo) {
  // The pan is clamped to [-1, 1] before it is applied or saved, so 1.7 becomes 1.
  return appliquerOuGarder(sauvegardeIndiceStereo_, std::clamp(indiceStereo, -1.0, 1.0), &audio::setPan);
}

Son& Son::vitesse(double vitesse) { return appliquerOuGarder(sauvegardeVitesse_, vitesse, &audio::setRate); }

double Son::volumeEnCours() const { return instance_ ? audio::volume(source_, *instance_) : 0; }

bool Son::lectureEnCours() const {
  // A sound whose source is still loading counts as playing, so oublierInstancesTerminees does not
  // drop it before it can be heard.
  return instance_ && (audio::isLoading(source_) || audio::isPlaying(source_, *instance_));
}

void Son::exigerLecture() const {
  if (!instance_) throw ErreurZelk("Impossible de définir le fondu d'un son avant le début de sa lecture.");
}

Son& Son::fondu(double volumeDepart, double volumeFin, double duree) {
  exigerLecture();
  audio::fade(source_, *instance_, volumeDepart, volumeFin, duree);
  return *this;
}

Son& Son::fonduDepart(double duree) { return fondu(0, volumeEffectif(), duree); }

Son& Son::fonduFin(double duree) {
  exigerLecture();
  // The starting volume is read first; volumeSon_ is then set to 0 so that a later majVolume, such
  // as a channel change, keeps the sound silent instead of bringing it back.
  const double depart = volumeEffectif();
  volumeSon_ = 0;
  return fondu(depart, 0, duree);
}

}  // namespace lks
