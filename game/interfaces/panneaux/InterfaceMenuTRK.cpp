/*
 * Builds the menu window once, on first display, as a column of three translated buttons; later
 * calls only add it to the interface layer or take it away. Whether it shows is read from the
 * page: it counts as shown only while the game exists and its interface layer contains the
 * window's element.
 */
#include "game/interfaces/panneaux/InterfaceMenuTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/InterfaceOptionsTRK.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "game/interfaces/panneaux/promoCodesTRK.hpp"
#include "platform/system/page.hpp"

namespace lks {

InterfaceMenuTRK::InterfaceMenuTRK() {
  // The title bar's close action calls afficher(false), which detaches the window but keeps the
  // instance for the next display.
  fenetreTraduite(fenetre_, "$texte.menu", [](I_Conteneur&) { afficher(false); });
  fenetre_.defLargeurMin("10em").defLargeurMax("40vw").defHauteurMax("60vh");
  fenetre_.centrerAuto(0.5, 0.45);
  fenetre_.activerSouris();
  auto& options = boutonTraduit(fenetre_, "$texte.options", [](dom::Event&) { InterfaceOptionsTRK::afficher(); });
  auto& codes = boutonTraduit(fenetre_, "$texte.promocodes", [](dom::Event&) { promoCodesTRK::afficher(); });
  // Leaving reloads the whole page rather than closing anything in the client.
  auto& quitter = boutonTraduit(fenetre_, "$bouton.quitter", [](dom::Event&) { platform::reloadPage(); });
  fenetre_.ajouterElement(options, codes, quitter);
}

void InterfaceMenuTRK::afficher(bool oui) {
  if (!oui) {
    if (instance_) instance_->fenetre_.retirer();
    return;
  }
  if (!instance_) instance_.reset(new InterfaceMenuTRK());
  LKSTrek::ajouterInterface(instance_->fenetre_);
}

bool InterfaceMenuTRK::estAffiche() {
  return instance_ && LKSTrek::instance && LKSTrek::instance->coucheInterface().contains(instance_->fenetre_.elementHTML);
}

}  // namespace lks
