#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/system/clock.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {

// One time-based tween on the wall clock: it drives a numeric property of an object (through a
// setter), or calls a function with each value. It steps once per displayed frame from `boucleAuto`
// until it ends; a running tween keeps itself alive. A property tween writes into its object: the
// owner of that object calls `supprimer` before the object goes.
class AnimMath : public std::enable_shared_from_this<AnimMath> {
 public:
  using Ecriture = std::function<void(double)>;
  using FonctionFin = std::function<void()>;
  static constexpr double DUREE_IMAGE = 1000.0 / 60;

  // `objet` only identifies the object for unique tweens; `propriete` writes the value.
  static std::shared_ptr<AnimMath> animObjet(const void* objet, Ecriture propriete, double depart, double fin,
                                             double duree, double decalageDepart = 0, int ips = 60);
  // A plain number, which is its own object.
  static std::shared_ptr<AnimMath> animObjet(double& valeur, double depart, double fin, double duree,
                                             double decalageDepart = 0, int ips = 60);
  static std::shared_ptr<AnimMath> animBoucle(double duree, Ecriture fonction, double depart = 0, double fin = 1,
                                              double decalageDepart = 0, int ips = 60);

  AnimMath& defMouvement(Mouvement::Fonction fonction);
  AnimMath& defFonctionFin(FonctionFin fonction);
  // Starts it with a first step at once. `unique` cancels the tween registered on the same object.
  AnimMath& boucleAuto(bool unique = false);
  // Stops without the final value or the end call.
  void supprimer();
  void terminer();

  bool estTerminee() const { return estTerminee_; }
  double tempsDepart() const { return tempsDepart_; }

 private:
  AnimMath(const void* objet, Ecriture ecriture, bool fonctionSpeciale, double depart, double fin, double duree,
           double decalage);
  void boucle();
  void oublierEnregistrement();

  const void* objet_;
  Ecriture ecriture_;
  bool fonctionSpeciale_;
  double valeurDepart_, valeurFinale_, valeurDistance_;
  double duree_, tempsDepart_;
  Mouvement::Fonction fonctionMouvement_ = nullptr;
  FonctionFin fonctionFin_;
  bool estTerminee_ = false;
  bool estSupprimee_ = false;
  std::optional<platform::TimerId> imageSuivante_;
};

}  // namespace lks
