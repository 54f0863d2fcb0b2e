#include "game/_monde/MondeTRK.hpp"

namespace lks {

MondeTRK::MondeTRK(int largeur, int hauteur)
    : coucheEau_(&addChild(std::make_unique<scene::Container>())),
      coucheOmbre_(&addChild(std::make_unique<scene::Container>())),
      largeur_(largeur),
      hauteur_(hauteur) {
  name = "monde";
  instance = this;
}

MondeTRK::~MondeTRK() {
  if (instance == this) instance = nullptr;
}

void MondeTRK::boucleMonde(double, double, double) {}

void MondeTRK::redimentionnement(int largeur, int hauteur) {
  largeur_ = largeur;
  hauteur_ = hauteur;
}

}  // namespace lks
