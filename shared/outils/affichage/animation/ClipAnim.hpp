#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene/sprite.hpp"
#include "shared/outils/affichage/animation/ElementLook.hpp"
#include "shared/outils/affichage/animation/InfoClipAnim.hpp"

namespace lks {

class ChaineOctet;
class I_Element;
class Look;

namespace scene {
class Renderer;
class Ticker;
}  // namespace scene

// One frame drawn ahead of time into a texture, with the pivot that keeps the clip's origin in place.
struct ImageRasterisee {
  std::shared_ptr<scene::Texture> textureRST;
  float accx = 0, accy = 0;
};

// The display object behind every animated or pictured thing of the game: a picture, an animation
// (a timeline of nested child clips keyed over frame ranges), or a creature (named animations of
// which one plays at a time). Built from a binary record, its text form, or as a copy; ticked by its
// owner with the wall clock while shown.
class ClipAnim : public scene::Sprite {
 public:
  using FonctionFin = std::function<void()>;
  using FonctionEtiquette = std::function<void(const std::string& etiquette)>;

  static constexpr std::uint8_t TYPE_IMAGE = 73;
  static constexpr std::uint8_t TYPE_ANIMATION = 65;
  static constexpr std::uint8_t TYPE_CREATURE = 67;
  static constexpr std::uint8_t TYPE_CACHE = 35;
  static constexpr std::uint16_t MARQUEUR = 0xFFFF;
  static constexpr int NUMERO_ANIMATION_MAX = 0xFFFFFF;

  // ---- Class-wide: the animation library's addresses, set at start, and the caches ----
  static inline std::string BIBLIOTHEQUE;           // the game data folder, ends with "/"
  static inline std::string BIBLIOTHEQUE_DIVERS;    // its "anim/" folder
  static inline std::string BIBLIOTHEQUE_MORCEAUX;  // its "equipement/" folder
  static inline std::string VERSION_IMAGE;          // "?v=" and the client version
  static void defBibliotheque(const std::string& dossierDonnees, const std::string& version);
  // Masters by cache code; they are never shown, every use is a copy.
  static std::unordered_map<std::string, std::unique_ptr<ClipAnim>> indexCacheClipAnim;
  static std::unordered_set<std::string> indexCachePreChargement;
  // A record that could not be read (no clip) leaves what the code held before.
  static void ajouterCache(const std::string& code, std::unique_ptr<ClipAnim> clip);
  // Forgets the caches and the library's addresses (a fresh client).
  static void reinitialiser();

  // An empty picture clip.
  ClipAnim();
  explicit ClipAnim(ChaineOctet& donnees);
  explicit ClipAnim(std::string_view texte);
  ~ClipAnim() override;

  // Reads one record; on a malformed one writes a console error naming the clip (after `origine`, such
  // as its cache code) and gives nothing. The cursor is then somewhere inside the record: a caller
  // reading several records in a row gives each its own sub-buffer when the others must survive.
  static std::unique_ptr<ClipAnim> lireEnregistrement(ChaineOctet& donnees, std::string_view origine = {});

  // ---- Records ----
  // A malformed record raises ErreurZelk naming the clip and leaves the clip empty.
  void deserialisation(ChaineOctet& donnees);
  ChaineOctet serialisation() const;
  void serialisation(ChaineOctet& donnees) const;
  void deserialisationInterne(ChaineOctet& donnees, int profondeur = 0);
  void serialisationInterne(ChaineOctet& donnees) const;
  void deserialisationChaine(std::string_view texte);
  std::string serialisationChaine() const;

  // ---- Copies, preloading, preview ----
  std::unique_ptr<ClipAnim> cloner() const;
  void cloner(ClipAnim& base) const;
  const ClipAnim& recupSourceClonage() const;
  using FinChargement = std::function<void()>;
  using ImageArrivee = std::function<void(const std::string& adresse)>;
  // Queues the tree's pictures; `arrivee` runs with the address of each one that arrives, `fin` once
  // they have all arrived (or failed). False when there was nothing to wait for, and `fin` already ran.
  bool prechargement(FinChargement fin = nullptr, ImageArrivee arrivee = nullptr);
  std::unique_ptr<I_Element> recupElementInterface(int largeur = 100, int hauteur = 100) const;
  std::string recupLienImageSimple() const;

  // ---- Playback ----
  void boucle(double temps);
  void boucleInterne(double imageParent);
  void affichageImage(int image);
  void lecture(double image = 0, double imageFin = 0);
  void stop(std::optional<double> image = std::nullopt);
  void declencheurFinAnim(FonctionFin fonction) { finAnim = std::move(fonction); }
  void pausePendant(double duree, bool invisible = false);
  void defVitesseLecture(double vitesse) { vitesseLecture = vitesse; }
  void defDureeAnimationEnCours(double duree);
  void teinter(std::uint32_t teinte);

  // ---- Creatures ----
  ClipAnim& ajouterAnimation(const std::string& nom, std::unique_ptr<ClipAnim> anim);
  ClipAnim& jouerAnimation(const std::string& nom, int priorite = 0, bool forcer = false, double imageDepart = 0,
                           double imageFin = 0);
  void animationSuivante(const std::string& nom, int priorite = 0, double imageDepart = 0, double imageFin = 0);
  void changerPrioriteAnimEnCours(int priorite) { codePriorite = priorite; }
  void appliquerChangementPosture();
  ClipAnim* recupAnimation(const std::string& nom) const;

  // ---- Kind and content ----
  std::uint8_t typeClipCode = TYPE_IMAGE;
  char typeClip = 'I';
  std::string codeAffichage;
  std::optional<double> ancrageX, ancrageY;
  std::string sourceLocale, sourceRacine;
  std::shared_ptr<const BibliothequeClip> bibliotheque;
  std::vector<std::shared_ptr<const InfoClipAnim>> listeInfoClip;
  std::shared_ptr<const InfoClipAnim> infoClip;
  std::vector<InfoEnfantClipAnim> listeInfoEnfant;
  std::vector<InfoEnfantClipAnim*> listeEnfantVisible;  // in the order they appeared
  std::string supersecretcode;

  // ---- Hierarchy ----
  ClipAnim* clipParent = nullptr;
  ClipAnim* clipPrincipal = this;
  ClipAnim* clipRacine = this;
  int codeHierarchique = 0;
  int generateurCodeHierarchique = 0;
  int profondeur = 0;  // nesting below the top clip

  // ---- Timeline ----
  int nombreImage = 0;
  bool jouerEnBoucle = true;
  double imageParSeconde = 60;
  double dureeImage = 1000.0 / 60;
  bool peutBoucler = false;
  bool lectureEnCours = false;
  double vitesseLecture = 1;
  double imageParente = 0;
  double derniereBoucle = 0;
  double imageDepart = 0;
  double imageDecimale = 0;
  int imageEnCours = -1;
  int boucleEnCours = 0;
  double imageFinAuto = 0;
  double pauseJusqua = 0;
  FonctionFin finAnim;
  FonctionEtiquette declencheurEtiquette;  // read on the root clip
  int index = 0;
  std::optional<std::uint32_t> teinteGlobale;

  // ---- Creature ----
  bool modeCreature = false;
  std::unordered_map<std::string, ClipAnim*> indexAnim;
  std::vector<ClipAnim*> listeAnim;
  ClipAnim* animEnCours = nullptr;
  std::string nomAnimEnCours, nomAnimPostureEnCours, nomAnim;
  int codePriorite = 0;
  int numeroAnimation = 0;
  std::optional<std::vector<std::string>> listePosture;
  bool estUnClone = false;
  const ClipAnim* sourceClonage = nullptr;

  // ---- Slots (pieces of looks and equipment go into them) ----
  std::vector<ClipAnim*> listeEmplacement;
  std::unordered_map<std::string, std::vector<ClipAnim*>> indexEmplacement;

  // ---- Looks, equipment and attached objects ----
  // Shows a body look on the clip and, for a creature, on every animation.
  void defLook(std::shared_ptr<const Look> nouveau);
  // Adds / removes (its last occurrence) a look element on the root clip.
  void ajouterElementLook(const ElementLook& element);
  void retirerElementLook(const ElementLook& element);
  // Puts the element's pieces in the matching slots of the clip and of every animation of a creature.
  void afficherEquipement(const ElementLook& element);
  // Rebuilds the slots that the element's pieces name from the look and the equipment still worn, so
  // the body and the other elements in those slots come back.
  void desafficherEquipement(const ElementLook& element);
  // Hangs a display object in the first displayed slot of that name; it follows the slot from frame
  // to frame and stays on the last slot used on frames without one.
  scene::Container& equiperObjet(const std::string& emplacement, std::unique_ptr<scene::Container> objet);
  // Detaches the object (given back to the caller); none when it was not attached here.
  std::unique_ptr<scene::Container> supprimerObjet(scene::Container& objet);
  void viderEmplacementObjet(const std::string& emplacement);
  // Moves every attached object to its slot of the current frame.
  void majListeObjetEquipe(double temps);

  std::shared_ptr<const Look> look;  // on each animation
  bool emplacementLookEnCours = false;  // on a slot clip: it shows look pieces
  // On the root clip.
  std::vector<ElementLook> listeElementLookEnPlus;
  std::unordered_map<std::string, std::vector<MorceauLook>> indexEquipementParEmplacement;
  struct ObjetEquipe {
    std::string emplacement;
    scene::Container* objet = nullptr;
    std::unique_ptr<scene::Container> sansParent;  // held here until a slot takes it
    // The slot found for each (animation, frame), or none; keyed by both so long clips cannot collide.
    std::map<std::pair<int, int>, ClipAnim*> cacheParent;
  };
  std::vector<ObjetEquipe> listeObjetEquipe;

  // ---- Frames drawn ahead of time: the list is shared by copies ----
  bool rasterisationActive = false;
  bool rasterisationAsyncEnCours = false;
  std::shared_ptr<std::vector<ImageRasterisee>> rasterisationListeImage;
  // Draws every frame of an animation clip into a texture with `rendu`, then shows those instead of
  // its children: at once, or with `ticker` one frame per displayed frame, each once its pictures have
  // arrived (or failed). Nothing for a picture or a creature, or when it was done or is under way.
  void rasterisation(scene::Renderer& rendu, scene::Ticker* ticker = nullptr);

 private:
  void rasteriserImage(scene::Renderer& rendu, int image);
  void finirRasterisation();

  struct Animation {
    std::string nom;
    std::unique_ptr<ClipAnim> detachee;  // owned here while not attached to the creature
    ClipAnim* clip = nullptr;
  };

  void vider();
  void lireImage(ChaineOctet& donnees);
  void lireAnimation(ChaineOctet& donnees);
  void lireCreature(ChaineOctet& donnees, int profondeur);
  void lireCache(ChaineOctet& donnees);
  void lireTexteImage(std::string_view texte);
  void lireTexteAnimation(std::string_view json);
  void lireTexteCreature(std::string_view texte, int niveau);
  void deserialisationChaine(std::string_view texte, int niveau);
  std::string nomPourErreur() const;

  // The main description's start: children copied for this instance, timeline started.
  // Shares the descriptions of one record; the first one starts the clip.
  void adopterDescriptions(std::vector<InfoClipAnim> descriptions);
  void initialiserDepuis(const std::shared_ptr<const InfoClipAnim>& info);
  void rattacherRacine(ClipAnim& racine);
  bool boucleCorps_ = true;  // the loop flag of the animation record itself
  void demarrerChronologie();
  void construction();
  void chargerImage();
  void appliquerAncrage();
  ClipAnim& creationEnfant(InfoEnfantClipAnim& enfant);
  void afficherEnfant(InfoEnfantClipAnim& enfant);
  void masquerEnfant(InfoEnfantClipAnim& enfant);
  void majPosition(ClipAnim& clip, const InfoSequence& sequence, double image, bool initialisation);
  void afficherImageRasterisee(int image);
  void signalerEtiquettes(int precedente);
  void attacherAnimation(ClipAnim* anim);
  ClipAnim* animationOuCopie(const std::string& nom);
  std::string nomAvecPosture(const std::string& nom) const;
  void copierCreature(ClipAnim& base) const;
  void collecterImages(std::vector<std::string>& adresses, const std::string& dossier) const;
  std::string adresseImage(const std::string& dossier) const;

  // Slots.
  void remplirEmplacement(ClipAnim& emplacement, const std::string& nom);
  void viderEmplacement(ClipAnim& emplacement);
  void affichageListeMorceauDansEmplacement(ClipAnim& emplacement, const std::vector<MorceauLook>& morceaux);
  void reconstruireEmplacements(const std::string* nom = nullptr);
  std::vector<ClipAnim*> animationsPortantEmplacements();
  bool estAfficheSous(const scene::Container& ancetre) const;
  std::vector<scene::Sprite*> morceauxEnfants_;  // on a slot: the look pieces above its first

  std::vector<Animation> animations_;
  std::weak_ptr<const void> vieSource_;  // expires with the master of a lazy copy
};

}  // namespace lks
