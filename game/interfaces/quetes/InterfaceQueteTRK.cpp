/*
 * Runs the quest panel at the top right and the arrows leading to its marked objective. Packets
 * for new, removed and validated objectives show the panel and queue a change; boucle applies at
 * most one queued change per INTERVALLE_CHANGEMENT_MS, so rows slide in and out one after another,
 * and it steps the panel's own list of eased animations each frame. The first objective with a
 * position when its change runs becomes the marker: near the player an arrow lies on the ground at
 * it, farther away an arrow at the screen's edge points toward it, following the named target
 * mobile while it can be found.
 */
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/gameplay/InterfaceCompetenceTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/NotificationTRK.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// A row's right margin while it slides: from -120 % (out of the panel) to 0, in whole percents.
std::string margeGlissement(double sortie) { return std::to_string(static_cast<int>(std::lround(-120 * sortie))) + "%"; }

// Where the interface arrow's clip sits within the skill bar it is added to.
constexpr float kFlecheInterfaceX = -68, kFlecheInterfaceY = 50;

}  // namespace

void InterfaceQueteTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_QUETE_NOUVEL_OBJECTIF, [](MsgZelk& message) {
    DonneesObjectif donnees = DonneesObjectif::lire(message);
    // Each objective packet first makes sure the panel exists and is shown, since panneauAffiche_
    // is used right after.
    afficher();
    panneauAffiche_->ajouterObjectif(std::move(donnees));
  });
  protocole.ajouterPaquet(ProtoTRK::C_QUETE_SUPPRIMER_OBJECTIF, [](MsgZelk& message) {
    const std::int32_t identifiant = message.l32s();
    afficher();
    panneauAffiche_->supprimerObjectif(identifiant);
  });
  protocole.ajouterPaquet(ProtoTRK::C_QUETE_VALIDER_OBJECTIF, [](MsgZelk& message) {
    const std::int32_t identifiant = message.l32s();
    afficher();
    panneauAffiche_->validerObjectif(identifiant);
  });
  protocole.ajouterPaquet(ProtoTRK::C_RESET_QUETE, [](MsgZelk&) {
    // A reset before any objective creates no panel and shows nothing.
    if (panneauAffiche_) panneauAffiche_->resetAffichage();
  });
}

void InterfaceQueteTRK::afficher() {
  if (!panneauAffiche_) panneauAffiche_ = std::make_unique<InterfaceQueteTRK>();
  // Added only when the interface layer does not already hold it.
  if (!estAfficher()) LKSTrek::ajouterInterface(panneauAffiche_->panneau_, 0);
}

bool InterfaceQueteTRK::estAfficher() {
  return panneauAffiche_ && LKSTrek::instance && LKSTrek::instance->coucheInterface().contains(panneauAffiche_->panneau_.elementHTML);
}

void InterfaceQueteTRK::detruire() { panneauAffiche_.reset(); }

InterfaceQueteTRK::InterfaceQueteTRK() {
  // instance points at the latest panel; the destructor clears it only while it still points here.
  instance = this;
  const std::string bois = "url(" + LKSTrek::recupImageDistance("ressources/bois2.png") + ")";
  panneau_.defCSS({{"position", "absolute"},
                   {"top", "0"},
                   {"right", "0"},
                   {"margin-top", "10%"},
                   {"margin-right", "1em"},
                   {"padding", "12px"},
                   {"background-image", bois},
                   {"pointer-events", "none"}});
  cadre_.defCSS({{"position", "absolute"},
                 {"border-image", "url(" + LKSTrek::recupImageDistance("ressources/cadre2.png") + ") 100 1 0 repeat"},
                 {"border", "50px solid"},
                 {"width", "calc(100% - 45px)"},
                 {"height", "calc(100% + 2em - 86px)"},
                 {"top", "calc(2em - 65px)"},
                 {"left", "-29px"},
                 {"pointer-events", "none"}});
  panneau_.ajouterElement(cadre_);
}

InterfaceQueteTRK::~InterfaceQueteTRK() {
  // The arrows and the interface clip live in other containers, so they are taken back out when
  // the panel goes.
  flecheEcran_.retirer();
  flecheAplat_.retirer();
  clipFlecheInterface_.retirer();
  if (instance == this) instance = nullptr;
}

std::vector<Objectif*> InterfaceQueteTRK::lignes() const {
  std::vector<Objectif*> liste;
  for (const auto& ligne : lignes_) liste.push_back(ligne.get());
  return liste;
}

void InterfaceQueteTRK::boucle(double temps, double delta) {
  // Nothing changes or moves while the loading screen shows.
  if (InterfaceChargementTRK::estAffiche()) return;
  if (temps >= prochaineBoucle_) {
    prochaineBoucle_ = temps + INTERVALLE_CHANGEMENT_MS;
    // E.g. half sizes 640 and 360 give a radius of about 734 and a limit of 360² = 129600, so the
    // ground arrow is used within 360 world units.
    rayonEcran_ = std::hypot(LKSTrek::DEMI_LARGEUR, LKSTrek::DEMI_HAUTEUR);
    const double demiCote = std::min(LKSTrek::DEMI_LARGEUR, LKSTrek::DEMI_HAUTEUR);
    limiteFlecheAplat_ = demiCote * demiCote;
    const std::int32_t mobile = marqueur_ ? marqueur_->donnees().mobileCible : 0;
    // The target is looked up again each interval, so the arrow follows a mobile that appears
    // later; an id of 0 means none.
    mobileCible_.suivre(mobile != 0 && MondeTRK::instance ? MondeTRK::instance->recupMobile(mobile) : nullptr);
    appliquerChangement();
  }
  majFleches(temps, delta);
  // A step may start another animation or end the panel's rows: step a copy.
  auto animations = std::move(listeAnim_);
  listeAnim_.clear();
  for (auto& animation : animations) {
    // A start of -1 marks an animation not yet begun: it starts at the first frame that steps it.
    if (animation.debut < 0) animation.debut = temps;
    // Time is capped at duree, so the last step gets the curve's end value and then fin runs once.
    const double t = std::min(temps - animation.debut, animation.duree);
    animation.pas(animation.courbe(t, 0, 1, animation.duree));
    if (t < animation.duree) {
      listeAnim_.push_back(std::move(animation));
    } else if (animation.fin) {
      animation.fin();
    }
  }
}

void InterfaceQueteTRK::appliquerChangement() {
  if (listeChangement_.empty()) return;
  auto changement = std::move(listeChangement_.front());
  listeChangement_.pop_front();
  changement();
}

void InterfaceQueteTRK::animer(double duree, Mouvement::Fonction courbe, std::function<void(double)> pas,
                               std::function<void()> fin) {
  listeAnim_.push_back(Animation{-1, duree, courbe, std::move(pas), std::move(fin)});
}

void InterfaceQueteTRK::ajouterObjectif(DonneesObjectif donnees) {
  auto objectif = std::make_shared<Objectif>(std::move(donnees));
  // operator[] makes the slot when the id is new; exchange stores the new objective and keeps the
  // one it replaces.
  auto& place = indexObjectif_[objectif->donnees().identifiant];
  std::shared_ptr<Objectif> ancien = std::exchange(place, objectif);
  // Only the rows wait in the queue; the index changes now, so a remove or validate packet right
  // after finds the new objective.
  listeChangement_.push_back([this, objectif, ancien] {
    // An id added again replaces its row at once.
    if (ancien) {
      oublierMarqueur(*ancien);
      retirerLigne(*ancien);
    }
    // A positioned objective becomes the marker only if none is set when its change runs.
    if (!marqueur_ && objectif->donnees().position) marqueur_ = objectif;
    insererLigne(objectif);
    if (objectif->donnees().cibleInterface == DonneesObjectif::CIBLE_BARRE_COMPETENCES) afficherFlecheInterface();
  });
}

void InterfaceQueteTRK::insererLigne(const std::shared_ptr<Objectif>& objectif) {
  // Newest row first, in the list and in the panel: inserted before the previous first row, or
  // with an empty node as reference when it is the only one.
  lignes_.insert(lignes_.begin(), objectif);
  I_Conteneur& ligne = objectif->ligne();
  panneau_.elementHTML.insertBefore(ligne.elementHTML, lignes_.size() > 1 ? lignes_[1]->ligne().elementHTML : dom::Node());
  // The row starts 120 % out to the right and slides to 0 over DUREE_GLISSEMENT_MS.
  ligne.defCSS("margin-right", margeGlissement(1));
  // The animation holds only a weak pointer, so a row dropped meanwhile is skipped and plays no
  // sound or notification.
  std::weak_ptr<Objectif> suivi = objectif;
  animer(
      DUREE_GLISSEMENT_MS, &Mouvement::easeOutExpo,
      [suivi](double p) {
        if (auto o = suivi.lock()) o->ligne().defCSS("margin-right", margeGlissement(1 - p));
      },
      [suivi] {
        auto o = suivi.lock();
        if (!o) return;
        MoteurSon::jouerEffet("objectif");
        NotificationTRK::afficher("$" + o->donnees().codeTexte, DUREE_NOTIFICATION_MS);
      });
}

void InterfaceQueteTRK::retirerLigne(const Objectif& objectif) {
  // Found by address, since the index may already hold a newer objective under the same id.
  const auto it = std::find_if(lignes_.begin(), lignes_.end(), [&](const auto& l) { return l.get() == &objectif; });
  if (it == lignes_.end()) return;
  (*it)->ligne().retirer();
  lignes_.erase(it);
}

void InterfaceQueteTRK::oublierMarqueur(const Objectif& objectif) {
  // The interface arrow goes with any objective aimed at the skill bar, marker or not.
  if (objectif.donnees().cibleInterface == DonneesObjectif::CIBLE_BARRE_COMPETENCES) clipFlecheInterface_.retirer();
  if (marqueur_.get() != &objectif) return;
  marqueur_.reset();
  mobileCible_.suivre(nullptr);
  modeFleche_ = SANS_FLECHE;
  flecheEcran_.retirer();
  flecheAplat_.retirer();
}

void InterfaceQueteTRK::supprimerObjectif(std::int32_t identifiant) {
  const auto it = indexObjectif_.find(identifiant);
  if (it == indexObjectif_.end()) return;
  // Dropped from the index now, so a later packet with the same id starts afresh; the queued
  // change keeps the objective alive until it runs.
  std::shared_ptr<Objectif> objectif = std::move(it->second);
  indexObjectif_.erase(it);
  listeChangement_.push_back([this, objectif] {
    oublierMarqueur(*objectif);
    std::weak_ptr<Objectif> suivi = objectif;
    animer(
        DUREE_GLISSEMENT_MS, &Mouvement::easeOutExpo,
        [suivi](double p) {
          // Slides the row out from 0 to -120 %, after which it leaves the panel and the list.
          if (auto o = suivi.lock()) o->ligne().defCSS("margin-right", margeGlissement(p));
        },
        [this, suivi] {
          if (auto o = suivi.lock()) retirerLigne(*o);
        });
  });
}

void InterfaceQueteTRK::validerObjectif(std::int32_t identifiant) {
  const auto it = indexObjectif_.find(identifiant);
  if (it == indexObjectif_.end()) return;
  // Held weakly: an objective gone by the time the change runs is not validated.
  std::weak_ptr<Objectif> suivi = it->second;
  listeChangement_.push_back([this, suivi] {
    auto objectif = suivi.lock();
    if (!objectif) return;
    MoteurSon::jouerEffet("objectif2");
    objectif->valider();
    animer(DUREE_VALIDATION_MS, &Mouvement::easeOutBounce, [suivi](double p) {
      // The text's right padding eases from 2em to 0 with a bounce.
      if (auto o = suivi.lock()) o->texte().defCSS("padding-right", std::to_string(2 * (1 - p)) + "em");
    });
  });
}

void InterfaceQueteTRK::resetAffichage() {
  // Everything goes at once with no slide; queued changes and running animations are dropped, so
  // none of their end steps run.
  for (const auto& ligne : lignes_) ligne->ligne().retirer();
  lignes_.clear();
  listeChangement_.clear();
  indexObjectif_.clear();
  listeAnim_.clear();
  modeFleche_ = SANS_FLECHE;
  clipFlecheInterface_.retirer();
  marqueur_.reset();
  mobileCible_.suivre(nullptr);
  flecheEcran_.retirer();
  flecheAplat_.retirer();
}

void InterfaceQueteTRK::afficherFlecheInterface() {
  // At most one interface arrow, and only while the skill bar exists.
  if (clipFlecheInterface_.get() || !InterfaceCompetenceTRK::instance) return;
  auto clip = LKSTrek::recupFX(CODE_FX_FLECHE_INTERFACE);
  clip->position.set(kFlecheInterfaceX, kFlecheInterfaceY);
  clipFlecheInterface_.suivre(&InterfaceCompetenceTRK::instance->addChild(std::move(clip)));
}

void InterfaceQueteTRK::majFleches(double temps, double delta) {
  if (ClipAnim* clip = clipFlecheInterface_.get()) clip->boucle(temps);
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  MondeTRK* monde = MondeTRK::instance;
  if (!marqueur_ || !marqueur_->donnees().position || !joueur || !monde) return;
  double x = marqueur_->donnees().position->x, y = marqueur_->donnees().position->y;
  // A found target mobile overrides the objective's fixed position.
  if (const MobileTRK* mobile = mobileCible_.get()) {
    x = mobile->positionVirtuelle.x;
    y = mobile->positionVirtuelle.y;
  }
  const double dx = x - joueur->positionVirtuelle.x, dy = y - joueur->positionVirtuelle.y;
  // Within the limit the ground arrow replaces the screen arrow, otherwise the reverse; each is
  // created on first need and kept while used.
  if (dx * dx + dy * dy < limiteFlecheAplat_) {
    modeFleche_ = FLECHE_APLAT;
    flecheEcran_.retirer();
    if (!flecheAplat_.get()) flecheAplat_.suivre(&monde->coucheOmbre().addChild(std::make_unique<FlecheAplat>()));
    flecheAplat_.get()->placer(x, y);
    flecheAplat_.get()->boucle(temps);
    return;
  }
  modeFleche_ = FLECHE_ECRAN;
  flecheAplat_.retirer();
  if (!flecheEcran_.get()) flecheEcran_.suivre(&monde->addChild(std::make_unique<FlecheEcran>()));
  // The world direction from player to target serves as the screen angle, at the half diagonal so
  // the clamp pins the arrow to an edge.
  flecheEcran_.get()->suivre(std::atan2(dy, dx), rayonEcran_, delta);
}

}  // namespace lks
