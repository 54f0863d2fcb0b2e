#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/dom/node.hpp"

namespace lks {

// The colour picker pop-up attached to a swatch. In the page, the picker library the entry page
// loads; natively, the colour is only kept. The pop-up calls `confirmer` with the user's choice.
class SelecteurCouleur {
 public:
  using ActionConfirmation = std::function<void(const std::string& rrggbbaa)>;

  // `cote`: the side it opens on ("left", "bottom"…); `alpha`: with an opacity slider.
  SelecteurCouleur(dom::Node pastille, std::string cote, bool alpha, ActionConfirmation confirmation);
  ~SelecteurCouleur();
  SelecteurCouleur(const SelecteurCouleur&) = delete;
  SelecteurCouleur& operator=(const SelecteurCouleur&) = delete;

  // Moves the picker to a #RRGGBB or #RRGGBBAA colour; any other text is ignored.
  void defCouleur(const std::string& couleur);
  const std::string& couleur() const { return couleur_; }
  void confirmer(const std::string& rrggbbaa);

 private:
  struct Page;
  void montrerCouleur();  // moves the page's pop-up to couleur_
  std::string couleur_;
  ActionConfirmation confirmation_;
  std::unique_ptr<Page> page_;
};

// "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits.
bool estCouleurHexa(const std::string& texte);

}  // namespace lks
