#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/filter.hpp"

namespace lks {

// A pixel shader applied as a filter: the renderer's default vertex program with a fragment program
// the web host serves. The shader engine drives its per-frame work and its automatic time uniform.
class ShaderZelk : public scene::Filter {
 public:
  using Boucle = std::function<void(double temps, ShaderZelk& shader)>;

  // Without a program (a start-up resource that failed to load) the filter is marked invalid and the
  // engine never applies it.
  explicit ShaderZelk(std::optional<std::string> fragment, std::string nom = "shader");

  bool shaderValide() const { return shaderValide_; }
  bool boucleRequise() const { return static_cast<bool>(boucle_); }
  const Boucle& boucle() const { return boucle_; }
  bool majTempsAuto() const { return tempsAuto_ != nullptr; }
  bool demandeDestruction() const { return demandeDestruction_; }

  ShaderZelk& defBoucle(Boucle boucle);
  ShaderZelk& majVariable(const std::string& nom, scene::UniformValue valeur);
  // The engine writes the seconds since it started into `nomVariable` every frame.
  ShaderZelk& majAutoTemps(const std::string& nomVariable = "temps");
  void majTemps(double secondes);
  // The engine disables the filter and forgets it on its next frame.
  void destruction() { demandeDestruction_ = true; }

  // [red, green, blue] / 256 of a 0xRRGGBB colour (white gives 0.99609375, as the programs expect).
  static scene::Vec3Uniform couleurVersTableauFlotant(std::uint32_t couleur);

  // Writes `dimensions`, then lets the effect set what depends on the filtered area.
  void beforeApply(const scene::FilterInput& entree) final;

 protected:
  virtual void avantApplication(const scene::FilterInput&) {}

 private:
  bool shaderValide_;
  bool demandeDestruction_ = false;
  Boucle boucle_;
  scene::UniformValue* tempsAuto_ = nullptr;
  scene::UniformValue& dimensions_;
};

}  // namespace lks
