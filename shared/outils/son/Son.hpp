#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio.hpp"
#include "shared/outils/son/Canal.hpp"

namespace lks {

// One playback of a named sound. Settings made before the first `lecture` are kept and applied when
// playback starts; afterwards they act on the playing instance at once.
class Son : public std::enable_shared_from_this<Son> {
 public:
  Son(std::string nom, Canal& canal, audio::SourceId source, double volume = 1);

  const std::string& nom() const { return nom_; }
  const Canal& canal() const { return canal_; }
  std::optional<audio::PlaybackId> instance() const { return instance_; }

  Son& lecture(double position = 0);
  // Returns null when the sound was never started.
  Son* stop(double dureeFondu = 0);
  Son& jouerEnBoucle(bool oui = true);
  Son& defVolume(double volume);
  Son& defVolumeSpatial(double volume);
  Son& majVolume();
  Son& defStereo(double indiceStereo);
  Son& vitesse(double vitesse);

  double volume() const { return volumeSon_; }
  double volumeSpatial() const { return volumeSpatial_; }
  double volumeEffectif() const;
  double volumeEnCours() const;
  bool lectureEnCours() const;

  Son& fondu(double volumeDepart, double volumeFin, double duree = 1000);
  Son& fonduDepart(double duree = 1000);
  Son& fonduFin(double duree = 1000);

 private:
  void exigerLecture() const;
  // Applies a setting to the playing instance, or keeps it for the first `lecture`.
  template <typename T>
  Son& appliquerOuGarder(std::optional<T>& garde, T valeur, void (*appliquer)(audio::SourceId, audio::PlaybackId, T));

  std::string nom_;
  Canal& canal_;
  audio::SourceId source_;
  double volumeSon_;
  double volumeSpatial_ = 1;
  std::optional<audio::PlaybackId> instance_;
  std::optional<bool> sauvegardeBoucle_;
  std::optional<double> sauvegardeIndiceStereo_;
  std::optional<double> sauvegardeVitesse_;
};

}  // namespace lks
