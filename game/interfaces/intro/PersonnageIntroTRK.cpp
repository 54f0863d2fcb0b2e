/*
 * Sets up one intro character sprite from a fixed description and holds the five constant
 * descriptions. Each description gives a start point, an optional first stop, an end point, an
 * optional pivot, how the sprite is hidden before it enters, a delay, a push on landing and an
 * optional sound name.
 */
#include "game/interfaces/intro/PersonnageIntroTRK.hpp"

namespace lks {

PersonnageIntroTRK::PersonnageIntroTRK(const Description& description, std::shared_ptr<scene::Texture> texture)
    : scene::Sprite(std::move(texture)), description_(description) {
  // With a pivot, that pixel of the picture sits at `position`; without one, the anchor (0.5, 1)
  // puts the bottom centre of the picture there.
  if (description.pivot) {
    pivot = *description.pivot;
  } else {
    anchor = {0.5F, 1};
  }
  position = description.depart;
  // A hidden character stays fully opaque but invisible. Any other character is visible but fully
  // transparent, so it can fade in.
  if (description.cache) {
    visible = false;
  } else {
    alpha = 0;
  }
}

namespace intro {

// From (585, 981) the first stop is 20 left and 5 up, then the landing point is 30 further left
// and 10 further up. It enters 200 ms after the others start and pushes them down by 4.
const PersonnageIntroTRK::Description Cuisto::DESCRIPTION{.image = "intro_cuisto",
                                                           .depart = {585, 981},
                                                           .premierArret = scene::Point{565, 976},
                                                           .arrivee = {535, 966},
                                                           .pivot = scene::Point{331, 365},
                                                           .cache = false,
                                                           .ressortDepart = std::nullopt,
                                                           .decalage = 200,
                                                           .poussee = 4,
                                                           .son = {}};
// Rises 50 to its first stop at (1653, 695), then comes down 40 to (1653, 735). It has the
// shortest delay that is not zero, at 100 ms.
const PersonnageIntroTRK::Description Journaliste::DESCRIPTION{.image = "intro_journaliste",
                                                                .depart = {1613, 745},
                                                                .premierArret = scene::Point{1653, 695},
                                                                .arrivee = {1653, 735},
                                                                .pivot = scene::Point{277, 389},
                                                                .cache = false,
                                                                .ressortDepart = std::nullopt,
                                                                .decalage = 100,
                                                                .poussee = 6,
                                                                .son = {}};
// The only character without a pivot, so it is placed by its feet. It is also the only one without
// a landing push. It enters last, after 500 ms, and goes straight to (600, 700) with no first
// stop.
const PersonnageIntroTRK::Description Libellule::DESCRIPTION{.image = "intro_libellule",
                                                              .depart = {640, 705},
                                                              .premierArret = std::nullopt,
                                                              .arrivee = {600, 700},
                                                              .pivot = std::nullopt,
                                                              .cache = true,
                                                              .ressortDepart = scene::Point{1.2F, 0.8F},
                                                              .decalage = 500,
                                                              .poussee = 0,
                                                              .son = {}};
// No delay. It goes right 10 and down 5 to its first stop, then left 30 and down 20 to (850, 995),
// with a push of 8.
const PersonnageIntroTRK::Description Botaniste::DESCRIPTION{.image = "intro_botaniste",
                                                              .depart = {870, 970},
                                                              .premierArret = scene::Point{880, 975},
                                                              .arrivee = {850, 995},
                                                              .pivot = scene::Point{338, 402},
                                                              .cache = false,
                                                              .ressortDepart = scene::Point{1.2F, 0.8F},
                                                              .decalage = 0,
                                                              .poussee = 8,
                                                              .son = {}};
// Hidden until it enters, with no first stop and no delay. It has the largest push, 20, and is the
// only character whose sound name, "epee", is not empty.
const PersonnageIntroTRK::Description Guerrier::DESCRIPTION{.image = "intro_guerrier",
                                                             .depart = {1335, 930},
                                                             .premierArret = std::nullopt,
                                                             .arrivee = {1310, 945},
                                                             .pivot = scene::Point{538, 562},
                                                             .cache = true,
                                                             .ressortDepart = scene::Point{1.2F, 0.8F},
                                                             .decalage = 0,
                                                             .poussee = 20,
                                                             .son = "epee"};

}  // namespace intro
}  // namespace lks
