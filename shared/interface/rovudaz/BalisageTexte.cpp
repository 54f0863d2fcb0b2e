/*
 * Rewrites a markup string in one left-to-right pass: Lecteur copies text, drops comments and the
 * content of script-like elements, and re-emits only listed tags with listed attributes, re-quoted
 * and escaped. A kept style attribute comes out renamed to ATTRIBUT_STYLE. Once the result is in
 * the document, appliquerStyles walks the subtree, turns each such attribute into separate style
 * properties and removes it. So nettoyerBalisage runs before the markup is inserted and
 * appliquerStyles after.
 */
#include "shared/interface/rovudaz/BalisageTexte.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace lks {
namespace {

// Names are compared after lowercasing, so entries must stay lowercase; an unlisted tag is dropped
// but the text between its tags is kept.
constexpr std::array<std::string_view, 15> balisesPermises{"b",   "i",   "u",   "em",  "strong", "br",  "span", "font",
                                                           "p",   "div", "small", "big", "sub",   "sup", "s"};
// Only style gets its value checked (styleSur); the others are kept with any value, escaped.
constexpr std::array<std::string_view, 4> attributsPermis{"style", "class", "color", "size"};
// Their content is not text to show.
constexpr std::array<std::string_view, 6> contenusIgnores{"script", "style", "iframe", "object", "template", "noscript"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& liste, std::string_view nom) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

std::string minuscules(std::string_view texte) {
  std::string resultat(texte);
  std::transform(resultat.begin(), resultat.end(), resultat.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return resultat;
}

// Escapes only what could end the double-quoted value or open a tag; '&' passes unchanged, so an
// entity such as &amp; stays as written.
std::string echapperAttribut(std::string_view valeur) {
  std::string resultat;
  for (char c : valeur) {
    switch (c) {
      case '"': resultat += "&quot;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

// A style that fetches something or runs script has no place in a label.
bool styleSur(std::string_view valeur) {
  // Lowercasing first makes the search case-blind, so "URL(" is caught too; any backslash refuses
  // the whole style.
  const std::string bas = minuscules(valeur);
  return bas.find("url(") == std::string::npos && bas.find("expression") == std::string::npos &&
         bas.find("javascript:") == std::string::npos && bas.find('\\') == std::string::npos;
}

std::string_view sansEspaces(std::string_view texte) {
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.front()))) texte.remove_prefix(1);
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back()))) texte.remove_suffix(1);
  return texte;
}

class Lecteur {
 public:
  explicit Lecteur(std::string_view source) : s_(source) {}

  // Each step moves i_ forward by at least one character, so the loop ends: plain characters are
  // copied one by one, and lireBalise always moves past the '<'.
  std::string nettoyer() {
    while (i_ < s_.size()) {
      if (s_[i_] == '<') {
        lireBalise();
      } else {
        sortie_ += s_[i_++];
      }
    }
    return sortie_;
  }

 private:
  static bool caractereNom(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

  void sauterEspaces() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }

  std::string_view lireNom() {
    const std::size_t debut = i_;
    while (i_ < s_.size() && caractereNom(s_[i_])) ++i_;
    return s_.substr(debut, i_ - debut);
  }

  void lireBalise() {
    // An unterminated comment swallows the rest of the input.
    if (s_.substr(i_, 4) == "<!--") {
      const auto fin = s_.find("-->", i_ + 4);
      i_ = fin == std::string_view::npos ? s_.size() : fin + 3;
      return;
    }
    std::size_t j = i_ + 1;
    const bool fermante = j < s_.size() && s_[j] == '/';
    if (fermante) ++j;
    // A tag needs a letter right after '<' or '</'; "a < b" or "<3" stay as text with '<' escaped.
    if (j >= s_.size() || !std::isalpha(static_cast<unsigned char>(s_[j]))) {
      // Not a tag: a lone "<" in the text.
      sortie_ += "&lt;";
      ++i_;
      return;
    }
    i_ = j;
    const std::string nom = minuscules(lireNom());
    // Attributes are read even for tags that will be dropped, so i_ ends past the tag's '>'.
    const std::optional<std::string> attributs = lireAttributs();
    // For an opening script-like tag, i_ jumps to the next "</name" (case-blind); that closing tag
    // is then read as an unlisted tag and dropped. With no closing tag the rest of the input is
    // dropped.
    if (!fermante && parmi(contenusIgnores, nom)) {
      const auto fin = minuscules(s_.substr(i_)).find("</" + nom);
      i_ = fin == std::string::npos ? s_.size() : i_ + fin;
      return;
    }
    // A tag cut off by the end of input is dropped. Closing tags lose their attributes. "<B
    // onclick=x style='color:red'>" becomes "<b data-style="color:red">".
    if (!attributs || !parmi(balisesPermises, nom)) return;
    sortie_ += fermante ? "</" + nom + ">" : "<" + nom + *attributs + ">";
  }

  // Reads up to the tag's end and returns the permitted attributes, quoted again; nothing for a tag
  // that never ends.
  std::optional<std::string> lireAttributs() {
    std::string gardes;
    while (true) {
      sauterEspaces();
      if (i_ >= s_.size()) return std::nullopt;
      if (s_[i_] == '>') {
        ++i_;
        return gardes;
      }
      if (!caractereNom(s_[i_])) {
        ++i_;  // "/" of a self-closing tag and stray characters
        continue;
      }
      const std::string nom = minuscules(lireNom());
      sauterEspaces();
      std::string_view valeur;
      if (i_ < s_.size() && s_[i_] == '=') {
        ++i_;
        sauterEspaces();
        valeur = lireValeur();
      }
      // A name without '=' gets an empty value: a bare "class" comes out as class="", and an empty
      // style passes styleSur.
      if (parmi(attributsPermis, nom) && (nom != "style" || styleSur(valeur))) {
        gardes += " " + (nom == "style" ? std::string(ATTRIBUT_STYLE) : nom) + "=\"" + echapperAttribut(valeur) + "\"";
      }
    }
  }

  std::string_view lireValeur() {
    // A quoted value runs to the same quote, so the other quote may appear inside. An unclosed
    // quote takes the rest of the input, and lireAttributs then returns nothing, dropping the tag.
    if (i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'')) {
      const char guillemet = s_[i_++];
      const std::size_t debut = i_;
      const auto fin = s_.find(guillemet, debut);
      i_ = fin == std::string_view::npos ? s_.size() : fin + 1;
      return s_.substr(debut, (fin == std::string_view::npos ? s_.size() : fin) - debut);
    }
    const std::size_t debut = i_;
    while (i_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i_])) && s_[i_] != '>') ++i_;
    return s_.substr(debut, i_ - debut);
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::string sortie_;
};

}  // namespace

std::string nettoyerBalisage(std::string_view balisage) { return Lecteur(balisage).nettoyer(); }

// Walks every descendant depth first, not racine itself. "color: red;font-size:2em" gives
// color=red and font-size=2em. A declaration without ':' is skipped, and a value keeps any later
// ':'.
void appliquerStyles(dom::Node racine) {
  for (dom::Node enfant : racine.children()) {
    if (const auto style = enfant.attribute(ATTRIBUT_STYLE)) {
      std::string_view reste = *style;
      while (!reste.empty()) {
        // min turns npos into the length, so a last declaration without ';' is taken whole, and
        // remove_prefix then empties reste without going past its end.
        const auto fin = std::min(reste.find(';'), reste.size());
        const std::string_view declaration = reste.substr(0, fin);
        reste.remove_prefix(std::min(fin + 1, reste.size()));
        const auto deuxPoints = declaration.find(':');
        if (deuxPoints == std::string_view::npos) continue;
        enfant.setStyle(sansEspaces(declaration.substr(0, deuxPoints)), sansEspaces(declaration.substr(deuxPoints + 1)));
      }
      enfant.removeAttribute(ATTRIBUT_STYLE);
    }
    appliquerStyles(enfant);
  }
}

}  // namespace lks
