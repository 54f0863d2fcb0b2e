#pragma once

namespace lks {

// The settings that are kept here rather than in an engine.
struct ValeursOptionsTRK {
  bool affichagePseudoJoueurPrincipal = false;  // the player's own name over its character
};

// The player's settings: each change is applied to the engine concerned and, unless told otherwise,
// stored in the local store so that the next start applies it again.
class OptionsTRK {
 public:
  static inline ValeursOptionsTRK options;
  // A full-screen change the client itself asked for is under way: the next change is not the
  // player's own doing through the window manager.
  static inline bool changementPleinEcranManuel = false;

  // Once, at the end of the client's start-up: applies what the store holds, storing nothing.
  static void initialiser();

  static void changerVolumeGlobal(double volume, bool enregistrer = true);
  static void changerVolumeMusique(double volume, bool enregistrer = true);
  // The effect and ambiance channels together.
  static void changerVolumeFX(double volume, bool enregistrer = true);
  static void activerShaderEau(bool oui, bool enregistrer = true);
  static void activerShaderLumieres(bool oui, bool enregistrer = true);
  static void activerOptimAuto(bool oui, bool enregistrer = true);
  static void afficherPseudoJoueurPrincipal(bool oui, bool enregistrer = true);
  // changementManuel: the player ticked the box, so the window is asked to change; a refusal to enter
  // leaves full screen off (stored).
  static void activerPleinEcran(bool oui, bool changementManuel, bool enregistrer = true);
};

}  // namespace lks
