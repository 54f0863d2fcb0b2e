/*
 * Implements the clip's building, copying, preloading and preview. A clip is filled from a shared
 * description and then built. Building registers it as a slot of its main clip, or loads its
 * picture, then shows frame 0. Child clips are created the first time they are shown and are
 * parked in their InfoEnfantClipAnim while hidden. Copies share descriptions, and creature copies
 * point at their master instead of duplicating its animations. Static caches hold masters by code,
 * along with every address ever queued for preloading.
 */
#include "shared/outils/affichage/animation/ClipAnim.hpp"

#include <algorithm>
#include <utility>

#include "platform/scene/texture_cache.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/FormatClip.hpp"

namespace lks {

std::unordered_map<std::string, std::unique_ptr<ClipAnim>> ClipAnim::indexCacheClipAnim;
std::unordered_set<std::string> ClipAnim::indexCachePreChargement;

// Every picture address is built from these strings, so this runs before any clip loads a picture.
// The folder is used as given: "data/" gives "data/anim/".
void ClipAnim::defBibliotheque(const std::string& dossierDonnees, const std::string& version) {
  BIBLIOTHEQUE = dossierDonnees;
  BIBLIOTHEQUE_DIVERS = dossierDonnees + "anim/";
  BIBLIOTHEQUE_MORCEAUX = dossierDonnees + "equipement/";
  VERSION_IMAGE = "?v=" + version;
}

void ClipAnim::ajouterCache(const std::string& code, std::unique_ptr<ClipAnim> clip) {
  if (clip) indexCacheClipAnim[code] = std::move(clip);
}

// A lazy copy whose master is destroyed here falls back to itself in recupSourceClonage.
void ClipAnim::reinitialiser() {
  indexCacheClipAnim.clear();
  indexCachePreChargement.clear();
  BIBLIOTHEQUE.clear();
  BIBLIOTHEQUE_DIVERS.clear();
  BIBLIOTHEQUE_MORCEAUX.clear();
  VERSION_IMAGE.clear();
}

ClipAnim::ClipAnim() = default;
ClipAnim::ClipAnim(ChaineOctet& donnees) { deserialisation(donnees); }
ClipAnim::ClipAnim(std::string_view texte) { deserialisationChaine(texte); }
ClipAnim::~ClipAnim() = default;

std::unique_ptr<ClipAnim> ClipAnim::lireEnregistrement(ChaineOctet& donnees, std::string_view origine) {
  // The clip is built empty first, so the exception from a malformed record can become a console
  // line and a null result.
  auto clip = std::make_unique<ClipAnim>();
  try {
    clip->deserialisation(donnees);
  } catch (const ErreurZelk& erreur) {
    // With an origine such as a cache code, the message is prefixed with its readable name in
    // brackets.
    platform::logError(origine.empty() ? std::string(erreur.what())
                                       : "[" + FormatClip::nomLisible(origine) + "] " + erreur.what());
    return nullptr;
  }
  return clip;
}

// ---- Building ----

void ClipAnim::initialiserDepuis(const std::shared_ptr<const InfoClipAnim>& info) {
  // The description is shared, but its children are copied per instance, because each copy stores
  // its own built child clips and visibility in them. Unnamed children are skipped.
  infoClip = info;
  codeAffichage = info->nom;
  listeInfoEnfant.clear();
  for (const auto& enfant : info->listeEnfant) {
    if (!enfant.nom.empty()) listeInfoEnfant.push_back(enfant.copieInstance());
  }
  nombreImage = info->nbImage;
  jouerEnBoucle = info->jouerEnBoucle;
  // Only a clip with two or more frames starts its timeline; a single frame leaves peutBoucler and
  // lectureEnCours false.
  if (nombreImage > 1) demarrerChronologie();
}

void ClipAnim::demarrerChronologie() {
  // Copies also call this, restarting from parent frame 0 with the current time as the last tick.
  peutBoucler = true;
  lectureEnCours = true;
  imageParente = 0;
  derniereBoucle = platform::nowMs();
}

void ClipAnim::construction() {
  // The first character of the display code picks the kind: '#' names a slot and '@' a picture.
  // Any other code only shows frame 0.
  if (codeAffichage.starts_with('#')) {
    const std::string nom = codeAffichage.substr(1);
    clipPrincipal->listeEmplacement.push_back(this);
    clipPrincipal->indexEmplacement[nom].push_back(this);
    // Built when first displayed, so a slot shown late still gets the current look and equipment.
    clipPrincipal->remplirEmplacement(*this, nom);
  } else if (codeAffichage.starts_with('@')) {
    chargerImage();
    appliquerAncrage();
  }
  affichageImage(0);
}

std::string ClipAnim::adresseImage(const std::string& dossier) const {
  // '@+' pictures come from the shared anim folder, other '@' ones from the given folder under the
  // library. Example: "@+a.png" gives BIBLIOTHEQUE_DIVERS + "a.png" + VERSION_IMAGE.
  if (codeAffichage.starts_with("@+")) return BIBLIOTHEQUE_DIVERS + codeAffichage.substr(2) + VERSION_IMAGE;
  return BIBLIOTHEQUE + dossier + codeAffichage.substr(1) + VERSION_IMAGE;
}

void ClipAnim::chargerImage() {
  // A local source overrides the folder inherited from the root.
  setTexture(scene::TextureCache::shared().fromUrl(adresseImage(sourceLocale.empty() ? sourceRacine : sourceLocale)));
}

void ClipAnim::appliquerAncrage() {
  if (!ancrageX || !ancrageY) return;
  // Values of at most 1 on both axes are read as anchor fractions, so 0.5, 0.5 centres the
  // texture; anything larger on either axis sets the pivot instead.
  if (*ancrageX <= 1 && *ancrageY <= 1) {
    anchor.set(static_cast<float>(*ancrageX), static_cast<float>(*ancrageY));
  } else {
    pivot.set(static_cast<float>(*ancrageX), static_cast<float>(*ancrageY));
  }
}

std::string ClipAnim::recupLienImageSimple() const {
  // The local source, followed by the code without its leading marker; an empty code gives just
  // the source.
  return sourceLocale + (codeAffichage.empty() ? std::string() : codeAffichage.substr(1));
}

ClipAnim& ClipAnim::creationEnfant(InfoEnfantClipAnim& enfant) {
  auto clip = std::make_unique<ClipAnim>();
  // The counter lives on the root, so codes are unique across a whole tree and grow in creation
  // order.
  clip->codeHierarchique = ++clipRacine->generateurCodeHierarchique;
  clip->clipParent = this;
  clip->clipPrincipal = clipPrincipal;
  clip->clipRacine = clipRacine;
  clip->profondeur = profondeur + 1;
  clip->index = enfant.index;
  clip->codeAffichage = enfant.nom;
  clip->ancrageX = enfant.ancrageX;
  clip->ancrageY = enfant.ancrageY;
  clip->bibliotheque = bibliotheque;
  clip->sourceRacine = sourceLocale.empty() ? sourceRacine : sourceLocale;
  clip->dureeImage = dureeImage;
  clip->imageParSeconde = imageParSeconde;
  clip->imageDepart = enfant.imageDepart;
  // A child whose name is in the library becomes an animation built from that description.
  // Otherwise construction decides from its name whether it is a picture or a slot.
  if (bibliotheque) {
    const auto description = bibliotheque->find(enfant.nom);
    if (description != bibliotheque->end()) {
      clip->typeClipCode = TYPE_ANIMATION;
      clip->typeClip = 'A';
      clip->initialiserDepuis(description->second);
    }
  }
  clip->construction();
  if (teinteGlobale) clip->teinter(*teinteGlobale);
  enfant.aSaChronologie = clip->peutBoucler;
  enfant.clip = clip.get();
  // clipCache owns the clip until afficherEnfant hands it to the scene; `clip` keeps a raw pointer
  // either way.
  enfant.clipCache = std::move(clip);
  return *enfant.clip;
}

void ClipAnim::afficherEnfant(InfoEnfantClipAnim& enfant) {
  if (!enfant.clip) creationEnfant(enfant);
  // Children stay ordered by their rank in the description, the first at the bottom.
  std::size_t position = 0;
  if (enfant.index != 0) {
    const auto& enfants = children();
    // upper_bound places the child after siblings of equal or lower rank, and a non-clip child
    // counts as above every rank. Example: ranks 1, 3, 5 with a new 4 give position 2.
    const auto it = std::upper_bound(enfants.begin(), enfants.end(), enfant.index,
                                     [](int index, const std::unique_ptr<scene::Container>& autre) {
                                       const auto* clip = dynamic_cast<const ClipAnim*>(autre.get());
                                       return !clip || index < clip->index;
                                     });
    position = static_cast<std::size_t>(it - enfants.begin());
  }
  addChildAt(std::move(enfant.clipCache), position);
  enfant.estAffiche = true;
  listeEnfantVisible.push_back(&enfant);
}

void ClipAnim::masquerEnfant(InfoEnfantClipAnim& enfant) {
  auto retire = removeChild(*enfant.clip);
  // Ownership goes back to the child info, so the built clip is kept for the next show instead of
  // being rebuilt.
  enfant.clipCache.reset(static_cast<ClipAnim*>(retire.release()));
  enfant.estAffiche = false;
  std::erase(listeEnfantVisible, &enfant);
}

// ---- Copies ----

void ClipAnim::cloner(ClipAnim& base) const {
  base.typeClip = typeClip;
  base.typeClipCode = typeClipCode;
  // A rasterised clip copies only its frame count, loop flag and shared frame textures, then
  // replays them on its own timeline.
  if (rasterisationActive && rasterisationListeImage) {
    base.nombreImage = nombreImage;
    base.jouerEnBoucle = jouerEnBoucle;
    base.rasterisationActive = true;
    base.rasterisationListeImage = rasterisationListeImage;
    base.demarrerChronologie();
    return;
  }
  base.nomAnim = nomAnim;
  switch (typeClipCode) {
    case TYPE_IMAGE:
      base.codeAffichage = codeAffichage;
      base.ancrageX = ancrageX;
      base.ancrageY = ancrageY;
      base.sourceLocale = sourceLocale;
      base.sourceRacine = sourceRacine;
      base.construction();
      break;
    case TYPE_ANIMATION:
      base.sourceLocale = sourceLocale;
      base.sourceRacine = sourceLocale.empty() ? sourceRacine : sourceLocale;
      base.boucleCorps_ = boucleCorps_;
      base.jouerEnBoucle = jouerEnBoucle;
      base.bibliotheque = bibliotheque;
      base.listeInfoClip = listeInfoClip;
      if (infoClip) {
        base.initialiserDepuis(infoClip);
        // Only a single-frame copy is built here.
        if (base.nombreImage == 1) base.construction();
      }
      break;
    case TYPE_CREATURE: copierCreature(base); break;
    default: break;
  }
}

std::unique_ptr<ClipAnim> ClipAnim::cloner() const {
  auto copie = std::make_unique<ClipAnim>();
  cloner(*copie);
  return copie;
}

void ClipAnim::copierCreature(ClipAnim& base) const {
  // Animations are copied from the master on first use: most copies play only a few of them.
  const ClipAnim& source = recupSourceClonage();
  // The copy borrows the master's animations; vieSource_ lets it notice when the master is
  // destroyed.
  base.estUnClone = true;
  base.sourceClonage = &source;
  base.vieSource_ = source.lifetime();
  base.modeCreature = modeCreature;
  base.sourceLocale = sourceLocale;
  base.sourceRacine = sourceRacine;
  base.peutBoucler = true;
  base.derniereBoucle = platform::nowMs();
}

const ClipAnim& ClipAnim::recupSourceClonage() const {
  // Falls back to itself when there is no master or the master is gone.
  return sourceClonage && !vieSource_.expired() ? *sourceClonage : *this;
}

// ---- Preloading and preview ----

void ClipAnim::collecterImages(std::vector<std::string>& adresses, const std::string& dossier) const {
  for (const auto& enfant : listeInfoEnfant) {
    // A temporary clip computes the address with the same rules used for display.
    if (enfant.nom.starts_with('@')) {
      ClipAnim image;
      image.codeAffichage = enfant.nom;
      adresses.push_back(image.adresseImage(dossier));
    }
    // Built children and creature animations are walked too.
    if (enfant.clip) enfant.clip->collecterImages(adresses, dossier);
  }
  for (const ClipAnim* anim : listeAnim) anim->collecterImages(adresses, dossier);
}

bool ClipAnim::prechargement(FinChargement fin, ImageArrivee arrivee) {
  std::vector<std::string> adresses;
  collecterImages(adresses, sourceLocale.empty() ? sourceRacine : sourceLocale);
  std::sort(adresses.begin(), adresses.end());
  // Sorted and deduplicated so each address is queued once.
  adresses.erase(std::unique(adresses.begin(), adresses.end()), adresses.end());
  std::vector<std::pair<std::string, std::shared_ptr<scene::BaseTexture>>> enCours;
  for (const auto& adresse : adresses) {
    // Every address is recorded as preloaded, even one already in the texture cache.
    indexCachePreChargement.insert(adresse);
    auto texture = scene::TextureCache::shared().fromUrl(adresse);
    // Only textures still loading are waited on; loaded or failed ones count as done.
    if (texture->base().state() == scene::BaseTexture::State::Loading) enCours.emplace_back(adresse, texture->sharedBase());
  }
  if (enCours.empty()) {
    if (fin) fin();
    return false;
  }
  struct Attente {
    std::size_t restantes;
    FinChargement fin;
  };
  // All callbacks share one counter. fin runs when the last texture settles, whether it loaded or
  // failed.
  auto attente = std::make_shared<Attente>(Attente{enCours.size(), std::move(fin)});
  const auto reglee = [attente] {
    if (--attente->restantes == 0 && attente->fin) attente->fin();
  };
  for (const auto& enAttente : enCours) {
    auto& base = enAttente.second;
    base->loaded.connect([reglee, arrivee, adresse = enAttente.first] {
      if (arrivee) arrivee(adresse);
      reglee();
    });
    base->failed.connect([reglee](const std::string&) { reglee(); });
  }
  return true;
}

std::unique_ptr<I_Element> ClipAnim::recupElementInterface(int largeur, int hauteur) const {
  if (typeClipCode == TYPE_IMAGE) {
    // A picture becomes a plain interface image from its library address, limited to the box.
    auto image = std::make_unique<I_Image>(BIBLIOTHEQUE + recupLienImageSimple());
    image->defLargeurMax("100%").defHauteurMax("100%");
    return image;
  }
  auto vue = std::make_unique<I_ImagePixi>(largeur, hauteur);
  auto copie = cloner();
  // A creature copy plays its source's first animation, forced at priority 0, so the preview is
  // not empty.
  if (copie->modeCreature && !recupSourceClonage().listeAnim.empty()) {
    copie->jouerAnimation(recupSourceClonage().listeAnim.front()->nomAnim, 0, true);
  }
  ClipAnim& clip = vue->scene->addChild(std::move(copie));
  // The loop and the centring check the clip's lifetime first, because the view may destroy the
  // clip while they are still registered.
  const auto vie = clip.lifetime();
  vue->ajouterBoucle([&clip, vie](double) {
    if (!vie.expired()) clip.boucle(platform::nowMs());
  });
  const auto centrer = [&clip, vie, largeur, hauteur] {
    if (vie.expired()) return;
    const scene::Rectangle bornes = clip.getLocalBounds();
    clip.position.set((static_cast<float>(largeur) - bornes.width) / 2 - bornes.x,
                      (static_cast<float>(hauteur) - bornes.height) / 2 - bornes.y);
  };
  // Centred now, and again once the pictures have arrived and the bounds change. Example: a
  // 100×100 view with bounds at x −20 and width 40 gives x = 30 + 20 = 50.
  centrer();
  clip.prechargement(centrer);
  return vue;
}

}  // namespace lks
