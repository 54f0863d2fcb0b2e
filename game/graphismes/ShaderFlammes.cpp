/*
 * Feeds the flames program's iTime, in seconds slowed by FACTEUR_TEMPS, counted from the first
 * frame stepped.
 */
#include "game/graphismes/ShaderFlammes.hpp"

#include <utility>

namespace lks {

ShaderFlammes::ShaderFlammes(std::optional<std::string> fragment)
    : ShaderZelk(std::move(fragment), "flammes.frag"), iTime_(uniform("iTime")) {
  iTime_ = 0.0F;
  padding = 0;
  autoFit = true;
  defBoucle([this](double temps, ShaderZelk&) {
    // Zero means no frame has been seen yet, so the first frame's time becomes the origin.
    if (dateDebut == 0) dateDebut = temps;
    iTime_ = static_cast<float>(FACTEUR_TEMPS * (temps - dateDebut) / 1000);
  });
}

}  // namespace lks
