// Playback of clips on the wall clock, and the choice of a creature's animation.
#include <cmath>

#include "platform/scene/matrix.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

// Plays clips against the millisecond clock and, for creatures, chooses which animation is shown.
// boucle turns elapsed time, speed and pauses into a fractional frame count. A creature forwards
// that count to its current animation; other clips go through boucleInterne, which wraps or stops
// at the end, redraws on a frame change, fires labels and interpolates children with majPosition.
// jouerAnimation picks an animation by name, priority and posture, swaps it onto the display with
// attacherAnimation and starts it with lecture, while numeroAnimation guards chained requests.
int canal(std::uint32_t teinte, int decalage) { return static_cast<int>((teinte >> decalage) & 0xFF); }

std::uint32_t teinteA(const InfoSequence& s, double p) {
  // Each 8-bit channel moves by its distance times p and is truncated: red 0x80 with distanceRouge
  // 64 at p 0.5 gives 160, or 0xA0. Only bits 0 to 23 are combined.
  const auto melange = [&](int decalage, int distance) {
    return static_cast<std::uint32_t>(static_cast<int>(canal(s.teinte, decalage) + distance * p)) << decalage;
  };
  return melange(16, s.distanceRouge) | melange(8, s.distanceVert) | melange(0, s.distanceBleu);
}

}  // namespace

// ---- Frames ----

void ClipAnim::affichageImage(int image) {
  for (auto& enfant : listeInfoEnfant) {
    // Visibility changes only when the sequence for this frame differs from the current one.
    const InfoSequence* sequence = enfant.sequenceA(image);
    if (sequence != enfant.sequenceEnCours) {
      enfant.sequenceEnCours = sequence;
      const bool afficher = sequence && sequence->imageDepart <= image && image < sequence->imageFin;
      if (afficher != enfant.estAffiche) {
        if (afficher) {
          afficherEnfant(enfant);
        } else {
          masquerEnfant(enfant);
        }
      }
    }
    // A shown child is placed with initialisation true, so every property is written, and it uses
    // the fractional imageDecimale rather than image.
    if (enfant.estAffiche) majPosition(*enfant.clip, *enfant.sequenceEnCours, imageDecimale, true);
  }
}

void ClipAnim::majPosition(ClipAnim& clip, const InfoSequence& s, double image, bool initialisation) {
  // A still sequence sets every property directly. The tint is set only when it is not the neutral
  // one, so a tint given by teinter survives.
  if (!s.estInterpolee()) {
    clip.position.set(static_cast<float>(s.posX), static_cast<float>(s.posY));
    clip.scale.set(static_cast<float>(s.echelleX), static_cast<float>(s.echelleY));
    clip.skew.set(static_cast<float>(s.skewX), static_cast<float>(s.skewY));
    clip.rotation = static_cast<float>(s.rotation);
    clip.alpha = static_cast<float>(s.alpha);
    if (s.teinte != InfoSequence::TEINTE_NEUTRE) clip.tint = s.teinte;
    return;
  }
  // p is the sequence's progress at this frame, and each property is its start value plus distance
  // times p.
  const double p = s.progression(image);
  const double posX = s.posX + s.distancePosX * p, posY = s.posY + s.distancePosY * p;
  const double echelleX = s.echelleX + s.distanceEchelleX * p, echelleY = s.echelleY + s.distanceEchelleY * p;
  const double skewX = s.skewX + s.distanceSkewX * p, skewY = s.skewY + s.distanceSkewY * p;
  const double rotation = s.rotation + s.distanceRotation * p;
  // Outside initialisation, only properties with a nonzero distance are written, so per-tick
  // updates leave fixed ones alone.
  if (s.distanceAlpha != 0 || initialisation) clip.alpha = static_cast<float>(s.alpha + s.distanceAlpha * p);
  // A sequence that keeps the neutral tint leaves alone the tint the clip was given (`teinter`).
  if (s.distanceCouleur || (initialisation && s.teinte != InfoSequence::TEINTE_NEUTRE)) {
    clip.tint = teinteA(s, p);
    if (s.interpolationComplexe) {
      // Under complex interpolation, sprite children take the same tint.
      for (const auto& enfant : clip.children()) {
        if (auto* sprite = dynamic_cast<scene::Sprite*>(enfant.get())) sprite->tint = clip.tint;
      }
    }
  }
  if (s.interpolationComplexe) {
    // Scale, skew and turn combined about the transformation point, then split the standard way.
    scene::Matrix matrice;
    // For example, rotation and skews at 0 with scales 2 and 1 give a=2, b=0, c=0, d=1, which is a
    // plain scale.
    matrice.a = static_cast<float>(std::cos(rotation + skewY) * echelleX);
    matrice.b = static_cast<float>(std::sin(rotation + skewY) * echelleX);
    matrice.c = static_cast<float>(-std::sin(rotation - skewX) * echelleY);
    matrice.d = static_cast<float>(std::cos(rotation - skewX) * echelleY);
    matrice.tx = static_cast<float>(posX);
    matrice.ty = static_cast<float>(posY);
    clip.setTransformFromMatrix(matrice);
    return;
  }
  if (s.distancePosX != 0 || s.distancePosY != 0 || initialisation) {
    clip.position.set(static_cast<float>(posX), static_cast<float>(posY));
  }
  if (s.distanceEchelleX != 0 || s.distanceEchelleY != 0 || initialisation) {
    clip.scale.set(static_cast<float>(echelleX), static_cast<float>(echelleY));
  }
  if (s.distanceSkewX != 0 || s.distanceSkewY != 0 || initialisation) {
    clip.skew.set(static_cast<float>(skewX), static_cast<float>(skewY));
  }
  if (s.distanceRotation != 0 || initialisation) clip.rotation = static_cast<float>(rotation);
}

void ClipAnim::afficherImageRasterisee(int image) {
  const auto& images = *rasterisationListeImage;
  // A frame outside the rasterised list is ignored, and the previous texture stays.
  if (image < 0 || static_cast<std::size_t>(image) >= images.size()) return;
  const ImageRasterisee& rendue = images[static_cast<std::size_t>(image)];
  setTexture(rendue.textureRST);
  pivot.set(rendue.accx, rendue.accy);
}

void ClipAnim::signalerEtiquettes(int precedente) {
  // Needs a description that has labels and a handler set on the root clip.
  if (!infoClip || infoClip->indexEtiquette.empty() || !clipRacine->declencheurEtiquette) return;
  const auto& etiquettes = infoClip->indexEtiquette;
  // Fires labels in frame order for frames after precedente, up to and including imageEnCours:
  // going from 3 to 7 fires the labels at 4, 5, 6 and 7.
  for (auto it = etiquettes.lower_bound(precedente + 1); it != etiquettes.end() && it->first <= imageEnCours; ++it) {
    clipRacine->declencheurEtiquette(it->second);
  }
}

// ---- Timeline ----

void ClipAnim::boucle(double temps) {
  if (!peutBoucler) return;
  // Elapsed milliseconds are scaled by vitesseLecture, and a clock step backwards counts as zero.
  double ecoule = std::max(0.0, (temps - derniereBoucle) * vitesseLecture);
  // While a pause runs, no time is counted. The first tick after it ends clears the pause and
  // shows the clip again, which undoes an invisible pause.
  if (pauseJusqua != 0) {
    if (temps > pauseJusqua) {
      pauseJusqua = 0;
      visible = true;
    } else {
      ecoule = 0;
    }
  }
  // Snapped to a whole frame when within rounding of one: 250 ms over frames of 1000/60 ms would
  // otherwise come out a hair short of 15 frames and show the frame before.
  imageParente += ecoule / dureeImage;
  const double imageEntiere = std::round(imageParente);
  if (std::abs(imageParente - imageEntiere) < 1e-6) imageParente = imageEntiere;
  // Recorded after use, so the next tick measures from here.
  derniereBoucle = temps;
  if (modeCreature) {
    if (animEnCours) animEnCours->boucle(temps);
  } else {
    boucleInterne(imageParente);
  }
  // Attached objects follow the frame just reached.
  if (!listeObjetEquipe.empty()) majListeObjetEquipe(temps);
}

void ClipAnim::boucleInterne(double imageParent) {
  // Stopped, unplayable or zero-frame clips are not advanced, so the division by nombreImage below
  // never divides by zero.
  if (!peutBoucler || !lectureEnCours || nombreImage <= 0) return;
  double d = imageParent - imageDepart;
  // boucles counts whole passes: 10 frames at d 23.5 give 2.
  const int boucles = static_cast<int>(std::trunc(d / nombreImage));
  // With an automatic end set, d is clamped to it and finAnim is called on each tick that reaches
  // it.
  if (imageFinAuto != 0 && d >= imageFinAuto) {
    d = imageFinAuto;
    if (finAnim) finAnim();
  }
  if (d >= nombreImage) {
    if (jouerEnBoucle) {
      // Looping wraps, so 23.5 over 10 frames gives 3.5. A one-shot clip stops on its last frame,
      // 9, and lectureEnCours turns false.
      d = std::fmod(d, nombreImage);
    } else {
      lectureEnCours = false;
      d = nombreImage - 1;
    }
    // finAnim fires only when the pass count differs from the one seen on the previous tick.
    if (finAnim && boucles != boucleEnCours) finAnim();
  }
  boucleEnCours = boucles;
  imageDecimale = d;
  const int precedente = imageEnCours;
  imageEnCours = static_cast<int>(d);
  const int ecart = imageEnCours - precedente;
  // Drawing work happens only when the whole frame changes.
  if (ecart != 0) {
    if (rasterisationActive) {
      afficherImageRasterisee(imageEnCours);
    } else {
      affichageImage(imageEnCours);
    }
    // Labels fire only going forward, so a wrap back to the start fires none.
    if (ecart > 0) signalerEtiquettes(precedente);
  }
  if (rasterisationActive) return;
  // Children with their own timeline follow the parent's fractional frame, and interpolated
  // children move on every tick, not only on a frame change.
  for (InfoEnfantClipAnim* enfant : listeEnfantVisible) {
    if (enfant->aSaChronologie) enfant->clip->boucleInterne(imageDecimale);
    if (enfant->sequenceEnCours->estInterpolee()) majPosition(*enfant->clip, *enfant->sequenceEnCours, imageDecimale, false);
  }
}

void ClipAnim::lecture(double image, double imageFin) {
  if (modeCreature) {
    if (animEnCours) animEnCours->lecture(image, imageFin);
    return;
  }
  // A clip without frames cannot play.
  if (nombreImage == 0) return;
  lectureEnCours = true;
  imageFinAuto = imageFin;
  imageParente = image;
  // Setting the clock to now and ticking once at once shows the start frame without waiting for
  // the next tick.
  derniereBoucle = platform::nowMs();
  boucle(derniereBoucle);
}

void ClipAnim::stop(std::optional<double> image) {
  if (modeCreature) {
    if (animEnCours) animEnCours->stop(image);
    return;
  }
  // Given a frame, the clip jumps there through lecture before stopping; without one, it freezes
  // on the current frame.
  if (image) lecture(*image);
  lectureEnCours = false;
}

void ClipAnim::pausePendant(double duree, bool invisible) {
  // A creature pauses its current animation, not itself.
  ClipAnim* cible = modeCreature ? animEnCours : this;
  if (!cible) return;
  cible->pauseJusqua = platform::nowMs() + duree;
  if (invisible) cible->visible = false;
}

void ClipAnim::defDureeAnimationEnCours(double duree) {
  ClipAnim* cible = modeCreature ? animEnCours : this;
  if (!cible) return;
  // Sets the speed that makes one pass last duree milliseconds: 30 frames of 33.3 ms last 1000 ms,
  // so duree 500 gives speed 2. A duree of 0 resets the speed to 1.
  cible->vitesseLecture = duree == 0 ? 1 : cible->nombreImage * cible->dureeImage / duree;
}

void ClipAnim::teinter(std::uint32_t teinte) {
  tint = teinte;
  teinteGlobale = teinte;
  // A rasterised clip has no live children to tint.
  if (rasterisationActive) return;
  for (auto& enfant : listeInfoEnfant) {
    if (enfant.clip) enfant.clip->teinter(teinte);
  }
  // The tint is kept in teinteGlobale so that animations added later receive it in
  // ajouterAnimation.
  for (auto& animation : animations_) animation.clip->teinter(teinte);
}

// ---- Creatures ----

void ClipAnim::rattacherRacine(ClipAnim& racine) {
  clipRacine = &racine;
  // Each sub-clip gets a fresh number from the root's counter, which majListeObjetEquipe pairs
  // with the frame as a cache key.
  codeHierarchique = ++racine.generateurCodeHierarchique;
  for (auto& enfant : listeInfoEnfant) {
    if (enfant.clip) enfant.clip->rattacherRacine(racine);
  }
}

ClipAnim& ClipAnim::ajouterAnimation(const std::string& nom, std::unique_ptr<ClipAnim> anim) {
  // The first animation added turns the clip into a creature that can play.
  if (!modeCreature) {
    modeCreature = true;
    peutBoucler = true;
    typeClipCode = TYPE_CREATURE;
    typeClip = 'C';
  }
  anim->clipParent = this;
  anim->rattacherRacine(*this);
  anim->sourceRacine = sourceRacine;
  anim->nomAnim = nom;
  if (teinteGlobale) anim->teinter(*teinteGlobale);
  // A late animation wears the creature's look and every element added so far.
  anim->look = look;
  anim->reconstruireEmplacements();
  ClipAnim* clip = anim.get();
  // A name added twice points the index at the newer clip, while both clips stay in the lists.
  indexAnim[nom] = clip;
  listeAnim.push_back(clip);
  animations_.push_back({nom, std::move(anim), clip});
  return *this;
}

ClipAnim* ClipAnim::recupAnimation(const std::string& nom) const {
  const auto it = indexAnim.find(nom);
  return it == indexAnim.end() ? nullptr : it->second;
}

std::string ClipAnim::nomAvecPosture(const std::string& nom) const {
  if (!listePosture) return nom;
  const ClipAnim& maitre = recupSourceClonage();
  // Postures are tried in order against the clone source's animations: "marche" with postures
  // "assis" then "debout" gives "marche:assis" if that exists, else "marche:debout", else
  // "marche".
  for (const auto& posture : *listePosture) {
    const std::string variante = nom + ":" + posture;
    if (maitre.recupAnimation(variante)) return variante;
  }
  return nom;
}

ClipAnim* ClipAnim::animationOuCopie(const std::string& nom) {
  if (ClipAnim* anim = recupAnimation(nom)) return anim;
  // A clone builds its animations lazily, copying the source's animation on first request.
  const ClipAnim& maitre = recupSourceClonage();
  if (&maitre == this) return nullptr;
  const ClipAnim* original = maitre.recupAnimation(nom);
  if (!original) return nullptr;
  ajouterAnimation(nom, original->cloner());
  return listeAnim.back();
}

void ClipAnim::attacherAnimation(ClipAnim* anim) {
  for (auto& animation : animations_) {
    // The current animation's clip leaves the display and its ownership is kept in detachee. The
    // requested clip goes back on only if it was detached.
    if (animation.clip == animEnCours && !animation.detachee) {
      animation.detachee.reset(static_cast<ClipAnim*>(removeChild(*animation.clip).release()));
    }
  }
  for (auto& animation : animations_) {
    if (animation.clip == anim && animation.detachee) addChild(std::move(animation.detachee));
  }
  animEnCours = anim;
}

ClipAnim& ClipAnim::jouerAnimation(const std::string& nom, int priorite, bool forcer, double imageDepartAnim,
                                   double imageFin) {
  if (!modeCreature) return *this;
  // Unless forced, replaying the current name or asking with a lower priority is ignored: with
  // priority 5 running, a request at 3 is refused and one at 5 or more is played.
  if (!forcer && (nom == nomAnimEnCours || priorite < codePriorite)) return *this;
  const std::string cible = nomAvecPosture(nom);
  ClipAnim* anim = animationOuCopie(cible);
  if (!anim) {
    platform::logError("Animation introuvable : " + nom);
    return *this;
  }
  nomAnimEnCours = nom;
  nomAnimPostureEnCours = cible;
  codePriorite = priorite;
  // Bumping the number invalidates any pending animationSuivante callback.
  numeroAnimation = (numeroAnimation + 1) % NUMERO_ANIMATION_MAX;
  attacherAnimation(anim);
  anim->lecture(imageDepartAnim, imageFin);
  if (!listeObjetEquipe.empty()) majListeObjetEquipe(platform::nowMs());
  return *this;
}

void ClipAnim::animationSuivante(const std::string& nom, int priorite, double imageDepartAnim, double imageFin) {
  if (!animEnCours) return;
  const int numero = numeroAnimation;
  animEnCours->declencheurFinAnim([this, numero, nom, priorite, imageDepartAnim, imageFin] {
    // The follow-up plays, forced, only if no other animation has started since it was queued.
    if (numeroAnimation == numero) jouerAnimation(nom, priorite, true, imageDepartAnim, imageFin);
  });
}

void ClipAnim::appliquerChangementPosture() {
  if (!modeCreature || !listePosture) return;
  // Replays the current animation at the same priority only when the posture now resolves to
  // another variant.
  if (nomAvecPosture(nomAnimEnCours) != nomAnimPostureEnCours) jouerAnimation(nomAnimEnCours, codePriorite, true);
}

}  // namespace lks
