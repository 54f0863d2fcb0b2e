#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/container.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A picture from an address (relative paths are read from the maker's data host), a copy of a
// canvas, or a scene object drawn once its pictures have arrived (with the client's renderer,
// MoteurScene). The caller keeps a scene object alive until it is shown.
class I_Image : public I_Element {
 public:
  using Action = std::function<void()>;

  // The data host's base address (a setting), prefixed to relative paths.
  static inline std::string BASE_IMAGE;

  explicit I_Image(std::optional<std::string_view> source = std::nullopt,
                   std::optional<std::string_view> domaine = std::nullopt);
  ~I_Image() override;

  dom::Node image;

  // An address with "://" is used as written; any other text follows BASE_IMAGE.
  I_Image& chargerImage(std::string_view source);
  I_Image& chargerImage(scene::Container& objet);
  I_Image& chargerImageCanevas(const dom::Node& canevas);

  scene::Container* clipEnChargement = nullptr;
  std::vector<std::shared_ptr<scene::BaseTexture>> listeSpriteEnChargement;
  // One callback each; a later call replaces it.
  I_Image& finChargement(Action fonction);
  I_Image& erreurChargement(Action fonction);

 private:
  struct Abonnement {
    std::shared_ptr<scene::BaseTexture> texture;
    std::size_t charge, echec;
  };
  void attendre(scene::Container& noeud);
  void textureArrivee(const scene::BaseTexture* texture);
  void dessinerClip();
  void desabonner();

  std::vector<Abonnement> abonnements_;
  Action fonctionFin_;
  Action fonctionErreur_;
};

}  // namespace lks
