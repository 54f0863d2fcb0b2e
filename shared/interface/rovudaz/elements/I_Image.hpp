#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A picture from an address; relative paths are read from the maker's data host.
class I_Image : public I_Element {
 public:
  using Action = std::function<void()>;

  // The data host's base address (a setting), prefixed to relative paths.
  static inline std::string BASE_IMAGE;

  explicit I_Image(std::optional<std::string_view> source = std::nullopt,
                   std::optional<std::string_view> domaine = std::nullopt);

  dom::Node image;

  // An address with "://" is used as written; any other text follows BASE_IMAGE.
  I_Image& chargerImage(std::string_view source);
  // One callback each; a later call replaces it.
  I_Image& finChargement(Action fonction);
  I_Image& erreurChargement(Action fonction);

 private:
  Action fonctionFin_;
  Action fonctionErreur_;
};

}  // namespace lks
