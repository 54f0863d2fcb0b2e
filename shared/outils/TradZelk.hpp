#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/dom/node.hpp"

namespace lks {

// One language's table of texts.
struct Langue {
  std::string code;  // lower case
  std::map<std::string, std::string, std::less<>> traductions;
};

// The translation service: language files from the game's web host, texts by key ("$cle") with
// numbered parameters (%1, %2 …) and gender alternatives ("(il|elle)"), and the interface elements
// that follow a language change.
class TradZelk {
 public:
  using Parametres = std::vector<std::string>;

  // Base URL of the game's web host, ending in "/"; language files are under "trad/".
  static void defHoteWeb(std::string url);

  // Loads "trad/<famille>-<langue>.txt" once per language and family, then calls retour (at once
  // when already requested, even while that request is under way; also after a failure).
  static void chargerFichierLangue(const std::string& langue, const std::string& famille, std::function<void()> retour);
  // Merges a language file's text into a language's table.
  static void ajouterFichierLangue(const std::string& langue, std::string_view contenu);
  static void ajouterTexteLangue(const std::string& langue, const std::string& cle, const std::string& texte);
  // Selects the language, or "en" when it has no table; with neither, nothing is selected.
  static void selectionnerLangue(const std::string& langue);
  static std::string recupLangueEnCours();
  static bool estOperationnel();

  template <typename... P>
  static std::string trad(std::string_view texte, const P&... parametres) {
    return tradListe(texte, {enTexte(parametres)...});
  }
  // trad with parameters known only at run time (read from a message).
  static std::string tradListe(std::string_view texte, Parametres parametres) {
    return recupTexteDansLangue(langueEnCours(), 0, texte, std::move(parametres));
  }
  template <typename... P>
  static std::string tradGenre(bool feminin, std::string_view texte, const P&... parametres) {
    return recupTexteDansLangue(langueEnCours(), feminin ? 2 : 1, texte, {enTexte(parametres)...});
  }
  // genre: 0 neutral, 1 masculine, 2 feminine. Without a language, texte comes back unchanged.
  static std::string recupTexteDansLangue(const Langue* langue, int genre, std::string_view texte, Parametres parametres);
  static std::string appliquerGenre(std::string texte, bool feminin);

  // Sets the element's text (or the named property, such as "placeholder") to trad(texte), and keeps
  // it translated through later language changes.
  static void definirTraduction(const dom::Node& element, const std::string& texte, const std::string& propriete = {});
  static void actualiserElementsTraduisibles();

  static void resetCache();
  static void resetCacheElementsTraduisibles();
  // Forgets every table, request and selection as well: a fresh start, for tests and tools.
  static void reinitialiser();

 private:
  static const Langue* langueEnCours();

  static std::string enTexte(std::string_view texte) { return std::string(texte); }
  static std::string enTexte(const char* texte) { return texte; }
  static std::string enTexte(const std::string& texte) { return texte; }
  static std::string enTexte(std::integral auto nombre) { return std::to_string(nombre); }
  static std::string enTexte(double nombre);
};

}  // namespace lks
