#include "shared/interface/rovudaz/elements/I_Image.hpp"

namespace lks {

I_Image::I_Image(std::optional<std::string_view> source, std::optional<std::string_view> domaine)
    : I_Element("img"), image(elementHTML) {
  ajouterCSS("I_Image");
  defCSS("background-color", "transparent");
  ecouter(image, "load", [this](dom::Event&) {
    if (fonctionFin_) fonctionFin_();
  });
  ecouter(image, "error", [this](dom::Event&) {
    if (fonctionErreur_) fonctionErreur_();
  });
  if (source) chargerImage(domaine ? std::string(*domaine) + std::string(*source) : std::string(*source));
}

I_Image& I_Image::chargerImage(std::string_view source) {
  const bool adresseComplete = source.find("://") != std::string_view::npos;
  image.setString("src", adresseComplete ? std::string(source) : BASE_IMAGE + std::string(source));
  return *this;
}

I_Image& I_Image::finChargement(Action fonction) {
  fonctionFin_ = std::move(fonction);
  return *this;
}

I_Image& I_Image::erreurChargement(Action fonction) {
  fonctionErreur_ = std::move(fonction);
  return *this;
}

}  // namespace lks
