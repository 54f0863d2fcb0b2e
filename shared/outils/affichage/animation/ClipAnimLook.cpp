// Looks, equipment and attached objects: pictures and display objects put into an animation's named
// slots at run time.
#include <algorithm>
#include <string>

#include "platform/scene/texture_cache.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"

namespace lks {
namespace {

// Puts pictures and display objects into the named slots of a clip's animations. A look gives
// pieces per slot name. Equipment pieces added through any sub-clip are kept on the root clip,
// indexed by slot, and drawn over the look's first piece. reconstruireEmplacements clears each
// slot and refills it from both sources. Attached objects are owned by the list until first
// placed, then moved on each tick into the first matching slot of the current animation that lies
// under this clip, with the choice cached per sub-clip and frame.
std::shared_ptr<scene::Texture> imageMorceau(const MorceauLook& morceau) {
  return scene::TextureCache::shared().fromUrl(ClipAnim::BIBLIOTHEQUE_MORCEAUX + std::to_string(morceau.code) + "/" +
                                               morceau.nom + ".png");
}

void afficherMorceauSeul(ClipAnim& emplacement, const MorceauLook& morceau) {
  emplacement.setTexture(imageMorceau(morceau));
  emplacement.pivot.set(morceau.x, morceau.y);
}

// Removes only the last equal element: removing a from [a, b, a] gives [a, b].
// std::next(it).base() turns the reverse iterator into the forward position of that element.
template <class T>
void retirerDerniere(std::vector<T>& liste, const T& valeur) {
  const auto it = std::find(liste.rbegin(), liste.rend(), valeur);
  if (it != liste.rend()) liste.erase(std::next(it).base());
}

}  // namespace

// ---- Slots ----

std::vector<ClipAnim*> ClipAnim::animationsPortantEmplacements() {
  // A creature's slots live in its animations, and a plain clip's slots live in itself.
  if (!modeCreature) return {this};
  return listeAnim;
}

void ClipAnim::affichageListeMorceauDansEmplacement(ClipAnim& emplacement, const std::vector<MorceauLook>& morceaux) {
  if (morceaux.empty()) return;
  emplacement.emplacementLookEnCours = true;
  const MorceauLook& premier = morceaux.front();
  // The first piece becomes the slot's own texture.
  afficherMorceauSeul(emplacement, premier);
  for (std::size_t i = 1; i < morceaux.size(); ++i) {
    auto sprite = std::make_unique<scene::Sprite>(imageMorceau(morceaux[i]));
    // The other pieces are child sprites whose pivot is offset from the first piece: a first piece
    // at 10,5 and another at 14,2 give a pivot of 4,-3.
    sprite->pivot.set(static_cast<float>(morceaux[i].x - premier.x), static_cast<float>(morceaux[i].y - premier.y));
    // Recorded so that viderEmplacement can remove them.
    emplacement.morceauxEnfants_.push_back(&emplacement.addChild(std::move(sprite)));
  }
}

void ClipAnim::viderEmplacement(ClipAnim& emplacement) {
  emplacement.setTexture(nullptr);
  emplacement.pivot.set(0, 0);
  for (scene::Sprite* enfant : emplacement.morceauxEnfants_) emplacement.removeChild(*enfant);
  emplacement.morceauxEnfants_.clear();
  emplacement.emplacementLookEnCours = false;
}

void ClipAnim::remplirEmplacement(ClipAnim& emplacement, const std::string& nom) {
  // The look is applied first, then each equipment piece in turn overwrites the slot's own
  // texture.
  if (look) {
    const auto morceaux = look->indexMorceauParEmplacement.find(nom);
    if (morceaux != look->indexMorceauParEmplacement.end()) affichageListeMorceauDansEmplacement(emplacement, morceaux->second);
  }
  const auto& equipement = clipRacine->indexEquipementParEmplacement;
  const auto morceaux = equipement.find(nom);
  if (morceaux == equipement.end()) return;
  // The element added last shows; the look's further pieces stay above it.
  for (const MorceauLook& morceau : morceaux->second) afficherMorceauSeul(emplacement, morceau);
}

void ClipAnim::reconstruireEmplacements(const std::string* nom) {
  for (auto& [nomEmplacement, emplacements] : indexEmplacement) {
    // A null name rebuilds every slot, while a given name rebuilds only the slots with that name.
    if (nom && nomEmplacement != *nom) continue;
    for (ClipAnim* emplacement : emplacements) {
      viderEmplacement(*emplacement);
      remplirEmplacement(*emplacement, nomEmplacement);
    }
  }
}

// ---- Looks and equipment ----

void ClipAnim::defLook(std::shared_ptr<const Look> nouveau) {
  look = nouveau;
  // Equipment worn stays in its slots over the new body.
  for (ClipAnim* animation : animationsPortantEmplacements()) {
    animation->look = nouveau;
    animation->reconstruireEmplacements();
  }
}

void ClipAnim::ajouterElementLook(const ElementLook& element) {
  ClipAnim& racine = *clipRacine;
  // The state lives on the root, so any sub-clip can add an element, and its pieces are appended
  // per slot name.
  racine.listeElementLookEnPlus.push_back(element);
  for (const MorceauLook& morceau : element.listeMorceaux) racine.indexEquipementParEmplacement[morceau.nom].push_back(morceau);
  // Drawn at once, without a rebuild.
  racine.afficherEquipement(element);
}

void ClipAnim::retirerElementLook(const ElementLook& element) {
  ClipAnim& racine = *clipRacine;
  if (racine.listeElementLookEnPlus.empty()) return;
  // Removes the most recent equal copy, so an element worn twice keeps one copy.
  retirerDerniere(racine.listeElementLookEnPlus, element);
  for (const MorceauLook& morceau : element.listeMorceaux) {
    const auto liste = racine.indexEquipementParEmplacement.find(morceau.nom);
    if (liste == racine.indexEquipementParEmplacement.end()) continue;
    retirerDerniere(liste->second, morceau);
    // Empty lists are erased, so remplirEmplacement finds no entry for that slot.
    if (liste->second.empty()) racine.indexEquipementParEmplacement.erase(liste);
  }
  // The slots touched are rebuilt from the remaining look and equipment.
  racine.desafficherEquipement(element);
}

void ClipAnim::afficherEquipement(const ElementLook& element) {
  for (ClipAnim* animation : animationsPortantEmplacements()) {
    for (const MorceauLook& morceau : element.listeMorceaux) {
      const auto emplacements = animation->indexEmplacement.find(morceau.nom);
      if (emplacements == animation->indexEmplacement.end()) continue;
      for (ClipAnim* emplacement : emplacements->second) afficherMorceauSeul(*emplacement, morceau);
    }
  }
}

void ClipAnim::desafficherEquipement(const ElementLook& element) {
  for (ClipAnim* animation : animationsPortantEmplacements()) {
    for (const MorceauLook& morceau : element.listeMorceaux) animation->reconstruireEmplacements(&morceau.nom);
  }
}

// ---- Attached objects ----

scene::Container& ClipAnim::equiperObjet(const std::string& emplacement, std::unique_ptr<scene::Container> objet) {
  scene::Container& resultat = *objet;
  // The list owns the object through sansParent until it is first placed, and placement is tried
  // at once using the last tick time.
  listeObjetEquipe.push_back({emplacement, &resultat, std::move(objet), {}});
  majListeObjetEquipe(derniereBoucle);
  return resultat;
}

bool ClipAnim::estAfficheSous(const scene::Container& ancetre) const {
  // Walks upward from this clip, itself included.
  for (const scene::Container* noeud = this; noeud; noeud = noeud->parent()) {
    if (noeud == &ancetre) return true;
  }
  return false;
}

void ClipAnim::majListeObjetEquipe(double temps) {
  // A creature places objects against its current animation; with none, only attached clip objects
  // advance.
  ClipAnim* base = modeCreature ? animEnCours : this;
  for (ObjetEquipe& entree : listeObjetEquipe) {
    // Attached objects that are clips are advanced on the same clock.
    if (auto* clip = dynamic_cast<ClipAnim*>(entree.objet)) clip->boucle(temps);
    if (!base) continue;
    // The slot choice is cached per sub-clip and frame, a miss included, so each frame's search
    // runs once per object.
    const std::pair cle{base->codeHierarchique, base->imageEnCours};
    auto trouve = entree.cacheParent.find(cle);
    if (trouve == entree.cacheParent.end()) {
      ClipAnim* choisi = nullptr;
      const auto emplacements = base->indexEmplacement.find(entree.emplacement);
      if (emplacements != base->indexEmplacement.end()) {
        for (ClipAnim* emplacement : emplacements->second) {
          if (emplacement->estAfficheSous(*this)) {
            choisi = emplacement;
            break;
          }
        }
      }
      trouve = entree.cacheParent.emplace(cle, choisi).first;
    }
    ClipAnim* emplacement = trouve->second;
    // Nothing moves when no slot is found or when the object is already in that slot.
    if (!emplacement || entree.objet->parent() == emplacement) continue;
    std::unique_ptr<scene::Container> objet =
        entree.sansParent ? std::move(entree.sansParent) : entree.objet->parent()->removeChild(*entree.objet);
    emplacement->addChild(std::move(objet));
  }
}

std::unique_ptr<scene::Container> ClipAnim::supprimerObjet(scene::Container& objet) {
  std::unique_ptr<scene::Container> rendu;
  std::erase_if(listeObjetEquipe, [&](ObjetEquipe& entree) {
    if (entree.objet != &objet) return false;
    // Ownership goes back to the caller, and an object not in the list gives null.
    rendu = entree.sansParent ? std::move(entree.sansParent) : objet.parent()->removeChild(objet);
    return true;
  });
  return rendu;
}

void ClipAnim::viderEmplacementObjet(const std::string& emplacement) {
  std::erase_if(listeObjetEquipe, [&](ObjetEquipe& entree) {
    if (entree.emplacement != emplacement) return false;
    // The removed object is dropped here, whether it was placed or still held by the list.
    if (!entree.sansParent) entree.objet->parent()->removeChild(*entree.objet);
    return true;
  });
}

}  // namespace lks
