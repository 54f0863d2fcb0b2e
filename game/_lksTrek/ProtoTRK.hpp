#pragma once

#include <cstdint>

#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

class ProtoMZelk;

// The game's own messages on top of the base protocol: the codes the server sends, each registered
// by the class that owns it once that class exists; a code nobody owns yet stays unregistered and is
// dropped as unknown.
class ProtoTRK {
 public:
  static constexpr std::uint16_t C_DEBUG_POS_SERVEUR = MsgZelk::fusionCode(112, 1);
  static constexpr std::uint16_t C_INITIALISATION = MsgZelk::fusionCode(128, 0);
  static constexpr std::uint16_t C_NOUVEAU_MOBILE = MsgZelk::fusionCode(128, 1);
  static constexpr std::uint16_t C_LISTE_MOBILE = MsgZelk::fusionCode(128, 2);
  static constexpr std::uint16_t C_MAJ_CARAC_MOBILE = MsgZelk::fusionCode(128, 3);
  static constexpr std::uint16_t C_MONDE = MsgZelk::fusionCode(128, 4);
  static constexpr std::uint16_t C_CORRECTION_POSITION_MOBILE = MsgZelk::fusionCode(128, 6);
  static constexpr std::uint16_t C_SYNCHRO_DEPLACEMENT_ANGLE = MsgZelk::fusionCode(128, 7);
  static constexpr std::uint16_t C_SYNCHRO_DEPLACEMENT = MsgZelk::fusionCode(128, 8);
  static constexpr std::uint16_t C_MORT_MOBILE = MsgZelk::fusionCode(128, 9);
  static constexpr std::uint16_t C_ANIM_ATTAQUE = MsgZelk::fusionCode(128, 10);
  static constexpr std::uint16_t C_ANIM_MOBILE = MsgZelk::fusionCode(128, 11);
  static constexpr std::uint16_t C_AFFICHER_CHIFFRE = MsgZelk::fusionCode(128, 14);
  static constexpr std::uint16_t C_MASQUER_MOBILE = MsgZelk::fusionCode(128, 15);
  static constexpr std::uint16_t C_TREMBLEMENT = MsgZelk::fusionCode(128, 16);
  static constexpr std::uint16_t C_MAJ_SANTE = MsgZelk::fusionCode(128, 17);
  static constexpr std::uint16_t C_MAJ_ENDURANCE = MsgZelk::fusionCode(128, 18);
  static constexpr std::uint16_t C_SUPPR_MOBILE = MsgZelk::fusionCode(128, 19);
  static constexpr std::uint16_t C_NOUVEL_APLAT = MsgZelk::fusionCode(128, 20);
  static constexpr std::uint16_t C_SUPPR_APLAT = MsgZelk::fusionCode(128, 21);
  static constexpr std::uint16_t C_MAJ_TEINTURE = MsgZelk::fusionCode(128, 23);
  static constexpr std::uint16_t C_CHARGE_OBJET = MsgZelk::fusionCode(128, 25);
  static constexpr std::uint16_t C_PROJECTION = MsgZelk::fusionCode(128, 26);
  static constexpr std::uint16_t C_MODE_PARADE = MsgZelk::fusionCode(128, 27);
  static constexpr std::uint16_t C_FIN_ATTAQUE = MsgZelk::fusionCode(128, 28);
  static constexpr std::uint16_t C_MAJ_LOOK = MsgZelk::fusionCode(128, 29);
  static constexpr std::uint16_t C_MAJ_ANIM = MsgZelk::fusionCode(128, 30);
  static constexpr std::uint16_t C_MODE_COMBAT = MsgZelk::fusionCode(128, 31);
  static constexpr std::uint16_t C_MAJ_COMP = MsgZelk::fusionCode(128, 32);
  static constexpr std::uint16_t C_MAJ_LISTE_COMP = MsgZelk::fusionCode(128, 33);
  static constexpr std::uint16_t C_MAJ_FX_MOBILE = MsgZelk::fusionCode(128, 34);
  static constexpr std::uint16_t C_ECLAIR_LUMIERE = MsgZelk::fusionCode(128, 35);
  static constexpr std::uint16_t C_BLOQUER_DEPLACEMENT = MsgZelk::fusionCode(128, 36);
  static constexpr std::uint16_t C_INFO_MONDE = MsgZelk::fusionCode(128, 37);
  static constexpr std::uint16_t C_DIRECTION_DROITE = MsgZelk::fusionCode(128, 38);
  static constexpr std::uint16_t C_EQUIPEMENT_ARME = MsgZelk::fusionCode(128, 39);
  static constexpr std::uint16_t C_EFFET_SPECIAL = MsgZelk::fusionCode(128, 40);
  static constexpr std::uint16_t C_FX_UNIQUE_MOBILE = MsgZelk::fusionCode(128, 41);
  static constexpr std::uint16_t C_AJOUTER_APERCU_EFFET = MsgZelk::fusionCode(128, 42);
  static constexpr std::uint16_t C_SUPPR_APERCU_EFFET = MsgZelk::fusionCode(128, 43);
  static constexpr std::uint16_t C_FX_MONDE = MsgZelk::fusionCode(128, 44);
  static constexpr std::uint16_t C_SON_MONDE = MsgZelk::fusionCode(128, 45);
  static constexpr std::uint16_t C_MAJ_VITESSE_DEPLACEMENT = MsgZelk::fusionCode(128, 46);
  static constexpr std::uint16_t C_FX_MONDE_SOL = MsgZelk::fusionCode(128, 47);
  static constexpr std::uint16_t C_REMPLACER_ANIM = MsgZelk::fusionCode(128, 48);
  static constexpr std::uint16_t C_POSTURE_MOBILE = MsgZelk::fusionCode(128, 49);
  static constexpr std::uint16_t C_AURA_MOBILE = MsgZelk::fusionCode(128, 50);
  static constexpr std::uint16_t C_PORTER_MOBILE = MsgZelk::fusionCode(128, 51);
  static constexpr std::uint16_t C_INTERACTION_MOBILE = MsgZelk::fusionCode(128, 52);
  static constexpr std::uint16_t C_INTERFACE_JOUEUR = MsgZelk::fusionCode(128, 53);
  static constexpr std::uint16_t C_AJOUTER_APLAT_MOBILE = MsgZelk::fusionCode(128, 54);
  static constexpr std::uint16_t C_SUPPRIMER_APLAT_MOBILE = MsgZelk::fusionCode(128, 55);
  static constexpr std::uint16_t C_AJOUT_COLLISION = MsgZelk::fusionCode(128, 56);
  static constexpr std::uint16_t C_RETRAIT_COLLISION = MsgZelk::fusionCode(128, 57);
  static constexpr std::uint16_t C_AFFICHER_COFFRE_RECOMPENSES = MsgZelk::fusionCode(128, 58);
  static constexpr std::uint16_t C_ANIM_ZELDA = MsgZelk::fusionCode(128, 59);
  static constexpr std::uint16_t C_CLIGNOTEMENT_DISPARITION_MOBILE = MsgZelk::fusionCode(128, 60);
  static constexpr std::uint16_t C_MODIFICATION_COLLISION = MsgZelk::fusionCode(128, 61);
  static constexpr std::uint16_t C_ECURIE_FAMILIERS = MsgZelk::fusionCode(128, 62);
  static constexpr std::uint16_t C_CHANGEMENT_NOM_FAMILIER = MsgZelk::fusionCode(128, 63);
  static constexpr std::uint16_t C_MAJ_MARMITE = MsgZelk::fusionCode(128, 64);
  static constexpr std::uint16_t C_EMOJI = MsgZelk::fusionCode(128, 65);
  static constexpr std::uint16_t C_INTERFACE_LANCEMENT_DONJON = MsgZelk::fusionCode(128, 66);
  static constexpr std::uint16_t C_INTERRUPTION_ARME = MsgZelk::fusionCode(128, 67);
  static constexpr std::uint16_t C_ACTIVATION_ARME = MsgZelk::fusionCode(128, 68);
  static constexpr std::uint16_t C_DESACTIVATION_ARME = MsgZelk::fusionCode(128, 69);
  static constexpr std::uint16_t C_INCANTATION_ARME = MsgZelk::fusionCode(128, 70);
  static constexpr std::uint16_t C_INVITATION_JOUEUR_DONJON = MsgZelk::fusionCode(128, 71);
  static constexpr std::uint16_t C_ECHEC_INVITATION_JOUEUR_DONJON = MsgZelk::fusionCode(128, 72);
  static constexpr std::uint16_t C_ANNONCE_INVITATION_JOUEUR_DONJON = MsgZelk::fusionCode(128, 73);
  static constexpr std::uint16_t C_ANNONCE_REPONSE_INVITATION_JOUEUR_DONJON = MsgZelk::fusionCode(128, 74);
  static constexpr std::uint16_t C_ANNONCE_DEPART_JOUEUR_GROUPE_DONJON = MsgZelk::fusionCode(128, 75);
  static constexpr std::uint16_t C_EXPIRATION_INVITATION_JOUEUR_GROUPE_DONJON = MsgZelk::fusionCode(128, 76);
  static constexpr std::uint16_t C_DISSOLUTION_GROUPE_DONJON = MsgZelk::fusionCode(128, 77);
  static constexpr std::uint16_t C_INTERFACE_SELECTION_DONJON = MsgZelk::fusionCode(128, 78);
  static constexpr std::uint16_t C_DIALOGUE = MsgZelk::fusionCode(128, 79);
  static constexpr std::uint16_t C_NOTIFICATION_LANCEMENT_RECHERCHE_JOUEURS_DONJON = MsgZelk::fusionCode(128, 82);
  static constexpr std::uint16_t C_INTERFACE_STATUT_RECHERCHE_JOUEURS_DONJON = MsgZelk::fusionCode(128, 83);
  static constexpr std::uint16_t C_INTERFACE_LANCEMENT_DONJON_IMMINENT = MsgZelk::fusionCode(128, 84);
  static constexpr std::uint16_t C_NOTIFICATION_ARRET_LANCEMENT_DONJON = MsgZelk::fusionCode(128, 85);
  static constexpr std::uint16_t C_DEBUT_DONJON = MsgZelk::fusionCode(128, 86);
  static constexpr std::uint16_t C_AFFICHER_EQUIPEMENTS = MsgZelk::fusionCode(128, 87);
  static constexpr std::uint16_t C_AFFICHER_LIGNE_DEBUG = MsgZelk::fusionCode(128, 88);
  static constexpr std::uint16_t C_AFFICHER_CERCLE_DEBUG = MsgZelk::fusionCode(128, 89);
  static constexpr std::uint16_t C_SUPPRIMER_FORME_DEBUG = MsgZelk::fusionCode(128, 90);
  static constexpr std::uint16_t C_AFFICHER_INTERFACE_METIER = MsgZelk::fusionCode(128, 91);
  static constexpr std::uint16_t C_MAJ_RECUPERATION_COMP = MsgZelk::fusionCode(128, 92);
  static constexpr std::uint16_t C_REANIMATION = MsgZelk::fusionCode(128, 93);
  static constexpr std::uint16_t C_AFFICHER_RECOMPENSE = MsgZelk::fusionCode(128, 94);
  static constexpr std::uint16_t C_POPUP_SORTIE_DONJON = MsgZelk::fusionCode(128, 95);
  static constexpr std::uint16_t C_ARBRE_TALENTS = MsgZelk::fusionCode(128, 96);
  static constexpr std::uint16_t C_ICONE_VIE = MsgZelk::fusionCode(128, 97);
  static constexpr std::uint16_t C_AFFICHER_NOTIFICATION = MsgZelk::fusionCode(128, 98);
  static constexpr std::uint16_t C_FERMER_NOTIFICATION = MsgZelk::fusionCode(128, 99);
  static constexpr std::uint16_t C_MAJ_IDENTIFIANT_NOTIFICATION = MsgZelk::fusionCode(128, 100);
  static constexpr std::uint16_t C_MAJ_DUREE_CUISSON_MARMITE = MsgZelk::fusionCode(128, 101);
  static constexpr std::uint16_t C_CHANGER_SON_AMBIANCE = MsgZelk::fusionCode(128, 102);
  static constexpr std::uint16_t C_CHANGER_FAMILIER_EN_COURS = MsgZelk::fusionCode(128, 103);
  static constexpr std::uint16_t C_TELEPORTER_VERS = MsgZelk::fusionCode(128, 104);
  static constexpr std::uint16_t C_AFFICHER_CARTE_MONDE = MsgZelk::fusionCode(128, 105);
  static constexpr std::uint16_t C_MAJ_COULEUR_ARME = MsgZelk::fusionCode(128, 106);
  static constexpr std::uint16_t C_CHANGEMENT_TITRE = MsgZelk::fusionCode(128, 107);
  static constexpr std::uint16_t C_EFFET_TOUCHE = MsgZelk::fusionCode(128, 108);
  static constexpr std::uint16_t C_REBOND_MOBILE = MsgZelk::fusionCode(128, 109);
  static constexpr std::uint16_t C_INFO_DON = MsgZelk::fusionCode(128, 110);
  static constexpr std::uint16_t C_INTERFACE_CHARGEMENT = MsgZelk::fusionCode(128, 111);
  static constexpr std::uint16_t C_DONNEE_SECTEUR = MsgZelk::fusionCode(128, 112);
  static constexpr std::uint16_t C_QUETE_NOUVEL_OBJECTIF = MsgZelk::fusionCode(128, 113);
  static constexpr std::uint16_t C_QUETE_SUPPRIMER_OBJECTIF = MsgZelk::fusionCode(128, 114);
  static constexpr std::uint16_t C_QUETE_VALIDER_OBJECTIF = MsgZelk::fusionCode(128, 115);
  static constexpr std::uint16_t C_INTERFACE_SAUVEGARDE_DONJON = MsgZelk::fusionCode(128, 116);
  static constexpr std::uint16_t C_MESSAGE_MOBILE = MsgZelk::fusionCode(128, 117);
  static constexpr std::uint16_t C_DEF_COLLISION_RENCONTRE = MsgZelk::fusionCode(128, 118);
  static constexpr std::uint16_t C_AFFICHER_AVERTISSEMENT_TELEPORTATION = MsgZelk::fusionCode(128, 119);
  static constexpr std::uint16_t C_CACHE_PICTO = MsgZelk::fusionCode(128, 120);
  static constexpr std::uint16_t C_DONJON_DISPO = MsgZelk::fusionCode(128, 121);
  static constexpr std::uint16_t C_GAIN_XP = MsgZelk::fusionCode(128, 122);
  static constexpr std::uint16_t C_POPUP_SAUVEGARDE_DONJON = MsgZelk::fusionCode(128, 123);
  static constexpr std::uint16_t C_ETAT_PLANTE_BOTANISTE = MsgZelk::fusionCode(128, 124);
  static constexpr std::uint16_t C_RESET_QUETE = MsgZelk::fusionCode(128, 125);
  static constexpr std::uint16_t C_MUSIQUE_COMBAT = MsgZelk::fusionCode(128, 126);
  static constexpr std::uint16_t C_POPUP_KICKSTARTER = MsgZelk::fusionCode(128, 127);
  static constexpr std::uint16_t C_SIGNAL_MARMITE = MsgZelk::fusionCode(128, 128);
  static constexpr std::uint16_t C_CHANGEMENT_EQUIPE = MsgZelk::fusionCode(128, 129);
  static constexpr std::uint16_t C_AFFICHER_CONSOLE = MsgZelk::fusionCode(128, 130);
  static constexpr std::uint16_t C_FX_ECHELLE_APLAT = MsgZelk::fusionCode(128, 131);
  static constexpr std::uint16_t C_OUVERTURE_EDITEUR = MsgZelk::fusionCode(136, 1);
  static constexpr std::uint16_t C_LISTE_PICTO_EDITEUR = MsgZelk::fusionCode(136, 2);
  static constexpr std::uint16_t C_EDITEUR_OPTION_MONDE = MsgZelk::fusionCode(136, 3);
  static constexpr std::uint16_t C_MAJ_LISTE_EQUIPEMENT = MsgZelk::fusionCode(136, 5);
  static constexpr std::uint16_t C_DESSIN = MsgZelk::fusionCode(136, 6);
  static constexpr std::uint16_t C_SUPPR_DESSIN = MsgZelk::fusionCode(136, 7);
  static constexpr std::uint16_t C_SELECTION_EDITEUR = MsgZelk::fusionCode(136, 8);

  // Registers the game's handlers once the start-up resources are in. Throws ErreurZelk when one of
  // the codes already has a handler (a second registration is a start-up error).
  static void initialisation(ProtoMZelk& protocole);
};

}  // namespace lks
