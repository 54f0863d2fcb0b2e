#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/_lksTrek/CodesTRK.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

class ProtoMZelk;

// The game's own messages on top of the base protocol. Each code the server sends is registered by
// the class that owns it once that class exists; a code nobody owns yet stays unregistered and is
// dropped as unknown. The builders return the client's requests ready to send; a 16-bit coordinate
// carries the low 16 bits of the whole number toward zero, so negative positions wrap.
class ProtoTRK : public CodesTRK {
 public:
  // Registers the game's handlers once the start-up resources are in. Throws ErreurZelk when one of
  // the codes already has a handler (a second registration is a start-up error).
  static void initialisation(ProtoMZelk& protocole);

  // Trade and inventory.
  static MsgZelk sendTrade(std::int32_t joueur);
  static MsgZelk responseTradeRequest(std::int32_t session, bool accepte);
  static MsgZelk declineTrade();
  // An item put on the local side of a trade, or taken back with quantity 0.
  static MsgZelk addTradeItem(std::int32_t session, std::uint16_t objet, std::uint8_t quantite);
  static MsgZelk interfaceInventory();
  static MsgZelk changeItem(std::uint16_t objet);

  // The player's movement, combat and interactions.
  static MsgZelk synchroJoueur(float x, float y, std::uint8_t code);
  static MsgZelk attaque(std::int32_t cible, std::uint8_t animation, std::uint8_t angle, std::uint16_t arme);
  static MsgZelk modeParade(bool actif, bool droite);
  static MsgZelk animAttaque(bool droite, std::uint8_t main, std::uint8_t animation);
  static MsgZelk activerCompetence(std::int32_t competence, std::int32_t cible, double x, double y);
  static MsgZelk mobileDroite(bool droite);
  // The angle in radians travels as thousandths, truncated toward zero.
  static MsgZelk activationTir(bool mainDroite, double angle);
  // One byte per code after the target, without a count.
  static MsgZelk interactionMobile(std::int32_t cible, std::span<const std::uint8_t> codes);
  static MsgZelk interactionMobile(std::int32_t cible, std::uint8_t code);
  static MsgZelk activationArme(std::uint16_t arme);
  static MsgZelk interruptionArme(std::uint16_t arme);
  static MsgZelk incantationArme(std::uint16_t arme);
  static MsgZelk emoji(std::uint8_t code);

  // Rewards, pets, notifications and the player's sheet.
  static MsgZelk selectionRecompenseCoffre(std::int32_t coffre, std::int32_t cadeau);
  static MsgZelk spawnerFamilier(std::uint16_t familier);
  static MsgZelk changerNomFamilier(std::uint16_t familier, std::string_view nom);
  static MsgZelk rappelerFamilier();
  static MsgZelk demandeAffichageEquipements(std::uint8_t emplacement);
  static MsgZelk selectionnerEquipement(std::uint8_t emplacement, std::uint16_t objet);
  static MsgZelk changerTitre(std::uint16_t titre);
  static MsgZelk majMaquillage(bool affiche);
  static MsgZelk profilJoueur(std::string_view joueur);
  static MsgZelk demandeFermetureNotification(std::uint16_t notification);
  static MsgZelk enregistrerNouvelleNotification(std::uint16_t notification, std::string_view texte);
  static MsgZelk finDialogue(std::int32_t dialogue);
  // A secondary job also names the skill; a main job does not.
  static MsgZelk demandeChangementMetier(bool principal, std::uint16_t metier, std::uint16_t competence = 0);
  static MsgZelk demandeAffichageInterfaceTalents(std::uint8_t typeArbres, std::uint16_t arbre, std::uint8_t palier);
  static MsgZelk demandeActivationTalent(std::uint16_t arbre, std::uint8_t palier);
  static MsgZelk interfaceTalent();
  static MsgZelk demandeInfoDons();
  static MsgZelk activerOptionDebug(std::uint8_t option, bool actif);

  // Dungeons and their groups.
  static MsgZelk demandeInterfaceLancementDonjon();
  static MsgZelk demandeInterfaceSelectionDonjon();
  static MsgZelk selectionnerDonjon(std::string_view donjon, std::uint8_t difficulte);
  static MsgZelk inviterJoueurGroupeDonjon(std::string_view joueur);
  static MsgZelk reponseInvitationGroupeDonjon(std::string_view joueur, bool accepte);
  static MsgZelk quitterGroupeDonjon();
  static MsgZelk demarrerRechercheGroupeDonjon();
  static MsgZelk demandeDemarrerDonjon();
  static MsgZelk joueurPretPourDonjon();
  static MsgZelk annulerLancementDonjon();
  static MsgZelk demandeSortieDonjon();
  static MsgZelk demandeInfoSauvegardeDonjon(std::string_view joueur);
  static MsgZelk reponseSauvegardeDonjon(bool continuer);

  // The world editor and administration. Lists counted in one byte refuse more than 255 entries
  // with an ErreurZelk rather than send a count that disagrees with what follows.
  struct ExtremiteSegment {
    std::int32_t segment = 0;
    bool debut = false;
  };
  struct RectangleLumiere {
    std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0, couleur = 0;
    std::uint16_t marge = 0;
  };
  static MsgZelk ouvertureEditeur();
  // The picture's own serialisation, as the editor wrote it.
  static MsgZelk nouveauPicto(std::span<const std::uint8_t> picto);
  static MsgZelk placementPicto(std::uint16_t code, double x, double y, bool miroir, std::uint8_t lumiere,
                                std::uint8_t angle);
  static MsgZelk placementAplat(std::uint16_t code, std::uint8_t couche, double x, double y, bool miroir,
                                std::uint8_t lumiere, std::uint8_t angle);
  static MsgZelk supprPicto(std::int32_t objet);
  static MsgZelk supprPictoListe(std::uint16_t identifiant);
  static MsgZelk ouvertureOptionMonde();
  static MsgZelk majOptionMonde(std::span<const std::uint8_t> options);
  static MsgZelk majTeinture(std::int32_t identifiant, std::int32_t couleur, std::uint8_t alpha);
  static MsgZelk spawnMonstre(std::uint16_t creature, double x, double y);
  static MsgZelk nouvelEquipement(std::span<const std::uint8_t> equipement);
  static MsgZelk supprEquipement(std::uint16_t objet);
  static MsgZelk equiperEquipement(std::span<const std::uint16_t> objets);
  static MsgZelk rotationPicto(std::int32_t code, std::uint8_t angle);
  static MsgZelk incarnerMonstre(std::uint16_t creature);
  static MsgZelk profondeurAplat(std::int32_t code, std::int32_t cible, std::uint8_t direction);
  static MsgZelk dessinEditeur(double debutX, double debutY, double finX, double finY, std::int32_t couleur);
  static MsgZelk supprDessinEditeur(std::int32_t identifiant);
  static MsgZelk defRencontre(std::int32_t code, std::string_view theme, std::uint16_t difficulte, float collisionX,
                              float collisionY, float rayonCollision, float teleportationX, float teleportationY);
  static MsgZelk selectionEditeur(std::int32_t code);
  static MsgZelk placementMobileInterieur(std::int32_t cible, std::uint16_t code, double x, double y,
                                          std::uint8_t angle);
  static MsgZelk rotationMobileInterieur(std::int32_t cible, std::uint8_t index, std::uint8_t rotation);
  static MsgZelk profondeurMobileInterieur(std::int32_t cible, std::uint8_t index, bool monter);
  static MsgZelk supprimerMobileInterieur(std::int32_t cible, std::uint8_t index);
  // The end points are rounded to the nearest whole unit first.
  static MsgZelk demandeAjoutCollision(double x1, double y1, double x2, double y2);
  static MsgZelk demandeModificationExtremitesCollision(double x, double y,
                                                        std::span<const ExtremiteSegment> extremites);
  static MsgZelk demandeRetraitCollisions(std::span<const std::int32_t> segments);
  static MsgZelk majRectanglesLumiere(std::span<const RectangleLumiere> rectangles);
};

}  // namespace lks
