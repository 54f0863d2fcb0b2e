// The messages that drive one mobile. Each starts with the mobile's identifier; a mobile the world
// does not know ends the message there.
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/UnitesMonde.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/gameplay/armes/ArmeTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

using Action = void (*)(MobileTRK&, MsgZelk&);

// The identifier is always read, even when no world exists, so that the reading position moves
// past it.
MobileTRK* mobileLu(MsgZelk& msg) {
  const std::int32_t identifiant = msg.l32s();
  return MondeTRK::instance ? MondeTRK::instance->recupMobile(identifiant) : nullptr;
}

// The action runs only for a known mobile; for an unknown one the rest of the message is left
// unread.
void enregistrer(ProtoMZelk& protocole, std::uint16_t code, Action action) {
  protocole.ajouterPaquet(code, [action](MsgZelk& msg) {
    if (MobileTRK* mobile = mobileLu(msg)) action(*mobile, msg);
  });
}

// Fields are read in wire order whether or not the creature exists, so the optional next animation
// is still found at the right place.
void animationMobile(MobileTRK& mobile, MsgZelk& msg) {
  const std::uint8_t index = msg.l8();
  const std::uint8_t priorite = msg.l8();
  const std::uint16_t duree = msg.l16();
  const std::uint8_t suivante = msg.l8();
  ClipAnim* creature = mobile.creature();
  const auto nomAnimation = [](int numero) {
    const auto it = LKSTrek::indexAnimation.find(numero);
    // An animation number that is not in the index gives an empty name.
    return it == LKSTrek::indexAnimation.end() ? std::string() : it->second;
  };
  if (creature) {
    creature->jouerAnimation(nomAnimation(index), priorite, true);
    creature->defDureeAnimationEnCours(duree);
  }
  // A next index of 0 means the message has no second animation and ends here.
  if (suivante == 0) return;
  const std::uint8_t prioriteSuivante = msg.l8();
  const std::uint16_t dureeSuivante = msg.l16();
  if (creature) {
    creature->animationSuivante(nomAnimation(suivante), prioriteSuivante);
    creature->defDureeAnimationEnCours(dureeSuivante);
  }
}

}  // namespace

void MobileTRK::initialisationPaquets(ProtoMZelk& protocole) {
  enregistrer(protocole, ProtoTRK::C_FX_UNIQUE_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    const int code = msg.l16();
    const double x = msg.l16s(), y = msg.l16s();
    // Scales are sent in hundredths, so 150 gives 1.5; offsets are signed 16-bit values.
    const double sx = msg.l16s() / 100.0, sy = msg.l16s() / 100.0;
    const double pause = msg.l16();
    // The last byte is the plan, so 1 puts the effect beneath the mobile's other children.
    m.afficherFX(code, x, y, sx, sy, pause, msg.l8());
  });
  enregistrer(protocole, ProtoTRK::C_MAJ_FX_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    // A count byte followed by that many signed 16-bit codes; a count of 0 ends every loop effect.
    std::vector<std::int16_t> codes(msg.l8());
    for (auto& code : codes) code = msg.l16s();
    m.majFX(codes);
  });
  enregistrer(protocole, ProtoTRK::C_EFFET_TOUCHE, [](MobileTRK& m, MsgZelk&) { m.effetTouche(); });
  enregistrer(protocole, ProtoTRK::C_EMOJI, [](MobileTRK& m, MsgZelk& msg) { m.afficherEmoji(msg.l8()); });
  enregistrer(protocole, ProtoTRK::C_CLIGNOTEMENT_DISPARITION_MOBILE,
              [](MobileTRK& m, MsgZelk& msg) { m.clignottementDisparition(msg.l32s()); });
  enregistrer(protocole, ProtoTRK::C_INTERACTION_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    std::vector<std::uint8_t> codes(msg.l8());
    for (auto& code : codes) code = msg.l8();
    m.majInteraction(std::move(codes));
  });
  // Both mobiles must be known.
  enregistrer(protocole, ProtoTRK::C_PORTER_MOBILE, [](MobileTRK& porteur, MsgZelk& msg) {
    MobileTRK* porte = mobileLu(msg);
    // The flag is read even when the carried mobile is unknown, so no field is left out of place.
    const bool oui = msg.lBool();
    if (porte) porteur.porter(*porte, oui);
  });
  enregistrer(protocole, ProtoTRK::C_MAJ_CARAC_MOBILE, [](MobileTRK& m, MsgZelk& msg) { m.majCaracteristique(msg); });
  enregistrer(protocole, ProtoTRK::C_CORRECTION_POSITION_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    // Each float is read in its own statement, because C++ does not fix the order in which
    // function arguments are evaluated, and x must be read before y.
    const double x = msg.lFloat();
    const double y = msg.lFloat();
    m.corrigerPosition(x, y, msg.lBool());
  });
  enregistrer(protocole, ProtoTRK::C_SYNCHRO_DEPLACEMENT_ANGLE, [](MobileTRK& m, MsgZelk& msg) {
    const double x = msg.lFloat();
    const double y = msg.lFloat();
    const std::uint8_t angle = msg.l8();
    m.corrigerPosition(x, y, false);
    // ANGLE_ARRET stops the mobile; any other byte is turned into a direction by angleOctet.
    if (angle == UnitesMonde::ANGLE_ARRET) m.arreterDeplacement();
    else m.deplacementVers(UnitesMonde::angleOctet(angle));
  });
  enregistrer(protocole, ProtoTRK::C_SYNCHRO_DEPLACEMENT, [](MobileTRK& m, MsgZelk& msg) {
    const double x = msg.lFloat();
    const double y = msg.lFloat();
    const double cibleX = msg.lFloat();
    const double cibleY = msg.lFloat();
    m.corrigerPosition(x, y, false);
    m.deplacementVersPosition(cibleX, cibleY);
  });
  enregistrer(protocole, ProtoTRK::C_MAJ_VITESSE_DEPLACEMENT, [](MobileTRK& m, MsgZelk& msg) {
    // Speed factors are sent in thousandths: 1000 gives 1.0.
    m.modificateurVitesseBase = msg.l16() / 1000.0;
    m.modificateurVitesse = msg.l16() / 1000.0;
  });
  enregistrer(protocole, ProtoTRK::C_TELEPORTER_VERS, [](MobileTRK& m, MsgZelk& msg) {
    const double x = msg.lFloat();
    m.teleporterVers(x, msg.lFloat());
  });
  enregistrer(protocole, ProtoTRK::C_DIRECTION_DROITE, [](MobileTRK& m, MsgZelk& msg) { m.versLaDroite(msg.lBool()); });
  enregistrer(protocole, ProtoTRK::C_PROJECTION, [](MobileTRK& m, MsgZelk& msg) {
    // The initializers in a single declaration run in order, so the fields are read in wire order.
    const std::int16_t dx = msg.l16s(), dy = msg.l16s(), fx = msg.l16s(), fy = msg.l16s();
    const std::uint16_t duree = msg.l16(), hauteur = msg.l16(), depart = msg.l16(), fin = msg.l16();
    const bool orientationAuto = msg.lBool();
    const bool trainee = msg.lBool();
    m.projection(dx, dy, fx, fy, duree, hauteur, depart, fin, orientationAuto, trainee, msg.l8());
  });
  enregistrer(protocole, ProtoTRK::C_MORT_MOBILE, [](MobileTRK& m, MsgZelk& msg) { m.declenchementMort(msg.lBool()); });
  enregistrer(protocole, ProtoTRK::C_REANIMATION, [](MobileTRK& m, MsgZelk&) { m.reanimation(); });
  enregistrer(protocole, ProtoTRK::C_MODE_PARADE, [](MobileTRK& m, MsgZelk& msg) {
    const bool oui = msg.lBool();
    m.modeParade(oui, msg.lBool());
  });
  enregistrer(protocole, ProtoTRK::C_MODE_COMBAT, [](MobileTRK& m, MsgZelk& msg) { m.modeCombat(msg.lBool()); });
  enregistrer(protocole, ProtoTRK::C_MASQUER_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    // The flag on the wire means hidden, so it is inverted; the shadow's visibility follows it.
    m.visible = !msg.lBool();
    m.lumieres.defVisibiliteOmbre(m.visible);
  });
  enregistrer(protocole, ProtoTRK::C_AURA_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    const std::uint8_t type = msg.l8();
    const std::uint16_t rayon = msg.l16();
    // The colour arrives as a signed 32-bit value and is reinterpreted as unsigned.
    m.afficherAura(type, rayon, static_cast<std::uint32_t>(msg.l32s()));
  });
  enregistrer(protocole, ProtoTRK::C_MAJ_COULEUR_ARME,
              [](MobileTRK& m, MsgZelk& msg) { m.majCouleurArme(static_cast<std::uint32_t>(msg.l32s())); });
  enregistrer(protocole, ProtoTRK::C_ANIM_ZELDA, [](MobileTRK& m, MsgZelk& msg) { m.animationRecompense(msg.lChaine()); });
  enregistrer(protocole, ProtoTRK::C_REBOND_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    // The scale is in hundredths, and it is read only when a creature exists.
    if (ClipAnim* creature = m.creature()) creature->scale.y = static_cast<float>(msg.l16() / 100.0);
  });
  enregistrer(protocole, ProtoTRK::C_CHANGEMENT_EQUIPE, [](MobileTRK& m, MsgZelk& msg) {
    m.estUnAllie = msg.lBool();
    m.estUnEnnemi = msg.lBool();
  });
  enregistrer(protocole, ProtoTRK::C_EQUIPEMENT_ARME, [](MobileTRK& m, MsgZelk& msg) {
    // A null weapon from recupArme means the given hand is emptied; the hand flag comes after the
    // weapon data.
    auto arme = OutilsArmeTRK::recupArme(msg, &m);
    const bool droite = msg.lBool();
    if (arme) m.equiperArme(std::move(arme), droite);
    else m.desequiperArme(droite);
  });
  enregistrer(protocole, ProtoTRK::C_ANIM_ATTAQUE, [](MobileTRK& m, MsgZelk& msg) {
    m.versLaDroite(msg.lBool());
    const std::uint8_t main = msg.l8();
    m.animationAttaque(main, msg.l8s());
  });
  enregistrer(protocole, ProtoTRK::C_FIN_ATTAQUE, [](MobileTRK& m, MsgZelk& msg) {
    const std::uint8_t main = msg.l8();
    const std::int8_t code = msg.l8s();
    const std::uint8_t image = msg.l8();
    m.finAnimationAttaque(main, code, image, msg.lBool());
  });
  enregistrer(protocole, ProtoTRK::C_POSTURE_MOBILE, [](MobileTRK& m, MsgZelk& msg) {
    // Without a creature the postures are left unread and ignored.
    if (!m.creature()) return;
    std::vector<std::string> postures(msg.l8());
    for (auto& posture : postures) posture = msg.lChaine();
    m.appliquerPostures(std::move(postures));
  });
  enregistrer(protocole, ProtoTRK::C_ANIM_MOBILE, &animationMobile);
  // The look, the creature and the overlays are each built directly from the rest of the message.
  enregistrer(protocole, ProtoTRK::C_MAJ_LOOK, [](MobileTRK& m, MsgZelk& msg) { m.defLook(std::make_unique<Look>(msg)); });
  enregistrer(protocole, ProtoTRK::C_MAJ_ANIM,
              [](MobileTRK& m, MsgZelk& msg) { m.defCreature(std::make_unique<ClipAnim>(msg), true); });
  enregistrer(protocole, ProtoTRK::C_AJOUTER_APLAT_MOBILE,
              [](MobileTRK& m, MsgZelk& msg) { m.ajouterAplatMobile(std::make_unique<AplatMobileTRK>(msg)); });
  enregistrer(protocole, ProtoTRK::C_SUPPRIMER_APLAT_MOBILE,
              [](MobileTRK& m, MsgZelk& msg) { m.supprimerAplatMobile(msg.l16()); });
}

}  // namespace lks
