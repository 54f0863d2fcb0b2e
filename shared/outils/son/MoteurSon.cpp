/*
 * Keeps all sound state in function-local statics: the three channels, one cache entry per sound
 * name with its loaded source and burst counters, and the registry of playing instances. jouerSon
 * finds the channel, loads the name once through preparerCache, applies burst damping and builds a
 * Son bound to that channel and source. Son::lecture registers its instance back here, which lets
 * defVolumeCanal re-apply volume to live playbacks. couperTousLesSons and reinitialiser drop the
 * caches, and reinitialiser also restores the master settings.
 */
#include "shared/outils/son/MoteurSon.hpp"

#include <algorithm>
#include <cctype>

#include "platform/system/clock.hpp"

namespace lks {

std::map<int, Canal>& MoteurSon::canaux() {
  // Sounds keep a reference to their channel: entries are never erased.
  static std::map<int, Canal> fixes{
      {CANAL_MUSIQUE, Canal{CANAL_MUSIQUE, 1}},
      {CANAL_AMBIANCE, Canal{CANAL_AMBIANCE, 1}},
      {CANAL_EFFET, Canal{CANAL_EFFET, 1}},
  };
  return fixes;
}

// The transparent std::less<> lets find and count take a string_view directly, without building a
// std::string for each lookup.
std::map<std::string, MoteurSon::EntreeCache, std::less<>>& MoteurSon::indexCacheHowl() {
  static std::map<std::string, EntreeCache, std::less<>> index;
  return index;
}

std::map<audio::PlaybackId, std::shared_ptr<Son>>& MoteurSon::instancesVivantes() {
  static std::map<audio::PlaybackId, std::shared_ptr<Son>> vivantes;
  return vivantes;
}

std::shared_ptr<Son> MoteurSon::jouerEffet(std::string_view nom, double volume, double frequence, bool lectureAuto) {
  return jouerSon(nom, CANAL_EFFET, volume, frequence, lectureAuto);
}

std::shared_ptr<Son> MoteurSon::jouerMusique(std::string_view nom, double volume, bool lectureAuto) {
  return jouerSon(nom, CANAL_MUSIQUE, volume, 0, lectureAuto);
}

std::shared_ptr<Son> MoteurSon::jouerMusiqueAmbiance(std::string_view nom, double volume, bool lectureAuto) {
  return jouerSon(nom, CANAL_AMBIANCE, volume, 0, lectureAuto);
}

std::shared_ptr<Son> MoteurSon::jouerSon(std::string_view nom, int canal, double volume, double frequence,
                                         bool lectureAuto) {
  const auto itCanal = canaux().find(canal);
  if (itCanal == canaux().end()) return nullptr;
  // The master volume is pushed to the audio layer on the first play after start-up or after
  // reinitialiser, not when the statics are set.
  if (initialisationRequise) {
    initialisationRequise = false;
    audio::setMasterVolume(VOLUME_GENERAL);
  }
  preparerCache(nom);
  // This find cannot miss, because preparerCache has just made sure the entry exists.
  EntreeCache& entree = indexCacheHowl().find(nom)->second;

  double facteur = 1;
  // The window is measured from the first play of the burst, not from the latest. With frequence
  // 200 and a play at t=0, a play at t=150 gets volume × 0.3 and raises nombre to 2. Once nombre
  // reaches 10, further plays before t=200 return null, and a play at t=250 starts a new burst at
  // full volume. A frequence of 0, as music and ambiance pass, turns this off.
  if (frequence != 0) {
    const double maintenant = platform::nowMs();
    if (entree.datePremier && maintenant - *entree.datePremier < frequence) {
      if (entree.nombre >= NOMBRE_SON_SIMULTANES) return nullptr;
      facteur = VOLUME_SUPERPOSITION;
      ++entree.nombre;
    } else {
      entree.datePremier = maintenant;
      entree.nombre = 1;
    }
  }

  // Finished instances are pruned here so the registry does not grow with every effect. The new
  // Son registers itself only when lecture runs, which works because make_shared gives it an
  // owner.
  oublierInstancesTerminees();
  auto son = std::make_shared<Son>(std::string(nom), itCanal->second, entree.source, volume * facteur);
  if (lectureAuto) son->lecture();
  return son;
}

void MoteurSon::preparerCache(std::string_view nom, std::optional<std::string_view> domaine) {
  if (indexCacheHowl().count(nom)) return;
  // Folder and name are joined directly, so a domain must end with its separator:
  // "ressources/sons/" and "clic" give "ressources/sons/clic.mp3".
  const std::string adresse = std::string(domaine ? *domaine : std::string_view(DOSSIER_MUSIQUE)) +
                              std::string(nom) + ".mp3";
  indexCacheHowl().emplace(std::string(nom), EntreeCache{audio::load(adresse), std::nullopt, 0});
}

void MoteurSon::defVolumeGlobal(double volume) {
  VOLUME_GENERAL = volume;
  audio::setMasterVolume(volume);
}

void MoteurSon::defVolumeCanal(int canal, double volume) {
  const auto it = canaux().find(canal);
  if (it == canaux().end()) return;
  it->second.volume = volume;
  // Pruning first keeps stopped instances from being sent a volume change.
  oublierInstancesTerminees();
  for (const auto& [instance, son] : instancesVivantes()) {
    if (son->canal().id == canal) son->majVolume();
  }
}

std::optional<double> MoteurSon::volumeCanal(int canal) {
  const auto it = canaux().find(canal);
  if (it == canaux().end()) return std::nullopt;
  return it->second.volume;
}

void MoteurSon::sourdine(bool oui) { audio::setMuted(oui); }
bool MoteurSon::estEnSourdine() { return audio::isMuted(); }

void MoteurSon::couperTousLesSons() {
  // Once the sources are unloaded, the cache must be emptied too, or later plays would use
  // unloaded source ids. Channel volumes are left as they are.
  audio::unloadAll();
  indexCacheHowl().clear();
  instancesVivantes().clear();
}

double MoteurSon::attenuerSonDistant(double volume, double distance, double distanceMax) {
  // The falloff is quadratic and clamped at zero: a distance of 500 out of 1000 gives 0.5² = 0.25
  // × volume, and any distance past the maximum gives silence.
  const double reste = std::max(1 - distance / distanceMax, 0.0);
  return reste * reste * volume;
}

std::optional<int> MoteurSon::canalParChaine(std::string_view nomCanal) {
  std::string majuscules(nomCanal);
  // Passing each char through unsigned char keeps std::toupper defined for bytes above 127.
  std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (majuscules == "MUSIQUE") return CANAL_MUSIQUE;
  if (majuscules == "AMBIANCE") return CANAL_AMBIANCE;
  if (majuscules == "EFFET") return CANAL_EFFET;
  return std::nullopt;
}

void MoteurSon::enregistrerInstance(audio::PlaybackId instance, const std::shared_ptr<Son>& son) {
  // operator[] replaces any entry for the same id, so a resumed sound registering again just
  // overwrites its old entry.
  instancesVivantes()[instance] = son;
}

// A stopped or finished instance no longer needs channel changes; `lecture` registers it again.
void MoteurSon::oublierInstancesTerminees() {
  auto& vivantes = instancesVivantes();
  for (auto it = vivantes.begin(); it != vivantes.end();) {
    it = it->second->lectureEnCours() ? std::next(it) : vivantes.erase(it);
  }
}

void MoteurSon::reinitialiser() {
  couperTousLesSons();
  // The volumes are reset in place, because each Son holds a reference to its Canal and rebuilding
  // the map would leave those references dangling.
  for (auto& [id, canal] : canaux()) canal.volume = 1;
  VOLUME_GENERAL = 0.7;
  initialisationRequise = true;
  audio::setMuted(false);
}

}  // namespace lks
