#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace lks {

class ChaineOctet;

// The keyed state of one child over a range of frames. An interpolated sequence moves towards the
// next sequence of the same child; the distances to it are worked out once, when the child is read.
struct InfoSequence {
  static constexpr std::uint32_t TEINTE_NEUTRE = 0xFFFFFF;

  bool interpolationActive = false;
  bool bezierActif = false;
  double bezierX1 = 0, bezierY1 = 0, bezierX2 = 0, bezierY2 = 0;
  int imageDepart = 0;
  int imageFin = 0;  // exclusive
  double transformationX = 0, transformationY = 0;
  double accrocheX = 0, accrocheY = 0;  // text form only
  double posX = 0, posY = 0;
  double rotation = 0, skewX = 0, skewY = 0;  // radians
  int typeRotationAuto = 0;  // 0 none, 1 one extra turn forwards, other values one extra turn backwards
  double echelleX = 1, echelleY = 1;
  double alpha = 1;
  std::uint32_t teinte = TEINTE_NEUTRE;
  bool interpolationComplexe = false;

  // Towards the next sequence; only meaningful when `aSuivante`.
  bool aSuivante = false;
  double distancePosX = 0, distancePosY = 0, distanceEchelleX = 0, distanceEchelleY = 0, distanceAlpha = 0;
  double distanceRotation = 0, distanceSkewX = 0, distanceSkewY = 0;
  bool distanceCouleur = false;
  int distanceRouge = 0, distanceVert = 0, distanceBleu = 0;

  // Interpolated and followed by another sequence: values move between frames.
  bool estInterpolee() const { return interpolationActive && aSuivante; }
  void ajouterInterpolation(const InfoSequence& suivante);
  // Progress 0…1 through the range at fractional frame `image`, through the timing curve when set.
  double progression(double image) const;

  static InfoSequence lire(ChaineOctet& donnees);
  void ecrire(ChaineOctet& donnees) const;
  static InfoSequence lireTexte(const nlohmann::ordered_json& objet);
  nlohmann::ordered_json versTexte() const;

  // The y of the timing curve from (0, 0) to (1, 1) at the point whose x is `t`.
  static double interpolationBezier(double x1, double y1, double x2, double y2, double t);

 private:
  // Copies of a clip share their sequences and a crowd ticks on one clock, so the curve is usually
  // asked for the same point many times a frame: the last answer is kept.
  mutable double dernierT_ = -1, derniereCourbe_ = 0;
};

}  // namespace lks
