#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

class AnimMath;
class ClipAnim;
class MobileTRK;
class ProtoMZelk;

// What a non-player character says, under its portrait and name plate: the text is typed out letter by
// letter in pages that fit the box, a click completes the page and the next turns it, and the box
// closes when the player walks away from the speaker. The server may ask to be told when the player
// is done with it; it is told once.
class InterfaceDialogueTRK {
 public:
  static constexpr double LETTRES_PAR_SECONDES = 70;
  static constexpr double DISTANCE_AFFICHAGE = 300;  // world units
  static constexpr const char* TAILLE_TEXTE = "20px";
  static constexpr int LARGEUR_PORTRAIT = 200;
  static constexpr int HAUTEUR_PORTRAIT = 200;
  static constexpr double HAUTEUR_TEXTE = 110;  // px
  static constexpr int LARGEUR = 600;
  static constexpr double DUREE_ANIMATION_MS = 600;
  // The box is laid out before its page is measured.
  static constexpr double DELAI_MESURE_MS = 10;
  static constexpr const char* NOM_BOUCLE = "InterfaceDialogueTRK";

  // (128, 79).
  static void initialisationPaquets(ProtoMZelk& protocole);
  // Creates the box once, fills it for this dialogue (replacing one still shown) and starts its first page.
  static void afficher(std::int32_t identifiant, MobileTRK& mobile, const std::string& nom,
                       std::unique_ptr<ClipAnim> clip, const std::string& texte, bool retourFin);
  static InterfaceDialogueTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the box.
  static void detruire() { instance_.reset(); }

  ~InterfaceDialogueTRK();
  InterfaceDialogueTRK(const InterfaceDialogueTRK&) = delete;
  InterfaceDialogueTRK& operator=(const InterfaceDialogueTRK&) = delete;

  void pageSuivante();
  void clique();
  // Every frame of the world while the box is open; temps: the wall clock in ms.
  void boucle(double temps);
  // Closes once: tells the server when it waits for it, then fades out.
  void animDepart();
  void fermer();

  bool visible() const { return visible_; }
  bool finAffichage() const { return finAffichage_; }
  bool fermetureEnCours() const { return fermetureEnCours_; }
  const std::string& texteEnCours() const { return texteEnCours_; }
  // The part of the page typed so far.
  std::string texteAffiche() const { return texteVisible_.text(); }
  I_Conteneur& boite() { return boite_; }
  I_Texte& champNom() { return champNom_; }
  I_Element& champTexte() { return champTexte_; }
  // The speaker in the portrait; none in a client that cannot draw.
  ClipAnim* clipPortrait() const { return clipPortrait_; }

 private:
  InterfaceDialogueTRK();
  void initialisation(std::int32_t identifiant, MobileTRK& mobile, const std::string& nom,
                      std::unique_ptr<ClipAnim> clip, const std::string& texte, bool retourFin);
  void placerPortrait(std::unique_ptr<ClipAnim> clip);
  void decouperDialogue();
  void majTexte(double temps);
  void montrerTexte(std::string_view visible, std::string_view reste);
  // Over 600 ms on the easeOutExpo curve; pas gets the eased progress from 0 to 1.
  void animer(std::function<void(double)> pas, std::function<void()> apres = nullptr);
  void annulerMesure();
  // The measure and the running slide or fade.
  void arreterAttentes();
  MobileTRK* mobile() const;

  static inline std::unique_ptr<InterfaceDialogueTRK> instance_;

  std::int32_t identifiantUnique_ = 0;
  bool retourFin_ = false;
  // The speaker belongs to the world, which may free it at any time.
  MobileTRK* mobile_ = nullptr;
  std::weak_ptr<const void> vieMobile_;
  std::string texteRestant_;
  std::string texteEnCours_;
  std::string pageEnMesure_;
  double dateDebutEcriture_ = 0;
  bool finAffichage_ = false;
  bool fermetureEnCours_ = false;
  bool visible_ = false;
  std::shared_ptr<AnimMath> animEnCours_;
  std::optional<platform::TimerId> mesure_;

  I_Conteneur boite_;
  I_Texte champNom_;
  I_Element champTexte_;
  dom::Node texteVisible_;
  dom::Node texteCache_;
  std::unique_ptr<I_ImagePixi> portrait_;
  ClipAnim* clipPortrait_ = nullptr;
};

}  // namespace lks
