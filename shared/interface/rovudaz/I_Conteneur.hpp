#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A flex container: a row or a column of widgets, optionally wrapping, stretching its children,
// scrolling (keeping the reader's place across a refill) or framed as a window with a title.
// Widgets made by `creer` (rows and columns from `nouvelleLigne`/`nouvelleColonne` too) belong to the
// container until its next `vider`; a widget that must be shown again after a `vider` is kept by its
// caller and added by reference.
class I_Conteneur : public I_Element {
 public:
  using ActionFermer = std::function<void(I_Conteneur&)>;
  using Remplissage = std::function<void(I_Conteneur&)>;

  explicit I_Conteneur(std::string_view mode = "colonne");
  ~I_Conteneur() override;

  bool estEnModeLigne = false;
  bool estMultiligne = false;
  bool modeEtirementContenu = false;
  bool modeAscenseurActif = false;
  std::string espacementElement;
  double dernierePositionAscenseur = 0;
  bool calageAscenseurEnCours = false;
  dom::Node titre;
  dom::Node cadre;
  I_Element* boutonFermer = nullptr;

  I_Conteneur& modeLigne(bool oui = true, bool centrerVertical = false);
  I_Conteneur& multiligne(bool oui = true);
  I_Conteneur& espacement(Longueur e);
  I_Conteneur& etirerContenu(bool oui = true);

  template <typename... Elements>
  void ajouterElement(const Elements&... elements) {
    (ajouterUn(ElementOuNoeud(elements)), ...);
    apresAjout();
  }

  // A widget that this container keeps until its next `vider`.
  template <typename Widget, typename... Args>
  Widget& creer(Args&&... args) {
    auto widget = std::make_unique<Widget>(std::forward<Args>(args)...);
    Widget& reference = *widget;
    enfantsPossedes_.push_back(std::move(widget));
    return reference;
  }

  I_Conteneur& nouvelleLigne(const Remplissage& ligne = nullptr);
  I_Conteneur& nouvelleColonne(const Remplissage& colonne = nullptr);
  I_Conteneur& centrerAuto(Longueur x = 0.5, Longueur y = 0.5, Longueur tx = -0.5, Longueur ty = -0.5);
  I_Conteneur& activerAscenseur(bool oui = true);
  I_Conteneur& defilementBas();
  I_Conteneur& defilementHaut();
  void vider() override;
  I_Conteneur& afficherFondCadre();
  I_Conteneur& modeFenetre(std::string_view titreFenetre, ActionFermer fermer = nullptr);
  dom::Node recupTitre() const { return titre; }
  void defTitreFenetre(std::string_view titreFenetre);

 private:
  void ajouterUn(const ElementOuNoeud& element);
  void apresAjout();
  I_Conteneur& nouveauSousConteneur(std::string_view mode, const Remplissage& remplissage);

  std::vector<std::unique_ptr<I_Element>> enfantsPossedes_;
  std::optional<platform::TimerId> minuterieAscenseur_;
};

}  // namespace lks
