#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lks {

// One start-up resource as fetched: its address and its bytes (empty when it could not be fetched).
struct RessourceDemarrage {
  std::string url;
  std::string donnees;
};

using BibliothequeDemarrage = std::map<std::string, RessourceDemarrage, std::less<>>;

// Fetches the start-up resources (fragment programs, effect pictures, the shadow) from the web host's
// "ressources/" folder, all at once, and reports when every request has ended. A resource that cannot
// be fetched is reported on the console and kept empty, so the boot goes on without it.
class ChargeurDemarrageTRK {
 public:
  struct Entree {
    std::string nom;
    std::string chemin;  // under "ressources/"
  };
  static const std::vector<Entree>& liste();

  using Fin = std::function<void(BibliothequeDemarrage)>;
  // Starts the requests; `fin` is called once, from the event loop, unless this loader is gone.
  ChargeurDemarrageTRK(const std::string& dossierRessources, Fin fin);

 private:
  struct Etat {
    BibliothequeDemarrage bibliotheque;
    std::size_t restants = 0;
    Fin fin;
  };
  std::shared_ptr<Etat> etat_;
};

}  // namespace lks
