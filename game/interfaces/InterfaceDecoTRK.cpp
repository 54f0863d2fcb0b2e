/*
 * Builds the disconnection notice as a centred window and appends it to the page body. Its text is
 * the fixed never-connected message, the server's reason, or a translated fallback when the server
 * gave no reason.
 */
#include "game/interfaces/InterfaceDecoTRK.hpp"

#include "game/_lksTrek/ConfigTRK.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/TradZelk.hpp"

namespace lks {

InterfaceDecoTRK::InterfaceDecoTRK(bool pasDeConnexion, const std::string& raison) {
  fenetre_.modeFenetre("🧀 Larkspur Trek v" + ConfigTRK::VERSION);
  fenetre_.centrerAuto();
  fenetre_.defLargeurMin(200).defLargeurMax("25em").defHauteurMin(100);
  auto& texte = fenetre_.creer<I_Texte>();
  texte.defAlignement("center").multiligne();
  if (pasDeConnexion) {
    texte.defTexte(TEXTE_JAMAIS_CONNECTE);
  } else if (!raison.empty()) {
    texte.defTexte(raison);
  } else {
    // The translation is bound to the text field, not copied once, so the text follows the active
    // language.
    TradZelk::definirTraduction(texte.champ, "$connexion.interrompue");
  }
  fenetre_.ajouterElement(texte);
}

void InterfaceDecoTRK::afficher(bool pasDeConnexion, const std::string& raison) {
  // A second call replaces the held notice with a new one built from the new arguments.
  instance_.reset(new InterfaceDecoTRK(pasDeConnexion, raison));
  dom::Node::body().append(instance_->fenetre_.elementHTML);
}

}  // namespace lks
