// The client's requests to the game server, byte for byte as the server reads them.
#include <cstdint>

#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_lksTrek/ProtoTRKChamps.hpp"

namespace lks {
using namespace champs;

// The player id goes out as its 32-bit pattern, as every signed 32-bit argument in this file does.
MsgZelk ProtoTRK::sendTrade(std::int32_t joueur) { return avec32(S_TRADE_REQUEST, joueur); }

MsgZelk ProtoTRK::responseTradeRequest(std::int32_t session, bool accepte) {
  // Accepting and declining differ only by code and both carry the session, while declineTrade
  // sends the decline code with no session at all.
  return avec32(accepte ? S_TRADE_ACCEPT : S_TRADE_DECLINE, session);
}

MsgZelk ProtoTRK::declineTrade() { return vide(S_TRADE_DECLINE); }

MsgZelk ProtoTRK::addTradeItem(std::int32_t session, std::uint16_t objet, std::uint8_t quantite) {
  auto m = MsgZelk::nv(S_TRADE_ITEM_ADD);
  m.e32(static_cast<std::uint32_t>(session)).e16(objet).e8(quantite);
  return m;
}
MsgZelk ProtoTRK::interfaceInventory() { return vide(S_INTERFACE_INVENTORY); }
// Takes a 16-bit item and sends it under C_MAJ_LOOK, through the same avec16 writer as the weapon
// requests.
MsgZelk ProtoTRK::changeItem(std::uint16_t objet) { return avec16(C_MAJ_LOOK, objet); }

MsgZelk ProtoTRK::synchroJoueur(float x, float y, std::uint8_t code) {
  auto m = MsgZelk::nv(S_SYNCHRO_JOUEUR);
  // Positions go out as floats, unlike the 16-bit coordinates of other requests, so no truncation
  // or wrapping applies here.
  m.eFloat(x).eFloat(y).e8(code);
  return m;
}

MsgZelk ProtoTRK::attaque(std::int32_t cible, std::uint8_t animation, std::uint8_t angle, std::uint16_t arme) {
  auto m = MsgZelk::nv(S_ATTAQUE);
  // The weapon is written before the angle, although the parameters list the angle first: the
  // fields go out as target, animation, weapon, angle.
  m.e32(static_cast<std::uint32_t>(cible)).e8(animation).e16(arme).e8(angle);
  return m;
}

MsgZelk ProtoTRK::modeParade(bool actif, bool droite) {
  auto m = MsgZelk::nv(S_MODE_PARADE);
  m.eBool(actif).eBool(droite);
  return m;
}

MsgZelk ProtoTRK::animAttaque(bool droite, std::uint8_t main, std::uint8_t animation) {
  auto m = MsgZelk::nv(S_ANIM_ATTAQUE);
  m.eBool(droite).e8(main).e8(animation);
  return m;
}

MsgZelk ProtoTRK::activerCompetence(std::int32_t competence, std::int32_t cible, double x, double y) {
  auto m = MsgZelk::nv(S_ACTIVATION_COMP);
  m.e32(static_cast<std::uint32_t>(competence)).e32(static_cast<std::uint32_t>(cible));
  // The target coordinates are truncated and wrapped to 16 bits, so x = -3.9 goes out as 65533.
  m.e16(coordonnee(x)).e16(coordonnee(y));
  return m;
}

MsgZelk ProtoTRK::mobileDroite(bool droite) {
  auto m = MsgZelk::nv(S_DIRECTION_DROITE);
  m.eBool(droite);
  return m;
}

MsgZelk ProtoTRK::activationTir(bool mainDroite, double angle) {
  auto m = MsgZelk::nv(S_ACTIVATION_TIR);
  // entier32 truncates after scaling: 1.5708 rad gives 1570.8, sent as 1570, and -0.0004 gives
  // -0.4, sent as 0. A non-finite angle sends 0, and a product beyond the 32-bit range is clamped
  // to its limit.
  m.eBool(mainDroite).e32(entier32(angle * 1000));
  return m;
}

MsgZelk ProtoTRK::interactionMobile(std::int32_t cible, std::span<const std::uint8_t> codes) {
  auto m = MsgZelk::nv(S_INTERACTION_MOBILE);
  m.e32(static_cast<std::uint32_t>(cible));
  // No count precedes the codes, so an empty span sends only the target, and the message's end
  // marks the last code.
  for (const auto code : codes) m.e8(code);
  return m;
}

MsgZelk ProtoTRK::interactionMobile(std::int32_t cible, std::uint8_t code) {
  // A one-element span over the parameter gives the list form's exact layout. The span lives only
  // for this call, which writes the byte before returning.
  return interactionMobile(cible, std::span<const std::uint8_t>(&code, 1));
}

MsgZelk ProtoTRK::activationArme(std::uint16_t arme) { return avec16(S_ACTIVATION_ARME, arme); }
MsgZelk ProtoTRK::interruptionArme(std::uint16_t arme) { return avec16(S_INTERRUPTION_ARME, arme); }
MsgZelk ProtoTRK::incantationArme(std::uint16_t arme) { return avec16(S_INCANTATION_ARME, arme); }

MsgZelk ProtoTRK::emoji(std::uint8_t code) {
  auto m = MsgZelk::nv(S_EMOJI);
  // A single code byte and nothing else.
  m.e8(code);
  return m;
}

MsgZelk ProtoTRK::selectionRecompenseCoffre(std::int32_t coffre, std::int32_t cadeau) {
  auto m = MsgZelk::nv(S_SELECTION_RECOMPENSE_COFFRE);
  m.e32(static_cast<std::uint32_t>(coffre)).e32(static_cast<std::uint32_t>(cadeau));
  return m;
}

MsgZelk ProtoTRK::spawnerFamilier(std::uint16_t familier) { return avec16(S_SPAWN_FAMILIER, familier); }

MsgZelk ProtoTRK::changerNomFamilier(std::uint16_t familier, std::string_view nom) {
  auto m = MsgZelk::nv(S_CHANGEMENT_NOM_FAMILIER);
  // The pet id precedes its new name; the string is written in whatever form MsgZelk::eChaine
  // uses.
  m.e16(familier).eChaine(nom);
  return m;
}

MsgZelk ProtoTRK::rappelerFamilier() { return vide(S_RAPPELER_FAMILIER); }

MsgZelk ProtoTRK::demandeAffichageEquipements(std::uint8_t emplacement) {
  auto m = MsgZelk::nv(S_DEMANDE_AFFICHAGE_EQUIPEMENTS);
  m.e8(emplacement);
  return m;
}

MsgZelk ProtoTRK::selectionnerEquipement(std::uint8_t emplacement, std::uint16_t objet) {
  auto m = MsgZelk::nv(S_DEMANDE_CHANGEMENT_EQUIPEMENT);
  m.e8(emplacement).e16(objet);
  return m;
}

MsgZelk ProtoTRK::changerTitre(std::uint16_t titre) { return avec16(S_CHANGER_TITRE, titre); }

MsgZelk ProtoTRK::majMaquillage(bool affiche) {
  auto m = MsgZelk::nv(S_MAQUILLAGE);
  m.eBool(affiche);
  return m;
}

MsgZelk ProtoTRK::profilJoueur(std::string_view joueur) { return avecChaine(S_PROFIL_JOUEUR, joueur); }

MsgZelk ProtoTRK::demandeFermetureNotification(std::uint16_t notification) {
  return avec16(S_DEMANDE_FERMETURE_NOTIFICATION, notification);
}

MsgZelk ProtoTRK::enregistrerNouvelleNotification(std::uint16_t notification, std::string_view texte) {
  auto m = MsgZelk::nv(S_ENREGISTRER_NOUVELLE_NOTIFICATION);
  m.e16(notification).eChaine(texte);
  return m;
}

MsgZelk ProtoTRK::finDialogue(std::int32_t dialogue) { return avec32(S_FIN_DIALOGUE, dialogue); }

MsgZelk ProtoTRK::demandeChangementMetier(bool principal, std::uint16_t metier, std::uint16_t competence) {
  auto m = MsgZelk::nv(S_DEMANDE_CHANGEMENT_METIER);
  m.eBool(principal).e16(metier);
  // A main job writes only the flag and the job, and competence is ignored even when given. The
  // skill field appears only when the flag is false.
  if (!principal) m.e16(competence);
  return m;
}

MsgZelk ProtoTRK::demandeAffichageInterfaceTalents(std::uint8_t typeArbres, std::uint16_t arbre,
                                                   std::uint8_t palier) {
  auto m = MsgZelk::nv(S_DEMANDE_AFFICHAGE_INTERFACE_TALENTS);
  m.e8(typeArbres).e16(arbre).e8(palier);
  return m;
}

MsgZelk ProtoTRK::demandeActivationTalent(std::uint16_t arbre, std::uint8_t palier) {
  auto m = MsgZelk::nv(S_DEMANDE_ACTIVATION_TALENT);
  m.e16(arbre).e8(palier);
  return m;
}

MsgZelk ProtoTRK::interfaceTalent() { return vide(S_INTERFACE_TALENT); }
MsgZelk ProtoTRK::demandeInfoDons() { return vide(S_DEMANDE_INFO_DON); }

MsgZelk ProtoTRK::activerOptionDebug(std::uint8_t option, bool actif) {
  auto m = MsgZelk::nv(S_OPTION_DEBUG);
  // The option byte is followed by one boolean for on or off.
  m.e8(option).eBool(actif);
  return m;
}

MsgZelk ProtoTRK::demandeInterfaceLancementDonjon() { return vide(S_DEMANDE_INTERFACE_LANCEMENT_DONJON); }
MsgZelk ProtoTRK::demandeInterfaceSelectionDonjon() { return vide(S_DEMANDE_INTERFACE_SELECTION_DONJON); }

MsgZelk ProtoTRK::selectionnerDonjon(std::string_view donjon, std::uint8_t difficulte) {
  auto m = MsgZelk::nv(S_SELECTIONNER_DONJON);
  // The dungeon name comes first and the difficulty byte after it.
  m.eChaine(donjon).e8(difficulte);
  return m;
}

MsgZelk ProtoTRK::inviterJoueurGroupeDonjon(std::string_view joueur) {
  return avecChaine(S_INVITER_JOUEUR_GROUPE_DONJON, joueur);
}

MsgZelk ProtoTRK::reponseInvitationGroupeDonjon(std::string_view joueur, bool accepte) {
  auto m = MsgZelk::nv(S_REPONSE_INVITATION_GROUPE_DONJON);
  // The player name precedes the answer.
  m.eChaine(joueur).eBool(accepte);
  return m;
}

MsgZelk ProtoTRK::quitterGroupeDonjon() { return vide(S_QUITTER_GROUPE_DONJON); }
MsgZelk ProtoTRK::demarrerRechercheGroupeDonjon() { return vide(S_DEMARRER_RECHERCHE_GROUPE_DONJON); }
MsgZelk ProtoTRK::demandeDemarrerDonjon() { return vide(S_DEMANDE_DEMARRER_DONJON); }
MsgZelk ProtoTRK::joueurPretPourDonjon() { return vide(S_JOUEUR_PRET_POUR_DONJON); }
MsgZelk ProtoTRK::annulerLancementDonjon() { return vide(S_ANNULER_LANCEMENT_DONJON); }
MsgZelk ProtoTRK::demandeSortieDonjon() { return vide(S_DEMANDE_SORTIE_DONJON); }

MsgZelk ProtoTRK::demandeInfoSauvegardeDonjon(std::string_view joueur) {
  return avecChaine(S_DEMANDE_INFO_SAUVEGARDE_DONJON, joueur);
}

MsgZelk ProtoTRK::reponseSauvegardeDonjon(bool continuer) {
  auto m = MsgZelk::nv(S_REPONSE_SAUVEGARDE_DONJON);
  // One boolean, true for continuer.
  m.eBool(continuer);
  return m;
}

}  // namespace lks
