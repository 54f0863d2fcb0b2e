#pragma once

#include <numbers>

namespace lks {

// Easing curves in (t, b, c, d) form: t the time elapsed, b the start value, c the change, d the
// duration. Tweens pass their progress as t and 1 as d.
class Mouvement {
 public:
  using Fonction = double (*)(double t, double b, double c, double d);

  static constexpr double PI_M2 = 2 * std::numbers::pi;
  static constexpr double PI_D2 = std::numbers::pi / 2;
  static constexpr double BACK_DEFAUT = 1.70158;

  static double easeInSine(double t, double b, double c, double d);
  static double easeOutSine(double t, double b, double c, double d);
  static double easeInOutSine(double t, double b, double c, double d);
  static double easeInQuad(double t, double b, double c, double d);
  static double easeOutQuad(double t, double b, double c, double d);
  static double easeInOutQuad(double t, double b, double c, double d);
  static double easeInCubic(double t, double b, double c, double d);
  static double easeOutCubic(double t, double b, double c, double d);
  static double easeInOutCubic(double t, double b, double c, double d);
  static double easeInQuart(double t, double b, double c, double d);
  static double easeOutQuart(double t, double b, double c, double d);
  static double easeInOutQuart(double t, double b, double c, double d);
  static double easeInQuint(double t, double b, double c, double d);
  static double easeOutQuint(double t, double b, double c, double d);
  static double easeInOutQuint(double t, double b, double c, double d);
  static double easeInExpo(double t, double b, double c, double d);
  // Base 4 rather than 2: it settles faster than the usual curve.
  static double easeOutExpo(double t, double b, double c, double d);
  static double easeInOutExpo(double t, double b, double c, double d);
  static double easeInCircular(double t, double b, double c, double d);
  static double easeOutCircular(double t, double b, double c, double d);
  static double easeInOutCircular(double t, double b, double c, double d);
  // The four-argument forms take the default settings, so that they fit `Fonction`. Elastic: a the
  // amplitude, p the period (0 for their defaults). Back: s the overshoot.
  static double easeInElastic(double t, double b, double c, double d);
  static double easeInElastic(double t, double b, double c, double d, double a, double p);
  static double easeOutElastic(double t, double b, double c, double d);
  static double easeOutElastic(double t, double b, double c, double d, double a, double p);
  static double easeInOutElastic(double t, double b, double c, double d);
  static double easeInOutElastic(double t, double b, double c, double d, double a, double p);
  static double easeInBack(double t, double b, double c, double d);
  static double easeInBack(double t, double b, double c, double d, double s);
  static double easeOutBack(double t, double b, double c, double d);
  static double easeOutBack(double t, double b, double c, double d, double s);
  static double easeInOutBack(double t, double b, double c, double d);
  static double easeInOutBack(double t, double b, double c, double d, double s);
  static double easeInBounce(double t, double b, double c, double d);
  static double easeOutBounce(double t, double b, double c, double d);
  static double easeInOutBounce(double t, double b, double c, double d);
  // Shakes around the start value and comes back to it; t is used as it is.
  static double easeInOutElastiqueAutourDArrivee(double t, double b, double c, double d);
  static double easeOutElastiqueAutourDArrivee(double t, double b, double c, double d);
};

}  // namespace lks
