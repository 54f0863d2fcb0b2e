// A mobile's presentation beyond its effects: the order of its per-frame upkeep, emotes, blinking
// before it goes, carrying another mobile, and the interactions a click asks the server for.
#include <algorithm>
#include <numbers>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/UtilPIXI.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "platform/scene/sprite.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

// Vertical scale given to a carrier's creature whenever it picks up or puts down a mobile.
constexpr float kEcrasementPorteur = 0.85F;
// An emote starts kEcartEmoji to the side at height kDepartEmoji and rises by kMonteeEmoji.
constexpr double kEcartEmoji = 40;
constexpr double kDepartEmoji = -30;
constexpr double kMonteeEmoji = -30;
constexpr const char* kEmplacementPoids = "poids";

}  // namespace

// The creature advances before the effects, and emotes come last, after every other per-frame
// step.
void MobileTRK::entretienPresentation(double temps, double delta) {
  if (creature_) creature_->boucle(temps);
  boucleEffets(temps, delta);
  // Inner clips ride the creature but keep their own timelines.
  for (const MobileInterne& interne : listeMobileInterne) interne.clip->boucle(temps);
  for (auto& aplat : listeAplatMobile_) {
    if (aplat->boucleRequise) aplat->boucle(temps, delta);
  }
  boucleBouclier(delta);
  if (clipNom.get()) {
    if (clipNom->boucleRequise) clipNom->boucle(temps, delta);
    // The name display takes time in seconds, while temps is in milliseconds.
    clipNom->majAffichage(temps / 1000);
  }
  boucleVent(temps);
  amortirSouffle();
  lumieres.boucle(temps, echelleDistance);
  boucleClignottement(temps);
  boucleSupplementaire(temps, delta);
  boucleBulles(temps);
  boucleEmoji(temps);
}

void MobileTRK::afficherEmoji(int code) {
  auto sprite = std::make_unique<scene::Sprite>(
      LKSTrek::recupTextureDistante("interface/emote/T" + std::to_string(code) + ".png"));
  sprite->anchor.set(0.5F, 0.5F);
  // The emote sits on the side away from the facing: a mobile facing right shows it at x = −40.
  sprite->position.set(static_cast<float>(estVersLaDroite ? -kEcartEmoji : kEcartEmoji), static_cast<float>(kDepartEmoji));
  listeEmoji.push_back({&addChild(std::move(sprite)), platform::nowMs()});
}

void MobileTRK::boucleEmoji(double temps) {
  std::erase_if(listeEmoji, [&](const Emoji& emoji) {
    const double ecoule = temps - emoji.depart;
    if (ecoule >= DUREE_EMOJI) {
      removeChild(*emoji.clip);
      return true;
    }
    // The height eases from kDepartEmoji by kMonteeEmoji over DUREE_EMOJI; once that time has
    // elapsed, the sprite is removed.
    emoji.clip->position.y = static_cast<float>(Mouvement::easeOutExpo(ecoule, kDepartEmoji, kMonteeEmoji, DUREE_EMOJI));
    return false;
  });
}

void MobileTRK::clignottementDisparition(double duree) {
  dateDebutClignottement = platform::nowMs();
  // Fast blinking starts at three fifths of the duration: with 5000 ms, it starts after 3000 ms.
  dateClignottementRapide = dateDebutClignottement + duree * 3 / 5;
}

void MobileTRK::boucleClignottement(double temps) {
  // A start date of 0 means no blinking, and this file never sets it back to 0.
  if (dateDebutClignottement == 0) return;
  const double ecoule = temps - dateDebutClignottement;
  const double pulsations = temps >= dateClignottementRapide ? 2 : 1;
  // Alpha swings between 0.4 and 1.0, once per second and then twice per second after the fast
  // date.
  alpha = static_cast<float>(Mathematiques::cosRapide(ecoule * 2 * std::numbers::pi / 1000 * pulsations) * 0.3 + 0.7);
}

bool MobileTRK::porter(MobileTRK& porte, bool oui) {
  if (!oui) {
    // Only the mobile's current carrier can put it down; any other caller gets false.
    if (porte.porteur != this) return false;
    porte.porteur = nullptr;
    std::erase(listeMobilePorte, &porte);
    if (creature_ && porte.creature_) {
      // The carried creature is taken out of the carrier's slot and handed back to its own mobile.
      porte.reprendreCreature(creature_->supprimerObjet(*porte.creature_));
      creature_->scale.y = kEcrasementPorteur;
    }
    return true;
  }
  // Walks up this mobile's chain of carriers, so a mobile cannot carry itself or any mobile that
  // carries it.
  for (const MobileTRK* m = this; m; m = m->porteur) {
    if (m == &porte) {
      platform::logError("Le mobile " + std::to_string(porte.identifiantMobile) + " ne peut pas porter " +
                         std::to_string(identifiantMobile) + " : il le porte déjà");
      return false;
    }
  }
  // A mobile that another carrier already holds is released from it first.
  if (porte.porteur) porte.porteur->porter(porte, false);
  porte.porteur = this;
  listeMobilePorte.push_back(&porte);
  if (creature_ && porte.creature_) {
    auto creature = porte.removeChild(*porte.creature_);
    creature->position.set(0, 0);
    creature_->equiperObjet(kEmplacementPoids, std::move(creature));
    creature_->scale.y = kEcrasementPorteur;
  }
  porte.versLaDroite(true);
  return true;
}

void MobileTRK::reprendreCreature(std::unique_ptr<scene::Container> creature) {
  if (!creature) return;
  // The container must be the ClipAnim removed from this mobile earlier, because it is stored as a
  // ClipAnim again.
  creature_ = &addChild(std::unique_ptr<ClipAnim>(static_cast<ClipAnim*>(creature.release())));
}

void MobileTRK::majInteraction(std::vector<std::uint8_t> codes) {
  const bool premiere = listeInteraction.empty();
  listeInteraction = std::move(codes);
  // An empty list makes the element clickable with no handler.
  if (listeInteraction.empty()) {
    UtilPIXI::rendreElementCliquable(*this);
    return;
  }
  // The click handler is installed only when the list goes from empty to non-empty; later updates
  // only change the codes that it sends.
  if (!premiere) return;
  UtilPIXI::rendreElementCliquable(*this, [this](scene::Container&) {
    if (auto requete = requeteInteraction(platform::nowMs())) LKSTrek::envoyerSiLance(std::move(*requete));
  });
}

std::optional<MsgZelk> MobileTRK::requeteInteraction(double maintenant) {
  if (listeInteraction.empty()) return std::nullopt;
  // A click within DELAI_CLIQUE_INTERACTION of the last accepted one sends nothing; 0 means there
  // has been no click yet.
  if (dernierCliqueInteraction != 0 && maintenant - dernierCliqueInteraction < DELAI_CLIQUE_INTERACTION) {
    return std::nullopt;
  }
  dernierCliqueInteraction = maintenant;
  return ProtoTRK::interactionMobile(identifiantMobile, listeInteraction);
}

}  // namespace lks
