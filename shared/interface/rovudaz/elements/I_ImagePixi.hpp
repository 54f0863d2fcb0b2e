#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene_views.hpp"
#include "platform/scene/ticker.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"
#include "shared/interface/rovudaz/elements/PresentationVue.hpp"

namespace lks {

// A small live scene (portrait, equipment or animation preview) inside an HTML window, drawn by the
// client's one renderer. It ends itself on the first frame after its holder left the document; a
// holder shown again needs `creerAppPixi`. It needs the client's scene views and ticker (MoteurScene).
class I_ImagePixi : public I_Element {
 public:
  using Boucle = std::function<void(double imagesEcoulees)>;

  I_ImagePixi(int largeur, int hauteur, bool webgl = false);
  ~I_ImagePixi() override;

  int largeurImage;
  int hauteurImage;
  bool webgl;
  scene::SceneView* appPixi = nullptr;
  scene::Container* scene = nullptr;  // filled by the caller
  std::vector<Boucle> listeFonctionsBoucle;

  // Called every frame while the view lives; kept across re-creations.
  void ajouterBoucle(Boucle boucle);
  // Straight RGBA at a pixel; none for a view made with `webgl`, or before its first drawing.
  std::optional<std::array<std::uint8_t, 4>> recupPixel(int x, int y) const;
  void detruire();
  void creerAppPixi();

 private:
  void oublierVue();

  dom::Node surface_;
  PresentationVue* presentation_ = nullptr;
  std::vector<std::size_t> boucles_;  // ticker listeners of the current view
  std::size_t abonnementFin_ = 0;
};

}  // namespace lks
