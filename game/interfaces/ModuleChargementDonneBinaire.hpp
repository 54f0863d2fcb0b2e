#pragma once

#include <memory>
#include <string>

#include "game/interfaces/ModuleChargementTRK.hpp"

namespace lks {

class ProtoMZelk;

// Fetches the game's binary data file and hands it to the dispatcher like a message from the server.
// The step ends once the request has completed, whatever came of it, so loading never stays stuck.
class ModuleChargementDonneBinaire : public ModuleChargementTRK {
 public:
  explicit ModuleChargementDonneBinaire(ProtoMZelk& protocole);

  // "ressources/data.bin?v" followed by the client version, on the game's web host.
  static std::string adresseDonnees();

  void depart() override;

 private:
  ProtoMZelk& protocole_;
  // Lets a late answer know the step is gone.
  std::shared_ptr<ModuleChargementDonneBinaire*> vivant_;
};

}  // namespace lks
