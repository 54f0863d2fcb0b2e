/*
 * Reads and writes one keyed sequence of a clip child in the binary and JSON forms and computes
 * its easing. The binary form is fixed point: positions, scales, the transformation point and
 * opacity in thousandths, and angles in fifty-thousandths of a radian. These are written as a
 * counted list of tagged entries in which fields at their default are omitted.
 * ajouterInterpolation stores the differences to the following sequence. progression maps a frame
 * to how far it lies through the range, optionally eased by a cubic Bézier whose x polynomial is
 * inverted by solving a cubic.
 */
#include "shared/outils/affichage/animation/InfoSequence.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/affichage/animation/FormatClip.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// Tags of the binary entry list. Each tag is followed by its value, sized as lire reads it.
enum Entree : std::uint8_t {
  POINT_TRANSFORMATION = 1,
  POSITION_X = 10,
  POSITION_Y = 11,
  ROTATION = 20,
  SKEW_X = 21,
  SKEW_Y = 22,
  TOUR_EN_PLUS = 23,
  ECHELLE_X = 30,
  ECHELLE_Y = 31,
  OPACITE = 40,
  TEINTE = 41,
};

constexpr double DEGRES_PAR_RADIAN = 57.2958;
constexpr double TOLERANCE_RACINE = 1e-9;

// Extracts one 8-bit channel: canal(0x336699, 16) is 0x33.
int canal(std::uint32_t teinte, int decalage) { return static_cast<int>((teinte >> decalage) & 0xFF); }

// std::cbrt keeps the sign of a negative value, which the Cardano sum below depends on.
double racineCubique(double v) { return std::cbrt(v); }

// x(t) = T on a curve whose cubic term vanishes: b t² + c t = T.
double racineQuadratique(double b, double c, double t) {
  // With no quadratic term x is linear and u is t/c. With c zero as well there is nothing to
  // invert, so t is returned as is.
  if (b == 0) return c == 0 ? t : t / c;
  // Flooring at zero keeps rounding from handing sqrt a negative value.
  const double discriminant = std::max(0.0, c * c + 4 * b * t);
  const double r1 = (-c + std::sqrt(discriminant)) / (2 * b);
  const double r2 = (-c - std::sqrt(discriminant)) / (2 * b);
  // The root within [0, 1], give or take the tolerance, is preferred; otherwise the other root is
  // returned.
  return (r1 >= -TOLERANCE_RACINE && r1 <= 1 + TOLERANCE_RACINE) ? r1 : r2;
}

double racineCubiqueBezier(double a, double b, double c, double t) {
  // Substituting u = s − b/(3a) turns a u³ + b u² + c u − T into the depressed cubic s³ + p s + q,
  // solved with Cardano's formula.
  const double p = -b * b / (3 * a * a) + c / a;
  const double q = (b / (27 * a)) * (2 * b * b / (a * a) - 9 * c / a) - t / a;
  const double delta = -(4 * p * p * p + 27 * q * q);
  const double decalage = -b / (3 * a);
  // A negative delta means one real root, the sum of two cube roots.
  if (delta < 0) {
    const double r = std::sqrt(-delta / 27);
    return racineCubique((-q + r) / 2) + racineCubique((-q - r) / 2) + decalage;
  }
  if (p == 0) return racineCubique(-q) + decalage;  // a triple root
  // Three real roots come from the trigonometric form. The clamp keeps acos's argument inside [-1,
  // 1] despite rounding.
  const double argument = std::clamp(-(q / 2) * std::sqrt(-27 / (p * p * p)), -1.0, 1.0);
  double racine = 0;
  for (int k = 0; k < 3; ++k) {
    racine = 2 * std::sqrt(-p / 3) * std::cos(std::acos(argument) / 3 + 2 * std::numbers::pi * k / 3) + decalage;
    // The first root within [0, 1] is kept. If none qualifies, the last one tried (k = 2) is
    // returned.
    if (racine >= -TOLERANCE_RACINE && racine <= 1 + TOLERANCE_RACINE) break;
  }
  return racine;
}

}  // namespace

double InfoSequence::interpolationBezier(double x1, double y1, double x2, double y2, double t) {
  // t is held away from the ends: 0 becomes 0.000001 and anything above 0.999999 becomes 0.999999.
  if (t == 0) t = 0.000001;
  if (t > 0.999999) t = 0.999999;
  // x(u) = a u³ + b u² + c u is the x polynomial of a Bézier from (0,0) to (1,1) with control
  // points (x1, y1) and (x2, y2). Solving x(u) = t gives the curve parameter u, and the return
  // value is y(u) expanded the same way.
  const double a = 1 + 3 * x1 - 3 * x2;
  const double b = -6 * x1 + 3 * x2;
  const double c = 3 * x1;
  // The cubic term vanishes when x2 − x1 is exactly 1/3, and the quadratic solver then takes over.
  const double u = a == 0 ? racineQuadratique(b, c, t) : racineCubiqueBezier(a, b, c, t);
  return ((1 + 3 * y1 - 3 * y2) * u + (-6 * y1 + 3 * y2)) * u * u + 3 * y1 * u;
}

void InfoSequence::ajouterInterpolation(const InfoSequence& suivante) {
  // finaliser calls this on each interpolated sequence with the one after it. aSuivante records
  // that the distances below are set.
  aSuivante = true;
  distancePosX = suivante.posX - posX;
  distancePosY = suivante.posY - posY;
  distanceEchelleX = suivante.echelleX - echelleX;
  distanceEchelleY = suivante.echelleY - echelleY;
  distanceAlpha = suivante.alpha - alpha;
  // The angle difference comes from angleMinEntre2Angles. typeRotationAuto 1 then adds a full
  // turn, any other non-zero value removes one, and 0 leaves it unchanged.
  distanceRotation = Mathematiques::angleMinEntre2Angles(suivante.rotation, rotation);
  if (typeRotationAuto == 1) {
    distanceRotation += 2 * std::numbers::pi;
  } else if (typeRotationAuto != 0) {
    distanceRotation -= 2 * std::numbers::pi;
  }
  distanceSkewX = Mathematiques::angleMinEntre2Angles(suivante.skewX, skewX);
  distanceSkewY = Mathematiques::angleMinEntre2Angles(suivante.skewY, skewY);
  // Channel differences are computed only when the tint changes. For example, 0xFF0000 to 0x00FF00
  // gives red −255, green +255 and blue 0.
  distanceCouleur = suivante.teinte != teinte;
  distanceRouge = distanceCouleur ? canal(suivante.teinte, 16) - canal(teinte, 16) : 0;
  distanceVert = distanceCouleur ? canal(suivante.teinte, 8) - canal(teinte, 8) : 0;
  distanceBleu = distanceCouleur ? canal(suivante.teinte, 0) - canal(teinte, 0) : 0;
}

double InfoSequence::progression(double image) const {
  // p is how far the frame lies through the range: frame 15 of the range 10 to 20 gives 0.5.
  const double p = (image - imageDepart) / (imageFin - imageDepart);
  if (!bezierActif) return p;
  // The last eased value is cached in mutable members, so repeated calls for the same frame solve
  // the curve only once.
  if (p != dernierT_) {
    dernierT_ = p;
    derniereCourbe_ = interpolationBezier(bezierX1, bezierY1, bezierX2, bezierY2, p);
  }
  return derniereCourbe_;
}

InfoSequence InfoSequence::lire(ChaineOctet& donnees) {
  InfoSequence s;
  s.interpolationActive = donnees.lBool();
  s.bezierActif = donnees.lBool();
  if (s.bezierActif) {
    // Control points are stored in thousandths, so 250 reads as 0.25.
    s.bezierX1 = donnees.l16() / 1000.0;
    s.bezierY1 = donnees.l16() / 1000.0;
    s.bezierX2 = donnees.l16() / 1000.0;
    s.bezierY2 = donnees.l16() / 1000.0;
  }
  s.imageDepart = donnees.l16();
  s.imageFin = donnees.l16();
  // These flags set interpolationComplexe, which needs both a transformation point and some
  // rotation, skew, extra turn or scale entry.
  bool pointTransformation = false, deformation = false;
  const int nombreEntrees = donnees.l8();
  for (int i = 0; i < nombreEntrees; ++i) {
    switch (donnees.l8()) {
      case POINT_TRANSFORMATION:
        s.transformationX = donnees.l32s() / 1000.0;
        s.transformationY = donnees.l32s() / 1000.0;
        pointTransformation = true;
        break;
      case POSITION_X: s.posX = donnees.l32s() / 1000.0; break;
      case POSITION_Y: s.posY = donnees.l32s() / 1000.0; break;
      case ROTATION: s.rotation = donnees.l32s() / 50000.0; deformation = true; break;
      case SKEW_X: s.skewX = donnees.l32s() / 50000.0; deformation = true; break;
      case SKEW_Y: s.skewY = donnees.l32s() / 50000.0; deformation = true; break;
      case TOUR_EN_PLUS: s.typeRotationAuto = donnees.l8(); deformation = true; break;
      case ECHELLE_X: s.echelleX = donnees.l32s() / 1000.0; deformation = true; break;
      case ECHELLE_Y: s.echelleY = donnees.l32s() / 1000.0; deformation = true; break;
      case OPACITE: s.alpha = donnees.l16() / 1000.0; break;
      case TEINTE: s.teinte = static_cast<std::uint32_t>(donnees.l32s()); break;
      default: break;  // an entry without a value
    }
  }
  s.interpolationComplexe = pointTransformation && deformation;
  return s;
}

void InfoSequence::ecrire(ChaineOctet& donnees) const {
  donnees.eBool(interpolationActive).eBool(bezierActif);
  if (bezierActif) {
    for (const double v : {bezierX1, bezierY1, bezierX2, bezierY2}) {
      donnees.e16(static_cast<std::uint32_t>(FormatClip::versEntier(v, 1000)));
    }
  }
  donnees.e16(static_cast<std::uint32_t>(imageDepart)).e16(static_cast<std::uint32_t>(imageFin));
  // Entries go into a separate buffer first, because their count is written before them and is
  // known only once every optional field has been checked.
  ChaineOctet entrees;
  int nombre = 0;
  const auto entree = [&](Entree code) -> ChaineOctet& {
    ++nombre;
    return entrees.e8(code);
  };
  const auto reel = [&](Entree code, double v, double facteur) {
    entree(code).e32(static_cast<std::uint32_t>(FormatClip::versEntier(v, facteur)));
  };
  // Only fields away from their default are written, and lire leaves the others at their defaults.
  // accrocheX and accrocheY have no binary entry and exist only in the text form.
  if (transformationX != 0 || transformationY != 0) {
    entree(POINT_TRANSFORMATION)
        .e32(static_cast<std::uint32_t>(FormatClip::versEntier(transformationX, 1000)))
        .e32(static_cast<std::uint32_t>(FormatClip::versEntier(transformationY, 1000)));
  }
  if (posX != 0) reel(POSITION_X, posX, 1000);
  if (posY != 0) reel(POSITION_Y, posY, 1000);
  if (rotation != 0) reel(ROTATION, rotation, 50000);
  if (skewX != 0) reel(SKEW_X, skewX, 50000);
  if (skewY != 0) reel(SKEW_Y, skewY, 50000);
  if (typeRotationAuto != 0) entree(TOUR_EN_PLUS).e8(static_cast<std::uint32_t>(typeRotationAuto));
  if (echelleX != 1) reel(ECHELLE_X, echelleX, 1000);
  if (echelleY != 1) reel(ECHELLE_Y, echelleY, 1000);
  if (alpha != 1) entree(OPACITE).e16(static_cast<std::uint32_t>(FormatClip::versEntier(alpha, 1000)));
  if (teinte != TEINTE_NEUTRE) entree(TEINTE).e32(teinte);
  donnees.e8(static_cast<std::uint32_t>(nombre));
  donnees.eChaineOctet(entrees);
}

InfoSequence InfoSequence::lireTexte(const nlohmann::ordered_json& objet) {
  InfoSequence s;
  const std::string plage = FormatClip::texte(objet, "plage");
  // The range reads "start>end" for an interpolated sequence and "start,end" otherwise, as in
  // "0>12". The first separator splits it, and both sides must be whole integers.
  const auto separateur = plage.find_first_of(">,");
  if (separateur == std::string::npos) throw ErreurZelk("Plage de séquence illisible : " + plage);
  s.interpolationActive = plage[separateur] == '>';
  s.imageDepart = FormatClip::entierTexte(plage.substr(0, separateur));
  s.imageFin = FormatClip::entierTexte(plage.substr(separateur + 1));
  if (const auto* bezier = FormatClip::liste(objet, "bezier", 4)) {
    s.bezierActif = true;
    s.bezierX1 = (*bezier)[0].get<double>();
    s.bezierY1 = (*bezier)[1].get<double>();
    s.bezierX2 = (*bezier)[2].get<double>();
    s.bezierY2 = (*bezier)[3].get<double>();
  }
  bool pointTransformation = false;
  if (const auto* point = FormatClip::liste(objet, "t", 2)) {
    s.transformationX = (*point)[0].get<double>();
    s.transformationY = (*point)[1].get<double>();
    pointTransformation = true;
  }
  s.accrocheX = FormatClip::nombre(objet, "ax", 0);
  s.accrocheY = FormatClip::nombre(objet, "ay", 0);
  s.posX = FormatClip::nombre(objet, "px", 0);
  s.posY = FormatClip::nombre(objet, "py", 0);
  // Angles are in degrees in the text form and in radians in memory.
  s.rotation = FormatClip::nombre(objet, "r", 0) / DEGRES_PAR_RADIAN;
  s.typeRotationAuto = static_cast<int>(FormatClip::nombre(objet, "ra", 0));
  s.skewX = FormatClip::nombre(objet, "sx", 0) / DEGRES_PAR_RADIAN;
  s.skewY = FormatClip::nombre(objet, "sy", 0) / DEGRES_PAR_RADIAN;
  s.echelleX = FormatClip::nombre(objet, "ex", 1);
  s.echelleY = FormatClip::nombre(objet, "ey", 1);
  s.alpha = FormatClip::nombre(objet, "a", 1);
  // The tint is hexadecimal text with no prefix, such as "ff8800"; when absent the default stays.
  if (objet.contains("c")) s.teinte = FormatClip::hexadecimal(FormatClip::texte(objet, "c"));
  // Deformation is judged by key presence, so "ex": 1 counts even though it equals the default.
  const bool deformation = objet.contains("r") || objet.contains("sx") || objet.contains("sy") ||
                           objet.contains("ex") || objet.contains("ey");
  s.interpolationComplexe = pointTransformation && deformation;
  return s;
}

nlohmann::ordered_json InfoSequence::versTexte() const {
  nlohmann::ordered_json objet = nlohmann::ordered_json::object();
  // Uses the same range syntax that lireTexte parses.
  objet["plage"] = std::to_string(imageDepart) + (interpolationActive ? ">" : ",") + std::to_string(imageFin);
  if (bezierActif) objet["bezier"] = {bezierX1, bezierY1, bezierX2, bezierY2};
  if (transformationX != 0 || transformationY != 0) objet["t"] = {transformationX, transformationY};
  // Fields equal to their default are left out, as in ecrire.
  const auto reel = [&](const char* cle, double v, double defaut) {
    if (v != defaut) objet[cle] = v;
  };
  reel("ax", accrocheX, 0);
  reel("ay", accrocheY, 0);
  reel("px", posX, 0);
  reel("py", posY, 0);
  reel("r", rotation * DEGRES_PAR_RADIAN, 0);
  if (typeRotationAuto != 0) objet["ra"] = typeRotationAuto;
  reel("sx", skewX * DEGRES_PAR_RADIAN, 0);
  reel("sy", skewY * DEGRES_PAR_RADIAN, 0);
  reel("ex", echelleX, 1);
  reel("ey", echelleY, 1);
  reel("a", alpha, 1);
  if (teinte != TEINTE_NEUTRE) objet["c"] = FormatClip::versHexadecimal(teinte);
  return objet;
}

}  // namespace lks
