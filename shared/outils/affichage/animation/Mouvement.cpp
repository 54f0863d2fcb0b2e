/*
 * Implements the standard easing curves in (t, b, c, d) form, each mapping elapsed time to a value
 * between b and b + c. Most curves first normalise t by d, or by d/2 for the in-out forms, which
 * ease in over the first half and out over the second. The elastic curves share one amplitude and
 * period helper, and the four-argument overloads forward to the configurable ones with their
 * defaults. The two curves at the end read t directly and ignore d.
 */
#include "shared/outils/affichage/animation/Mouvement.hpp"

#include <cmath>

namespace lks {
namespace {

constexpr double pi = std::numbers::pi;

// a is the amplitude, p the period in time units, and s the phase shift that makes the sine cross
// the start value at the curve's end.
struct Ressort {
  double a, p, s;
};

// Amplitude and period of the elastic curves: a defaults to c and is raised to |c| when smaller.
Ressort ressort(double c, double d, double a, double p, double periodeParDefaut) {
  // With no period given, the period is a fraction of the duration: 0.3 × d for the in and out
  // curves, 0.45 × d for in-out.
  if (p == 0) p = d * periodeParDefaut;
  // When a is smaller than c's size, or is zero, the amplitude becomes c and the shift a quarter
  // period, so the sine starts at its peak.
  if (a == 0 || a < std::abs(c)) return {c, p, p / 4};
  // Otherwise the phase comes from asin(c / a). That needs |c| ≤ a, which the branch above
  // ensures.
  return {a, p, p / Mouvement::PI_M2 * std::asin(c / a)};
}

}  // namespace

double Mouvement::easeInSine(double t, double b, double c, double d) { return -c * std::cos(t / d * PI_D2) + c + b; }
double Mouvement::easeOutSine(double t, double b, double c, double d) { return c * std::sin(t / d * PI_D2) + b; }
double Mouvement::easeInOutSine(double t, double b, double c, double d) {
  return -c / 2 * (std::cos(pi * t / d) - 1) + b;
}

double Mouvement::easeInQuad(double t, double b, double c, double d) {
  t /= d;
  return c * t * t + b;
}
double Mouvement::easeOutQuad(double t, double b, double c, double d) {
  t /= d;
  return -c * t * (t - 2) + b;
}
// Example with c = 1, d = 1 and t = 0.75: t becomes 1.5, then 0.5, and the result is -0.5 × (0.5 ×
// -1.5 - 1) = 0.875.
double Mouvement::easeInOutQuad(double t, double b, double c, double d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + b;
}

double Mouvement::easeInCubic(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t + b;
}
double Mouvement::easeOutCubic(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}
double Mouvement::easeInOutCubic(double t, double b, double c, double d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t + b;
  // Subtracting 2 moves the second half into [-1, 0], where t³ + 2 rises from 1 to 2, so the
  // result goes from c/2 to c.
  t -= 2;
  return c / 2 * (t * t * t + 2) + b;
}

double Mouvement::easeInQuart(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t * t + b;
}
double Mouvement::easeOutQuart(double t, double b, double c, double d) {
  t = t / d - 1;
  return -c * (t * t * t * t - 1) + b;
}
double Mouvement::easeInOutQuart(double t, double b, double c, double d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t + b;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + b;
}

double Mouvement::easeInQuint(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t * t * t + b;
}
double Mouvement::easeOutQuint(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * (t * t * t * t * t + 1) + b;
}
double Mouvement::easeInOutQuint(double t, double b, double c, double d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + b;
}

double Mouvement::easeInExpo(double t, double b, double c, double d) {
  // The exact start has its own case because 2^-10 would leave about 0.001 × c instead of 0.
  return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
double Mouvement::easeOutExpo(double t, double b, double c, double d) {
  return t == d ? b + c : c * (1 - std::pow(4, -10 * t / d)) + b;
}
double Mouvement::easeInOutExpo(double t, double b, double c, double d) {
  // Both ends are returned exactly, since the exponential halves never quite reach them.
  if (t == 0) return b;
  if (t == d) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
  return c / 2 * (2 - std::pow(2, -10 * (t - 1))) + b;
}

double Mouvement::easeInCircular(double t, double b, double c, double d) {
  t /= d;
  return -c * (std::sqrt(1 - t * t) - 1) + b;
}
double Mouvement::easeOutCircular(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * std::sqrt(1 - t * t) + b;
}
double Mouvement::easeInOutCircular(double t, double b, double c, double d) {
  t /= d / 2;
  if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
  t -= 2;
  return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

double Mouvement::easeInElastic(double t, double b, double c, double d) { return easeInElastic(t, b, c, d, 0, 0); }
double Mouvement::easeOutElastic(double t, double b, double c, double d) { return easeOutElastic(t, b, c, d, 0, 0); }
double Mouvement::easeInOutElastic(double t, double b, double c, double d) {
  return easeInOutElastic(t, b, c, d, 0, 0);
}
double Mouvement::easeInBack(double t, double b, double c, double d) { return easeInBack(t, b, c, d, BACK_DEFAUT); }
double Mouvement::easeOutBack(double t, double b, double c, double d) { return easeOutBack(t, b, c, d, BACK_DEFAUT); }
double Mouvement::easeInOutBack(double t, double b, double c, double d) {
  return easeInOutBack(t, b, c, d, BACK_DEFAUT);
}

double Mouvement::easeInElastic(double t, double b, double c, double d, double a, double p) {
  // The ends are pinned because the damped sine does not land on b or b + c by itself.
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  const Ressort r = ressort(c, d, a, p, 0.3);
  t -= 1;
  return -(r.a * std::pow(2, 10 * t) * std::sin((t * d - r.s) * PI_M2 / r.p)) + b;
}
double Mouvement::easeOutElastic(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  const Ressort r = ressort(c, d, a, p, 0.3);
  return r.a * std::pow(2, -10 * t) * std::sin((t * d - r.s) * PI_M2 / r.p) + c + b;
}
double Mouvement::easeInOutElastic(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  t /= d / 2;
  if (t == 2) return b + c;
  const Ressort r = ressort(c, d, a, p, 0.3 * 1.5);
  t -= 1;
  if (t < 0) return -0.5 * (r.a * std::pow(2, 10 * t) * std::sin((t * d - r.s) * PI_M2 / r.p)) + b;
  return r.a * std::pow(2, -10 * t) * std::sin((t * d - r.s) * PI_M2 / r.p) * 0.5 + c + b;
}

double Mouvement::easeInBack(double t, double b, double c, double d, double s) {
  t /= d;
  return c * t * t * ((s + 1) * t - s) + b;
}
double Mouvement::easeOutBack(double t, double b, double c, double d, double s) {
  t = t / d - 1;
  return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
double Mouvement::easeInOutBack(double t, double b, double c, double d, double s) {
  // 1.525 scales the overshoot so that each half of the in-out curve overshoots about as much as
  // the single curves do.
  s *= 1.525;
  t /= d / 2;
  if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
  t -= 2;
  return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

double Mouvement::easeInBounce(double t, double b, double c, double d) {
  // The in-bounce is the out-bounce run backwards in time and mirrored in value.
  return c - easeOutBounce(d - t, 0, c, d) + b;
}
// Four parabolas, each scaled by 7.5625 = 2.75². At t = d, the last branch gives 7.5625 × (0.125 /
// 2.75)² + 0.984375 = 0.015625 + 0.984375 = 1, so the curve ends at b + c.
double Mouvement::easeOutBounce(double t, double b, double c, double d) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + 0.75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + 0.9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + 0.984375) + b;
}
double Mouvement::easeInOutBounce(double t, double b, double c, double d) {
  // Each half runs its curve at double speed over half the change, and the second half is lifted
  // by c/2.
  if (t < d / 2) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
  return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double Mouvement::easeInOutElastiqueAutourDArrivee(double t, double b, double c, double) {
  // sin(8πt) is zero at t = 0 and at t = 1, so the value starts and ends at b, while the (1 -
  // sin(πt)) factor shapes the swing between them.
  return b + c * (1 - std::sin(pi * t)) * std::sin(8 * pi * t);
}
double Mouvement::easeOutElastiqueAutourDArrivee(double t, double b, double c, double) {
  return b + c * (1 - std::sin(0.5 * t * (pi - 1))) * std::sin(8 * pi * t);
}

}  // namespace lks
