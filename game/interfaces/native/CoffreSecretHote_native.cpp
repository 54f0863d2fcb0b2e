// Natively there is no host: nothing is remembered and nothing is found.
#include "game/interfaces/CoffreSecretTRK.hpp"

namespace lks {
namespace {

class SansHote : public CoffreSecretTRK {
 public:
  void recup(const std::string&, RetourLecture retour) override { retour(std::nullopt); }
  void enregistrer(const std::string&, const std::string&) override {}
  void supprimer(const std::string&) override {}
};

}  // namespace

std::unique_ptr<CoffreSecretTRK> CoffreSecretTRK::coffreHote() { return std::make_unique<SansHote>(); }

}  // namespace lks
