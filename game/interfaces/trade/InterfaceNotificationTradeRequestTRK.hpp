#pragma once

#include <cstdint>
#include <memory>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

class MsgZelk;

// Another player asks for a trade: accept or decline. Built once; each request refills it. Its close
// button declines.
class InterfaceNotificationTradeRequestTRK : public I_Conteneur {
 public:
  static constexpr int LARGEUR = 450;

  // Reads the whole request, then shows the notification for its session.
  static void receptionInvitation(MsgZelk& message);
  static void fermer();
  static InterfaceNotificationTradeRequestTRK* instance() { return instance_.get(); }
  static void detruire() { instance_.reset(); }

  void initialisation(std::int32_t session, const std::string& nomDemandeur);
  void repondreInvitation(bool accepter);
  void envoyerReponseInvitation(bool accepter);

  I_Texte texte;
  I_Bouton boutonAccepter;
  I_Bouton boutonRefuser;
  std::int32_t session = 0;

 private:
  InterfaceNotificationTradeRequestTRK();
  static inline std::unique_ptr<InterfaceNotificationTradeRequestTRK> instance_;
};

}  // namespace lks
