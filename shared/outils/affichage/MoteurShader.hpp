#pragma once

#include <memory>
#include <vector>

#include "shared/outils/affichage/ShaderZelk.hpp"

namespace lks {

namespace scene {
class Container;
}

// The one engine of the client's shaders: it keeps the filters that need per-frame work, gives them
// the time and forgets those whose destruction was asked. The main loop steps it only while it has
// filters.
class MoteurShader {
 public:
  static inline MoteurShader* instance = nullptr;

  // Creates the instance. Throws ErreurZelk "Double initialisation impossible." on a second call.
  static MoteurShader& initialisation();
  // Drops the instance and its filters (a new client starts without them).
  static void reinitialiser();

  std::vector<std::shared_ptr<ShaderZelk>> listeShader;
  bool boucleRequise = false;
  double tempsZero;  // wall-clock ms at creation: the zero of the time uniforms

  // A valid filter is registered and appended to the clip's filters; an invalid one is ignored.
  void appliquerShader(scene::Container& clip, const std::shared_ptr<ShaderZelk>& shader);
  void ajouterShader(const std::shared_ptr<ShaderZelk>& shader);
  void boucleShader(double temps);

 private:
  MoteurShader();
};

}  // namespace lks
