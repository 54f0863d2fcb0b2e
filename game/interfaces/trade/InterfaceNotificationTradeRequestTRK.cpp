/*
 * Shows another player's trade request as a reusable notification. receptionInvitation reads the
 * request, builds the window on the first one, refills its text and session, and adds it to the
 * interface. Accept, Decline and the close button all go through repondreInvitation, which sends
 * the answer for the stored session, then removes the window.
 */
#include "game/interfaces/trade/InterfaceNotificationTradeRequestTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/trade/SessionTradeTRK.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

InterfaceNotificationTradeRequestTRK::InterfaceNotificationTradeRequestTRK()
    : boutonAccepter(TradZelk::trad("$DonjonAccepterInvitation")),
      boutonRefuser(TradZelk::trad("$DonjonRefuserInvitation")) {
  // Closing the window answers the request as a refusal.
  modeFenetre(TradZelk::trad("$TradeRequestTitle"), [this](I_Conteneur&) { repondreInvitation(false); });
  defLargeur(LARGEUR).defLargeurMin(LARGEUR).defLargeurMax(LARGEUR);
  centrerAuto(0.5, 0.45);
  texte.defCSS("padding", "16px");
  texte.multiligne();
  boutonAccepter.defClique([this](dom::Event&) { repondreInvitation(true); });
  boutonRefuser.defClique([this](dom::Event&) { repondreInvitation(false); });
  auto& boutons = creer<I_Conteneur>("ligne");
  boutons.etirerContenu();
  boutons.ajouterElement(boutonAccepter, boutonRefuser);
  ajouterElement(texte, boutons);
}

void InterfaceNotificationTradeRequestTRK::receptionInvitation(MsgZelk& message) {
  const auto demande = DemandeTradeTRK::lire(message);
  if (!instance_) instance_.reset(new InterfaceNotificationTradeRequestTRK());
  // A new request replaces the stored session, so an answer always goes to the latest one.
  instance_->initialisation(demande.session, demande.nomDemandeur);
  LKSTrek::ajouterInterface(*instance_, 1);
}

void InterfaceNotificationTradeRequestTRK::initialisation(std::int32_t session_, const std::string& nomDemandeur) {
  session = session_;
  // The name is the other player's choice: shown as text, never read as markup.
  texte.defTexte(TradZelk::trad("$TradeRequest", nomDemandeur));
}

void InterfaceNotificationTradeRequestTRK::fermer() {
  // retirer only takes the window off display; the instance is kept for the next request.
  if (instance_) instance_->retirer();
}

void InterfaceNotificationTradeRequestTRK::repondreInvitation(bool accepter) {
  envoyerReponseInvitation(accepter);
  fermer();
}

void InterfaceNotificationTradeRequestTRK::envoyerReponseInvitation(bool accepter) {
  LKSTrek::envoyer(ProtoTRK::responseTradeRequest(session, accepter));
}

}  // namespace lks
