#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/system/host_settings.hpp"

namespace lks {

// The client's static configuration: the packaged "configTRK.json" and the host's settings.
struct ConfigTRK {
  static inline std::string VERSION = "1.2.1";
  static inline std::string DATA_LKSTRK;  // base URL of the game's data folder, ends with "/"
  static inline std::string RESSOURCE;    // the web host's "ressources/" folder, ends with "/"
  static inline bool AFFICHER_CHAMP_LOGIN = false;

  // Takes "version" and "DATA_LKSTRK" from the configuration file; a relative data folder is
  // resolved against the game's web host. Throws ErreurZelk when a key is missing or not a text.
  static void appliquer(const nlohmann::json& configuration, const platform::HostSettings& hote);
};

// `lien` as an absolute URL: kept when it has a scheme, else taken from the origin of `base` when it
// begins with "/", else appended to `base`.
std::string resoudreUrl(const std::string& base, const std::string& lien);

}  // namespace lks
