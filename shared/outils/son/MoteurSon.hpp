#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio.hpp"
#include "shared/outils/son/Canal.hpp"
#include "shared/outils/son/Son.hpp"

namespace lks {

// Plays every sound of the client on three channels under a master volume and mute. Each name is
// loaded once and kept; bursts of one name are damped and capped.
class MoteurSon {
 public:
  static constexpr int CANAL_MUSIQUE = 1;
  static constexpr int CANAL_AMBIANCE = 2;
  static constexpr int CANAL_EFFET = 3;

  static inline double VOLUME_GENERAL = 0.7;
  static inline double VOLUME_SUPERPOSITION = 0.3;
  static inline int NOMBRE_SON_SIMULTANES = 10;
  static inline std::string DOSSIER_MUSIQUE = "ressources/sons/";
  static constexpr double DISTANCE_MAX_VOLUME_DYNAMIQUE = 1000;
  static inline bool initialisationRequise = true;

  // The three fixed channels by id.
  static std::map<int, Canal>& canaux();

  static std::shared_ptr<Son> jouerEffet(std::string_view nom, double volume = 1, double frequence = 200,
                                         bool lectureAuto = true);
  static std::shared_ptr<Son> jouerMusique(std::string_view nom, double volume = 1, bool lectureAuto = true);
  static std::shared_ptr<Son> jouerMusiqueAmbiance(std::string_view nom, double volume = 1, bool lectureAuto = true);
  // Null when the burst of this name is full, or when the channel is unknown.
  static std::shared_ptr<Son> jouerSon(std::string_view nom, int canal, double volume = 1, double frequence = 200,
                                       bool lectureAuto = true);

  // The first address given for a name wins.
  static void preparerCache(std::string_view nom, std::optional<std::string_view> domaine = std::nullopt);

  static void defVolumeGlobal(double volume);
  static double volume() { return VOLUME_GENERAL; }
  static void defVolumeCanal(int canal, double volume);
  static std::optional<double> volumeCanal(int canal);
  static void sourdine(bool oui = true);
  static bool estEnSourdine();
  static void couperTousLesSons();

  static double attenuerSonDistant(double volume, double distance, double distanceMax);
  // "MUSIQUE", "AMBIANCE" or "EFFET" in any letter case.
  static std::optional<int> canalParChaine(std::string_view nomCanal);

  // A playback instance now belongs to `son`, so channel changes reach it.
  static void enregistrerInstance(audio::PlaybackId instance, const std::shared_ptr<Son>& son);
  // Back to the state of a fresh start (sources, bursts, channels, master settings).
  static void reinitialiser();

 private:
  struct EntreeCache {
    audio::SourceId source = 0;
    std::optional<double> datePremier;  // first play of the current burst
    int nombre = 0;                     // plays in the current burst
  };

  static std::map<std::string, EntreeCache, std::less<>>& indexCacheHowl();
  static std::map<audio::PlaybackId, std::shared_ptr<Son>>& instancesVivantes();
  static void oublierInstancesTerminees();
};

}  // namespace lks
