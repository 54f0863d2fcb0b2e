#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/_monde/AplatTRK.hpp"
#include "game/_monde/CameraTRK.hpp"
#include "game/_monde/Detachable.hpp"
#include "game/_monde/InfoSouffle.hpp"
#include "game/_monde/LumiereMondeTRK.hpp"
#include "game/_monde/effets/ClipAnimProjection.hpp"
#include "game/_monde/effets/ClipChiffre.hpp"
#include "game/_monde/effets/ClipZoneApercu.hpp"
#include "game/_monde/effets/MarqueSolTRK.hpp"
#include "game/_monde/effets/MoteurFX.hpp"
#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"
#include "game/_monde/SecteurMonde.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/camera3d.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/filter.hpp"
#include "platform/scene/sprite.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {

class AnimMath;
class ChaineOctet;
class ProtoMZelk;
class MsgZelk;
class Son;
namespace scene {
class RenderTexture;
class Renderer;
}  // namespace scene

// The one world of the client: everything of the map the player is in, the indexes the game
// protocol reaches it through, the sectors around the camera's target that are displayed, and the
// per-frame update of what is displayed. Elements live from their record to their removal or the next
// map reset.
class MondeTRK : public scene::Container {
 public:
  static inline MondeTRK* instance = nullptr;
  static inline std::uint32_t couleurCanopee = 0x4B3D0A;
  static constexpr std::uint32_t LUMIERE_DEFAUT = 0x7F7F7F;
  static constexpr std::uint32_t GRIS_NEUTRE = 0x808080;
  static constexpr int MODULO_CODE = 0xFFFFFF;
  static constexpr double DUREE_FONDU = 1000;
  static constexpr double DUREE_TRANSITION = 2000;
  static constexpr double ATTENTE_TRANSITION = 500;

  MondeTRK(int largeur, int hauteur);
  ~MondeTRK() override;

  // Registers the handlers of the world's messages and of the messages that drive its mobiles.
  static void initialisationPaquets(ProtoMZelk& protocole);
  // The sound, music and chat bubble messages.
  static void initialisationPaquetsSons(ProtoMZelk& protocole);
  // The world of the messages that need one.
  static MondeTRK& instanceRequise();
  static void initialisationPaquetsEffets(ProtoMZelk& protocole);

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }

  // delta: the frame duration in 60 Hz frames, capped at 5.
  virtual void boucleMonde(double temps, double tempsEcoule, double delta);
  virtual void redimentionnement(int largeur, int hauteur);

  // Message entry points.
  void chargementMonde(ChaineOctet& msg);
  void initialisationOptionMonde(ChaineOctet& msg);
  void donneeSecteur(ChaineOctet& msg);
  void nouveauMobile(bool joueurPrincipal, ChaineOctet& msg);

  // Elements.
  MobileTRK& ajouterMobile(std::unique_ptr<MobileTRK> mobile, bool secteur = false);
  void supprimerMobile(MobileTRK& mobile);
  AplatTRK& ajouterAplat(std::unique_ptr<AplatTRK> aplat, bool secteur);
  void supprimerAplat(std::int32_t identifiant);
  MobileTRK* recupMobile(std::int32_t code) const;
  MobileTRK* recupJoueur(const std::string& nom) const;
  AplatTRK* recupAplat(std::int32_t code) const;
  SecteurMonde& recupSecteur(double x, double y);
  SecteurMonde* recupSecteurCode(std::int32_t code) const;
  void ajouterBoucle(const std::string& nom, std::function<void(double)> fonction);
  void supprimerBoucle(const std::string& nom);
  void resetMonde();

  void afficherMobile(MobileTRK& mobile, bool oui);
  void afficherAplat(AplatTRK& aplat, bool oui);
  void mettreEnAttenteAffichage(MobileTRK& mobile);
  void mettreEnAttenteAffichage(AplatTRK& aplat);
  void majVisibiliteSecteur();

  // Walls and the encounter's arena.
  void ajouterSegmentCollision(double x1, double y1, double x2, double y2, std::int32_t identifiant);
  void modifierSegmentCollision(std::int32_t identifiant, double x1, double y1, double x2, double y2);
  void retirerSegmentCollision(std::int32_t identifiant);
  // Where a move of a mobile that collides really ends: a move out of the arena is refused, the
  // others are cut at the walls.
  GestionnaireCollisionsMondeTRK::Point ajusterCibleDeplacementSuivantCollisions(double x, double y, double dx,
                                                                                double dy) const;
  // A radius of 0 clears the arena.
  void defCollisionCercleTemporaire(double x, double y, double rayon);
  const GestionnaireCollisionsMondeTRK& collisions() const { return collisions_; }
  const std::optional<CercleRencontreTRK>& cercleRencontre() const { return cercleRencontre_; }
  scene::Sprite3d* anneauRencontre() const { return anneauRencontre_ ? anneauRencontre_->get() : nullptr; }

  // Camera.
  void defCamera(MobileTRK* cible) { infoCamera.defCible(cible); }
  void majPositionCamera();
  void defModeAerien(bool oui);
  void decalageCamera(double x, double y, double vitesse = 0.2);
  // Screen pixels from the top-left corner; none above the horizon or behind the eye.
  std::optional<CameraTRK::PointSol> recupPosMondeDepuisEcran(double x, double y) const;
  std::optional<scene::Point> recupPosEcranDepuisMonde(double x, double y) const;
  void majPosMobile(MobileTRK& mobile);
  void trierMobile(MobileTRK& mobile);
  std::array<float, 3> lumiereCourante() const;
  void majLumiereMonde();
  void ajouterEclairLumiere(double x, double y, double rayon, std::uint32_t couleur, std::uint8_t type);
  void tremblement(double puissance, double duree, double distance, double direction = 0);
  // The black cover on top; with `anim`, it fades out after a short wait and goes.
  void afficherTransition(bool anim = true);
  void afficherLigneDebug(std::int32_t identifiant, double dx, double dy, double fx, double fy, std::uint32_t couleur);
  // The server's view of positions: a marker per position, replacing the previous ones.
  void debugPosServeur(ChaineOctet& msg);
  // A filled circle with a 4-pixel outline, flat on the ground around (x, y).
  void afficherCercleDebug(std::int32_t identifiant, double x, double y, double rayon, std::uint32_t couleur);
  void supprimerFormeDebug(std::int32_t identifiant);

  // World effects. Unknown effect codes, unknown mobiles and empty durations leave a console line.
  // Plan 2 lies on the ground; the others ride a temporary mobile, in front of (plan 0) or behind the
  // named mobile, or at (x, y).
  void ajouterFX(int code, double x, double y, std::int32_t codeMobile, std::uint8_t plan, double duree);
  void ajouterFXSol(int code, double x, double y, std::int32_t codeMobile, double rayon, double duree,
                    std::uint32_t teinte);
  void fxEchelleAplat(int code, double x, double y, double rayonDebut, double rayonFin, double duree,
                      std::uint8_t type, double resolutionCote);
  // A duration of 0 shows the area for 10 s without the duration disc.
  void ajouterApercuZoneEffet(std::uint16_t identifiant, std::uint8_t type, double x, double y, double rayon,
                              double duree);
  void supprimerApercuZoneEffet(std::uint16_t identifiant);
  // A floating number over the target and the hit effects of its type.
  void afficherEffetChiffre(std::int32_t cible, std::int32_t auteur, int type, int valeur, bool periodique);
  // The next identifier of a mobile made by the client itself (negative, never the server's).
  std::int32_t nouvelIdentifiantTemporaire();
  MoteurEffetSpeciauxTRK& moteurEffetSpeciaux() { return moteurEffetSpeciaux_; }
  const std::vector<Detachable<MarqueSolTRK>>& listeFXSol() const { return listeFXSol_; }
  const std::vector<Detachable<ClipChiffre>>& listeChiffre() const { return listeChiffre_; }
  ClipZoneApercu* recupZoneEffet(std::uint16_t identifiant) const;
  std::size_t nombreZoneEffetFin() const { return listeZoneEffetApercuFin_.size(); }

  // Wind and trails. A push is felt during the frame after it is added, then dropped; a push with no
  // radius or off the map's numbers is ignored.
  void ajouterSouffle(double x, double y, double rayon = 100, double puissance = 1);
  const std::vector<InfoSouffle>& listeSouffleEnCours() const { return listeSouffleEnCours_; }
  // A fading streak on the ground from (bx, by) to (px, py), behind a dashing mobile.
  void ajouterMorceauTrainee(double bx, double by, double px, double py);
  const std::vector<Detachable<scene::Sprite3d>>& listeMorceauTrainee() const { return listeMorceauTrainee_; }

  // Natively, where no application draws the frame: the renderer of the light buffers.
  void defRendu(scene::Renderer* rendu) { rendu_ = rendu; }

  // Fades a node left in its layer to transparent, re-placing it each step, then frees it.
  void fondreEtRetirer(scene::Container& noeud, std::function<void()> pas = nullptr);

  // Layers.
  scene::Container& coucheEau() { return *coucheEau_; }
  scene::Container& coucheSol() { return *coucheSol_; }
  scene::Container& coucheOmbre() { return *coucheOmbre_; }
  scene::Container& coucheDessin() { return *coucheDessin_; }
  scene::Container& coucheMobile() { return *coucheMobile_; }
  scene::Container& coucheMobileInterface() { return *coucheMobileInterface_; }
  scene::Container& coucheLumSol() { return *coucheLumSol_; }
  scene::Container& coucheLumSolCanopee() { return *coucheLumSolCanopee_; }
  scene::Container& coucheLumSolGlobale() { return *coucheLumSolGlobale_; }
  scene::Container& coucheLumMobile() { return *coucheLumMobile_; }
  scene::Container& coucheLumMobileDynamique() { return *coucheLumMobileDynamique_; }
  scene::Container& coucheLumMobileGlobale() { return *coucheLumMobileGlobale_; }
  scene::Container& conteneurMonde() { return *conteneurMonde_; }
  scene::Camera3d& camera3D() { return *camera3D_; }
  scene::Container* couvertureNoire() const { return couverture_; }
  // The light buffers of the last frame, once a renderer has drawn them.
  scene::RenderTexture* textureLumiereSol() const { return textureShader1_.get(); }
  scene::RenderTexture* textureLumiereMobile() const { return textureShader2_.get(); }

  // The light filters of the ground and characters layers and the water filter, which the performance
  // monitor switches on and off; none until the shader engine makes them.
  std::shared_ptr<scene::Filter> shaderLumiere1;
  std::shared_ptr<scene::Filter> shaderLumiere2;
  std::shared_ptr<scene::Filter> shaderEau;

  // State read by elements and tests.
  CameraTRK infoCamera;
  double tempsEnCours = 0;
  double prochaineSeconde = 0;
  int codeMajSecteur = 1;
  int identifiantModificationCamera = 1;
  double zoomRequis = 1;
  bool modeAffichageLumiere = false;
  bool editeurEnCours = false;
  bool majPictoEditeurRequise = false;
  std::uint32_t lumiereMonde = LUMIERE_DEFAUT;
  std::uint32_t couleurFond = 0;
  std::uint32_t couleurEau = 0;
  std::array<double, 4> vitesseEau{};
  std::vector<RectangleLumiere> rectanglesLumiereMonde;
  struct Musique {
    std::string lien;
    double volume = 1;
  };
  // The map's own tracks come after the base ones.
  std::vector<Musique> listeMusique;

  // Sound at a point, fading out at the view width + 200 from the local player; unheard below 0.01.
  void jouerSon(std::uint16_t code, double volume, double x, double y);
  static constexpr double VOLUME_MIN_SON = 0.01;
  // Fixed tracks: the ambience, the music of every map and the combat music.
  static const std::vector<Musique> listeAmbiance;
  static const std::vector<Musique> listeMusiqueBase;
  static const std::vector<Musique> listeMusiqueCombat;
  // Fades out the current music and prepares the next, to start `pause` ms from now.
  void jouerNouvelleMusique(double pause);
  void defMusiqueCombat(bool oui);
  // The map's information changed its tracks: the music starts again after a pause.
  void redemarrerMusique(std::vector<Musique> pistesMonde);
  std::shared_ptr<Son> ambianceEnCours;
  std::shared_ptr<Son> musiqueEnCours;
  bool musiqueCombatRequise = false;
  bool musiqueCombatEnCours = false;
  double dateDemarrageMusique = 0;  // 0: no prepared music waiting
  static constexpr double PAUSE_MUSIQUE_COMBAT = 1000;
  static constexpr double PAUSE_MUSIQUE = 10000;
  static constexpr double PAUSE_MUSIQUE_MONDE = 5000;

  const std::vector<SecteurMonde*>& listeSecteurVisible() const { return listeSecteurVisible_; }
  const std::vector<MobileTRK*>& listeMobileDynamique() const { return listeMobileDynamique_; }
  const std::vector<MobileTRK*>& listeEnnemis() const { return listeEnnemis_; }
  std::size_t nombreElementAAfficher() const { return listeElementAAfficher_.size(); }
  std::size_t nombreMobile() const { return indexMobile_.size(); }
  std::size_t nombreAplat() const { return indexAplat_.size(); }
  std::size_t nombreSecteur() const { return indexSecteur_.size(); }

 private:
  using ElementAAfficher = std::variant<MobileTRK*, AplatTRK*>;

  void construireAffichage();
  void creerFiltres();
  void viderTout();
  struct AnimationAlpha {
    double depart = 0;  // a fade-in by default
    double fin = 1;
    double duree = DUREE_FONDU;
    double decalage = 0;
    double (*courbe)(double, double, double, double) = &Mouvement::easeOutExpo;
    std::function<void()> pas;       // after each step
    std::function<void()> terminee;  // once at the end
  };
  // One opacity tween per node, cancelled when the node goes or the map resets.
  void animerAlpha(scene::Container& noeud, const AnimationAlpha& animation);
  void annulerAnimation(const scene::Container& noeud);
  bool estAEcran(const MobileTRK& mobile) const;
  std::size_t recupIndexTriage(double y) const;
  std::size_t recupIndexTriageAplat(const scene::Container& couche, std::uint16_t indexTriage) const;
  void insererAplat(Detachable<AplatTRK>& aplat, scene::Container& couche);
  void attacherMobile(Detachable<MobileTRK>& mobile);
  void etapeTriage();
  void etapeCamera(double delta);
  // Both perspective cameras (the scene's and the light buffer's) at the followed point.
  void placerCameras();
  void passeLumiere();
  // The water program's colour, flow and camera values.
  void majShaderEau();
  void retirerDeListe(std::vector<MobileTRK*>& liste, const MobileTRK* mobile);
  // Once a second while a local player exists: an ambience always plays, and music follows music.
  void entretienAmbianceMusique();
  void etapeEffets(double temps, double delta);
  void etapeTrainees(double delta);
  void effetsTouche(MobileTRK& cible, const MobileTRK& auteur, int type, bool periodique);
  scene::Renderer* renduActif() const;

  scene::Container* conteneurMonde_ = nullptr;
  scene::Camera3d* camera3D_ = nullptr;
  scene::Container* coucheEau_ = nullptr;
  scene::Container* coucheSol_ = nullptr;
  scene::Container* coucheOmbre_ = nullptr;
  scene::Container* coucheRectangleLumiere_ = nullptr;
  scene::Container* coucheCollision_ = nullptr;
  scene::Container* coucheDessin_ = nullptr;
  scene::Container* coucheMobile_ = nullptr;
  scene::Container* coucheMobileInterface_ = nullptr;
  scene::Container* conteneurLumiere_ = nullptr;
  scene::Sprite* clipFondLumiere_ = nullptr;
  scene::Sprite* clipFondLumiereGlobale_ = nullptr;
  scene::Camera3d* conteneurLumiereSol_ = nullptr;
  scene::Container* coucheLumSol_ = nullptr;
  scene::Container* coucheLumSolCanopee_ = nullptr;
  scene::Container* coucheLumSolGlobale_ = nullptr;
  scene::Container* conteneurLumiereMobile_ = nullptr;
  scene::Container* coucheLumMobile_ = nullptr;
  scene::Container* coucheLumMobileDynamique_ = nullptr;
  scene::Container* coucheLumMobileGlobale_ = nullptr;
  scene::Container* couverture_ = nullptr;
  std::shared_ptr<scene::RenderTexture> textureShader1_, textureShader2_, textureShader3_;

  std::unordered_map<std::int32_t, Detachable<MobileTRK>> indexMobile_;
  std::map<std::string, MobileTRK*> indexJoueur_;
  std::unordered_map<std::int32_t, Detachable<AplatTRK>> indexAplat_;
  std::unordered_map<std::int32_t, std::unique_ptr<SecteurMonde>> indexSecteur_;
  std::vector<SecteurMonde*> listeSecteurVisible_;
  std::vector<MobileTRK*> listeMobileDynamique_;
  std::vector<MobileTRK*> listeEnnemis_;
  std::deque<ElementAAfficher> listeElementAAfficher_;
  std::vector<MobileTRK*> listeMobileATrier_;
  std::map<std::string, std::function<void(double)>> indexBoucleSuppl_;
  std::unordered_map<const scene::Container*, std::shared_ptr<AnimMath>> animations_;
  std::unordered_map<std::int32_t, Detachable<scene::Sprite3d>> formesDebug_;
  std::vector<Detachable<scene::Sprite3d>> marqueursDebug_;
  GestionnaireCollisionsMondeTRK collisions_;
  std::optional<CercleRencontreTRK> cercleRencontre_;
  std::optional<Detachable<scene::Sprite3d>> anneauRencontre_;
  scene::Renderer* rendu_ = nullptr;
  std::int32_t generateurIdentifiantTemporaire_ = 0;
  std::vector<Detachable<MarqueSolTRK>> listeFXSol_;
  std::vector<Detachable<ClipZoneApercu>> listeZoneEffetApercu_;
  std::vector<Detachable<ClipZoneApercu>> listeZoneEffetApercuFin_;
  std::unordered_map<std::uint16_t, ClipZoneApercu*> indexZoneEffet_;
  std::vector<Detachable<ClipChiffre>> listeChiffre_;
  std::vector<InfoSouffle> listeSouffle_;
  std::vector<InfoSouffle> listeSouffleEnCours_;
  std::vector<Detachable<scene::Sprite3d>> listeMorceauTrainee_;
  MoteurEffetSpeciauxTRK moteurEffetSpeciaux_{*this};
  double tempsCreation_;
  int largeur_;
  int hauteur_;
};

}  // namespace lks
