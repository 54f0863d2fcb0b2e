/*
 * Drives a reward holder in three steps. A timer delays the start, then a fall eased with a bounce
 * moves it from its start height to its end height and signals the first impact once. When the
 * fall ends, a brightness filter fades from 5 down to 1 and the arrival is reported.
 */
#include "game/interfaces/recompenses/ConteneurAnime.hpp"

#include <utility>

#include "platform/scene/color_matrix_filter.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"

namespace lks {

ConteneurAnime::ConteneurAnime(double yDepart, double yFin) : yDepart_(yDepart), yFin_(yFin) {
  visible = false;
  position.y = static_cast<float>(yDepart);
}

// Stops the pending timer and both animations, whose callbacks capture this.
ConteneurAnime::~ConteneurAnime() {
  if (depart_) platform::clearTimer(*depart_);
  if (chute_) chute_->supprimer();
  if (animationEclat_) animationEclat_->supprimer();
}

void ConteneurAnime::demarrer(double delaiMs, std::function<void()> impact, std::function<void()> arrivee) {
  impact_ = std::move(impact);
  arrivee_ = std::move(arrivee);
  depart_ = platform::setTimeout(delaiMs, [this] {
    // Clearing the id first keeps the destructor from clearing a timer that has already fired.
    depart_.reset();
    tomber();
  });
}

void ConteneurAnime::tomber() {
  visible = true;
  chute_ = AnimMath::animBoucle(DUREE_CHUTE_MS, [this](double t) {
    position.y = static_cast<float>(Mouvement::easeOutBounce(t, yDepart_, yFin_ - yDepart_, 1));
    if (!impactSignale_ && t >= PREMIER_IMPACT) {
      impactSignale_ = true;
      if (impact_) impact_();
    }
  });
  chute_->defFonctionFin([this] {
    estArrive_ = true;
    eclat_ = std::make_shared<scene::ColorMatrixFilter>();
    filters.push_back(eclat_);
    animationEclat_ = AnimMath::animBoucle(DUREE_ECLAT_MS, [this](double p) {
      luminosite_ = ECLAT_DEPART + (1 - ECLAT_DEPART) * p;
      eclat_->brightness(static_cast<float>(luminosite_));
    });
    animationEclat_->defMouvement(Mouvement::easeOutExpo).boucleAuto();
    if (arrivee_) arrivee_();
  });
  chute_->boucleAuto();
}

}  // namespace lks
