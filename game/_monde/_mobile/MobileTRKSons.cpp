// The sounds of a mobile and its chat bubbles.
#include <algorithm>
#include <cmath>

#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {

// The result is empty without a local player. Distance is measured between server positions, not
// drawn ones. The range handed to attenuerSonDistant is half the width of the current world (or of
// the shared instance) plus `marge`; with no world at all it is the margin alone.
std::optional<double> MobileTRK::facteurDistanceSon(double marge) const {
  if (!joueurPrincipal) return std::nullopt;
  const MondeTRK* monde = mondeEnCours ? mondeEnCours : MondeTRK::instance;
  const double demiLargeur = monde ? monde->largeur() / 2.0 : 0;
  const double distance = std::hypot(positionServeur.x - joueurPrincipal->positionServeur.x,
                                     positionServeur.y - joueurPrincipal->positionServeur.y);
  return MoteurSon::attenuerSonDistant(1, distance, demiLargeur + marge);
}

// The list keeps the unscaled `volume`, so entretienSons can rescale it as the distance changes. A
// plain sound is listed only when jouerEffet returns one. A looping sound plays at most once per
// mobile under each name.
void MobileTRK::jouerSon(const std::string& son, double volume, bool boucle) {
  const auto facteur = facteurDistanceSon(PORTEE_SUPPLEMENTAIRE_SON);
  if (!facteur) {
    platform::logInfo("Son \"" + son + "\" ignoré : aucun joueur local pour l'entendre");
    return;
  }
  if (!boucle) {
    if (auto joue = MoteurSon::jouerEffet(son, *facteur * volume)) listeSonEnCours_.push_back({joue, volume, false});
    return;
  }
  const auto deja = std::find_if(listeSonEnCours_.begin(), listeSonEnCours_.end(),
                                 [&](const SonEnCours& e) { return e.boucle && e.son->nom() == son; });
  // A repeated request for a loop already listed only changes the volume it will be rescaled from.
  if (deja != listeSonEnCours_.end()) {
    deja->volume = volume;
    return;
  }
  // The loop starts at the unscaled volume; the next entretienSons pass applies the distance
  // factor.
  auto prepare = MoteurSon::jouerEffet(son, volume, 0, false);
  prepare->jouerEnBoucle();
  listeSonEnCours_.push_back({std::move(prepare), volume, true});
}

// Runs at most once every PERIODE_SONS. With no local player the factor is 0, which silences every
// entry.
void MobileTRK::entretienSons(double temps) {
  if (temps < prochaineBoucleSon_) return;
  prochaineBoucleSon_ = temps + PERIODE_SONS;
  const double facteur = facteurDistanceSon(PORTEE_SUPPLEMENTAIRE_SON).value_or(0);
  // A plain sound that has ended is forgotten; a loop stays listed while silent.
  std::erase_if(listeSonEnCours_, [](const SonEnCours& e) { return !e.boucle && !e.son->lectureEnCours(); });
  for (SonEnCours& entree : listeSonEnCours_) {
    entree.son->defVolume(entree.volume * facteur);
    if (!entree.boucle) continue;
    // Loops are stopped while out of hearing and restarted once the factor is positive again, so
    // they never leave the list on their own.
    if (facteur == 0 && entree.son->lectureEnCours()) entree.son->stop();
    else if (facteur > 0 && !entree.son->lectureEnCours()) entree.son->lecture();
  }
}

// Every listed sound fades over DUREE_FONDU and the list is emptied, so a later loop of the same
// name starts afresh instead of being found as already playing.
void MobileTRK::arreterSon() {
  for (SonEnCours& entree : listeSonEnCours_) entree.son->stop(MondeTRK::DUREE_FONDU);
  listeSonEnCours_.clear();
  if (bibliothequeSon) bibliothequeSon->arreterCourse();
}

BulleChatTRK* MobileTRK::bulleChat() const {
  // Older bubbles stay in bulles_ while they withdraw; only the newest one counts, and only if it
  // is not withdrawing.
  if (bulles_.empty() || bulles_.back()->enRetrait()) return nullptr;
  return bulles_.back();
}

BulleChatTRK& MobileTRK::ajouterBulle(std::unique_ptr<BulleChatTRK> bulle) {
  // The previous bubble is only asked to withdraw. It stays listed until retirerBulle drops it.
  // The mobile owns each bubble as a child, and bulles_ holds plain pointers.
  if (BulleChatTRK* ancienne = bulleChat()) ancienne->retirer();
  BulleChatTRK& ajoutee = addChild(std::move(bulle));
  bulles_.push_back(&ajoutee);
  return ajoutee;
}

void MobileTRK::retirerBulle(BulleChatTRK& bulle) {
  // The pointer leaves bulles_ before the child is removed, so the list never names a removed
  // bubble.
  std::erase(bulles_, &bulle);
  removeChild(bulle);
}

void MobileTRK::boucleBulles(double temps) {
  // A bubble may remove itself.
  const auto bulles = bulles_;
  // Iterating the copy keeps the loop valid when a bubble's boucle erases it from bulles_.
  for (BulleChatTRK* bulle : bulles) bulle->boucle(temps);
}

}  // namespace lks
