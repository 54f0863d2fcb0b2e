#pragma once

#include <numbers>

#include "platform/scene/node3d.hpp"

namespace lks {

// Lays a picture flat on the ground: turned a quarter turn about x, it faces up. Turning it on the
// ground afterwards is euler.z (seen from above) or euler.y (about the vertical).
template <typename Base>
void coucherAuSol(scene::With3d<Base>& noeud) {
  noeud.euler.x = std::numbers::pi_v<float> / 2;
}

}  // namespace lks
