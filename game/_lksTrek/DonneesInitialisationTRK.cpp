#include "game/_lksTrek/DonneesInitialisationTRK.hpp"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {
namespace {

// A clip of the data with its cache code, kept until the whole section has been read.
struct ClipLu {
  std::string code;
  std::unique_ptr<ClipAnim> clip;
};

// A record that cannot be used leaves an empty clip in its entry: the entry is still stored.
std::unique_ptr<ClipAnim> lireClip(ChaineOctet& donnees, const std::string& origine) {
  auto clip = ClipAnim::lireEnregistrement(donnees, origine);
  return clip ? std::move(clip) : std::make_unique<ClipAnim>();
}

void mettreEnCache(const ClipLu& lu) {
  if (!lu.code.empty()) ClipAnim::ajouterCache(lu.code, lu.clip->cloner());
}

}  // namespace

void DonneesInitialisationTRK::receptionInitialisation(MsgZelk& message) {
  const std::vector<std::uint8_t> section = message.lTableauOctetsCompresse();
  ChaineOctet donnees{std::span<const std::uint8_t>(section)};

  std::map<int, std::string> animations;
  for (std::uint8_t n = donnees.l8(), i = 0; i < n; ++i) {
    const std::uint8_t index = donnees.l8();
    animations[index] = donnees.lChaine();
  }

  std::map<int, std::pair<ClipLu, InfoFX>> effets;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    ClipLu lu{donnees.lChaine(), nullptr};
    lu.clip = lireClip(donnees, "effet " + std::to_string(identifiant));
    InfoFX info;
    info.identifiant = identifiant;
    info.orientable = donnees.lBool();
    info.etirable = donnees.lBool();
    if (info.etirable) {
      info.decalageEtirement = donnees.l16s();
      info.largeur = donnees.l16();
    }
    effets[identifiant] = {std::move(lu), std::move(info)};
  }

  std::map<int, ClipLu> monstres;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    ClipLu lu{donnees.lChaine(), nullptr};
    lu.clip = lireClip(donnees, "créature " + std::to_string(identifiant));
    monstres[identifiant] = std::move(lu);
  }

  std::map<int, std::string> sons;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    sons[identifiant] = donnees.lChaine();
  }

  std::map<int, ElementLook> vetements;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    vetements[identifiant] = ElementLook(donnees);
  }

  // Everything was read: the indexes take it all.
  LKSTrek::indexAnimation = std::move(animations);
  LKSTrek::indexFX.clear();
  for (auto& [identifiant, effet] : effets) {
    mettreEnCache(effet.first);
    effet.second.clip = std::move(effet.first.clip);
    LKSTrek::indexFX[identifiant] = std::move(effet.second);
  }
  LKSTrek::indexMonstre.clear();
  for (auto& [identifiant, monstre] : monstres) {
    mettreEnCache(monstre);
    LKSTrek::indexMonstre[identifiant] = std::move(monstre.clip);
  }
  LKSTrek::indexSon = std::move(sons);
  LKSTrek::indexVetement = std::move(vetements);

  InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementImageClipAnimTRK>());
}

void DonneesInitialisationTRK::receptionCachePicto(MsgZelk& message) {
  const std::vector<std::uint8_t> section = message.lTableauOctetsCompresse();
  ChaineOctet donnees{std::span<const std::uint8_t>(section)};
  std::vector<ClipLu> clips;
  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    ClipLu lu{donnees.lChaine(), nullptr};
    const std::int32_t longueur = donnees.l32s();
    ChaineOctet enregistrement = donnees.lChaineOctet(static_cast<std::size_t>(std::max(longueur, 0)));
    if (lu.code.empty()) continue;
    lu.clip = ClipAnim::lireEnregistrement(enregistrement, lu.code);
    if (lu.clip) clips.push_back(std::move(lu));
  }
  for (auto& lu : clips) ClipAnim::ajouterCache(lu.code, std::move(lu.clip));
}

}  // namespace lks
