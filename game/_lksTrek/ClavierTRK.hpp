#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/dom/node.hpp"
#include "shared/outils/controles/ContexteClavier.hpp"

namespace lks::scene {
class Container;
}

namespace lks {

class ManetteVirtuelle;
class ProtoMZelk;

// The game's keyboard layer: the game's key map, the four direction keys turned into one movement
// direction for the player's own mobile (applied at once and sent to the server when it changes), the
// server's movement block, the interface-free mode, the debug keys, the on-screen pad, the polled game
// pads and the clicks on the world.
class ClavierTRK {
 public:
  static inline ClavierTRK* instance = nullptr;
  // Direction codes: units of 1.5 degrees, screen orientation (60 is straight down); 255 not moving.
  static constexpr std::uint8_t CODE_ARRET = 255;

  ClavierTRK();
  virtual ~ClavierTRK();
  ClavierTRK(const ClavierTRK&) = delete;
  ClavierTRK& operator=(const ClavierTRK&) = delete;

  virtual void cliqueMonde(bool /*gauche*/, bool /*oui*/) {}
  // The game's key map, once the player has logged in.
  void ajouterContexteJeu();
  // Recomputes the direction from the held keys and the player's state; applies and sends a change.
  void compilationDeplacementJoueurPrincipal();
  void bloquerDeplacement(bool oui);
  // The on-screen pad: an angle in radians (any real value) and a force from 0 to 1.
  void compilationDeplacementManette(double angle, double force);
  bool enDeplacementOuProjection() const;
  // Hides every interface over the world (the scene's and the page's layers, the chat, the on-screen
  // pad, the skill bar, the name tags) or shows them again.
  void basculerModeSansInterface();
  // Once a displayed frame, at low priority: the game pads, and the on-screen pad when there is one.
  virtual void updateGamepads();
  // The on-screen pad of the mobile build, bottom left of `couche`, driven by the page's pointers.
  void ajouterManetteVirtuelle(scene::Container& couche);
  ManetteVirtuelle* manetteVirtuelle() const { return manette_; }

  // The direction of the held keys: right wins over left, up over down.
  static std::uint8_t codeDirection(bool droite, bool gauche, bool haut, bool bas);
  // An angle in radians as a direction byte (0 to 239).
  static std::uint8_t codeAngle(double angle);
  // The server's movement block for the player's own mobile.
  static void initialisationPaquets(ProtoMZelk& protocole);

  bool droiteEnCours = false;
  bool gaucheEnCours = false;
  bool hautEnCours = false;
  bool basEnCours = false;
  bool deplacementBloque = false;
  int dernierVecteurDeplacement = -1;
  double dernierAngleManette = 0;
  double derniereForceManette = 0;
  bool modeSansInterface = false;

 private:
  // Starts or stops the player's mobile on `code` and tells the server, when the code changed.
  void appliquerDirection(int code);
  void relacherDirections();

  ContexteClavier contexteMenu_;
  ContexteClavier contexteJeu_;
  bool sondageManettes_ = false;     // the game pads are being polled
  bool compilationDemandee_ = false;  // a direction key changed during the poll
  ManetteVirtuelle* manette_ = nullptr;  // a child of the layer it was added to
  std::vector<std::pair<dom::Node, dom::ListenerId>> ecoutes_;
};

}  // namespace lks
