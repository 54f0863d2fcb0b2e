/*
 * Translates interface texts with tables shared through one function-local state. Language files
 * are fetched over HTTP once per language and family and parsed into key=value entries. A lookup
 * goes through recupTexteDansLangue: results without parameters are cached, then the text is
 * treated either as one key or as a text holding "$" references. After that, numbered parameters
 * are filled in and "(a|b)" gender alternatives are resolved. DOM elements registered through
 * definirTraduction are rewritten by actualiserElementsTraduisibles using the language selected at
 * that moment.
 */
#include "shared/outils/TradZelk.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/system/console.hpp"
#include "platform/system/http.hpp"

namespace lks {
namespace {

// texte is the untranslated source, kept so the element can be translated again later.
struct ElementTraduisible {
  dom::Node element;
  std::string texte;
  std::string propriete;  // empty: the element's text
};

// Tables are held by unique_ptr, so langueEnCours keeps pointing at the same table while others
// are added. Cache keys look like "fr_0_$titre". The loaded-file keys look like "fr#commun".
struct EtatTraduction {
  std::string hoteWeb;
  std::map<std::string, std::unique_ptr<Langue>, std::less<>> indexLangue;
  const Langue* langueEnCours = nullptr;
  std::unordered_map<std::string, std::string> cacheTraductions;
  std::vector<ElementTraduisible> cacheElementsTraduisibles;
  std::set<std::string> indexFichierDejaCharge;
};

// Built on first use and shared by every TradZelk call.
EtatTraduction& etat() {
  static EtatTraduction traduction;
  return traduction;
}

// Language codes are kept in lower case, whatever case the server or the page writes them in.
std::string codeLangue(std::string_view langue) {
  // Only ASCII letters change; other bytes, including those of UTF-8 sequences, stay as they are.
  std::string code(langue);
  for (char& c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return code;
}

// Asking for an unknown language creates an empty table. chargerFichierLangue relies on this so
// that selectionnerLangue finds the language before, or even without, its file.
Langue& table(std::string_view langue) {
  const std::string code = codeLangue(langue);
  auto& index = etat().indexLangue;
  auto it = index.find(code);
  if (it == index.end()) it = index.emplace(code, std::make_unique<Langue>(Langue{code, {}})).first;
  return *it->second;
}

void signalerIntrouvable(std::string_view texte) {
  platform::logInfo("ATTENTION : Texte introuvable -> [" + std::string(texte) + "]");
}

// The day number in the query changes once a day, so caches refresh daily.
long long joursDepuis1970() {
  using namespace std::chrono;
  // Whole hours since the epoch divided by 24 give the day number on the system clock.
  return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

// The search resumes after the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa" and
// does not loop.
void remplacerTout(std::string& texte, std::string_view motif, std::string_view par) {
  for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + par.size())) {
    texte.replace(i, motif.size(), par);
  }
}

// "%i" for i = 1 … min(count, placeholders): each replaced everywhere, in that order.
void remplacerParametres(std::string& texte, const TradZelk::Parametres& parametres, std::size_t nombre) {
  // Parameter i fills "%(i+1)": "%1 sur %2" with {"3", "5"} gives "3 sur 5".
  for (std::size_t i = 0; i < nombre && i < parametres.size(); ++i) {
    remplacerTout(texte, "%" + std::to_string(i + 1), parametres[i]);
  }
}

// Repeats count: "%1 et %1" gives 2, and "50%" gives 0.
std::size_t compterEmplacements(std::string_view texte) {
  std::size_t nombre = 0;
  for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] == '%' && texte[i + 1] >= '0' && texte[i + 1] <= '9') ++nombre;
  }
  return nombre;
}

bool caractereDeNom(char c) {
  constexpr std::string_view exclus = "(){}[]<>$, \t\n\r\f\v";
  return exclus.find(c) == std::string_view::npos;
}

// The key references of a text: "$" then "{name}" or a name.
std::vector<std::string> references(std::string_view texte) {
  std::vector<std::string> trouvees;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != '$') continue;
    std::size_t fin = i + 1;
    if (fin < texte.size() && texte[fin] == '{') {
      std::size_t j = fin + 1;
      while (j < texte.size() && caractereDeNom(texte[j])) ++j;
      if (j < texte.size() && texte[j] == '}' && j > fin + 1) fin = j + 1;
    }
    if (fin == i + 1) {
      while (fin < texte.size() && caractereDeNom(texte[fin])) ++fin;
    }
    if (fin > i + 1) {
      trouvees.emplace_back(texte.substr(i, fin - i));
      i = fin - 1;
    }
  }
  return trouvees;
}

// "${trad#titre}" gives "titre".
std::string cleDeReference(std::string_view reference) {
  std::string cle;
  for (const char c : reference) {
    if (c != '{' && c != '}' && c != '$') cle += c;
  }
  remplacerTout(cle, "trad#", "");
  return cle;
}

// Replaces the reference where it stands whole (not the start of a longer name): everywhere, or only
// its first occurrence.
void remplacerReference(std::string& texte, const std::string& reference, const std::string& par, bool partout) {
  std::size_t i = texte.find(reference);
  while (i != std::string::npos) {
    const std::size_t fin = i + reference.size();
    // A braced reference always ends cleanly. A bare one such as "$nom" must not be followed by a
    // name character, so "$nomComplet" is skipped.
    const bool entiere = reference.back() == '}' || fin == texte.size() || !caractereDeNom(texte[fin]);
    if (entiere) {
      texte.replace(i, reference.size(), par);
      if (!partout) return;
      i = texte.find(reference, i + par.size());
    } else {
      i = texte.find(reference, i + 1);
    }
  }
}

void ecrireDans(dom::Node element, const std::string& propriete, const std::string& texte) {
  if (propriete.empty()) {
    element.setText(texte);
  } else {
    element.setString(propriete, texte);
  }
}

// A missing or empty entry is logged and siAbsent is shown instead, so the reader sees the key
// itself.
std::string texteDeCle(const Langue& langue, std::string_view cle, std::string_view siAbsent) {
  const auto it = langue.traductions.find(cle);
  if (it == langue.traductions.end() || it->second.empty()) {
    signalerIntrouvable(siAbsent);
    return std::string(siAbsent);
  }
  return it->second;
}

std::string formeCleUnique(const Langue& langue, std::string_view texte, const TradZelk::Parametres& parametres) {
  // "$titre" and "titre" look up the same key. A miss returns the text as given, with its
  // parameters still applied.
  const std::string_view cle = texte.starts_with('$') ? texte.substr(1) : texte;
  std::string resultat = texteDeCle(langue, cle, texte);
  remplacerParametres(resultat, parametres, parametres.size());
  return resultat;
}

// Without parameters, each distinct reference is translated once and replaced everywhere. With
// parameters, each occurrence is taken in order and replaces only its first match, using up as
// many parameters as its translation has placeholders. With a = "%1 pts" and b = "de %1", "$a $b"
// with {"3", "x"} gives "3 pts de x".
std::string formeMultiCles(const Langue& langue, std::string_view source, TradZelk::Parametres parametres) {
  const bool sansParametres = parametres.empty();
  std::string texte(source);
  std::set<std::string> traitees;
  for (const auto& reference : references(source)) {
    if (sansParametres && !traitees.insert(reference).second) continue;
    std::string remplacement = texteDeCle(langue, cleDeReference(reference), reference);
    const std::size_t emplacements = compterEmplacements(remplacement);
    if (emplacements != 0 && !parametres.empty()) {
      remplacerParametres(remplacement, parametres, emplacements);
      parametres.erase(parametres.begin(), parametres.begin() + std::min(emplacements, parametres.size()));
    }
    remplacerReference(texte, reference, remplacement, sansParametres);
  }
  // Parameters left over fill the placeholders of the source text itself.
  remplacerParametres(texte, parametres, compterEmplacements(texte));
  return texte;
}

}  // namespace

void TradZelk::defHoteWeb(std::string url) { etat().hoteWeb = std::move(url); }

// The file is marked as loaded before the request is sent, so repeated calls during the request,
// or after a failure, skip the download and call retour at once.
void TradZelk::chargerFichierLangue(const std::string& langueDemandee, const std::string& famille,
                                    std::function<void()> retour) {
  const std::string langue = codeLangue(langueDemandee);
  if (!etat().indexFichierDejaCharge.insert(langue + "#" + famille).second) {
    if (retour) retour();
    return;
  }
  table(langue);
  // The ?v= day number changes the URL once a day.
  const std::string url = etat().hoteWeb + "trad/" + famille + "-" + langue + ".txt?v=" + std::to_string(joursDepuis1970());
  platform::httpGet(url, [langue, retour = std::move(retour)](const platform::HttpResponse& reponse) {
    if (reponse.ok()) {
      ajouterFichierLangue(langue, reponse.body);
    } else {
      // A transport error message takes precedence; otherwise the HTTP status is reported.
      const std::string erreur = reponse.error.empty() ? "HTTP " + std::to_string(reponse.status) : reponse.error;
      platform::logError("Problème de récupération des traductions : " + erreur);
    }
    if (retour) retour();
  });
}

// Entries are separated by a line holding only "-" and split at their first '='. Values may
// contain '=' or line breaks, entries without '=' are ignored, and later entries overwrite earlier
// ones. "a=1\n-\nb=x=y" gives a → "1" and b → "x=y".
void TradZelk::ajouterFichierLangue(const std::string& langue, std::string_view contenu) {
  std::string texte(contenu);
  remplacerTout(texte, "\r\n", "\n");
  Langue& cible = table(langue);
  constexpr std::string_view separateur = "\n-\n";
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find(separateur, debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string_view entree = std::string_view(texte).substr(debut, fin - debut);
    if (const auto egal = entree.find('='); egal != std::string_view::npos) {
      cible.traductions.insert_or_assign(std::string(entree.substr(0, egal)), std::string(entree.substr(egal + 1)));
    }
    debut = fin + separateur.size();
  }
}

void TradZelk::ajouterTexteLangue(const std::string& langue, const std::string& cle, const std::string& texte) {
  table(langue).traductions.insert_or_assign(cle, texte);
}

// If neither the language nor "en" has a table, langueEnCours becomes null and texts then come
// back untranslated.
void TradZelk::selectionnerLangue(const std::string& langue) {
  const auto& index = etat().indexLangue;
  auto it = index.find(codeLangue(langue));
  if (it == index.end()) it = index.find("en");
  etat().langueEnCours = it == index.end() ? nullptr : it->second.get();
}

std::string TradZelk::recupLangueEnCours() { return etat().langueEnCours ? etat().langueEnCours->code : std::string(); }

bool TradZelk::estOperationnel() { return etat().langueEnCours != nullptr; }

const Langue* TradZelk::langueEnCours() { return etat().langueEnCours; }

// Only calls without parameters use the cache, keyed by language, gender and text. The cache is
// not cleared when tables change; only resetCache or reinitialiser empties it.
std::string TradZelk::recupTexteDansLangue(const Langue* langue, int genre, std::string_view texte, Parametres parametres) {
  if (!langue) return std::string(texte);
  std::string cle;
  if (parametres.empty()) {
    cle = langue->code + "_" + std::to_string(genre) + "_" + std::string(texte);
    if (const auto it = etat().cacheTraductions.find(cle); it != etat().cacheTraductions.end()) return it->second;
  }
  // "$titre" counts as one key. A second '$', a space or a line break, as in "$a $b", sends the
  // text through reference scanning.
  const bool cleUnique = texte.find('$', 1) == std::string_view::npos && texte.find_first_of(" \n") == std::string_view::npos;
  std::string resultat = cleUnique ? formeCleUnique(*langue, texte, parametres) : formeMultiCles(*langue, texte, std::move(parametres));
  // Genres 0 and 1 both take the first alternative; only 2 takes the second.
  if (resultat.find('|') != std::string::npos) resultat = appliquerGenre(std::move(resultat), genre == 2);
  if (!cle.empty()) etat().cacheTraductions.insert_or_assign(std::move(cle), resultat);
  return resultat;
}

// Feminine "Il est (content|contente) (ici)" gives "Il est contente (ici)": the "(ici)" group has
// no '|' after it, so the scan stops.
std::string TradZelk::appliquerGenre(std::string texte, bool feminin) {
  std::size_t ouvrante = texte.find('(');
  while (ouvrante != std::string::npos) {
    const std::size_t barre = texte.find('|', ouvrante);
    const std::size_t fermante = barre == std::string::npos ? barre : texte.find(')', barre);
    if (fermante == std::string::npos) break;
    const std::size_t autreOuvrante = texte.find('(', ouvrante + 1);
    // In "(note) (il|elle)", the '|' lies past another '(', so the scan moves on to "(il|elle)".
    if (autreOuvrante < barre) {
      // The shortest alternative starts at a later parenthesis.
      ouvrante = autreOuvrante;
      continue;
    }
    const std::string choix = feminin ? texte.substr(barre + 1, fermante - barre - 1)
                                      : texte.substr(ouvrante + 1, barre - ouvrante - 1);
    texte.replace(ouvrante, fermante - ouvrante + 1, choix);
    // Resumes after the inserted choice so its own text is not scanned again.
    ouvrante = texte.find('(', ouvrante + choix.size());
  }
  return texte;
}

// The text is written at once in neutral gender without parameters, then remembered for later
// refreshes.
void TradZelk::definirTraduction(const dom::Node& element, const std::string& texte, const std::string& propriete) {
  ecrireDans(element, propriete, trad(texte));
  // A window refilled many times registers the same element again: keep one entry per element and
  // property, so the list does not grow with every refill.
  for (auto& entree : etat().cacheElementsTraduisibles) {
    if (entree.element == element && entree.propriete == propriete) {
      entree.texte = texte;
      return;
    }
  }
  etat().cacheElementsTraduisibles.push_back({element, texte, propriete});
}

void TradZelk::actualiserElementsTraduisibles() {
  // Each registered element gets its stored text translated into whatever language is selected
  // now.
  for (const auto& entree : etat().cacheElementsTraduisibles) ecrireDans(entree.element, entree.propriete, trad(entree.texte));
}

void TradZelk::resetCache() { etat().cacheTraductions.clear(); }

void TradZelk::resetCacheElementsTraduisibles() { etat().cacheElementsTraduisibles.clear(); }

// Tables, cache, web host, selection, loaded-file marks and registered elements are all dropped.
void TradZelk::reinitialiser() { etat() = EtatTraduction{}; }

std::string TradZelk::enTexte(double nombre) {
  char texte[32];
  // Up to 15 significant digits with no trailing zeros: 3.0 gives "3", 0.5 gives "0.5", 1e20 gives
  // "1e+20".
  std::snprintf(texte, sizeof texte, "%.15g", nombre);
  return texte;
}

}  // namespace lks
