/*
 * Implements the world's mobiles: reading one from the server's record, its creature and weapons,
 * walks, scripted projections, combat states and teardown. deserialisation reads everything in the
 * record's order, then makes the shadow and the name tag and sets the camera. On each frame,
 * boucle lets at most one of carried, dead, projected or walking move positionServeur. It then
 * eases the drawn positionVirtuelle towards it and re-sorts the mobile by depth when y drifts.
 * creature_ points at a child held by a container and is reset wherever that child is removed.
 */
#include "game/_monde/_mobile/MobileTRK.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/UnitesMonde.hpp"
#include "game/_monde/_mobile/PasDeplacement.hpp"
#include "game/gameplay/armes/ArmeTRK.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// Air pushed around the local player entering parry, and around any mobile ending a blow.
constexpr double kRayonSouffleParade = 150;
constexpr double kPuissanceSouffleParade = 0.5;
constexpr double kRayonSouffleCoup = 200;
// Below this distance a walk towards a point is not started.
constexpr double kDistanceMinCible = 0.1;

// Maps linear progress p to eased progress: type 1 eases out and type 5 eases in exponentially,
// types 6 and 7 do the same quadratically, and any other type stays linear (p 0.5 gives 0.5).
double progressionAdoucie(std::uint8_t type, double p) {
  switch (type) {
    case 1: return Mouvement::easeOutExpo(p, 0, 1, 1);
    case 5: return Mouvement::easeInExpo(p, 0, 1, 1);
    case 6: return Mouvement::easeOutQuad(p, 0, 1, 1);
    case 7: return Mouvement::easeInQuad(p, 0, 1, 1);
    default: return p;
  }
}

}  // namespace

MobileTRK::MobileTRK() = default;

// destruction clears the static pointers before its estDetruit guard, so calling it again here
// after an explicit call does nothing more.
MobileTRK::~MobileTRK() { destruction(); }

// Fields must be read in exactly the record's order, or every later field shifts. Each optional
// block follows a bool flag, and each list follows an 8-bit count, so a list holds at most 255
// items.
void MobileTRK::deserialisation(ChaineOctet& msg) {
  typeMobile = msg.l8();
  estUnJoueur = typeMobile == TYPE_JOUEUR;
  identifiantMobile = msg.l32s();
  estStatique = msg.lBool();
  peutSubirCollisions = msg.lBool();
  apparitionAlpha = msg.lBool();
  disparitionAlpha = msg.lBool();
  estVersLaDroite = msg.lBool();
  nom = msg.lChaine();
  codeTitre = msg.l16();
  hauteurClipNom = msg.l16();
  largeurOmbre = msg.l16();
  coucheMonde = msg.l8();
  positionServeur.x = msg.lFloat();
  positionServeur.y = msg.lFloat();
  positionVirtuelle = positionServeur;
  // The flag on the wire means hidden.
  visible = !msg.lBool();
  infoCommune.deserialisation(msg);
  if (msg.lBool()) {
    LumiereMobile l;
    // The colour travels as a signed 32-bit value and is converted bit for bit.
    l.couleur = static_cast<std::uint32_t>(msg.l32s());
    l.rayon = msg.l16();
    // Alpha arrives in hundredths and ratio in tenths: bytes 80 and 15 give 0.8 and 1.5.
    l.alpha = msg.l8() / 100.0;
    l.effetScintillement = msg.l8();
    l.forme = msg.l8();
    l.ratio = msg.l8() / 10.0;
    lumiere = l;
    ajouterLumiere(l.couleur, l.rayon, l.alpha, l.effetScintillement, l.forme, l.ratio);
  }
  if (msg.lBool()) defCreature(std::make_unique<ClipAnim>(msg));
  if (msg.lBool()) defLook(std::make_unique<Look>(msg));
  // The postures are always read to keep the stream aligned, and are dropped when no creature was
  // read.
  std::vector<std::string> postures(msg.l8());
  for (auto& posture : postures) posture = msg.lChaine();
  if (creature_) creature_->listePosture = std::move(postures);
  if (msg.lBool()) equiperArme(OutilsArmeTRK::recupArme(msg, this), false);
  if (msg.lBool()) equiperArme(OutilsArmeTRK::recupArme(msg, this), true);
  const std::uint8_t nombreInterne = msg.l8();
  for (std::uint8_t i = 0; i < nombreInterne; ++i) {
    auto clip = std::make_unique<ClipAnim>(msg);
    const std::int16_t dx = msg.l16s();
    const std::int16_t dy = msg.l16s();
    ajouterMobileInterne(std::move(clip), dx, dy, UnitesMonde::angleOctet(msg.l8()));
  }
  estUnAllie = msg.lBool();
  estUnEnnemi = msg.lBool();
  // Forced, so that the state is written even when it already holds that value.
  modeCombat(msg.lBool(), true);
  rayonInterne = msg.l16();
  porteeAttaque = msg.l8();
  codeBibliothequeSon = msg.l16();
  bibliothequeSon = MoteurBibliothequeSonTRK::recupBibliotheque(codeBibliothequeSon, *this);
  visibleUniquementEditeur = msg.lBool();
  joueurVisibleDerriere = msg.lBool();
  const std::uint8_t nombreAplat = msg.l8();
  for (std::uint8_t i = 0; i < nombreAplat; ++i) ajouterAplatMobile(std::make_unique<AplatMobileTRK>(msg));
  std::vector<std::uint8_t> interactions(msg.l8());
  for (auto& interaction : interactions) interaction = msg.l8();
  majInteraction(std::move(interactions));
  // The subclass trailer comes after every base field.
  deserialisationSupplementaire(msg);

  // These steps rely on fields read above. The name tag needs the weapons and the title already
  // set. The camera follows only the local player, and only when a world exists.
  afficherOmbre(largeurOmbre);
  porteeTotale = rayonInterne + porteeAttaque;
  if (EffetMobileTRK::estIngredient(typeMobile)) EffetMobileTRK::listeIngredient.push_back(this);
  rotation = static_cast<float>(infoCommune.rotation);
  creerClipNom();
  if (estJoueurPrincipal && MondeTRK::instance) MondeTRK::instance->defCamera(this);
}

void MobileTRK::majCaracteristique(ChaineOctet& msg) { vitesseDeplacement = msg.l16(); }

// Rebuilding replaces any previous tag. Types 2 and 3 get a tag scaled to 0.8. Only the local
// player's tag shows the weapons.
void MobileTRK::creerClipNom() {
  clipNom = Detachable<ClipNomTRK>(std::make_unique<ClipNomTRK>(*this));
  if (typeMobile == 2 || typeMobile == 3) clipNom->defEchelle(0.8);
  if (estJoueurPrincipal) {
    clipNom->majArme(mainDroite.get(), mainGauche.get());
    // The own name shows only when the player asks for it; the own title is on the player sheet.
    if (OptionsTRK::options.affichagePseudoJoueurPrincipal) clipNom->afficherNom(nom);
    return;
  }
  clipNom->afficherNom(nom);
  if (codeTitre > 0) clipNom->afficherTitre(true, codeTitre);
}

void MobileTRK::afficherNom(bool oui) {
  // Does nothing before creerClipNom has made the tag.
  if (!clipNom.get()) return;
  if (oui) clipNom->afficherNom(nom);
  else clipNom->masquerNom();
}

// The old creature is torn down first. The worn weapon glow is taken back into cacheFXArme, and
// the creature is removed from whichever container holds it. A null clip leaves the mobile without
// a creature. The walk and jump flags are set here but not cleared here. rebond squashes the
// creature to 0.6 height, and boucle eases it back to 1.
void MobileTRK::defCreature(std::unique_ptr<ClipAnim> clip, bool rebond) {
  if (creature_) {
    // The weapon glow outlives the creature that wore it.
    if (FXArmeEquipe) cacheFXArme = creature_->supprimerObjet(*fxArme);
    FXArmeEquipe = false;
    // A carried creature rides in its carrier's slot.
    if (creature_->parent() == this) removeChild(*creature_);
    else if (porteur && porteur->creature_) porteur->creature_->supprimerObjet(*creature_);
    creature_ = nullptr;
  }
  if (!clip) return;
  if (clip->recupAnimation("marche")) possedeAnimMarche = true;
  if (clip->recupAnimation("saut")) possedeAnimSaut = true;
  if (look) clip->defLook(look);
  creature_ = &addChild(std::move(clip));
  if (rebond) creature_->scale.y = 0.6F;
  if (infoCommune.teinture) {
    creature_->teinter(*infoCommune.teinture);
    creature_->alpha = static_cast<float>(infoCommune.alpha);
  }
  // Mirrored when the element asks for symmetry or the mobile faces left.
  if (infoCommune.symetrie || !estVersLaDroite) creature_->scale.x = -1;
  modeCombat(estEnCombat, true);
  creature_->jouerAnimation("statique", 0, true);
}

void MobileTRK::defLook(std::shared_ptr<const Look> nouveau) {
  // Kept even without a creature, so that defCreature can apply it later.
  look = std::move(nouveau);
  if (!creature_) return;
  creature_->defLook(look);
  creature_->jouerAnimation("statique", 0, true);
}

void MobileTRK::ajouterMobileInterne(std::unique_ptr<ClipAnim> clip, std::int16_t dx, std::int16_t dy,
                                     double angle) {
  // The clip goes into the creature if there is one, or else into the mobile. The offset is taken
  // from the parent's pivot, with dx negated when the parent is mirrored: dx 10 under scale.x -1
  // lands at pivot.x - 10.
  scene::Container& parent = creature_ ? static_cast<scene::Container&>(*creature_) : *this;
  const bool miroir = parent.scale.x < 0;
  clip->position.set(parent.pivot.x + (miroir ? -dx : dx), parent.pivot.y + dy);
  clip->rotation = static_cast<float>(angle);
  if (infoCommune.teinture) clip->teinter(*infoCommune.teinture);
  listeMobileInterne.push_back({&parent.addChild(std::move(clip)), dx, dy, angle});
}

// A distanceMax of 0 or less means no limit. A positive one is handed to PasDeplacement through
// distanceDeplacementRestant. The start time keeps the first step to the time since this call.
void MobileTRK::deplacementVers(double direction, double distanceMax) {
  enCoursDeDeplacement = true;
  dateDepartDeplacement = platform::nowMs();
  angleDeplacement = direction;
  orientationDeplacementAuto = false;
  distanceMaxActive = distanceMax > 0;
  distanceDeplacementRestant = distanceMaxActive ? distanceMax : 0;
  if (creature_) creature_->position.y = 0;
}

void MobileTRK::deplacementVersPosition(double x, double y) {
  const double dx = x - positionServeur.x, dy = y - positionServeur.y;
  const double distance = std::hypot(dx, dy);
  // Targets closer than 0.1 start nothing. From (0, 0) to (3, 4), the heading is atan2(4, 3) ≈
  // 0.93 rad with a limit of 5.
  if (distance < kDistanceMinCible) return;
  deplacementVers(std::atan2(dy, dx), distance);
}

void MobileTRK::arreterDeplacement() {
  enCoursDeDeplacement = false;
  distanceMaxActive = false;
  orientationDeplacementAuto = false;
  // Only a running creature goes back to static; an attack or another animation keeps playing.
  if (creature_ && creature_->nomAnimEnCours == "course") creature_->jouerAnimation("statique", 0, true);
}

void MobileTRK::teleporterVers(double x, double y) {
  arreterDeplacement();
  corrigerPosition(x, y, true);
}

void MobileTRK::synchronisationJoueurPrincipal(const scene::Point& position, std::uint8_t angle) {
  // Sends nothing until the local player's mobile exists.
  if (!joueurPrincipal) return;
  LKSTrek::envoyer(ProtoTRK::synchroJoueur(position.x, position.y, angle));
}

// Without immediat only the simulated position changes, and boucle glides the drawn one there.
// immediat snaps it and re-sorts at once.
void MobileTRK::corrigerPosition(double x, double y, bool immediat) {
  positionServeur.set(static_cast<float>(x), static_cast<float>(y));
  if (!immediat) return;
  positionVirtuelle = positionServeur;
  if (mondeEnCours) mondeEnCours->trierMobile(*this);
}

// Returns whether the facing changed. A turn squashes the creature to 0.9 height, which boucle
// eases back. Orientable effects keep their size and only flip sign.
bool MobileTRK::versLaDroite(bool oui) {
  if (oui == estVersLaDroite) return false;
  estVersLaDroite = oui;
  if (creature_) {
    creature_->scale.x = oui ? 1.0F : -1.0F;
    creature_->scale.y = 0.9F;
  }
  for (ClipAnim* fx : listeFXOrientable) fx->scale.x = oui ? std::abs(fx->scale.x) : -std::abs(fx->scale.x);
  return true;
}

void MobileTRK::projection(double dx, double dy, double fx, double fy, double duree, double hauteur,
                           double depart, double fin, bool orientationAuto, bool trainee, std::uint8_t type) {
  // Only non-players stop walking. A player keeps its walk flags, and boucle resumes the walk once
  // the projection, which it checks first, ends.
  if (!estUnJoueur) {
    const bool courait = creature_ && creature_->nomAnimEnCours == "course";
    enCoursDeDeplacement = false;
    distanceMaxActive = false;
    if (courait) creature_->jouerAnimation("statique", 0, true);
  }
  projectionEnCours = true;
  // The world's clock when there is a world, otherwise the last frame's time.
  tempsZeroProjection = mondeEnCours ? mondeEnCours->tempsEnCours : derniereBoucle;
  dureeProjection = duree;
  typeProjection = type;
  departProjection.set(static_cast<float>(dx), static_cast<float>(dy));
  distanceProjection.set(static_cast<float>(fx - dx), static_cast<float>(fy - dy));
  derniereProgressionProjection = 0;
  hauteurProjection = hauteur;
  hauteurDepart = depart;
  if (hauteur >= std::max(depart, fin)) {
    // The parabola through the start and end heights whose top is exactly the apex.
    const double s = std::sqrt((hauteur - fin) * (hauteur - depart));
    // Start 0, end 0 and apex 100 give s 100, a -400 and b 400, so h(p) = -400p² + 400p, which
    // peaks at 100 when p is 0.5.
    hauteurFacteurQuadratique = (fin + depart - 2 * hauteur) - 2 * s;
    hauteurFacteurLineaire = 2 * (hauteur - depart) + 2 * s;
  } else {
    // An apex below an end has no such parabola: the height goes straight from start to end.
    hauteurFacteurQuadratique = 0;
    hauteurFacteurLineaire = fin - depart;
  }
  if (trainee) activerTrainee();
  orientationDeplacementAuto = orientationAuto;
  if (creature_) creature_->position.y = 0;
}

double MobileTRK::hauteurProjectionA(double p) const {
  return hauteurFacteurQuadratique * p * p + hauteurFacteurLineaire * p + hauteurDepart;
}

void MobileTRK::etapeProjection(double temps) {
  // A duration of zero or less gives p 1, so the flight ends in this frame. Clamping makes a late
  // frame land exactly on the end.
  double p = dureeProjection > 0 ? (temps - tempsZeroProjection) / dureeProjection : 1;
  p = std::clamp(p, 0.0, 1.0);
  const double ecoule = temps - derniereBoucle;
  // The position follows the eased q while the height follows linear p, so the arc keeps its shape
  // under any easing.
  const double q = progressionAdoucie(typeProjection, p);
  if (peutSubirCollisions) {
    // Step by step from where the mobile is, so that a wall on the way stops the flight.
    const double avance = q - derniereProgressionProjection;
    // Only the increment since the last frame is moved, so a part of the way blocked by a wall is
    // not made up later.
    avancerPositionServeur(distanceProjection.x * avance, distanceProjection.y * avance);
  } else {
    // Recomputed from the start each frame, so the position cannot drift.
    positionServeur.set(static_cast<float>(departProjection.x + distanceProjection.x * q),
                        static_cast<float>(departProjection.y + distanceProjection.y * q));
  }
  positionVirtuelle = positionServeur;
  derniereProgressionProjection = q;
  if (hauteurProjection != 0 && creature_) {
    const double h = hauteurProjectionA(p);
    creature_->position.y = static_cast<float>(-h);
    // Type 3 spins the creature by a hundredth of a radian per elapsed time unit; finProjection
    // resets the spin.
    if (typeProjection == 3) creature_->rotation += static_cast<float>(ecoule / 100);
    if (possedeAnimSaut && p < 1) {
      creature_->jouerAnimation("saut", 100);
      // stop gets 0 in the first 40 % of the flight, 2 after 60 %, and 1 in between.
      creature_->stop(p < 0.4 ? 0 : (p > 0.6 ? 2 : 1));
    }
  }
  if (mondeEnCours) mondeEnCours->trierMobile(*this);
  if (p >= 1) finProjection();
}

// A flat flight, or one without a creature, only clears the flags. Otherwise the creature lands on
// the ground, squashed to 0.8, and the landing animation is chained to static.
void MobileTRK::finProjection() {
  projectionEnCours = false;
  orientationDeplacementAuto = false;
  if (hauteurProjection == 0 || !creature_) return;
  creature_->position.y = 0;
  creature_->scale.y = 0.8F;
  if (typeProjection == 3) creature_->rotation = 0;
  if (possedeAnimSaut) {
    creature_->jouerAnimation("saut-fin", 2, true);
    creature_->animationSuivante("statique");
  }
}

// Speed is the base speed times both modifiers. The facing flips only when the heading's cosine
// passes ±0.1, so a nearly vertical walk keeps the current facing.
void MobileTRK::etapeDeplacement(double ecoule) {
  const auto pas = PasDeplacement::calculer(vitesseDeplacement * modificateurVitesseBase * modificateurVitesse,
                                            angleDeplacement, ecoule,
                                            distanceMaxActive ? &distanceDeplacementRestant : nullptr);
  avancerPositionServeur(pas.dx, pas.dy);
  const double c = std::cos(angleDeplacement);
  if (c < -0.1 && estVersLaDroite) versLaDroite(false);
  if (c > 0.1 && !estVersLaDroite) versLaDroite(true);
  if (pas.fin) {
    arreterDeplacement();
    return;
  }
  majAnimationMarche();
}

void MobileTRK::avancerPositionServeur(double dx, double dy) {
  // With collisions, the world returns where the move really ends. Outside a world, the move is
  // applied as it is.
  if (peutSubirCollisions && mondeEnCours) {
    const auto fin = mondeEnCours->ajusterCibleDeplacementSuivantCollisions(positionServeur.x, positionServeur.y, dx, dy);
    positionServeur.set(static_cast<float>(fin.x), static_cast<float>(fin.y));
    return;
  }
  positionServeur.x += static_cast<float>(dx);
  positionServeur.y += static_cast<float>(dy);
}

// A running creature is left alone. With a walk animation, a modifier under 0.5 walks and any
// other runs. Without one, the creature always runs, slowed by the modifier but never below half
// speed.
void MobileTRK::majAnimationMarche() {
  if (!creature_ || creature_->nomAnimEnCours == "course") return;
  if (possedeAnimMarche) {
    creature_->jouerAnimation(modificateurVitesse < 0.5 ? "marche" : "course", 2);
    return;
  }
  creature_->jouerAnimation("course", 2);
  if (creature_->animEnCours) creature_->animEnCours->defVitesseLecture(std::max(modificateurVitesse, 0.5));
}

// The order matters. A far static mobile only syncs its drawn position, and an expired
// auto-destruction flags the mobile and returns before anything moves. Without a local player, no
// mobile counts as far.
void MobileTRK::boucle(double temps, double delta, bool) {
  bool loin = false;
  if (joueurPrincipal) {
    if (joueurVisibleDerriere && estVisible) boucleTransparence(temps);
    const double dx = positionServeur.x - joueurPrincipal->positionServeur.x;
    const double dy = positionServeur.y - joueurPrincipal->positionServeur.y;
    distanceCarreJoueurPrincipal = dx * dx + dy * dy;
    // 4000000 squared is a distance of 2000.
    loin = distanceCarreJoueurPrincipal > DISTANCE_CARRE_LOIN;
    if (estStatique && loin) {
      positionVirtuelle = positionServeur;
      return;
    }
  }
  if (dateDestructionAuto > 0 && temps >= dateDestructionAuto) {
    destructionRequise = true;
    return;
  }
  if (estVisible && !loin) entretienPresentation(temps, delta);
  if (finFiltreTouche != 0 && temps >= finFiltreTouche) {
    finFiltreTouche = 0;
    majFiltre();
  }
  // Every squash eases back by a fifth of the gap per frame: 0.6, then 0.68, then 0.744.
  if (creature_ && creature_->scale.y != 1) creature_->scale.y += (1 - creature_->scale.y) * 0.2F;
  if (porteur) {
    // Carried: it goes where its carrier is drawn.
    positionServeur = positionVirtuelle = porteur->positionVirtuelle;
  } else if (estMort) {
    if (creature_) creature_->jouerAnimation("mort", 100);
  } else if (projectionEnCours) {
    etapeProjection(temps);
  } else if (enCoursDeDeplacement && modificateurVitesseBase != 0 && temps > pauseDeplacement) {
    // Steps only over the time since the later of the last frame and the walk's start, and only
    // once pauseDeplacement has passed.
    etapeDeplacement(std::max(0.0, temps - std::max(derniereBoucle, dateDepartDeplacement)));
  }
  entretienSons(temps);
  if (bibliothequeSon && !bibliothequeSon->sonBoucleCourse().empty()) bibliothequeSon->boucleSonCourse();
  derniereBoucle = temps;
  const double dy = positionServeur.y - positionVirtuelle.y;
  // Each frame closes 0.2 × delta of the gap: a gap of 10 with delta 1 leaves 8.
  positionVirtuelle.x += static_cast<float>((positionServeur.x - positionVirtuelle.x) * 0.2 * delta);
  positionVirtuelle.y += static_cast<float>(dy * 0.2 * delta);
  // dy was measured before this frame's easing. The local player re-sorts on a smaller drift than
  // others do.
  const double seuil = estJoueurPrincipal ? 1 : 5;
  if (std::abs(dy) > seuil && mondeEnCours) mondeEnCours->trierMobile(*this);
  // Added per-frame work runs last, after the positions are final.
  for (const auto& fonction : listeBoucleMobile) fonction(temps);
}

void MobileTRK::modeCombat(bool oui, bool forcer) {
  // Only records the state; forcer rewrites a value that is already equal.
  if (oui == estEnCombat && !forcer) return;
  estEnCombat = oui;
}

// Repeating the current state does nothing. Only the local player entering parry pushes air.
// Entering chains the preparation into the held parade for that side.
void MobileTRK::modeParade(bool oui, bool droite) {
  if (oui == paradeEnCours) return;
  paradeEnCours = oui;
  if (oui && estJoueurPrincipal) souffler(kRayonSouffleParade, kPuissanceSouffleParade);
  if (!creature_) return;
  if (oui) {
    creature_->jouerAnimation(droite ? "parade-prep" : "paradeG-prep", 10, true);
    creature_->animationSuivante(droite ? "parade" : "paradeG", 10);
  } else {
    creature_->jouerAnimation("statique", 0, true);
  }
}

// A mobile that falls to the ground keeps its tag in lying mode; otherwise the tag is detached.
// While estMort is set, boucle keeps asking for the death animation.
void MobileTRK::declenchementMort(bool aTerre) {
  arreterDeplacement();
  estMort = true;
  if (clipNom.get()) {
    if (aTerre) clipNom->modeATerre(true);
    else clipNom.detacher();
  }
  if (bibliothequeSon) bibliothequeSon->sonMort();
  if (!creature_) return;
  creature_->position.y = 0;
  creature_->jouerAnimation("mort", 100, true);
}

void MobileTRK::reanimation() {
  estMort = false;
  if (clipNom.get()) clipNom->modeATerre(false);
  if (!creature_) return;
  creature_->jouerAnimation("statique", 0, true);
  // The 0.6 squash makes the revived creature spring back up in boucle.
  creature_->scale.y = 0.6F;
}

// gel implies stun. The animation changes only when the stun state changes: becoming stunned plays
// static (frozen also stops it), and leaving stun resumes play. Without a creature, nothing
// changes at all.
void MobileTRK::appliquerPostures(std::vector<std::string> postures) {
  if (!creature_) return;
  const bool etaitEtourdi = estEtourdi;
  estEtourdi = false;
  estGele = false;
  for (const auto& posture : postures) {
    if (posture == "stun") estEtourdi = true;
    if (posture == "gel") estEtourdi = estGele = true;
  }
  creature_->listePosture = std::move(postures);
  if (estEtourdi && !etaitEtourdi) {
    creature_->jouerAnimation("statique", 0, true);
    if (estGele) creature_->stop();
  } else if (!estEtourdi && etaitEtourdi) {
    creature_->lecture();
  }
  creature_->appliquerChangementPosture();
}

// A null weapon is ignored. The previous weapon in that hand is unequipped, and its appearance
// leaves the look before the new one's is added. Posture "epee" on the left hand gives the
// animation name "epee_attaqueG".
void MobileTRK::equiperArme(std::unique_ptr<ArmeTRK> arme, bool droite) {
  if (!arme) return;
  auto& main = droite ? mainDroite : mainGauche;
  if (main) main->desequipement();
  arme->mainDroite = droite;
  // 1 for the right hand and 2 for the left, the same codes animationAttaque takes.
  arme->codeMain = droite ? 1 : 2;
  arme->nomAnim = arme->posture ? *arme->posture + "_attaque" : "attaque";
  if (!droite) arme->nomAnim += "G";
  if (main && main->apparence && creature_) creature_->retirerElementLook(*main->apparence);
  if (arme->apparence && creature_) creature_->ajouterElementLook(*arme->apparence);
  main = std::move(arme);
  if (clipNom.get()) clipNom->majArme(mainDroite.get(), mainGauche.get());
}

void MobileTRK::desequiperArme(bool droite) {
  auto& main = droite ? mainDroite : mainGauche;
  if (!main) return;
  if (main->apparence && creature_) creature_->retirerElementLook(*main->apparence);
  main.reset();
  if (clipNom.get()) clipNom->majArme(mainDroite.get(), mainGauche.get());
}

void MobileTRK::animationAttaque(std::uint8_t main, int code) {
  if (!creature_) return;
  // Any main other than 1 or 2 uses the bare name: code 2 then plays "attaque2".
  const ArmeTRK* arme = main == 1 ? mainDroite.get() : (main == 2 ? mainGauche.get() : nullptr);
  const std::string nomAnim = (arme ? arme->nomAnim : "attaque") + std::to_string(code);
  creature_->jouerAnimation(nomAnim, 3, true, 0, 11);
}

void MobileTRK::finAnimationAttaque(std::uint8_t main, int code, int image, bool touche) {
  // The sound and the air push happen even without a creature.
  if (bibliothequeSon) bibliothequeSon->sonAttaque();
  souffler(kRayonSouffleCoup, 1);
  if (!creature_) return;
  const ArmeTRK* arme = main == 1 ? mainDroite.get() : (main == 2 ? mainGauche.get() : nullptr);
  const std::string nomAnim = (arme ? arme->nomAnim : "attaque") + std::to_string(code);
  creature_->jouerAnimation(nomAnim, 1, true, image);
  creature_->animationSuivante("statique");
  // A hit holds the blow for 100 before it returns to static.
  if (touche) creature_->pausePendant(100);
}

void MobileTRK::ajouterAplatMobile(std::unique_ptr<AplatMobileTRK> aplat) {
  // A sprite that fades in starts fully transparent. It joins the ground layer now only if the
  // mobile is in a world.
  if (aplat->apparitionAlpha) aplat->alpha = 0;
  Detachable<AplatMobileTRK> entree(std::move(aplat));
  if (mondeEnCours) entree.attacher(mondeEnCours->coucheSol());
  listeAplatMobile_.push_back(std::move(entree));
}

// Only the first sprite with that identifier is removed. A fading one goes to the world to fade
// out, or is removed from its parent directly when there is no world.
void MobileTRK::supprimerAplatMobile(std::uint16_t identifiant) {
  const auto it = std::find_if(listeAplatMobile_.begin(), listeAplatMobile_.end(),
                               [&](const auto& aplat) { return aplat->identifiant == identifiant; });
  if (it == listeAplatMobile_.end()) return;
  const bool fondu = (*it)->disparitionAlpha;
  AplatMobileTRK* laisse = it->abandonner();
  if (laisse && fondu && mondeEnCours) mondeEnCours->fondreEtRetirer(*laisse);
  else if (laisse) laisse->parent()->removeChild(*laisse);
  listeAplatMobile_.erase(it);
}

// Every carried mobile is put down from the back of the list, and then this mobile leaves its own
// carrier. The loop ends only if porter(…, false) takes each mobile out of listeMobilePorte.
void MobileTRK::destruction() {
  if (joueurPrincipal == this) joueurPrincipal = nullptr;
  if (MondeTRK::instance && MondeTRK::instance->infoCamera.cible == this) MondeTRK::instance->infoCamera.cible = nullptr;
  if (estDetruit) return;
  estDetruit = true;
  for (auto& [code, info] : indexFXBoucle) finFXBoucle(info);
  // A carried creature lives in its carrier's creature: both go back before either is freed.
  while (!listeMobilePorte.empty()) porter(*listeMobilePorte.back(), false);
  if (porteur) porteur->porter(*this, false);
  indexFXBoucle.clear();
  EffetMobileTRK::retirerIngredient(*this);
  secteur = nullptr;
}

}  // namespace lks
