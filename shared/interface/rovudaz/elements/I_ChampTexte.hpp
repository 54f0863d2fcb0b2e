#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/rovudaz/I_Element.hpp"
#include "shared/interface/rovudaz/elements/SelecteurCouleur.hpp"

namespace lks {

// A one-line text field, optionally masked, optionally with a colour swatch and picker.
class I_ChampTexte : public I_Element {
 public:
  using ActionTexte = std::function<void(const std::string& texte)>;
  using Action = std::function<void()>;

  explicit I_ChampTexte(std::optional<std::string_view> aide = std::nullopt, int taille = 2, bool fond = true);
  ~I_ChampTexte() override;

  dom::Node champ;
  bool modeMotDePasse = false;
  ActionTexte fonctionEntree;
  ActionTexte fonctionModification;
  Action fonctionFocus;
  Action fonctionBlur;
  std::unique_ptr<I_Element> btnCouleur;
  std::unique_ptr<SelecteurCouleur> selecteurCouleur;
  bool selecteurAlphaActif = false;

  // With the colour picker on, a text is written as a colour: F00 becomes #000F00.
  I_ChampTexte& defTexte(std::optional<std::string_view> texte, bool declencherModification = false);
  std::string recupTexte() const;
  I_ChampTexte& defTexteAide(std::string_view texte);
  I_ChampTexte& defMaxCaractere(int max);
  I_ChampTexte& defDirection(std::string_view direction);
  I_ChampTexte& afficherFond(std::optional<std::string_view> couleur = std::nullopt, double alpha = 1);
  I_ChampTexte& supprimerFond();
  I_ChampTexte& desactiver(bool oui = true);
  void focus();
  I_ChampTexte& ajouterIcone(ElementOuNoeud icone);
  I_ChampTexte& ajouterIcone(std::string_view texte);
  I_ChampTexte& defCouleur(CouleurHTML couleur);
  I_ChampTexte& defModeMotDePasse(bool oui = true);
  // Enter calls it and then takes the focus away; with `perteFocusAussi` every focus loss calls it too.
  I_ChampTexte& defActionEntree(ActionTexte fonction, bool perteFocusAussi = false);
  I_ChampTexte& defChangement(ActionTexte fonction);
  I_ChampTexte& defFocus(Action fonction);
  I_ChampTexte& defBlur(Action fonction);
  // `position`: the side the pop-up opens on; `alpha`: colours keep their opacity digits.
  I_ChampTexte& activerSelecteurCouleur(bool oui = true, bool alpha = false, std::string_view position = "left");
  void modificationTexte();

  static std::string normaliserCouleur(std::string_view texte);

 private:
  bool selecteurActif() const { return btnCouleur && btnCouleur->elementHTML.parent(); }
  void montrerCouleur(const std::string& couleur);

  bool perteFocusAussi_ = false;
  std::vector<std::unique_ptr<I_Element>> icones_;
};

}  // namespace lks
