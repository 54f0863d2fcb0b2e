#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/node3d.hpp"

namespace lks {

class ChaineOctet;

// A flat picture that follows a mobile's feet (a mark, a circle, a halo under a creature).
class AplatMobileTRK : public scene::Sprite3d {
 public:
  // Made by the client: no fade, no identifier.
  explicit AplatMobileTRK(std::shared_ptr<scene::Texture> texture = nullptr);
  // Reads the record.
  explicit AplatMobileTRK(ChaineOctet& msg);

  // Fade-in: the opacity closes 10 % of its gap to 1 per 60 Hz frame.
  void boucle(double temps, double delta);

  std::uint16_t identifiant = 0;
  std::int16_t decalageX = 0, decalageY = 0;
  bool apparitionAlpha = false;
  bool disparitionAlpha = false;
  bool boucleRequise = false;
};

}  // namespace lks
