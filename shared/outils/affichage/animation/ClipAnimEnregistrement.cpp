// The clip's binary record and its text form.
#include <string>

#include "platform/system/console.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/JsonZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/FormatClip.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// Reads and writes a clip in two forms: a binary record held in a ChaineOctet, and a text form
// that starts with a type letter and a separator. The binary entry point skips a 16-bit marker and
// dispatches on a type byte to readers for images, animations, creatures and cached clips.
// Creature readers build one child ClipAnim per named animation and recurse, with a depth count
// capped at FormatClip::PROFONDEUR_MAX. On failure, either entry point captures the clip's name,
// resets the clip with vider and rethrows with that name. The writers mirror the readers, and a
// clone writes its clone source instead of itself.
std::string lireNom(ChaineOctet& donnees, const char* quoi) {
  std::string nom = donnees.lChaine();
  if (!FormatClip::nomValide(nom)) throw ErreurZelk(std::string(quoi) + " illisible : " + FormatClip::nomLisible(nom));
  return nom;
}

// Splits on every occurrence and keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece, so the result is never empty.
std::vector<std::string_view> decouper(std::string_view texte, std::string_view separateur) {
  std::vector<std::string_view> parties;
  std::size_t debut = 0;
  while (true) {
    const auto fin = texte.find(separateur, debut);
    parties.push_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) return parties;
    debut = fin + separateur.size();
  }
}

// The whole text must be a number: "1.5" passes, while "1.5x" stops with lus at 3 of 4 and throws,
// as does anything std::stod rejects.
double nombreTexte(std::string_view texte) {
  try {
    std::size_t lus = 0;
    const double valeur = std::stod(std::string(texte), &lus);
    if (lus == texte.size()) return valeur;
  } catch (const std::exception&) {
  }
  throw ErreurZelk("Nombre attendu : " + std::string(texte));
}

}  // namespace

// Returns the clip to the state of a fresh, empty image clip, dropping its children, animations,
// sources, descriptions, clone link and slot indexes. Both readers call it before rethrowing, so a
// half-read clip is not left in place.
void ClipAnim::vider() {
  listeEnfantVisible.clear();
  listeInfoEnfant.clear();
  animations_.clear();
  removeChildren();
  setTexture(nullptr);
  anchor = {};
  pivot = {};
  typeClipCode = TYPE_IMAGE;
  typeClip = 'I';
  codeAffichage.clear();
  ancrageX.reset();
  ancrageY.reset();
  sourceLocale.clear();
  sourceRacine.clear();
  bibliotheque.reset();
  listeInfoClip.clear();
  infoClip.reset();
  supersecretcode.clear();
  nombreImage = 0;
  peutBoucler = false;
  lectureEnCours = false;
  modeCreature = false;
  indexAnim.clear();
  listeAnim.clear();
  animEnCours = nullptr;
  estUnClone = false;
  sourceClonage = nullptr;
  listeEmplacement.clear();
  indexEmplacement.clear();
}

// Picks the best name for error messages: the display code, else the cache key prefixed with "#",
// else "créature" for a creature and "?" otherwise.
std::string ClipAnim::nomPourErreur() const {
  if (!codeAffichage.empty()) return FormatClip::nomLisible(codeAffichage);
  if (!supersecretcode.empty()) return "#" + FormatClip::nomLisible(supersecretcode);
  return typeClipCode == TYPE_CREATURE ? "créature" : "?";
}

void ClipAnim::deserialisation(ChaineOctet& donnees) {
  try {
    // The 16-bit marker written by serialisation is read and discarded without being checked.
    donnees.l16();
    deserialisationInterne(donnees);
  } catch (const ErreurZelk& erreur) {
    // The name is taken before vider, because vider clears codeAffichage and supersecretcode,
    // which the name is built from.
    const std::string nom = nomPourErreur();
    vider();
    throw ErreurZelk("Clip illisible « " + nom + " » : " + erreur.what());
  }
}

void ClipAnim::deserialisationInterne(ChaineOctet& donnees, int niveau) {
  // Each nested creature level adds one, so a record that nests animations deeper than
  // PROFONDEUR_MAX is refused instead of recursing without bound.
  if (niveau > FormatClip::PROFONDEUR_MAX) throw ErreurZelk("Clips imbriqués trop profondément");
  switch (donnees.l8()) {
    case TYPE_IMAGE: lireImage(donnees); break;
    case TYPE_ANIMATION: lireAnimation(donnees); break;
    case TYPE_CREATURE: lireCreature(donnees, niveau); break;
    case TYPE_CACHE: lireCache(donnees); break;
    default: break;  // an empty clip
  }
}

void ClipAnim::lireImage(ChaineOctet& donnees) {
  typeClipCode = TYPE_IMAGE;
  typeClip = 'I';
  codeAffichage = lireNom(donnees, "Code d'image");
  if (donnees.lBool()) {
    // Anchors are stored as thousandths: a stored 250 reads back as 0.25.
    ancrageX = donnees.l32s() / 1000.0;
    ancrageY = donnees.l32s() / 1000.0;
  }
  construction();
}

void ClipAnim::lireAnimation(ChaineOctet& donnees) {
  typeClipCode = TYPE_ANIMATION;
  typeClip = 'A';
  if (donnees.lBool()) {
    // The folder is optional; sourceRacine starts equal to it so that nested clips can inherit it.
    sourceLocale = lireNom(donnees, "Dossier");
    sourceRacine = sourceLocale;
  }
  boucleCorps_ = donnees.lBool();
  // jouerEnBoucle mirrors boucleCorps_, so playback loops exactly when the record says so.
  jouerEnBoucle = boucleCorps_;
  const int nombre = donnees.l16();
  std::vector<InfoClipAnim> descriptions;
  for (int i = 0; i < nombre; ++i) {
    descriptions.push_back(InfoClipAnim::lire(donnees));
    if (i == 0) codeAffichage = descriptions.front().nom;  // names the clip in errors
  }
  adopterDescriptions(std::move(descriptions));
}

void ClipAnim::adopterDescriptions(std::vector<InfoClipAnim> descriptions) {
  // With no descriptions, the clip keeps no library and is left as read so far.
  if (descriptions.empty()) return;
  auto carte = std::make_shared<BibliothequeClip>();
  std::vector<std::shared_ptr<const InfoClipAnim>> liste;
  // The first description is marked as the main clip, and it is the one handed to
  // initialiserDepuis below.
  descriptions.front().clipPrincipal = true;
  for (auto& description : descriptions) {
    description.bibliotheque = carte;
    auto partagee = std::make_shared<const InfoClipAnim>(std::move(description));
    (*carte)[partagee->nom] = partagee;  // a later description of the same name wins
    // liste keeps every description in read order, duplicates included, and it is what both
    // writers emit.
    liste.push_back(std::move(partagee));
  }
  // The nesting check runs before any member is replaced, so if it throws, the clip's library and
  // description list are untouched.
  InfoClipAnim::verifierImbrication(*carte, liste.front()->nom);
  bibliotheque = std::move(carte);
  listeInfoClip = std::move(liste);
  initialiserDepuis(listeInfoClip.front());
  // A single-frame clip is built at once, as an image clip is.
  if (nombreImage == 1) construction();
}

void ClipAnim::lireCreature(ChaineOctet& donnees, int niveau) {
  typeClipCode = TYPE_CREATURE;
  typeClip = 'C';
  if (donnees.lBool()) {
    sourceLocale = lireNom(donnees, "Dossier");
    sourceRacine = sourceLocale;
  }
  // The count is one byte, so at most 255 animations are read.
  const int nombre = donnees.l8();
  for (int i = 0; i < nombre; ++i) {
    const std::string nom = lireNom(donnees, "Nom d'animation");
    auto anim = std::make_unique<ClipAnim>();
    // Each animation is a full ClipAnim read from the same stream, and it is given the folder
    // before reading.
    anim->sourceRacine = sourceRacine;
    try {
      anim->deserialisationInterne(donnees, niveau + 1);
    } catch (const ErreurZelk& erreur) {
      // The animation's name is prefixed to the error, so the final message names both the clip
      // and the failing animation.
      throw ErreurZelk("animation " + nom + " : " + erreur.what());
    }
    ajouterAnimation(nom, std::move(anim));
  }
}

void ClipAnim::lireCache(ChaineOctet& donnees) {
  supersecretcode = donnees.lChaine();
  // An unknown cache key is only logged and leaves the clip as it was, with no exception.
  const auto it = indexCacheClipAnim.find(supersecretcode);
  if (it == indexCacheClipAnim.end()) {
    platform::logError("Impossible de charger l'animation en cache [" + FormatClip::nomLisible(supersecretcode) + "].");
    return;
  }
  // The cached clip copies itself into this one.
  it->second->cloner(*this);
}

ChaineOctet ClipAnim::serialisation() const {
  ChaineOctet donnees;
  serialisation(donnees);
  return donnees;
}

void ClipAnim::serialisation(ChaineOctet& donnees) const {
  donnees.e16(MARQUEUR);
  serialisationInterne(donnees);
}

void ClipAnim::serialisationInterne(ChaineOctet& donnees) const {
  // A clone writes its source's record, so changes made only to the clone are not recorded.
  if (estUnClone && &recupSourceClonage() != this) {
    recupSourceClonage().serialisationInterne(donnees);
    return;
  }
  switch (typeClipCode) {
    case TYPE_IMAGE: {
      donnees.e8(TYPE_IMAGE).eChaine(codeAffichage);
      // An anchor of 0,0 writes only a false flag and reads back as unset.
      const bool ancre = ancrageX.value_or(0) != 0 || ancrageY.value_or(0) != 0;
      donnees.eBool(ancre);
      if (ancre) {
        donnees.e32(static_cast<std::uint32_t>(FormatClip::versEntier(ancrageX.value_or(0), 1000)));
        donnees.e32(static_cast<std::uint32_t>(FormatClip::versEntier(ancrageY.value_or(0), 1000)));
      }
      break;
    }
    case TYPE_ANIMATION:
      donnees.e8(TYPE_ANIMATION).eBool(!sourceLocale.empty());
      if (!sourceLocale.empty()) donnees.eChaine(sourceLocale);
      // The description count is written in 16 bits, matching the l16 read in lireAnimation.
      donnees.eBool(boucleCorps_).e16(static_cast<std::uint32_t>(listeInfoClip.size()));
      for (const auto& description : listeInfoClip) description->ecrire(donnees);
      break;
    case TYPE_CREATURE:
      donnees.e8(TYPE_CREATURE).eBool(!sourceLocale.empty());
      if (!sourceLocale.empty()) donnees.eChaine(sourceLocale);
      donnees.e8(static_cast<std::uint32_t>(animations_.size()));
      for (const auto& animation : animations_) {
        donnees.eChaine(animation.nom);
        animation.clip->serialisationInterne(donnees);
      }
      break;
    default: throw ErreurZelk("Type clip inconnu : " + std::to_string(typeClipCode));
  }
}

void ClipAnim::deserialisationChaine(std::string_view texte) { deserialisationChaine(texte, 0); }

void ClipAnim::deserialisationChaine(std::string_view texte, int niveau) {
  // An empty text gives the letter '\0', which fails the test below.
  const char lettre = texte.empty() ? '\0' : texte.front();
  // This check sits outside the try, so an unknown type is thrown without a reset or a name
  // prefix.
  if (lettre != 'I' && lettre != 'A' && lettre != 'C') throw ErreurZelk(std::string("Type anim inconnu : ") + lettre);
  // Skips the letter and the separator after it: "I#abc" leaves "abc", and a text shorter than two
  // characters leaves an empty body.
  const std::string_view corps = texte.substr(std::min<std::size_t>(2, texte.size()));
  try {
    if (niveau > FormatClip::PROFONDEUR_MAX) throw ErreurZelk("Clips imbriqués trop profondément");
    if (lettre == 'I') {
      lireTexteImage(corps);
    } else if (lettre == 'A') {
      lireTexteAnimation(corps);
    } else {
      lireTexteCreature(corps, niveau);
    }
  } catch (const std::exception& erreur) {  // ours, or the JSON reader's
    const std::string nom = nomPourErreur();
    vider();
    throw ErreurZelk("Clip illisible « " + nom + " » : " + erreur.what());
  }
}

void ClipAnim::lireTexteImage(std::string_view texte) {
  typeClipCode = TYPE_IMAGE;
  typeClip = 'I';
  const auto parties = decouper(texte, ",");
  // The text form omits the leading "@": "abc,0.5,1" gives codeAffichage "@abc" with anchors 0.5
  // and 1.
  codeAffichage = "@" + std::string(parties.front());
  if (!FormatClip::nomValide(codeAffichage)) throw ErreurZelk("Code d'image illisible : " + FormatClip::nomLisible(codeAffichage));
  // With fewer than three parts the anchors stay unset, and parts after the third are ignored.
  if (parties.size() >= 3) {
    ancrageX = nombreTexte(parties[1]);
    ancrageY = nombreTexte(parties[2]);
  }
  construction();
}

void ClipAnim::lireTexteAnimation(std::string_view texte) {
  typeClipCode = TYPE_ANIMATION;
  typeClip = 'A';
  const auto objet = nlohmann::ordered_json::parse(texte);
  if (!objet.is_object()) throw ErreurZelk("Objet attendu");
  if (objet.contains("source")) {
    sourceLocale = FormatClip::texte(objet, "source");
    if (!FormatClip::nomValide(sourceLocale)) throw ErreurZelk("Dossier illisible : " + FormatClip::nomLisible(sourceLocale));
    // Unlike the binary reader, this keeps a folder already given by an enclosing creature as
    // sourceRacine.
    if (sourceRacine.empty()) sourceRacine = sourceLocale;
  }
  // In text, "boucle": 1 means play once; any other value, or no key at all, means loop.
  boucleCorps_ = FormatClip::nombre(objet, "boucle", 0) != 1;
  jouerEnBoucle = boucleCorps_;
  std::vector<InfoClipAnim> descriptions;
  const auto clips = objet.find("clip");
  // A missing or non-array "clip" gives no descriptions, so adopterDescriptions leaves the
  // animation without a library.
  if (clips != objet.end() && clips->is_array()) {
    for (const auto& description : *clips) {
      descriptions.push_back(InfoClipAnim::lireTexte(description));
      if (descriptions.size() == 1) codeAffichage = descriptions.front().nom;
    }
  }
  adopterDescriptions(std::move(descriptions));
}

void ClipAnim::lireTexteCreature(std::string_view texte, int niveau) {
  typeClipCode = TYPE_CREATURE;
  typeClip = 'C';
  // Parts are key=value pairs joined by "&&": "source=d&&@marche=I#abc" sets the folder and then
  // adds the animation "marche". Parts without "=" and keys other than source or @-names are
  // skipped.
  for (const std::string_view partie : decouper(texte, "&&")) {
    const auto egal = partie.find('=');
    if (egal == std::string_view::npos) continue;
    const std::string_view cle = partie.substr(0, egal), valeur = partie.substr(egal + 1);
    if (cle == "source") {
      sourceLocale = std::string(valeur);
      sourceRacine = sourceLocale;
    } else if (cle.starts_with('@')) {
      const std::string nom(cle.substr(1));
      auto anim = std::make_unique<ClipAnim>();
      // An animation picks up sourceRacine before its own reading, so a source that appears after
      // it in the text does not reach that reading.
      anim->sourceRacine = sourceRacine;
      try {
        anim->deserialisationChaine(valeur, niveau + 1);
      } catch (const ErreurZelk& erreur) {
        throw ErreurZelk("animation " + nom + " : " + erreur.what());
      }
      ajouterAnimation(nom, std::move(anim));
    }
  }
}

std::string ClipAnim::serialisationChaine() const {
  // Like the binary writer, a clone writes its source.
  if (estUnClone && &recupSourceClonage() != this) return recupSourceClonage().serialisationChaine();
  switch (typeClipCode) {
    case TYPE_IMAGE: {
      // Drops the first character of codeAffichage, which is the "@" that lireTexteImage adds.
      std::string texte = "I#" + (codeAffichage.empty() ? std::string() : codeAffichage.substr(1));
      // Anchors are written when either one is set, even at zero, unlike the binary form, which
      // drops a 0,0 anchor.
      if (ancrageX || ancrageY) {
        texte += "," + JsonZelk::nombre(ancrageX.value_or(0)) + "," + JsonZelk::nombre(ancrageY.value_or(0));
      }
      return texte;
    }
    case TYPE_ANIMATION: {
      nlohmann::ordered_json objet = nlohmann::ordered_json::object();
      if (!sourceLocale.empty()) objet["source"] = sourceLocale;
      // Only the non-looping case is written, because the reader defaults to looping.
      if (!boucleCorps_) objet["boucle"] = 1;
      objet["clip"] = nlohmann::ordered_json::array();
      for (const auto& description : listeInfoClip) objet["clip"].push_back(description->versTexte());
      return "A#" + JsonZelk::ecrire(objet);
    }
    case TYPE_CREATURE: {
      std::string texte = "C#";
      std::string separateur;
      if (!sourceLocale.empty()) {
        texte += "source=" + sourceLocale;
        // separateur starts empty, so the first pair has no leading "&&".
        separateur = "&&";
      }
      for (const auto& animation : animations_) {
        texte += separateur + "@" + animation.nom + "=" + animation.clip->serialisationChaine();
        separateur = "&&";
      }
      return texte;
    }
    default: throw ErreurZelk("Type clip inconnu : " + std::to_string(typeClipCode));
  }
}

}  // namespace lks
