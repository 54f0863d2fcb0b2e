#pragma once

#include <string>

namespace lks {

// The toolkit's shared look settings; every widget keeps a reference to the one instance.
struct I_Style {
  std::string police = "Verdana";
  std::string arrondiDivers = "10px";
  std::string espacementElement = "0.2em";
  std::string titrePolice = "Verdana";
  int largeurAscenseur = 3;
  std::string couleurFondAscenseur = "#281B12";
  std::string couleurAscenseur = "#97D64E";
};

}  // namespace lks
