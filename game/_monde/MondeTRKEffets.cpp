// Effects that belong to a place of the world: effect clips dropped there, ground marks, previews of
// the area a skill will hit, damage numbers and their hit effects.
#include <cmath>
#include <numbers>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileFX.hpp"
#include "game/outils/HasardTRK.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// How far in front of (or behind) the mobile it names a world effect stands.
constexpr double kEcartPlan = 5;
constexpr double kRayonEclair = 200;
constexpr std::uint8_t kEclairComplet = 0;

struct EffetType {
  int fx;
  const char* son;
};

// The hit effects of the elemental types (2 to 5); their flashes take the colour of their numbers.
const EffetType* effetElementaire(int type) {
  // Indexed by type - 2: type 2 gives effect 38 with the sound "flamme" and type 5 gives effect 37
  // with "elec"; any other type gives nullptr.
  static const EffetType effets[] = {{38, "flamme"}, {45, "glace"}, {39, "poison2"}, {37, "elec"}};
  return type >= 2 && type <= 5 ? &effets[type - 2] : nullptr;
}

// Zero, negative and NaN durations all fail `duree > 0`, so each of them is logged and the caller
// drops the effect.
bool dureeValide(double duree, const char* quoi) {
  if (duree > 0) return true;
  platform::logError(std::string(quoi) + " de durée nulle ignoré");
  return false;
}

// Steps every element once and removes from the list each element whose step returns false.
template <typename T, typename Etape>
void etapeListe(std::vector<Detachable<T>>& liste, Etape etape) {
  std::erase_if(liste, [&](Detachable<T>& element) { return !etape(*element); });
}

}  // namespace

std::int32_t MondeTRK::nouvelIdentifiantTemporaire() {
  // Counts up modulo MODULO_CODE and negates the result, so the first call returns -1, the second
  // -2, and so on.
  generateurIdentifiantTemporaire_ = (generateurIdentifiantTemporaire_ + 1) % MODULO_CODE;
  return -generateurIdentifiantTemporaire_;
}

// The game application's renderer when a game instance exists, otherwise the one given to
// defRendu, which may be null.
scene::Renderer* MondeTRK::renduActif() const { return LKSTrek::instance ? LKSTrek::instance->app() : rendu_; }

void MondeTRK::ajouterFX(int code, double x, double y, std::int32_t codeMobile, std::uint8_t plan, double duree) {
  const auto info = LKSTrek::indexFX.find(code);
  // An unknown code, or a known code with no clip, adds nothing.
  if (info == LKSTrek::indexFX.end() || !info->second.clip) {
    platform::logError("Effet du monde inconnu : " + std::to_string(code));
    return;
  }
  // On the ground plan no carrier mobile is made and `duree` is not used: the projection flags
  // itself for destruction when its animation ends, and etapeEffets removes it.
  if (plan == 2) {
    scene::Ticker* ticker = LKSTrek::instance ? &LKSTrek::instance->ticker() : nullptr;
    auto projection = std::make_unique<ClipAnimProjection>(LKSTrek::recupFX(code), renduActif(), ticker);
    projection->defPosition(x, y);
    projection->declencheurFinAnim([cible = projection.get()] { cible->destructionRequise = true; });
    listeFXSol_.emplace_back(std::move(projection)).attacher(*coucheSol_);
    return;
  }
  // A code of 0, or a code with no mobile, keeps the given (x, y) and makes the effect face right.
  const MobileTRK* mobile = codeMobile != 0 ? recupMobile(codeMobile) : nullptr;
  if (mobile) {
    x = mobile->positionVirtuelle.x;
    // A mobile at y = 100 puts a plan 0 effect at y = 105 and any other plan at y = 95.
    y = mobile->positionVirtuelle.y + (plan == 0 ? kEcartPlan : -kEcartPlan);
  }
  auto nouveau = std::make_unique<MobileFX>(nouvelIdentifiantTemporaire(), x, y);
  nouveau->estVersLaDroite = !mobile || mobile->estVersLaDroite;
  MobileTRK& porteur = ajouterMobile(std::move(nouveau));
  // Without a positive duration the carrier gets no automatic destruction date; if afficherFX
  // fails, the carrier is removed at once.
  if (duree > 0) porteur.dateDestructionAuto = platform::nowMs() + duree;
  if (!porteur.afficherFX(code, 0, 0, 1, 1, 0, plan, 0, duree)) supprimerMobile(porteur);
}

void MondeTRK::ajouterFXSol(int code, double x, double y, std::int32_t codeMobile, double rayon, double duree,
                            std::uint32_t teinte) {
  if (!dureeValide(duree, "Effet au sol")) return;
  // The server position is used here, while ajouterFX takes the mobile's virtual position.
  if (const MobileTRK* mobile = codeMobile != 0 ? recupMobile(codeMobile) : nullptr) {
    x = mobile->positionServeur.x;
    y = mobile->positionServeur.y;
  }
  listeFXSol_.emplace_back(std::make_unique<FXSolTRK>(code, x, y, rayon, duree, teinte, platform::nowMs()))
      .attacher(*coucheSol_);
}

void MondeTRK::fxEchelleAplat(int code, double x, double y, double rayonDebut, double rayonFin, double duree,
                              std::uint8_t type, double resolutionCote) {
  if (!dureeValide(duree, "Effet au sol")) return;
  if (resolutionCote <= 0) {
    platform::logError("Effet au sol " + std::to_string(code) + " sans taille d'image ignoré");
    return;
  }
  // The radii become scales relative to half the image side: with a 256-pixel side, a radius of 64
  // gives a scale of 0.5.
  const double demiCote = resolutionCote / 2;
  listeFXSol_.emplace_back(std::make_unique<FXEchelleAplatTRK>(code, x, y, rayonDebut / demiCote, rayonFin / demiCote,
                                                               duree, type, platform::nowMs()))
      .attacher(*coucheSol_);
}

void MondeTRK::ajouterApercuZoneEffet(std::uint16_t identifiant, std::uint8_t type, double x, double y, double rayon,
                                      double duree) {
  auto& apercu = listeZoneEffetApercu_.emplace_back(
      std::make_unique<ClipZoneApercu>(identifiant, type, x, y, rayon, duree, platform::nowMs()));
  apercu.attacher(*coucheSol_);
  // A preview added with an identifier that is already indexed takes over the index entry; the
  // older preview stays in the list and runs on by itself.
  indexZoneEffet_[identifiant] = apercu.get();
}

void MondeTRK::supprimerApercuZoneEffet(std::uint16_t identifiant) {
  // Unknown identifiers are ignored; terminer only marks the end, and etapeEffets moves the
  // preview to the ending list.
  if (ClipZoneApercu* apercu = recupZoneEffet(identifiant)) apercu->terminer();
}

ClipZoneApercu* MondeTRK::recupZoneEffet(std::uint16_t identifiant) const {
  const auto it = indexZoneEffet_.find(identifiant);
  return it == indexZoneEffet_.end() ? nullptr : it->second;
}

void MondeTRK::afficherEffetChiffre(std::int32_t codeCible, std::int32_t codeAuteur, int type, int valeur,
                                    bool periodique) {
  MobileTRK* cible = recupMobile(codeCible);
  if (!cible) return;
  const MobileTRK* trouve = recupMobile(codeAuteur);
  // Without a known author, the target stands as its own author for the side of the number and the
  // direction of the shake.
  const MobileTRK& auteur = trouve ? *trouve : *cible;
  const bool surJoueur = cible->estJoueurPrincipal;
  if (valeur != 0) {
    // A self-inflicted number goes against the target's facing; otherwise it goes to the side away
    // from the author: a target at x = 300 hit from x = 200 gets a number on the right.
    const bool droite = &auteur == cible ? !cible->estVersLaDroite
                                         : cible->positionVirtuelle.x > auteur.positionVirtuelle.x;
    const int style = surJoueur && type == ClipChiffre::TYPE_PHYSIQUE ? ClipChiffre::TYPE_DEGAT_JOUEUR : type;
    listeChiffre_.emplace_back(std::make_unique<ClipChiffre>(valeur, style, cible->positionVirtuelle.x,
                                                             cible->positionVirtuelle.y, droite, platform::nowMs(),
                                                             &hasardTRK))
        .attacher(*coucheMobileInterface_);
    // Only direct, non-healing hits on the local player shake the view, pushed in the direction
    // from the author to the target.
    if (!periodique && surJoueur && type != ClipChiffre::TYPE_SOIN) {
      tremblement(1, 100, 10,
                  std::atan2(cible->positionVirtuelle.y - auteur.positionVirtuelle.y,
                             cible->positionVirtuelle.x - auteur.positionVirtuelle.x));
    }
  }
  // Hit effects play even when the value is 0 and no number is shown.
  effetsTouche(*cible, auteur, type, periodique);
}

void MondeTRK::effetsTouche(MobileTRK& cible, const MobileTRK& auteur, int type, bool periodique) {
  const auto fx = [&cible](int code, double y = 0, double angle = 0) { cible.afficherFX(code, 0, y, 1, 1, 0, 0, angle); };
  const auto eclair = [&] {
    ajouterEclairLumiere(cible.positionVirtuelle.x, cible.positionVirtuelle.y, kRayonEclair, ClipChiffre::couleur(type),
                         kEclairComplet);
  };
  // Periodic ticks show effect 26 for heals and nothing for any other type.
  if (periodique) {
    if (type == ClipChiffre::TYPE_SOIN) fx(26);
    return;
  }
  if (type == ClipChiffre::TYPE_SOIN) {
    fx(33);
    eclair();
    return;
  }
  // A running shield takes the hit instead: its effect plays and its opacity is set to 3, the
  // sound plays only for the local player, and the target shows no hit reaction.
  if (cible.fxBouclierEnCours) {
    fx(40);
    cible.fxBouclierEnCours->alpha = 3;
    if (cible.estJoueurPrincipal) MoteurSon::jouerEffet("ting", 0.8);
    return;
  }
  if (type == ClipChiffre::TYPE_PHYSIQUE) {
    const bool auteurAGauche = auteur.positionVirtuelle.x < cible.positionVirtuelle.x;
    // An author on the left gives pi - pi/2 = pi/2; an author on the right or at the same x gives
    // -pi/2; the effect is raised by 60.
    fx(36, -60, (auteurAGauche ? std::numbers::pi : 0) - std::numbers::pi / 2);
    cible.effetTouche();
  } else if (const EffetType* effet = effetElementaire(type)) {
    cible.jouerSon(effet->son, 0.2);
    fx(effet->fx);
    eclair();
    cible.effetTouche();
  }
}

void MondeTRK::etapeEffets(double temps, double delta) {
  etapeListe(listeFXSol_, [&](MarqueSolTRK& marque) { return marque.boucle(temps, delta); });
  // A preview whose step returns false leaves the index and moves to the ending list, where
  // boucleFin runs each frame until it returns false.
  for (auto it = listeZoneEffetApercu_.begin(); it != listeZoneEffetApercu_.end();) {
    ClipZoneApercu& apercu = **it;
    if (apercu.boucle(temps, delta)) {
      ++it;
      continue;
    }
    const auto index = indexZoneEffet_.find(apercu.identifiant);
    // The index entry is erased only while it still points at this preview, so a newer preview
    // that reused the identifier stays reachable.
    if (index != indexZoneEffet_.end() && index->second == &apercu) indexZoneEffet_.erase(index);
    listeZoneEffetApercuFin_.push_back(std::move(*it));
    it = listeZoneEffetApercu_.erase(it);
  }
  etapeListe(listeZoneEffetApercuFin_, [](ClipZoneApercu& apercu) { return apercu.boucleFin(); });
  etapeListe(listeChiffre_, [&](ClipChiffre& chiffre) { return chiffre.boucle(temps, infoCamera); });
}

// Each field is read into a named local before the call, because C++ leaves the order of
// evaluating call arguments unspecified; only the last field is read inside the call, so the reads
// follow the message's layout.
void MondeTRK::initialisationPaquetsEffets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_FX_MONDE, [](MsgZelk& msg) {
    const int code = msg.l16();
    const double x = msg.l16s(), y = msg.l16s();
    const std::int32_t mobile = msg.l32s();
    const std::uint8_t plan = msg.l8();
    instanceRequise().ajouterFX(code, x, y, mobile, plan, msg.l16());
  });
  protocole.ajouterPaquet(ProtoTRK::C_FX_MONDE_SOL, [](MsgZelk& msg) {
    const int code = msg.l16();
    const double x = msg.lFloat(), y = msg.lFloat();
    // The mobile's code is present in the message only when the flag that comes before it is true;
    // otherwise 0 means no mobile.
    const std::int32_t mobile = msg.lBool() ? msg.l32s() : 0;
    const double rayon = msg.l16(), duree = msg.l16();
    instanceRequise().ajouterFXSol(code, x, y, mobile, rayon, duree, static_cast<std::uint32_t>(msg.l32s()));
  });
  protocole.ajouterPaquet(ProtoTRK::C_FX_ECHELLE_APLAT, [](MsgZelk& msg) {
    const int code = msg.l8();
    const double x = msg.lFloat(), y = msg.lFloat();
    const double debut = msg.l16(), fin = msg.l16();
    // Unlike the other durations, this one is read as a signed 32-bit value.
    const double duree = msg.l32s();
    const std::uint8_t type = msg.l8();
    instanceRequise().fxEchelleAplat(code, x, y, debut, fin, duree, type, msg.l16());
  });
  protocole.ajouterPaquet(ProtoTRK::C_AJOUTER_APERCU_EFFET, [](MsgZelk& msg) {
    const std::uint16_t identifiant = msg.l16();
    const std::uint8_t type = msg.l8();
    const double x = msg.l16s(), y = msg.l16s();
    const double rayon = msg.l16();
    instanceRequise().ajouterApercuZoneEffet(identifiant, type, x, y, rayon, msg.l16());
  });
  protocole.ajouterPaquet(ProtoTRK::C_SUPPR_APERCU_EFFET,
                          [](MsgZelk& msg) { instanceRequise().supprimerApercuZoneEffet(msg.l16()); });
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_CHIFFRE, [](MsgZelk& msg) {
    const std::int32_t cible = msg.l32s(), auteur = msg.l32s();
    const int type = msg.l8();
    const int valeur = msg.l16s();
    instanceRequise().afficherEffetChiffre(cible, auteur, type, valeur, msg.lBool());
  });
  protocole.ajouterPaquet(ProtoTRK::C_EFFET_SPECIAL, [](MsgZelk& msg) {
    const int code = msg.l16();
    const double x = msg.l16s(), y = msg.l16s();
    instanceRequise().moteurEffetSpeciaux().afficherEffet(code, x, y, msg.l16());
  });
}

}  // namespace lks
