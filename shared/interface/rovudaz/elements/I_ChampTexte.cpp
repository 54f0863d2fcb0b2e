/*
 * Wraps a text input, forwarding its input, Enter, focus and blur events to optional callbacks set
 * by the def methods. When the colour picker is switched on, a swatch node sits before the input
 * and the SelecteurCouleur pop-up is tied to it; while the swatch is in the page, typed or set
 * text is also shown as a normalised colour, and picks from the pop-up are written back as text.
 * Icons and labels are inserted before the input.
 */
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

I_ChampTexte::I_ChampTexte(std::optional<std::string_view> aide, int taille, bool fond) {
  ajouterCSS("I_Champ");
  defCSS("display", "flex");
  activerSouris(true);
  champ = dom::Node::create("input");
  champ.setAttribute("type", "text");
  champ.setAttribute("size", std::to_string(taille));
  champ.setAttribute("spellcheck", "false");
  champ.addClass("texte");
  elementHTML.append(champ);

  ecouter(champ, "input", [this](dom::Event&) { modificationTexte(); });
  ecouter(champ, "keydown", [this](dom::Event& evenement) {
    // Other keys and a missing callback do nothing; on Enter the text is read before the focus is
    // dropped.
    if (evenement.key != "Enter" || !fonctionEntree) return;
    fonctionEntree(recupTexte());
    champ.blur();
  });
  ecouter(champ, "focus", [this](dom::Event&) {
    if (fonctionFocus) fonctionFocus();
  });
  ecouter(champ, "blur", [this](dom::Event&) {
    if (perteFocusAussi_ && fonctionEntree) fonctionEntree(recupTexte());
    if (fonctionBlur) fonctionBlur();
  });

  if (fond) afficherFond();
  if (aide) defTexteAide(*aide);
}

// The picker and swatch go first: the picker holds the swatch's node.
I_ChampTexte::~I_ChampTexte() {
  selecteurCouleur.reset();
  btnCouleur.reset();
}

std::string I_ChampTexte::normaliserCouleur(std::string_view texte) {
  // A leading # is dropped and short values are zero-padded on the left, while longer ones, such
  // as eight digits with alpha, pass unchanged: "abc" gives "#000abc".
  if (!texte.empty() && texte.front() == '#') texte.remove_prefix(1);
  std::string chiffres(texte);
  if (chiffres.size() < 6) chiffres.insert(0, 6 - chiffres.size(), '0');
  return "#" + chiffres;
}

I_ChampTexte& I_ChampTexte::defTexte(std::optional<std::string_view> texte, bool declencherModification) {
  std::string valeur(texte.value_or(""));
  // An absent text clears the field without being turned into "#000000".
  if (selecteurActif() && texte) valeur = normaliserCouleur(valeur);
  champ.setString("value", valeur);
  if (selecteurActif()) montrerCouleur(valeur);
  if (declencherModification) modificationTexte();
  return *this;
}

std::string I_ChampTexte::recupTexte() const { return champ.getString("value"); }

I_ChampTexte& I_ChampTexte::defTexteAide(std::string_view texte) {
  champ.setAttribute("placeholder", texte);
  return *this;
}

I_ChampTexte& I_ChampTexte::defMaxCaractere(int max) {
  champ.setAttribute("maxlength", std::to_string(max));
  return *this;
}

I_ChampTexte& I_ChampTexte::defDirection(std::string_view direction) {
  champ.setAttribute("dir", direction);
  return *this;
}

I_ChampTexte& I_ChampTexte::afficherFond(std::optional<std::string_view> couleur, double alpha) {
  ajouterCSS("fond");
  if (couleur) {
    char opacite[3];
    // Alpha is clamped to 0..1 and scaled to a byte appended as two hex digits: "#112233" with 0.5
    // gives 127, so "#1122337F".
    const int octet = static_cast<int>(std::floor(std::clamp(alpha, 0.0, 1.0) * 255));
    std::snprintf(opacite, sizeof opacite, "%02X", octet);
    defCSS("background-color", std::string(*couleur) + opacite);
  }
  return *this;
}

I_ChampTexte& I_ChampTexte::supprimerFond() {
  // Only the inline colour is cleared; the "fond" class stays.
  defCSS("background-color", "");
  return *this;
}

I_ChampTexte& I_ChampTexte::desactiver(bool oui) {
  champ.setFlag("disabled", oui);
  return *this;
}

void I_ChampTexte::focus() { champ.focus(); }

I_ChampTexte& I_ChampTexte::ajouterIcone(ElementOuNoeud icone) {
  dom::Node noeud = icone.noeud();
  noeud.setStyle("margin", "0.1em");
  noeud.setStyle("margin-left", "0.3em");
  noeud.setStyle("align-self", "center");
  elementHTML.insertBefore(noeud, champ);
  return *this;
}

I_ChampTexte& I_ChampTexte::ajouterIcone(std::string_view texte) {
  auto libelle = std::make_unique<I_Texte>(texte);
  libelle->defCSS("white-space", "pre");
  libelle->defCSS("padding", "0.2em");
  elementHTML.insertBefore(libelle->elementHTML, champ);
  // The label element is owned by the field so it lives as long as the input it sits beside.
  icones_.push_back(std::move(libelle));
  return *this;
}

I_ChampTexte& I_ChampTexte::defCouleur(CouleurHTML couleur) {
  champ.setStyle("color", couleur.css());
  return *this;
}

I_ChampTexte& I_ChampTexte::defModeMotDePasse(bool oui) {
  modeMotDePasse = oui;
  champ.setAttribute("type", oui ? "password" : "text");
  return *this;
}

I_ChampTexte& I_ChampTexte::defActionEntree(ActionTexte fonction, bool perteFocusAussi) {
  fonctionEntree = std::move(fonction);
  perteFocusAussi_ = perteFocusAussi;
  return *this;
}

I_ChampTexte& I_ChampTexte::defChangement(ActionTexte fonction) {
  fonctionModification = std::move(fonction);
  return *this;
}

I_ChampTexte& I_ChampTexte::defFocus(Action fonction) {
  fonctionFocus = std::move(fonction);
  return *this;
}

I_ChampTexte& I_ChampTexte::defBlur(Action fonction) {
  fonctionBlur = std::move(fonction);
  return *this;
}

I_ChampTexte& I_ChampTexte::activerSelecteurCouleur(bool oui, bool alpha, std::string_view position) {
  if (!oui) {
    // Switching off detaches the swatch, which is what makes selecteurActif false.
    if (btnCouleur) btnCouleur->retirer();
    return *this;
  }
  selecteurAlphaActif = alpha;
  // One swatch and one pop-up for the field's life: switching it on again shows the same ones.
  if (!btnCouleur) {
    btnCouleur = std::make_unique<I_Element>();
    btnCouleur->ajouterCSS("selecteur");
    btnCouleur->activerSouris(true);
  }
  // Inserting again moves the existing swatch back before the input.
  elementHTML.insertBefore(btnCouleur->elementHTML, champ);
  btnCouleur->defCSS("background-color", recupTexte());
  if (!selecteurCouleur) {
    selecteurCouleur = std::make_unique<SelecteurCouleur>(
        btnCouleur->elementHTML, std::string(position), alpha, [this](const std::string& rrggbbaa) {
          std::string couleur = rrggbbaa;
          std::transform(couleur.begin(), couleur.end(), couleur.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
          // The flag is read at each pick, so a later call with alpha off trims picks to #RRGGBB
          // even though the pop-up was built with alpha on.
          if (!selecteurAlphaActif) couleur = couleur.substr(0, 7);
          // Writing back with declencherModification notifies fonctionModification and refreshes
          // the swatch as typing would.
          defTexte(couleur, true);
        });
    selecteurCouleur->defCouleur(recupTexte());
  }
  return *this;
}

void I_ChampTexte::modificationTexte() {
  const std::string texte = recupTexte();
  if (fonctionModification) fonctionModification(texte);
  // The callback gets the raw text; only the swatch sees the normalised colour.
  if (selecteurActif()) montrerCouleur(normaliserCouleur(texte));
}

void I_ChampTexte::montrerCouleur(const std::string& couleur) {
  // btnCouleur is used unchecked; both callers only come here when selecteurActif holds.
  btnCouleur->defCSS("background-color", couleur);
  if (selecteurCouleur) selecteurCouleur->defCouleur(couleur);
}

}  // namespace lks
