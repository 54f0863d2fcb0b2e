#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/_monde/Detachable.hpp"
#include "game/_monde/_mobile/BibliothequeSonsTRK.hpp"
#include "game/_monde/InfoCommuneElement.hpp"
#include "game/_monde/_mobile/EffetMobileTRK.hpp"
#include "game/_monde/_mobile/InfoFXBoucle.hpp"
#include "game/_monde/_mobile/LumieresMobileTRK.hpp"
#include "game/_monde/_mobile/ClipNomTRK.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/geometry.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

class AplatMobileTRK;
class ArmeTRK;
class BulleChatTRK;
class ChaineOctet;
class ClipAnim;
class Look;
class MondeTRK;
class ProtoMZelk;
class SecteurMonde;
class ShaderTransparencePicto;
class Son;

// A light a mobile carries, as its record gives it (drawn by the mobile presentation).
struct LumiereMobile {
  std::uint32_t couleur = 0;
  std::uint16_t rayon = 0;
  double alpha = 1;
  std::uint8_t effetScintillement = 0;
  std::uint8_t forme = 0;
  double ratio = 1;
};

// A clip drawn inside a mobile's creature at an offset.
struct MobileInterne {
  ClipAnim* clip = nullptr;
  std::int16_t dx = 0, dy = 0;
  double rotation = 0;
};

// Anything of the world drawn as a creature that can move or act: players, creatures, characters,
// decorative creatures. The server gives its position and its walks; the client simulates the walk,
// and the drawn position glides towards the simulated one so that corrections never jump.
class MobileTRK : public scene::Container {
 public:
  // The local player's mobile, once the server has sent it.
  static inline MobileTRK* joueurPrincipal = nullptr;
  static constexpr std::uint8_t TYPE_JOUEUR = 1;
  // Beyond this squared distance from the local player a static mobile is not updated.
  static constexpr double DISTANCE_CARRE_LOIN = 4000000;

  MobileTRK();
  ~MobileTRK() override;

  void deserialisation(ChaineOctet& msg);
  // The kind's own trailer at the end of the record; the base kind has none.
  virtual void deserialisationSupplementaire(ChaineOctet&) {}
  // The movement speed (u16).
  void majCaracteristique(ChaineOctet& msg);

  // Creature and appearance.
  void defCreature(std::unique_ptr<ClipAnim> clip, bool rebond = false);
  void defLook(std::shared_ptr<const Look> look);
  ClipAnim* creature() const { return creature_; }

  // Movement.
  void deplacementVers(double direction, double distanceMax = 0);
  void deplacementVersPosition(double x, double y);
  void arreterDeplacement();
  void teleporterVers(double x, double y);
  bool versLaDroite(bool oui);
  void projection(double dx, double dy, double fx, double fy, double duree, double hauteur, double hauteurDepart,
                  double hauteurFin, bool orientationAuto, bool trainee, std::uint8_t type);
  // The height of the running projection at progress p in [0, 1].
  double hauteurProjectionA(double p) const;
  // Tells the server where the player's own mobile is and where it now heads (255: it stopped).
  static void synchronisationJoueurPrincipal(const scene::Point& position, std::uint8_t angle);
  // Places both positions and queues the depth sort (a correction asking for an immediate snap).
  void corrigerPosition(double x, double y, bool immediat);

  // States.
  void modeCombat(bool oui, bool forcer = false);
  void modeParade(bool oui, bool droite);
  void declenchementMort(bool aTerre);
  void reanimation();
  void appliquerPostures(std::vector<std::string> postures);
  // Shows the name on the tag again, or hides it.
  void afficherNom(bool oui);
  void equiperArme(std::unique_ptr<ArmeTRK> arme, bool droite);
  void desequiperArme(bool droite);
  void animationAttaque(std::uint8_t main, int code);
  void finAnimationAttaque(std::uint8_t main, int code, int image, bool touche);

  // Ground sprites.
  void ajouterAplatMobile(std::unique_ptr<AplatMobileTRK> aplat);
  void supprimerAplatMobile(std::uint16_t identifiant);
  std::vector<Detachable<AplatMobileTRK>>& listeAplatMobile() { return listeAplatMobile_; }

  // Sounds, quieter with the distance to the local player (out of hearing beyond half the view width
  // + 200). A looping sound is listed and started by the upkeep once it can be heard.
  void jouerSon(const std::string& son, double volume = 1, bool boucle = false);
  // Fades out and forgets every listed sound (when the mobile is hidden or removed).
  void arreterSon();
  // The distance factor of a sound of this mobile with a reach of half the view width + `marge`; none
  // without a local player.
  std::optional<double> facteurDistanceSon(double marge) const;
  struct SonEnCours {
    std::shared_ptr<Son> son;
    double volume = 1;
    bool boucle = false;
  };
  const std::vector<SonEnCours>& listeSonEnCours() const { return listeSonEnCours_; }
  std::unique_ptr<BibliothequeSonsTRK> bibliothequeSon;
  static constexpr double PERIODE_SONS = 500;
  // How far beyond the view a sound is still heard, for a mobile's sounds and the world's alike.
  static constexpr double PORTEE_SUPPLEMENTAIRE_SON = 200;

  // Chat bubbles: the shown one, none while the last one fades out.
  BulleChatTRK* bulleChat() const;
  BulleChatTRK& ajouterBulle(std::unique_ptr<BulleChatTRK> bulle);
  void retirerBulle(BulleChatTRK& bulle);
  // Effects. A one-shot effect from the start-up index, at (x, y) from the feet; none for an unknown
  // code, or while the mobile is not displayed. `duree` 0: until its clip has played once.
  ClipAnim* afficherFX(int code, double x, double y, double sx, double sy, double pause, std::uint8_t plan,
                       double angle = 0, double duree = 0);
  // The loop effects the mobile has now: new ones start, those no longer listed end.
  void majFX(const std::vector<std::int16_t>& codes);
  // Shadow, cast light and aura, drawn by `lumieres`. A mobile drawn into the light buffer casts no light.
  void afficherOmbre(std::uint16_t rayon) { lumieres.afficherOmbre(rayon); }
  void ajouterLumiere(std::uint32_t couleur, std::uint16_t rayon, double alpha = 1, std::uint8_t effet = 0,
                      std::uint8_t forme = 0, double ratio = 1.5);
  void supprimerLumiere() { lumieres.supprimerLumiere(); }
  // Puts the shadow and the light where the mobile is drawn, on the ground and on screen.
  void placerLumieres();
  void afficherAura(std::uint8_t type, std::uint16_t rayon, std::uint32_t couleur);
  // The glow of effect 56 in the colour on the weapon hand; colour 0 takes it off.
  void majCouleurArme(std::uint32_t couleur);
  // The reward pose: the creature holds the picture at `lien` up over its head.
  void animationRecompense(const std::string& lien);
  // The reaction to a hit: the shield flares, or the creature flashes and squashes.
  void effetTouche();
  // The creature's filters from the frozen state and the running hit flash.
  void majFiltre();
  // An emote rising over the mobile for 2 s, on the side it faces away from.
  void afficherEmoji(int code);
  // Blinking before the mobile disappears: one pulse a second, two once 3/5 of `duree` have passed.
  void clignottementDisparition(double duree);
  // Picks up (or puts down) another mobile: its creature rides in this creature's slot "poids". A
  // mobile carrying itself or its own carrier is refused with a console line (false).
  bool porter(MobileTRK& porte, bool oui);
  // The interaction codes of the record or of the server's update; none makes the mobile unclickable.
  void majInteraction(std::vector<std::uint8_t> codes);
  // The request a click sends, or none within the click throttle of the previous one sent.
  std::optional<MsgZelk> requeteInteraction(double maintenant);

  // From now on the mobile leaves a fading streak on the ground wherever it goes (a dash starts one).
  void activerTrainee();

  // Registers the handlers of the messages that drive one mobile.
  static void initialisationPaquets(ProtoMZelk& protocole);

  // One frame (the world calls it for its moving mobiles and the static ones of visible sectors).
  void boucle(double temps, double delta, bool tick);
  // The kind's own frame while the mobile is displayed.
  virtual void boucleSupplementaire(double, double) {}
  void destruction();

  // Identity and kind.
  std::uint8_t typeMobile = 0;
  std::int32_t identifiantMobile = 0;
  std::string nom;
  std::uint16_t codeTitre = 0;
  bool estUnJoueur = false;
  bool estJoueurPrincipal = false;
  bool estUnAllie = false;
  bool estUnEnnemi = false;
  bool estStatique = false;
  bool visibleUniquementEditeur = false;
  bool joueurVisibleDerriere = false;
  std::uint8_t coucheMonde = 0;
  bool apparitionAlpha = false;
  bool disparitionAlpha = false;
  // Geometry.
  std::uint16_t hauteurClipNom = 0;
  std::uint16_t largeurOmbre = 0;
  std::uint16_t rayonInterne = 0;
  std::uint8_t porteeAttaque = 0;
  int porteeTotale = 0;
  std::uint16_t codeBibliothequeSon = 0;
  std::vector<std::uint8_t> listeInteraction;
  std::optional<LumiereMobile> lumiere;
  // Positions.
  scene::Point positionServeur;   // simulated and authoritative
  scene::Point positionVirtuelle;  // drawn
  double distanceCarreJoueurPrincipal = 0;
  // Movement.
  std::uint16_t vitesseDeplacement = 0;  // units per second
  double modificateurVitesseBase = 1;
  double modificateurVitesse = 1;
  bool enCoursDeDeplacement = false;
  double angleDeplacement = 0;
  bool distanceMaxActive = false;
  double distanceDeplacementRestant = 0;
  double pauseDeplacement = 0;
  // When the current heading was taken. A heading taken between two updates is walked from that moment,
  // not from the previous update: at a low frame rate that would add up to a whole frame's walk that the
  // server, which starts the walk on hearing of it, never makes.
  double dateDepartDeplacement = 0;
  double derniereBoucle = 0;
  bool peutSubirCollisions = false;
  bool orientationDeplacementAuto = false;
  scene::Point pointOrientationAuto;  // where the last placement saw it on screen, for the orientation
  // Projection (a scripted jump or knock-back).
  bool projectionEnCours = false;
  double tempsZeroProjection = 0;
  double dureeProjection = 0;
  std::uint8_t typeProjection = 0;
  scene::Point departProjection;
  scene::Point distanceProjection;
  double derniereProgressionProjection = 0;
  double hauteurProjection = 0;
  double hauteurDepart = 0;
  double hauteurFacteurQuadratique = 0;
  double hauteurFacteurLineaire = 0;
  // State.
  bool estMort = false;
  bool estEnCombat = false;
  bool paradeEnCours = false;
  bool estVersLaDroite = true;
  bool estEtourdi = false;
  bool estGele = false;
  bool destructionRequise = false;
  double dateDestructionAuto = 0;
  bool estDetruit = false;
  bool estVisible = false;
  bool aAfficher = false;
  bool estEnCoursDeTriage = false;
  SecteurMonde* secteur = nullptr;
  MondeTRK* mondeEnCours = nullptr;
  // Display.
  std::shared_ptr<const Look> look;
  bool possedeAnimMarche = false;
  bool possedeAnimSaut = false;
  double echelleDistance = 1;
  int codeCamera = 0;  // the camera's change counter at the last placement
  InfoCommuneElement infoCommune;
  std::vector<MobileInterne> listeMobileInterne;
  // The name tag, made at the end of the record; the world shows it while the mobile is shown.
  Detachable<ClipNomTRK> clipNom{nullptr};
  static constexpr double HAUTEUR_CLIP_NOM_DEFAUT = 120;
  // The loop effects drawn without a clip.
  EffetMobileTRK effetGraphique{*this};
  // Effects.
  struct FXEnCours {
    ClipAnim* clip = nullptr;
    double fin = 0;  // 0: once the clip has played through
  };
  std::vector<FXEnCours> listeFXEnCours;
  std::vector<ClipAnim*> listeFXOrientable;
  std::map<std::int16_t, InfoFXBoucle> indexFXBoucle;
  std::uint8_t codeFXBoucle = 0;
  ClipAnim* fxBouclierEnCours = nullptr;
  LumieresMobileTRK lumieres;
  // The weapon glow: kept here while not worn, held by the creature's slot while worn.
  std::unique_ptr<scene::Container> cacheFXArme;
  ClipAnim* fxArme = nullptr;
  bool FXArmeEquipe = false;
  double finFiltreTouche = 0;
  double dateDebutClignottement = 0;
  double dateClignottementRapide = 0;
  struct Emoji {
    scene::Container* clip = nullptr;
    double depart = 0;
  };
  std::vector<Emoji> listeEmoji;
  static constexpr double DUREE_EMOJI = 2000;
  // Pushes the air around the mobile's drawn position (a parry, a blow, a hit).
  void souffler(double rayon, double puissance);
  // Sway: the impulse that bends a bush, from walkers and the world's pushes, fading frame by frame.
  double souffleEnCours = 0;
  static constexpr double DISTANCE_CARRE_FROLEMENT = 6400;
  static constexpr double HAUTEUR_MAX_BUISSON = 100;
  // The hole the local player shows through while standing behind this mobile, within these half
  // sizes around its picture on screen.
  std::shared_ptr<ShaderTransparencePicto> filtreTransparence;
  static constexpr double DEMI_LARGEUR_TROU_PICTO = 178;
  static constexpr double DEMI_HAUTEUR_TROU_PICTO = 178;
  // Per-frame work added for the rest of the mobile's life (a trail), after the rest of its frame.
  std::vector<std::function<void(double temps)>> listeBoucleMobile;
  // Carrying.
  MobileTRK* porteur = nullptr;
  std::vector<MobileTRK*> listeMobilePorte;
  // Interactions.
  double dernierCliqueInteraction = 0;
  static constexpr double DELAI_CLIQUE_INTERACTION = 200;
  static constexpr std::int16_t FX_BOUCLIER = 34;
  static constexpr double DUREE_FLASH_TOUCHE = 50;
  // Combat.
  std::unique_ptr<ArmeTRK> mainDroite;
  std::unique_ptr<ArmeTRK> mainGauche;

 private:
  void creerClipNom();
  void etapeDeplacement(double ecoule);
  void etapeProjection(double temps);
  // Moves the server position by (dx, dy), cut short by the world's walls for a mobile they stop.
  void avancerPositionServeur(double dx, double dy);
  void finProjection();
  void majAnimationMarche();
  void ajouterMobileInterne(std::unique_ptr<ClipAnim> clip, std::int16_t dx, std::int16_t dy, double rotation);
  // Every 500 ms: each listed sound follows the distance; loops stop out of hearing and start again in it.
  void entretienSons(double temps);
  void boucleBulles(double temps);
  // A copy of an effect clip laid out for this mobile (mirrored, stretched); none for an unknown code.
  std::unique_ptr<ClipAnim> preparerFX(int code, double sx, double sy);
  // The displayed mobile's frame near the local player, step by step in the order each needs.
  void entretienPresentation(double temps, double delta);
  void boucleEffets(double temps, double delta);
  void boucleBouclier(double delta);
  void boucleVent(double temps);
  void amortirSouffle();
  // The local player's hole through this mobile: opened while behind it, faded out and dropped after.
  void boucleTransparence(double temps);
  void boucleClignottement(double temps);
  void boucleEmoji(double temps);
  // Takes back the creature a carrier held.
  void reprendreCreature(std::unique_ptr<scene::Container> creature);
  void finFXBoucle(InfoFXBoucle& info);

  ClipAnim* creature_ = nullptr;
  std::vector<Detachable<AplatMobileTRK>> listeAplatMobile_;
  std::vector<SonEnCours> listeSonEnCours_;
  double prochaineBoucleSon_ = 0;
  std::vector<BulleChatTRK*> bulles_;  // children: the shown one last, before it those fading out
};

}  // namespace lks
