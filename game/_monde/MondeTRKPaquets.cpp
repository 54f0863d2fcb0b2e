// The messages that act on the world as a whole: maps, options, sectors, records, decorations,
// light flashes, shakes and the server's debugging lines.
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementMondeTRK.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// Reads an id, a 32-bit tint and an alpha byte scaled to 0–1 (255 gives 1). A mobile with that id
// takes precedence; a flat is looked up only when there is none. The internal mobiles get the tint
// but not the alpha. An unknown id consumes the fields and changes nothing.
void teinter(MsgZelk& msg) {
  MondeTRK& monde = MondeTRK::instanceRequise();
  const std::int32_t identifiant = msg.l32s();
  const auto teinte = static_cast<std::uint32_t>(msg.l32s());
  const double alpha = msg.l8() / 255.0;
  if (MobileTRK* mobile = monde.recupMobile(identifiant)) {
    mobile->infoCommune.teinture = teinte;
    mobile->infoCommune.alpha = alpha;
    if (ClipAnim* creature = mobile->creature()) {
      creature->teinter(teinte);
      creature->alpha = static_cast<float>(alpha);
    }
    for (const auto& interne : mobile->listeMobileInterne) interne.clip->teinter(teinte);
  } else if (AplatTRK* aplat = monde.recupAplat(identifiant)) {
    aplat->infoCommune.teinture = teinte;
    aplat->infoCommune.alpha = alpha;
    aplat->tint = teinte;
    aplat->alpha = static_cast<float>(alpha);
  }
}

}  // namespace

// Every handler built on this throws before reading its message when there is no world.
MondeTRK& MondeTRK::instanceRequise() {
  if (!instance) throw ErreurZelk("Aucun monde pour recevoir ce message");
  return *instance;
}

// Each handler reads its fields in wire order, so a field left unread shifts everything after it.
void MondeTRK::initialisationPaquets(ProtoMZelk& protocole) {
  initialisationPaquetsSons(protocole);
  initialisationPaquetsEffets(protocole);
  protocole.ajouterPaquet(ProtoTRK::C_MONDE, [](MsgZelk& msg) { MondeTRK::instanceRequise().chargementMonde(msg); });
  protocole.ajouterPaquet(ProtoTRK::C_INFO_MONDE, [](MsgZelk& msg) { MondeTRK::instanceRequise().initialisationOptionMonde(msg); });
  protocole.ajouterPaquet(ProtoTRK::C_DONNEE_SECTEUR, [](MsgZelk& msg) { MondeTRK::instanceRequise().donneeSecteur(msg); });
  protocole.ajouterPaquet(ProtoTRK::C_NOUVEAU_MOBILE, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    // The player flag comes before the record that nouveauMobile reads.
    const bool joueurPrincipal = msg.lBool();
    monde.nouveauMobile(joueurPrincipal, msg);
  });
  // Each entry of the list carries its own player flag ahead of its record.
  protocole.ajouterPaquet(ProtoTRK::C_LISTE_MOBILE, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::uint16_t nombre = msg.l16();
    for (std::uint16_t i = 0; i < nombre; ++i) {
      const bool joueurPrincipal = msg.lBool();
      monde.nouveauMobile(joueurPrincipal, msg);
    }
  });
  protocole.ajouterPaquet(ProtoTRK::C_SUPPR_MOBILE, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    // An unknown id is ignored.
    if (MobileTRK* mobile = monde.recupMobile(msg.l32s())) monde.supprimerMobile(*mobile);
  });
  protocole.ajouterPaquet(ProtoTRK::C_NOUVEL_APLAT, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    auto aplat = std::make_unique<AplatTRK>();
    aplat->deserialisation(msg);
    monde.ajouterAplat(std::move(aplat), true);
  });
  protocole.ajouterPaquet(ProtoTRK::C_SUPPR_APLAT, [](MsgZelk& msg) { MondeTRK::instanceRequise().supprimerAplat(msg.l32s()); });
  protocole.ajouterPaquet(ProtoTRK::C_MAJ_TEINTURE, &teinter);
  protocole.ajouterPaquet(ProtoTRK::C_TREMBLEMENT, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::uint8_t puissance = msg.l8();
    const std::uint16_t duree = msg.l16();
    // The optional origin is still read so the stream stays aligned.
    if (msg.lBool()) {
      msg.lFloat();  // an origin the shake does not use
      msg.lFloat();
    }
    monde.tremblement(puissance, duree, 0);
  });
  protocole.ajouterPaquet(ProtoTRK::C_ECLAIR_LUMIERE, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    // Fields are read into locals first because the order in which call arguments are evaluated is
    // unspecified; only the last read may sit inside the call.
    const std::int16_t x = msg.l16s();
    const std::int16_t y = msg.l16s();
    const std::int16_t rayon = msg.l16s();
    const auto couleur = static_cast<std::uint32_t>(msg.l32s());
    monde.ajouterEclairLumiere(x, y, rayon, couleur, msg.l8());
  });
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_LIGNE_DEBUG, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    // The counts are signed 32-bit: zero or a negative value draws nothing.
    const std::int32_t nombre = msg.l32s();
    for (std::int32_t i = 0; i < nombre; ++i) {
      const std::int32_t identifiant = msg.l32s();
      const std::int16_t dx = msg.l16s();
      const std::int16_t dy = msg.l16s();
      const std::int16_t fx = msg.l16s();
      const std::int16_t fy = msg.l16s();
      monde.afficherLigneDebug(identifiant, dx, dy, fx, fy, static_cast<std::uint32_t>(msg.l32s()));
    }
  });
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_CERCLE_DEBUG, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::int32_t nombre = msg.l32s();
    for (std::int32_t i = 0; i < nombre; ++i) {
      const std::int32_t identifiant = msg.l32s();
      const std::int16_t x = msg.l16s();
      const std::int16_t y = msg.l16s();
      const std::int16_t rayon = msg.l16s();
      monde.afficherCercleDebug(identifiant, x, y, rayon, static_cast<std::uint32_t>(msg.l32s()));
    }
  });
  protocole.ajouterPaquet(ProtoTRK::C_DEBUG_POS_SERVEUR, [](MsgZelk& msg) { MondeTRK::instanceRequise().debugPosServeur(msg); });
  protocole.ajouterPaquet(ProtoTRK::C_SUPPRIMER_FORME_DEBUG, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::int32_t nombre = msg.l32s();
    for (std::int32_t i = 0; i < nombre; ++i) monde.supprimerFormeDebug(msg.l32s());
  });
  // No world is needed: this only installs the loading module that chargementMonde later marks
  // finished.
  protocole.ajouterPaquet(ProtoTRK::C_INTERFACE_CHARGEMENT, [](MsgZelk&) {
    InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementMondeTRK>());
  });
  protocole.ajouterPaquet(ProtoTRK::C_AJOUT_COLLISION, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::int32_t identifiant = msg.l32s();
    const double x1 = msg.l16s(), y1 = msg.l16s(), x2 = msg.l16s(), y2 = msg.l16s();
    monde.ajouterSegmentCollision(x1, y1, x2, y2, identifiant);
  });
  protocole.ajouterPaquet(ProtoTRK::C_MODIFICATION_COLLISION, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const std::int32_t identifiant = msg.l32s();
    const double x1 = msg.l16s(), y1 = msg.l16s(), x2 = msg.l16s(), y2 = msg.l16s();
    monde.modifierSegmentCollision(identifiant, x1, y1, x2, y2);
  });
  protocole.ajouterPaquet(ProtoTRK::C_RETRAIT_COLLISION,
                          [](MsgZelk& msg) { MondeTRK::instanceRequise().retirerSegmentCollision(msg.l32s()); });
  protocole.ajouterPaquet(ProtoTRK::C_DEF_COLLISION_RENCONTRE, [](MsgZelk& msg) {
    MondeTRK& monde = MondeTRK::instanceRequise();
    const double x = msg.lFloat(), y = msg.lFloat(), rayon = msg.lFloat();
    monde.defCollisionCercleTemporaire(x, y, rayon);
  });
}

}  // namespace lks
