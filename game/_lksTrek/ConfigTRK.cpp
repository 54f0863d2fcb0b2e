/*
 * Reads the configuration's two text keys. It derives the data folder and resource folder URLs
 * from the host's web address, resolving relative links against it.
 */
#include "game/_lksTrek/ConfigTRK.hpp"

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

std::string texte(const nlohmann::json& configuration, const char* cle) {
  const auto it = configuration.find(cle);
  // A missing key or a value that is not a string throws ErreurZelk, naming the key.
  if (it == configuration.end() || !it->is_string()) {
    throw ErreurZelk(std::string("configTRK.json : clé absente ou invalide : ") + cle);
  }
  return it->get<std::string>();
}

std::string avecBarreFinale(std::string url) {
  // An empty URL becomes "/".
  if (url.empty() || url.back() != '/') url += '/';
  return url;
}

}  // namespace

std::string resoudreUrl(const std::string& base, const std::string& lien) {
  if (lien.find("://") != std::string::npos) return lien;
  if (lien.starts_with('/')) {
    const auto debutHote = base.find("://");
    const auto finOrigine = debutHote == std::string::npos ? std::string::npos : base.find('/', debutHote + 3);
    return base.substr(0, finOrigine) + lien;
  }
  return avecBarreFinale(base) + lien;
}

void ConfigTRK::appliquer(const nlohmann::json& configuration, const platform::HostSettings& hote) {
  if (!configuration.is_object()) throw ErreurZelk("configTRK.json : un objet est attendu");
  const std::string version = texte(configuration, "version");
  const std::string donnees = texte(configuration, "DATA_LKSTRK");
  // Both keys are read before any static changes, so a throw leaves the previous values in place.
  VERSION = version;
  DATA_LKSTRK = avecBarreFinale(resoudreUrl(hote.webHost, donnees));
  RESSOURCE = resoudreUrl(hote.webHost, "ressources/");
  ClipAnim::defBibliotheque(DATA_LKSTRK, VERSION);
}

}  // namespace lks
