/*
 * Runs tweens on a timer that re-arms itself. A factory builds a tween, and boucleAuto can
 * register it as its object's only tween before taking the first step. Each step arms a new timer
 * about every 16.7 ms, and that timer holds the tween alive. A step turns the elapsed time into a
 * progress p and writes a value. At p ≥ 1 the step goes through terminer, which writes the end
 * value and calls the end function; supprimer only stops. A file-local map from object to weak
 * pointer tracks the unique tweens.
 */
#include "shared/outils/affichage/animation/AnimMath.hpp"

#include <unordered_map>

namespace lks {
namespace {

// The tween registered per object by unique starts.
std::unordered_map<const void*, std::weak_ptr<AnimMath>>& enregistrements() {
  // Weak pointers, so the registry never keeps a tween alive; an expired entry locks to null and
  // counts as absent.
  static std::unordered_map<const void*, std::weak_ptr<AnimMath>> parObjet;
  return parObjet;
}

}  // namespace

AnimMath::AnimMath(const void* objet, Ecriture ecriture, bool fonctionSpeciale, double depart, double fin,
                   double duree, double decalage)
    : objet_(objet),
      ecriture_(std::move(ecriture)),
      fonctionSpeciale_(fonctionSpeciale),
      valeurDepart_(depart),
      valeurFinale_(fin),
      valeurDistance_(fin - depart),
      duree_(duree),
      tempsDepart_(platform::nowMs() + decalage) {}

std::shared_ptr<AnimMath> AnimMath::animObjet(const void* objet, Ecriture propriete, double depart, double fin,
                                              double duree, double decalageDepart, int) {
  return std::shared_ptr<AnimMath>(
      new AnimMath(objet, std::move(propriete), false, depart, fin, duree, decalageDepart));
}

std::shared_ptr<AnimMath> AnimMath::animObjet(double& valeur, double depart, double fin, double duree,
                                              double decalageDepart, int ips) {
  // The lambda captures the number by reference, and its address is the key for unique tweens.
  return animObjet(&valeur, [&valeur](double v) { valeur = v; }, depart, fin, duree, decalageDepart, ips);
}

std::shared_ptr<AnimMath> AnimMath::animBoucle(double duree, Ecriture fonction, double depart, double fin,
                                               double decalageDepart, int) {
  // With no object, a loop tween can never be unique. Without a motion function it writes the raw
  // progress p.
  return std::shared_ptr<AnimMath>(new AnimMath(nullptr, std::move(fonction), true, depart, fin, duree, decalageDepart));
}

AnimMath& AnimMath::defMouvement(Mouvement::Fonction fonction) {
  fonctionMouvement_ = fonction;
  return *this;
}

AnimMath& AnimMath::defFonctionFin(FonctionFin fonction) {
  fonctionFin_ = std::move(fonction);
  return *this;
}

AnimMath& AnimMath::boucleAuto(bool unique) {
  if (unique && objet_) {
    auto& parObjet = enregistrements();
    // A different live tween on the same object is cancelled without its final value; restarting
    // the same tween keeps it.
    if (auto precedente = parObjet[objet_].lock(); precedente && precedente.get() != this) precedente->supprimer();
    parObjet[objet_] = weak_from_this();
  }
  boucle();
  return *this;
}

void AnimMath::boucle() {
  // The timer that called this step has fired, so its id is dropped first.
  imageSuivante_.reset();
  if (estTerminee_ || estSupprimee_) return;
  const double maintenant = platform::nowMs();
  // The pending frame holds the tween, so a started tween runs even when nobody else keeps it.
  imageSuivante_ = platform::setTimeout(DUREE_IMAGE, [self = shared_from_this()] { self->boucle(); });
  // Before the delay has passed the timer keeps ticking, but nothing is written.
  if (maintenant < tempsDepart_) return;
  // A zero or negative duration jumps to the end. Example: started at 1000 ms with duree 500, a
  // step at 1250 gives p = 0.5 and writes depart + 0.5 × (fin − depart).
  const double p = duree_ > 0 ? (maintenant - tempsDepart_) / duree_ : 1;
  if (p >= 1) {
    terminer();
    return;
  }
  if (fonctionSpeciale_ && !fonctionMouvement_) {
    ecriture_(p);
  } else if (fonctionMouvement_) {
    ecriture_(fonctionMouvement_(p, valeurDepart_, valeurDistance_, 1));
  } else {
    ecriture_(valeurDepart_ + valeurDistance_ * p);
  }
}

void AnimMath::supprimer() {
  const auto garde = weak_from_this().lock();  // the cleared frame may hold the last reference
  estSupprimee_ = true;
  if (imageSuivante_) platform::clearTimer(*imageSuivante_);
  imageSuivante_.reset();
  oublierEnregistrement();
}

void AnimMath::terminer() {
  if (estTerminee_) return;
  const auto garde = weak_from_this().lock();  // the cleared frame may hold the last reference
  estTerminee_ = true;
  if (imageSuivante_) platform::clearTimer(*imageSuivante_);
  imageSuivante_.reset();
  oublierEnregistrement();
  // A loop tween ends on 1 and a property tween on its exact final value, whatever the last step
  // wrote.
  ecriture_(fonctionSpeciale_ ? 1 : valeurFinale_);
  if (fonctionFin_) fonctionFin_();
}

void AnimMath::oublierEnregistrement() {
  if (!objet_) return;
  auto& parObjet = enregistrements();
  const auto it = parObjet.find(objet_);
  // Only this tween's own entry is erased, so ending an older tween leaves the newer one
  // registered in its place.
  if (it != parObjet.end() && it->second.lock().get() == this) parObjet.erase(it);
}

}  // namespace lks
