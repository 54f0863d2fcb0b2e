// Clip playback on the virtual clock: the timeline, interpolation, labels, and creatures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scene/matrix.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks {
namespace {

using test::EnregistrementClip;
using test::Entree;

// One displayed frame at 60 per second lasts about 16.667 ms. At speed 1 these timelines step one
// frame per IMAGE_MS, so 250 ms is 15 frames.
constexpr double IMAGE_MS = 1000.0 / 60;
constexpr double PI = std::numbers::pi;

// Record values are integers in thousandths of a unit, so 1.5 becomes 1500 and -7 becomes -7000.
std::int64_t milliemes(double v) { return std::llround(v * 1000); }
// Angles are stored as radians times 50000, rounded. For example, 170 degrees is 2.96706 rad,
// stored as 148353.
std::int64_t angle(double degres) { return std::llround(degres * PI / 180 * 50000); }

class ClipLecture : public test::ClipFixture {
 protected:
  // Each call builds an independent clip from the record's bytes, so one record can feed several
  // clips.
  static std::unique_ptr<ClipAnim> lire(const EnregistrementClip& r) {
    auto donnees = r.lecture();
    return std::make_unique<ClipAnim>(donnees);
  }
  // Moves the clock to `ms` after the start and ticks the clip there.
  static void tickA(ClipAnim& clip, double ms) {
    // Advancing by the difference lands the clock exactly on `ms`. That value is an absolute time
    // because the clock was reset to 0 by the fixture or the test.
    platform::VirtualClock::advance(ms - platform::nowMs());
    clip.boucle(platform::nowMs());
  }
  // One tick per displayed frame, `images` times.
  static void tickParImage(ClipAnim& clip, int images) {
    const double depart = platform::nowMs();
    // Each target is computed from the start rather than by repeated adds, so rounding does not
    // drift over many ticks.
    for (int i = 1; i <= images; ++i) tickA(clip, depart + i * IMAGE_MS);
  }
  // at() throws if there is no such child entry, which fails the test instead of reading past the
  // list.
  static const ClipAnim& enfant(const ClipAnim& clip, std::size_t i = 0) { return *clip.listeInfoEnfant.at(i).clip; }

  // A 10-frame animation whose one picture moves in x between two keyed sequences.
  static EnregistrementClip mouvement(bool boucle, std::vector<Entree> depart, std::vector<Entree> fin,
                                      std::optional<std::array<int, 4>> bezier = {}) {
    EnregistrementClip r;
    r.animation("", boucle, 1).description(true, "m", 10, boucle, {}, 1).enfant("@p.png", 2);
    // The first sequence covers frames 0 to 10 and interpolates toward the keys of the second, on
    // frame 10. Key 10 is x in thousandths, so x goes from 0 to 100. Bezier points are also in
    // thousandths: {420, 0, 580, 1000} is the curve (0.42, 0, 0.58, 1).
    r.sequence(0, 10, depart, true, bezier).sequence(10, 10, fin);
    return r;
  }
};

TEST_F(ClipLecture, TimelineAdvancesLoopsAndEnds) {
  struct Cas {
    const char* quoi;
    bool boucle;
    double imageFin;  // for lecture (0, imageFin); 0 plays on
    int ticks;        // one per displayed frame; 0: a single tick at 250 ms
    int image;
    bool enLecture;
    int appelsFin;
  };
  // At 60 frames a second, 250 ms is 15 frames: 15 mod 10 = 5, with one wrap. 25 ticks give 25 mod
  // 10 = 5, with two wraps. A non-looping clip holds its last frame, 9, and stops. A range ending
  // at 4 holds frame 4 while play stays on.
  const Cas cas[] = {
      {"looping, one tick at 250 ms", true, 0, 0, 5, true, 1},
      {"looping, per frame over two turns", true, 0, 25, 5, true, 2},
      {"not looping, per frame for one second", false, 0, 60, 9, false, 1},
      {"stopping early at frame 4", true, 4, 12, 4, true, 9},
  };
  for (const auto& c : cas) {
    // A clip measures time from when it is built, so the clock goes back to 0 before every case.
    platform::VirtualClock::reset(0);
    auto clip = lire(mouvement(c.boucle, {}, {{10, 100000}}));
    int appels = 0;
    clip->declencheurFinAnim([&] { ++appels; });
    if (c.imageFin != 0) clip->lecture(0, c.imageFin);
    if (c.ticks == 0) {
      tickA(*clip, 250);
    } else {
      tickParImage(*clip, c.ticks);
    }
    EXPECT_EQ(clip->imageEnCours, c.image) << c.quoi;
    EXPECT_EQ(clip->lectureEnCours, c.enLecture) << c.quoi;
    EXPECT_EQ(appels, c.appelsFin) << c.quoi;
  }
}

TEST_F(ClipLecture, SpeedPauseAndDuration) {
  auto clip = lire(mouvement(true, {}, {{10, 100000}}));
  clip->defVitesseLecture(0.5);
  // 100 ms is 6 frames at full speed, so half speed lands on frame 3.
  tickA(*clip, 100);  // 6 frames of time at half speed
  EXPECT_EQ(clip->imageEnCours, 3);

  clip->defVitesseLecture(1);
  // The `true` hides the clip during the pause. The clock is at 100, so the pause lasts until 200,
  // and the tick at 150 stays on frame 3.
  clip->pausePendant(100, true);
  EXPECT_FALSE(clip->visible);
  tickA(*clip, 150);
  EXPECT_EQ(clip->imageEnCours, 3);
  // At 201 the pause is over. This tick covers the 51 ms since 150, about 3 frames, which takes
  // frame 3 to 6.
  tickA(*clip, 201);
  EXPECT_TRUE(clip->visible);
  EXPECT_EQ(clip->imageEnCours, 6);  // the tick that ends the pause moves on by its own elapsed time

  clip->defDureeAnimationEnCours(500);  // ten frames in 500 ms
  // Ten frames normally take 166.7 ms, so stretching them to 500 ms gives a speed of 166.7 / 500,
  // about 0.333.
  EXPECT_DOUBLE_EQ(clip->vitesseLecture, 10 * IMAGE_MS / 500);
  clip->defDureeAnimationEnCours(0);
  EXPECT_DOUBLE_EQ(clip->vitesseLecture, 1);
}

TEST_F(ClipLecture, StopShowsFrameAndHoldsIt) {
  auto clip = lire(mouvement(true, {}, {{10, 100000}}));
  clip->stop(7);
  EXPECT_EQ(clip->imageEnCours, 7);
  // Frame 7 of the 0-to-100 move gives x = 70. stop sets the frame's positions at once, before any
  // tick.
  EXPECT_FLOAT_EQ(enfant(*clip).position.x, 70);
  tickA(*clip, 500);
  EXPECT_EQ(clip->imageEnCours, 7);
}

// The timing curve, against x(t) = T solved by bisection and y(t) evaluated directly.
double bezierParBissection(double x1, double y1, double x2, double y2, double t) {
  // Bezier coordinate with end points fixed at 0 and 1: B(u) = 3(1-u)²u·p1 + 3(1-u)u²·p2 + u³.
  const auto courbe = [](double p1, double p2, double u) {
    return 3 * (1 - u) * (1 - u) * u * p1 + 3 * (1 - u) * u * u * p2 + u * u * u;
  };
  double bas = 0, haut = 1;
  // x(u) never decreases here because every x control point lies in [0, 1]. 200 halvings shrink
  // the interval far below double precision. The conditional picks, by reference, which bound to
  // move.
  for (int i = 0; i < 200; ++i) {
    const double milieu = (bas + haut) / 2;
    (courbe(x1, x2, milieu) < t ? bas : haut) = milieu;
  }
  // y is read at the middle of the final interval, which is the u where x(u) equals t.
  return courbe(y1, y2, (bas + haut) / 2);
}

TEST_F(ClipLecture, BezierTimingSolvesTheCurve) {
  const std::array<double, 4> courbes[] = {
      {0.42, 0, 0.58, 1},   {0.25, 0.1, 0.25, 1}, {0, 0, 1, 1},       {0.68, -0.55, 0.27, 1.55},
      {1.0 / 3, 0.2, 2.0 / 3, 0.9},  // cubic term of x vanishes, x(t) = t
      {0.5, 0, 2.5 / 3, 1},          // cubic term vanishes, x(t) quadratic
  };
  for (const auto& k : courbes) {
    for (const double t : {0.01, 0.1, 0.25, 0.5, 0.64, 0.75, 0.9, 0.99}) {
      EXPECT_NEAR(InfoSequence::interpolationBezier(k[0], k[1], k[2], k[3], t),
                  bezierParBissection(k[0], k[1], k[2], k[3], t), 1e-6)
          << k[0] << "," << k[1] << "," << k[2] << "," << k[3] << " at " << t;
    }
  }
  // The ends are pulled just inside the curve.
  EXPECT_NEAR(InfoSequence::interpolationBezier(0.42, 0, 0.58, 1, 0), 0, 1e-5);
  EXPECT_NEAR(InfoSequence::interpolationBezier(0.42, 0, 0.58, 1, 1), 1, 1e-5);
}

TEST_F(ClipLecture, InterpolatedChildFollowsCurveBetweenWholeFrames) {
  auto clip = lire(mouvement(true, {}, {{10, 100000}}, std::array{420, 0, 580, 1000}));
  tickA(*clip, 5 * IMAGE_MS);
  // The curve (0.42, 0, 0.58, 1) is symmetric about its midpoint, so half the time gives half the
  // distance: x = 50.
  EXPECT_NEAR(enfant(*clip).position.x, 50, 1e-4);
  // A fresh clock and clip, so the second check starts again from time 0.
  platform::VirtualClock::reset(0);
  clip = lire(mouvement(true, {}, {{10, 100000}}, std::array{420, 0, 580, 1000}));
  tickA(*clip, 2.5 * IMAGE_MS);
  // At 2.5 frames the whole frame shown is 2, but the position uses the fractional time 0.25. The
  // curve starts slowly, so x stays below the linear 25.
  EXPECT_EQ(clip->imageEnCours, 2);
  EXPECT_LT(enfant(*clip).position.x, 25);
  EXPECT_NEAR(enfant(*clip).position.x, 100 * bezierParBissection(0.42, 0, 0.58, 1, 0.25), 1e-3);
}

TEST_F(ClipLecture, TurnsTakeShortestWayPlusExtraTurns) {
  struct Cas {
    int tour;
    double distanceDegres;
  };
  // Key 20 is rotation and key 23 adds turns. From 170 to -170 degrees the short way is +20; the
  // cases expect 380 with value 1 and -340 with value 2.
  for (const Cas c : {Cas{0, 20}, Cas{1, 380}, Cas{2, -340}}) {
    platform::VirtualClock::reset(0);
    std::vector<Entree> depart{{20, angle(170)}};
    if (c.tour != 0) depart.push_back({23, c.tour});
    auto clip = lire(mouvement(true, depart, {{20, angle(-170)}}));
    tickA(*clip, 5 * IMAGE_MS);
    // Halfway, on frame 5 of 10, the expected angles are 170 + 20/2 = 180, 170 + 380/2 = 360 and
    // 170 - 340/2 = 0 degrees.
    const double attendue = (170 + c.distanceDegres / 2) * PI / 180;
    EXPECT_NEAR(enfant(*clip).rotation, attendue, 1e-4) << "extra turn " << c.tour;
  }
}

TEST_F(ClipLecture, TintMovesPerChannel) {
  auto clip = lire(mouvement(true, {{41, 0xFF0000}}, {{41, 0x0000FF}}));
  tickA(*clip, 5 * IMAGE_MS);
  // Key 41 is a 0xRRGGBB tint, and each channel moves on its own. Red going 255 to 0 and blue
  // going 0 to 255 are both 127 (0x7F) halfway, while green stays 0.
  EXPECT_EQ(enfant(*clip).tint, 0x7F007Fu);
}

TEST_F(ClipLecture, ComplexModeBuildsTheMatrixAndSplitsIt) {
  const double ex = 1.5, ey = 0.75, sx = 0.2, sy = -0.1, r = 0.6, tx = 12, ty = -7;
  // Both sequences carry identical keys, so the values hold over the range. The keys are position
  // x and y (10, 11) in thousandths, rotation (20) and skews (21, 22) as radians times 50000, and
  // scales (30, 31) in thousandths.
  auto clip = lire(mouvement(true,
                             {{1, 5000, 5000}, {10, milliemes(tx)}, {11, milliemes(ty)}, {20, std::llround(r * 50000)},
                              {21, std::llround(sx * 50000)}, {22, std::llround(sy * 50000)}, {30, milliemes(ex)}, {31, milliemes(ey)}},
                             {{1, 5000, 5000}, {10, milliemes(tx)}, {11, milliemes(ty)}, {20, std::llround(r * 50000)},
                              {21, std::llround(sx * 50000)}, {22, std::llround(sy * 50000)}, {30, milliemes(ex)}, {31, milliemes(ey)}}));
  tickA(*clip, 3 * IMAGE_MS);
  const ClipAnim& e = enfant(*clip);
  scene::TransformParts parts;
  parts.position = e.position;
  parts.scale = e.scale;
  parts.skew = e.skew;
  parts.rotation = e.rotation;
  // The recomposed matrix turns its x axis by rotation plus y skew and its y axis by rotation
  // minus x skew. Each axis is scaled by its own scale.
  const scene::Matrix m = scene::Matrix::compose(parts);
  EXPECT_NEAR(m.a, std::cos(r + sy) * ex, 1e-4);
  EXPECT_NEAR(m.b, std::sin(r + sy) * ex, 1e-4);
  EXPECT_NEAR(m.c, -std::sin(r - sx) * ey, 1e-4);
  EXPECT_NEAR(m.d, std::cos(r - sx) * ey, 1e-4);
  EXPECT_NEAR(m.tx, tx, 1e-4);
  EXPECT_NEAR(m.ty, ty, 1e-4);
}

TEST_F(ClipLecture, ChildrenShowOverTheirRangesInDescriptionOrder) {
  // Three children, listed as bas, milieu and haut, are in range over frames 4–10, 6–8 and 0–10.
  EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 10, true, {}, 3);
  r.enfant("@bas.png", 1).sequence(4, 10, {});
  r.enfant("@milieu.png", 1).sequence(6, 8, {});
  r.enfant("@haut.png", 1).sequence(0, 10, {});
  auto clip = lire(r);
  const auto ordre = [&] {
    std::string noms;
    for (const auto& c : clip->children()) noms += static_cast<const ClipAnim&>(*c).codeAffichage + " ";
    return noms;
  };
  // At time 0 only haut is in range. The children present are always listed in description order,
  // whenever they appeared.
  tickA(*clip, 0);
  EXPECT_EQ(ordre(), "@haut.png ");
  tickA(*clip, 4 * IMAGE_MS);
  EXPECT_EQ(ordre(), "@bas.png @haut.png ");
  tickA(*clip, 6 * IMAGE_MS);
  // The middle child's object is kept here to show it is reused, not rebuilt, when its range comes
  // back.
  const ClipAnim* milieu = clip->listeInfoEnfant[1].clip;
  EXPECT_EQ(ordre(), "@bas.png @milieu.png @haut.png ");
  tickA(*clip, 8 * IMAGE_MS);
  EXPECT_EQ(ordre(), "@bas.png @haut.png ");
  // 16 frames wrap to frame 6, which is inside milieu's range again.
  tickA(*clip, 16 * IMAGE_MS);
  EXPECT_EQ(ordre(), "@bas.png @milieu.png @haut.png ");
  EXPECT_EQ(clip->listeInfoEnfant[1].clip, milieu);  // kept while hidden
}

TEST_F(ClipLecture, LabelsReportedOnForwardStepsOnly) {
  auto r = test::animationSimple("m", 10, true, {{0, "zero"}, {3, "trois"}, {7, "sept"}});
  r.sequence(0, 10, {});
  auto clip = lire(r);
  std::vector<std::string> etiquettes;
  clip->declencheurEtiquette = [&](const std::string& e) { etiquettes.push_back(e); };
  tickA(*clip, 0);
  tickParImage(*clip, 25);
  // The tick at 0 reports zero. The per-frame ticks then reach frames 3, 7, 13, 17 and 23, that is
  // 3, 7, 3, 7, 3. The wraps to frame 0 on ticks 10 and 20 report nothing.
  EXPECT_EQ(etiquettes, (std::vector<std::string>{"zero", "trois", "sept", "trois", "sept", "trois"}));
}

TEST_F(ClipLecture, NestedTimelineRunsOnItsParentsFrames) {
  EnregistrementClip r;
  // The wing appears on frame 5 of the 20-frame main timeline and plays its own 4-frame
  // description, which has a label on frame 1.
  r.animation("", true, 2).description(true, "m", 20, true, {}, 1).enfant("aile", 1).sequence(5, 20, {});
  r.description(false, "aile", 4, true, {{1, "battement"}}, 1).enfant("@plume.png", 1).sequence(0, 4, {});
  auto clip = lire(r);
  std::vector<std::string> etiquettes;
  clip->declencheurEtiquette = [&](const std::string& e) { etiquettes.push_back(e); };
  tickA(*clip, 11 * IMAGE_MS);  // six frames into the wing's range: 6 mod 4
  ASSERT_NE(clip->listeInfoEnfant[0].clip, nullptr);
  EXPECT_EQ(clip->listeInfoEnfant[0].clip->imageEnCours, 2);
  // The single tick jumps straight to frame 11, and the wing's label reaches the main clip's
  // trigger only once.
  EXPECT_EQ(etiquettes, std::vector<std::string>{"battement"});
}

// ---- Creatures ----

EnregistrementClip creature() {
  EnregistrementClip r;
  r.creature("perso/", 4);
  for (const char* nom : {"parade", "course", "statique", "statique:etourdi"}) {
    // Four non-looping 10-frame animations with one body picture each. "statique:etourdi" is the
    // name the posture tests expect for statique under posture etourdi.
    r.nom(nom).animation("", false, 1).description(true, nom, 10, false, {}, 1).enfant("@corps.png", 1).sequence(0, 10, {});
  }
  return r;
}

TEST_F(ClipLecture, PrioritiesDecideWhichAnimationPlays) {
  struct Cas {
    int priorite;
    bool forcer;
    std::string attendue;
  };
  // parade plays at priority 10. course at priority 0 loses unless forced, and at equal priority
  // 10 it takes over.
  for (const auto& c : {Cas{0, false, "parade"}, Cas{0, true, "course"}, Cas{10, false, "course"}}) {
    auto clip = lire(creature());
    clip->jouerAnimation("parade", 10);
    clip->jouerAnimation("course", c.priorite, c.forcer);
    EXPECT_EQ(clip->nomAnimEnCours, c.attendue);
    // Only the playing animation is attached as a child.
    ASSERT_EQ(clip->childCount(), 1u);
    EXPECT_EQ(&clip->childAt(0), clip->recupAnimation(c.attendue));
  }
  auto clip = lire(creature());
  // An unknown name logs a line and leaves nothing playing.
  clip->jouerAnimation("vol");
  EXPECT_EQ(platform::ConsoleRecord::lines().back().text, "Animation introuvable : vol");
  EXPECT_EQ(clip->animEnCours, nullptr);
}

TEST_F(ClipLecture, PostureVariantsAndChanges) {
  auto clip = lire(creature());
  clip->listePosture = std::vector<std::string>{"etourdi"};
  clip->jouerAnimation("statique");
  EXPECT_EQ(clip->nomAnimEnCours, "statique");
  EXPECT_EQ(clip->nomAnimPostureEnCours, "statique:etourdi");
  EXPECT_EQ(clip->animEnCours, clip->recupAnimation("statique:etourdi"));
  const int numero = clip->numeroAnimation;
  clip->listePosture = std::vector<std::string>{};
  // Clearing the posture and applying it falls back to the base animation and bumps
  // numeroAnimation by one.
  clip->appliquerChangementPosture();
  EXPECT_EQ(clip->animEnCours, clip->recupAnimation("statique"));
  EXPECT_EQ(clip->numeroAnimation, numero + 1);
  clip->appliquerChangementPosture();  // nothing to change
  EXPECT_EQ(clip->numeroAnimation, numero + 1);
}

TEST_F(ClipLecture, FollowUpPlaysAfterTheEndUnlessAnotherStarted) {
  for (const bool interrompue : {false, true}) {
    platform::VirtualClock::reset(0);
    auto clip = lire(creature());
    // parade has 10 non-looping frames, so by 1000 ms it has ended and the follow-up starts. A
    // jouerAnimation in between cancels the follow-up.
    clip->jouerAnimation("parade", 5);
    clip->animationSuivante("statique");
    if (interrompue) clip->jouerAnimation("course", 5);
    tickA(*clip, 1000);
    EXPECT_EQ(clip->nomAnimEnCours, interrompue ? "course" : "statique");
  }
}

TEST_F(ClipLecture, LazyCopyTakesAnimationsOnFirstUseAndStartsItsOwnClock) {
  ClipAnim::ajouterCache("perso", lire(creature()));
  const ClipAnim& maitre = *ClipAnim::indexCacheClipAnim.at("perso");
  // Had the copy timed from the master's start, 10 s would have ended its non-looping animation.
  // Frame 1 with no end call shows its clock starts when it plays.
  platform::VirtualClock::advance(10000);  // the master has waited since start-up

  EnregistrementClip reference;
  reference.cache("perso");
  auto copie = lire(reference);
  EXPECT_TRUE(copie->estUnClone);
  EXPECT_TRUE(copie->listeAnim.empty());
  int fins = 0;
  copie->jouerAnimation("parade");
  copie->animEnCours->declencheurFinAnim([&] { ++fins; });
  tickA(*copie, platform::nowMs() + IMAGE_MS);
  EXPECT_EQ(copie->listeAnim.size(), 1u);
  // The copy plays its own animation object, not the master's.
  EXPECT_NE(copie->recupAnimation("parade"), maitre.recupAnimation("parade"));
  EXPECT_EQ(copie->animEnCours->imageEnCours, 1);
  EXPECT_EQ(fins, 0);

  // A copy of a copy goes back to the master.
  auto petiteCopie = copie->cloner();
  // A copy of a copy points back to the master, so it still finds statique:etourdi, which the
  // first copy never took.
  EXPECT_EQ(&petiteCopie->recupSourceClonage(), &maitre);
  petiteCopie->listePosture = std::vector<std::string>{"etourdi"};
  petiteCopie->jouerAnimation("statique");
  EXPECT_EQ(petiteCopie->nomAnimPostureEnCours, "statique:etourdi");
}

TEST_F(ClipLecture, LazyCopyOutlivingItsReplacedMasterFindsNothingNew) {
  ClipAnim::ajouterCache("perso", lire(creature()));
  EnregistrementClip reference;
  reference.cache("perso");
  auto copie = lire(reference);
  copie->jouerAnimation("parade");
  // Replacing the cache entry destroys the master the copy was taking animations from.
  ClipAnim::ajouterCache("perso", lire(creature()));  // the old master is gone
  copie->jouerAnimation("course");
  EXPECT_EQ(copie->nomAnimEnCours, "parade");
  EXPECT_EQ(platform::ConsoleRecord::lines().back().text, "Animation introuvable : course");
  // Forcing parade again works because the copy took it before the master went.
  copie->jouerAnimation("parade", 0, true);  // what it already copied still plays
  EXPECT_EQ(copie->animEnCours, copie->recupAnimation("parade"));
}

TEST_F(ClipLecture, CopyOfAnimationStartsItsOwnClock) {
  auto maitre = lire(mouvement(false, {}, {{10, 100000}}));
  // The clone is made 10 s after the master yet reaches frame 1 on its first displayed frame.
  platform::VirtualClock::advance(10000);
  auto copie = maitre->cloner();
  int fins = 0;
  copie->declencheurFinAnim([&] { ++fins; });
  tickA(*copie, platform::nowMs() + IMAGE_MS);
  EXPECT_EQ(copie->imageEnCours, 1);
  EXPECT_TRUE(copie->lectureEnCours);
  EXPECT_EQ(fins, 0);
}

TEST_F(ClipLecture, TintReachesChildrenNowAndLater) {
  EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 10, true, {}, 2);
  r.enfant("@a.png", 2).sequence(0, 10, {}, true).sequence(10, 10, {{10, 10000}});
  r.enfant("@b.png", 1).sequence(5, 10, {});
  auto clip = lire(r);
  tickA(*clip, 0);
  clip->teinter(0x3366CC);
  EXPECT_EQ(enfant(*clip, 0).tint, 0x3366CCu);
  // By frame 5, b exists and a has been moved by its interpolation, and both must still carry the
  // tint.
  tickA(*clip, 5 * IMAGE_MS);
  EXPECT_EQ(enfant(*clip, 1).tint, 0x3366CCu) << "created after the tint";
  EXPECT_EQ(enfant(*clip, 0).tint, 0x3366CCu) << "moving without a tint of its own";
}

}  // namespace
}  // namespace lks
