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
};

}  // namespace lks
