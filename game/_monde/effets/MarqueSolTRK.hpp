#pragma once

#include <memory>
#include <string>

#include "platform/scene/node3d.hpp"

namespace lks {

// A picture lying flat on the ground for a while: the world steps it every frame and drops it once
// it says it is over.
class MarqueSolTRK : public scene::Sprite3d {
 public:
  // Centred and flat at (x, y).
  MarqueSolTRK(std::shared_ptr<scene::Texture> texture, double x, double y);
  // False once it is over.
  virtual bool boucle(double temps, double delta) = 0;
  // The world's ground pictures of the effects: "fxsol/" + code + ".png".
  static std::string lienImage(int code);
};

// A ground mark: it grows towards its radius and fades out over its duration.
class FXSolTRK : public MarqueSolTRK {
 public:
  FXSolTRK(int code, double x, double y, double rayon, double duree, std::uint32_t teinte, double depart);
  bool boucle(double temps, double delta) override;

  const double echelleBase;

 private:
  double duree_;
  double depart_;
};

// A ground mark that scales from one radius to another over its duration, fading in over its first
// fifth and out over its last.
class FXEchelleAplatTRK : public MarqueSolTRK {
 public:
  FXEchelleAplatTRK(int code, double x, double y, double echelleDebut, double echelleFin, double duree,
                    std::uint8_t type, double depart);
  bool boucle(double temps, double delta) override;

 private:
  double echelleDebut_, echelleFin_, duree_, depart_;
  std::uint8_t type_;
};

}  // namespace lks
