/*
 * Applies two start-up messages. The initialisation message is inflated, parsed whole, then moved
 * into LKSTrek's static indexes; a clone of each clip with a cache code goes into ClipAnim's
 * cache. The picture message adds clip records to that cache. After the indexes are filled, a
 * loading module for clip pictures is queued on the loading screen.
 */
#include "game/_lksTrek/DonneesInitialisationTRK.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/_lksTrek/DonneesDemarrageTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {
namespace {

void mettreEnCache(const ClipDemarrageTRK& lu) {
  // The cache gets a clone, because the entry's own clip moves on into the index.
  if (!lu.code.empty()) ClipAnim::ajouterCache(lu.code, lu.clip->cloner());
}

}  // namespace

void DonneesInitialisationTRK::receptionInitialisation(MsgZelk& message) {
  const std::vector<std::uint8_t> section = message.lTableauOctetsCompresse();
  ChaineOctet donnees{std::span<const std::uint8_t>(section)};
  DonneesDemarrageTRK lu = DonneesDemarrageTRK::lire(donnees);

  // Everything was read: the indexes take it all.
  LKSTrek::indexAnimation = std::move(lu.animations);
  // indexFX and indexMonstre are cleared and refilled entry by entry; the other indexes are
  // replaced by move.
  LKSTrek::indexFX.clear();
  for (auto& [identifiant, effet] : lu.effets) {
    mettreEnCache(effet.first);
    // The clip leaves the read entry for its InfoFX, which the index then owns.
    effet.second.clip = std::move(effet.first.clip);
    LKSTrek::indexFX[identifiant] = std::move(effet.second);
  }
  LKSTrek::indexMonstre.clear();
  for (auto& [identifiant, monstre] : lu.monstres) {
    mettreEnCache(monstre);
    LKSTrek::indexMonstre[identifiant] = std::move(monstre.clip);
  }
  LKSTrek::indexSon = std::move(lu.sons);
  LKSTrek::indexVetement = std::move(lu.vetements);

  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementImageClipAnimTRK>());
}

void DonneesInitialisationTRK::receptionCachePicto(MsgZelk& message) {
  const std::vector<std::uint8_t> section = message.lTableauOctetsCompresse();
  ChaineOctet donnees{std::span<const std::uint8_t>(section)};
  std::vector<ClipDemarrageTRK> clips;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    ClipDemarrageTRK lu{donnees.lChaine(), nullptr};
    // A negative length is taken as zero.
    const std::int32_t longueur = donnees.l32s();
    // The record is cut out by its declared length, so the next entry starts at the right byte
    // even when this one is skipped or unreadable.
    ChaineOctet enregistrement = donnees.lChaineOctet(static_cast<std::size_t>(std::max(longueur, 0)));
    // An entry without a code is dropped only after its bytes are consumed.
    if (lu.code.empty()) continue;
    lu.clip = ClipAnim::lireEnregistrement(enregistrement, lu.code);
    if (lu.clip) clips.push_back(std::move(lu));
  }
  // Clips join the cache only after the whole section has been read, so an exception during
  // reading adds none.
  for (auto& lu : clips) ClipAnim::ajouterCache(lu.code, std::move(lu.clip));
}

}  // namespace lks
