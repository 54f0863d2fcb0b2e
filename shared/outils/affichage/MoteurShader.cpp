/*
 * Keeps a single shader engine in a function-local owner and drives its registered filters once
 * per frame. boucleShader drops filters that ask to be destroyed, feeds the others the time
 * elapsed since the engine was created, and runs their per-frame callback.
 */
#include "shared/outils/affichage/MoteurShader.hpp"

#include "platform/scene/container.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {
namespace {

std::unique_ptr<MoteurShader>& unique() {
  static std::unique_ptr<MoteurShader> moteur;
  return moteur;
}

}  // namespace

MoteurShader::MoteurShader() : tempsZero(platform::nowMs()) {}

MoteurShader& MoteurShader::initialisation() {
  // A second initialisation throws until reinitialiser has destroyed the engine.
  if (unique()) throw ErreurZelk("Double initialisation impossible.");
  unique().reset(new MoteurShader());
  instance = unique().get();
  return *instance;
}

void MoteurShader::reinitialiser() {
  unique().reset();
  instance = nullptr;
}

void MoteurShader::appliquerShader(scene::Container& clip, const std::shared_ptr<ShaderZelk>& shader) {
  // A null or invalid shader is neither registered nor attached to the container.
  if (!shader || !shader->shaderValide()) return;
  ajouterShader(shader);
  clip.filters.push_back(shader);
}

void MoteurShader::ajouterShader(const std::shared_ptr<ShaderZelk>& shader) {
  if (!shader) return;
  listeShader.push_back(shader);
  boucleRequise = true;
}

void MoteurShader::boucleShader(double temps) {
  if (listeShader.empty()) {
    boucleRequise = false;
    return;
  }
  // By index: a filter's per-frame work may add filters to the list.
  for (std::size_t i = 0; i < listeShader.size();) {
    const std::shared_ptr<ShaderZelk> shader = listeShader[i];
    if (shader->demandeDestruction()) {
      // The filter is disabled before removal, and i is not advanced because the next filter has
      // moved into slot i.
      shader->enabled = false;
      listeShader.erase(listeShader.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // With tempsZero 2000 and temps 4500, the filter gets (4500 − 2000) / 1000 = 2.5.
    if (shader->majTempsAuto()) shader->majTemps((temps - tempsZero) / 1000);
    if (shader->boucleRequise()) shader->boucle()(temps, *shader);
    ++i;
  }
}

}  // namespace lks
