#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/texture.hpp"
#include "platform/system/clock.hpp"

namespace lks {

// The pictures a scene needs before it starts, by name and address through the shared texture cache.
// `fin` is called once, never during construction, when every picture has arrived or failed (a missing
// picture leaves its sprite empty); never after the loader is gone.
class ChargeurImagesZelk {
 public:
  using Images = std::vector<std::pair<std::string, std::string>>;  // name, address

  ChargeurImagesZelk(const Images& images, std::function<void()> fin);
  ~ChargeurImagesZelk();
  ChargeurImagesZelk(const ChargeurImagesZelk&) = delete;
  ChargeurImagesZelk& operator=(const ChargeurImagesZelk&) = delete;

  // Throws ErreurZelk for a name that was not asked for.
  std::shared_ptr<scene::Texture> texture(std::string_view nom) const;

 private:
  struct Image {
    std::string nom;
    std::shared_ptr<scene::Texture> texture;
    std::size_t surArrivee = 0;
    std::size_t surEchec = 0;
  };
  void verifier();
  void oublierSignaux();

  std::vector<Image> images_;
  std::function<void()> fin_;
  std::optional<platform::TimerId> appel_;
};

}  // namespace lks
