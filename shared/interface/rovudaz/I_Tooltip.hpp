#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// The one floating tooltip, shown above everything while the pointer is over a target it was
// attached to. It takes the attached content at each hover, so it shows that content's latest state.
class I_Tooltip : public I_Element {
 public:
  enum Accroche { SOURIS = 0, HAUT = 1, BAS = 2, GAUCHE = 3, DROITE = 4, CENTRE = 5 };
  static constexpr std::array<std::string_view, 2> EVT_DEBUT{"mouseover", "touchstart"};
  static constexpr std::array<std::string_view, 2> EVT_DEPLACEMENT{"mousemove", "touchmove"};
  static constexpr std::array<std::string_view, 3> EVT_FIN{"mouseout", "touchend", "touchcancel"};
  static constexpr double DECALAGE_DEFAUT = 20;

  // A content given as text becomes a small label on a dark background.
  using Contenu = std::variant<dom::Node, std::string>;

  static I_Tooltip& instance();
  // Each call adds its own listeners to the target. Without offsets, the anchor's default ones.
  static void afficher(ElementOuNoeud cible, Contenu contenu, Accroche accroche = SOURIS,
                       std::optional<double> decalageX = std::nullopt, std::optional<double> decalageY = std::nullopt);
  void modifierContenu(const dom::Node& contenu);

 private:
  struct Attache;
  I_Tooltip();
  void commencer(const std::shared_ptr<Attache>& attache, const dom::Node& cible, const dom::Event& evenement);
  void placer(std::shared_ptr<Attache> attache, dom::Node cible, const dom::Event& evenement);
  void finir(const std::shared_ptr<Attache>& attache);
};

}  // namespace lks
