/*
 * Holds the game world as a scene container: mobiles, flat decorations and the grid sectors that
 * own them, all stored in maps keyed by identifier. Drawing goes through fixed layers, some under
 * a 3D camera and some flat. A hidden light container is rendered each frame into textures that
 * feed the light and water filters. boucleMonde drives each frame in this order: it shows queued
 * elements, moves the camera, runs extra callbacks, updates mobiles, advances effects, re-sorts by
 * depth, then runs the light pass and the water uniforms. Static mobiles are reprojected only when
 * identifiantModificationCamera changes.
 */
#include "game/_monde/MondeTRK.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/graphismes/ShadersMondeTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementMondeTRK.hpp"
#include "platform/scene/render_texture.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/texture.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/ShaderZelk.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// Lowercases byte by byte, through unsigned char so negative char values never reach tolower. The
// player index is therefore case-insensitive: "Ana" and "ANA" share one entry.
std::string minuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(), [](unsigned char c) { return std::tolower(c); });
  return texte;
}

// Sorting key of the ground layer: a decoration's index; anything else (mobiles' ground sprites,
// effects) is appended above the decorations and keeps its place.
int cleSol(const scene::Container& noeud) {
  // Decoration indices are uint16, so any of them compares below int max. upper_bound therefore
  // places new decorations ahead of the first non-decoration node.
  const auto* aplat = dynamic_cast<const AplatTRK*>(&noeud);
  return aplat ? aplat->indexTriage : std::numeric_limits<int>::max();
}

}  // namespace

// The order matters: construireAffichage creates the layers that creerFiltres filters and that
// redimentionnement sizes. redimentionnement also creates the render textures used by
// passeLumiere.
MondeTRK::MondeTRK(int largeur, int hauteur)
    : tempsCreation_(platform::nowMs()), largeur_(largeur), hauteur_(hauteur) {
  name = "monde";
  // The most recently built world becomes the global instance. The destructor clears that instance
  // only while it still points here.
  instance = this;
  construireAffichage();
  creerFiltres();
  redimentionnement(largeur, hauteur);
}

void MondeTRK::creerFiltres() {
  // The programs come with the start-up resources; a client without them draws the world unfiltered.
  const std::string* lumiere = LKSTrek::recupRessource("lumiere.frag");
  const std::string* eau = LKSTrek::recupRessource("eau.frag");
  if (lumiere) {
    // Both light filters start from the ambient light at the camera's position. The first filters
    // the ground and the second filters the mobiles, and passeLumiere later gives each its
    // texture.
    const auto ambiance = lumiereCourante();
    shaderLumiere1 = ShadersMondeTRK::lumiere(*lumiere, nullptr, ambiance);
    shaderLumiere2 = ShadersMondeTRK::lumiere(*lumiere, nullptr, ambiance);
    coucheSol_->filters = {shaderLumiere1};
    coucheMobile_->filters = {shaderLumiere2};
  }
  if (eau) {
    ShadersMondeTRK::Eau valeurs;
    valeurs.textureDistorsion = LKSTrek::recupTextureRessource("distorsion2");
    valeurs.textureEcume = LKSTrek::recupTextureRessource("ecume");
    valeurs.invSinAngleCamera = static_cast<float>(1 / CameraTRK::SIN_ANGLE_CAMERA);
    valeurs.cotanAngleCamera = static_cast<float>(CameraTRK::COTAN_ANGLE_CAMERA);
    shaderEau = ShadersMondeTRK::eau(*eau, valeurs);
    coucheEau_->filters = {shaderEau};
  }
}

MondeTRK::~MondeTRK() {
  viderTout();
  if (instance == this) instance = nullptr;
}

// Children added later draw above earlier ones. Water, ground, shadow, hidden light rectangles,
// hidden collision and drawing sit under the 3D camera. The mobiles, and their interface layer
// above them, are flat children of conteneurMonde_.
void MondeTRK::construireAffichage() {
  conteneurMonde_ = &addChild(std::make_unique<scene::Container>());
  camera3D_ = &conteneurMonde_->addChild(std::make_unique<scene::Camera3d>());
  camera3D_->setPlanes(CameraTRK::FOCUS_CAMERA, CameraTRK::PROFONDEUR_MIN, CameraTRK::PROFONDEUR_MAX);
  camera3D_->euler.x = static_cast<float>(CameraTRK::ANGLE_CAMERA);
  const auto couche = [](scene::Container& parent) { return &parent.addChild(std::make_unique<scene::Container>()); };
  coucheEau_ = couche(*camera3D_);
  coucheSol_ = couche(*camera3D_);
  coucheOmbre_ = couche(*camera3D_);
  coucheRectangleLumiere_ = couche(*camera3D_);
  coucheRectangleLumiere_->visible = false;
  coucheCollision_ = couche(*camera3D_);
  coucheCollision_->visible = false;
  coucheDessin_ = couche(*camera3D_);
  coucheMobile_ = couche(*conteneurMonde_);
  coucheMobileInterface_ = couche(*conteneurMonde_);

  // The light container stays hidden and is made visible only inside passeLumiere, while it
  // renders into textures.
  conteneurLumiere_ = couche(*conteneurMonde_);
  conteneurLumiere_->visible = false;
  // Each background is a centred white sprite tinted neutral grey, because conteneurMonde_'s
  // origin is the screen centre. majLumiereMonde sizes it to the screen.
  const auto fond = [&] {
    auto& sprite = conteneurLumiere_->addChild(std::make_unique<scene::Sprite>(scene::Texture::white()));
    sprite.anchor.set(0.5F, 0.5F);
    sprite.tint = GRIS_NEUTRE;
    return &sprite;
  };
  clipFondLumiere_ = fond();
  clipFondLumiereGlobale_ = fond();
  // A second camera with the same planes and tilt, so the light ground layers project exactly like
  // the visible ground. placerCameras and defModeAerien move both cameras together.
  conteneurLumiereSol_ = &conteneurLumiere_->addChild(std::make_unique<scene::Camera3d>());
  conteneurLumiereSol_->setPlanes(CameraTRK::FOCUS_CAMERA, CameraTRK::PROFONDEUR_MIN, CameraTRK::PROFONDEUR_MAX);
  conteneurLumiereSol_->euler.x = camera3D_->euler.x;
  coucheLumSolCanopee_ = couche(*conteneurLumiereSol_);
  coucheLumSol_ = couche(*conteneurLumiereSol_);
  coucheLumSolGlobale_ = couche(*conteneurLumiereSol_);
  conteneurLumiereMobile_ = couche(*conteneurLumiere_);
  coucheLumMobile_ = couche(*conteneurLumiereMobile_);
  coucheLumMobileDynamique_ = couche(*conteneurLumiereMobile_);
  coucheLumMobileGlobale_ = couche(*conteneurLumiereMobile_);
}

void MondeTRK::redimentionnement(int largeur, int hauteur) {
  largeur_ = largeur;
  hauteur_ = hauteur;
  // Integer halving puts the world origin at the screen centre; a width of 1025 gives 512.
  conteneurMonde_->position.set(static_cast<float>(largeur / 2), static_cast<float>(hauteur / 2));
  if (couverture_) {
    couverture_->setWidth(static_cast<float>(largeur));
    couverture_->setHeight(static_cast<float>(hauteur));
  }
  majLumiereMonde();
  // The sector window depends on screen size, so it is recomputed, but only once the camera has a
  // target.
  if (infoCamera.cible) majVisibiliteSecteur();
  // The textures are recreated at the new size, with at least 1×1 so that a zero-sized window
  // still yields valid textures.
  textureShader1_ = scene::RenderTexture::create(std::max(largeur, 1), std::max(hauteur, 1));
  textureShader2_ = scene::RenderTexture::create(std::max(largeur, 1), std::max(hauteur, 1));
  textureShader3_ = scene::RenderTexture::create(std::max(largeur, 1), std::max(hauteur, 1));
  const scene::Rectangle ecran{0, 0, static_cast<float>(largeur), static_cast<float>(hauteur)};
  // The filters on these containers cover exactly the screen rectangle.
  for (auto* couche : {coucheMobile_, conteneurMonde_, static_cast<scene::Container*>(camera3D_), coucheEau_, coucheSol_}) {
    couche->filterArea = ecran;
  }
}

void MondeTRK::majLumiereMonde() {
  for (auto* fond : {clipFondLumiere_, clipFondLumiereGlobale_}) {
    fond->setWidth(static_cast<float>(largeur_));
    fond->setHeight(static_cast<float>(hauteur_));
  }
}

// ---------------------------------------------------------------- elements

MobileTRK& MondeTRK::ajouterMobile(std::unique_ptr<MobileTRK> nouveau, bool secteur) {
  // A second record for an identifier replaces the first: no orphan stays drawn or in a list.
  if (MobileTRK* ancien = recupMobile(nouveau->identifiantMobile)) supprimerMobile(*ancien);
  // The reference is taken before nouveau is moved into the index; everything after this uses
  // mobile.
  MobileTRK& mobile = *nouveau;
  mobile.mondeEnCours = this;
  // This is forced to false so that afficherMobile's "already in that state" check does not skip
  // the first display.
  mobile.estVisible = false;
  // The mobile's ground sprites join the ground layer at once, whether or not the mobile itself is
  // shown.
  for (auto& aplat : mobile.listeAplatMobile()) aplat.attacher(*coucheSol_);
  indexMobile_.emplace(mobile.identifiantMobile, Detachable<MobileTRK>(std::move(nouveau)));
  // Players are indexed by lowercased name; a later player with the same name overwrites the
  // entry.
  if (mobile.estUnJoueur && !mobile.nom.empty()) indexJoueur_[minuscules(mobile.nom)] = &mobile;
  if (mobile.visibleUniquementEditeur) mobile.visible = editeurEnCours;
  // A static mobile in sector mode is shown only if its sector is already visible, and otherwise
  // waits for majVisibiliteSecteur. Dynamic mobiles are always shown and are updated every frame
  // through listeMobileDynamique_.
  if (mobile.estStatique) {
    if (secteur) {
      SecteurMonde& s = recupSecteur(mobile.positionServeur.x, mobile.positionServeur.y);
      mobile.secteur = &s;
      s.listeMobile.push_back(&mobile);
      if (s.estVisible) afficherMobile(mobile, true);
    } else {
      afficherMobile(mobile, true);
    }
  } else {
    afficherMobile(mobile, true);
    listeMobileDynamique_.push_back(&mobile);
  }
  if (mobile.estUnEnnemi) listeEnnemis_.push_back(&mobile);
  return mobile;
}

// Erase-remove drops every occurrence of the pointer, not just the first.
void MondeTRK::retirerDeListe(std::vector<MobileTRK*>& liste, const MobileTRK* mobile) {
  liste.erase(std::remove(liste.begin(), liste.end(), mobile), liste.end());
}

// Positions are relative to the screen centre, with the sprite's own size as margin. Example:
// screen width 800 gives dl 400. A mobile 50 wide counts as on screen at x 440, since 440 ≤ 450,
// but not at x 460.
bool MondeTRK::estAEcran(const MobileTRK& mobile) const {
  const double x = mobile.position.x, y = mobile.position.y;
  const double l = mobile.width(), h = mobile.height();
  const double dl = largeur_ / 2.0, dh = hauteur_ / 2.0;
  return !(x > dl + l || x < -dl - l || y > dh + h || y < -dh - h);
}

// Does nothing unless this exact object is the indexed entry, so a replaced or stale mobile cannot
// remove its successor. Ground sprites, lights, sound, the player index, the sector and every list
// and queue are cleared before destruction().
void MondeTRK::supprimerMobile(MobileTRK& mobile) {
  const auto it = indexMobile_.find(mobile.identifiantMobile);
  if (it == indexMobile_.end() || it->second.get() != &mobile) return;
  mobile.estMort = true;
  mobile.mondeEnCours = nullptr;
  for (auto& aplat : mobile.listeAplatMobile()) {
    AplatMobileTRK* laisse = aplat.abandonner();
    if (laisse && mobile.disparitionAlpha) fondreEtRetirer(*laisse);
    else if (laisse) laisse->parent()->removeChild(*laisse);
  }
  mobile.listeAplatMobile().clear();
  mobile.lumieres.retirer();
  mobile.arreterSon();
  if (mobile.estUnJoueur) {
    const auto joueur = indexJoueur_.find(minuscules(mobile.nom));
    if (joueur != indexJoueur_.end() && joueur->second == &mobile) indexJoueur_.erase(joueur);
  }
  if (mobile.secteur) {
    auto& liste = mobile.secteur->listeMobile;
    liste.erase(std::remove(liste.begin(), liste.end(), &mobile), liste.end());
  }
  retirerDeListe(listeMobileDynamique_, &mobile);
  retirerDeListe(listeEnnemis_, &mobile);
  retirerDeListe(listeMobileATrier_, &mobile);
  std::erase(listeElementAAfficher_, ElementAAfficher{&mobile});
  mobile.destruction();
  annulerAnimation(mobile);
  // A fade-out happens only when the node is attached, the mobile asks for one, it is visible and
  // it is on screen. Otherwise the entry is simply erased.
  const bool fondu = it->second.attache() && mobile.disparitionAlpha && mobile.estVisible && estAEcran(mobile);
  MobileTRK* laisse = fondu ? it->second.abandonner() : nullptr;
  indexMobile_.erase(it);
  if (laisse) {
    // During the fade, each step clears codeCamera and reprojects the mobile, so it keeps tracking
    // the camera while it disappears.
    fondreEtRetirer(*laisse, [this, laisse] {
      laisse->codeCamera = 0;
      majPosMobile(*laisse);
    });
  }
}

// Replaces any decoration with the same identifier. The sector is recorded even outside sector
// mode, for later removal. Only decorations in a sector's listeAplat get boucle calls, and only
// while that sector is visible.
AplatTRK& MondeTRK::ajouterAplat(std::unique_ptr<AplatTRK> nouveau, bool secteur) {
  supprimerAplat(nouveau->identifiantMobile);
  AplatTRK& aplat = *nouveau;
  aplat.estVisible = false;
  indexAplat_.emplace(aplat.identifiantMobile, Detachable<AplatTRK>(std::move(nouveau)));
  SecteurMonde& s = recupSecteur(aplat.x(), aplat.y());
  aplat.secteur = &s;
  if (secteur) {
    s.listeAplat.push_back(&aplat);
    if (s.estVisible) afficherAplat(aplat, true);
  } else {
    afficherAplat(aplat, true);
  }
  return aplat;
}

// Clears the sector list, the display queue and any tween before erasing the index entry, so no
// raw pointer to the decoration remains.
void MondeTRK::supprimerAplat(std::int32_t identifiant) {
  const auto it = indexAplat_.find(identifiant);
  if (it == indexAplat_.end()) return;
  AplatTRK& aplat = *it->second;
  if (aplat.secteur) {
    auto& liste = aplat.secteur->listeAplat;
    liste.erase(std::remove(liste.begin(), liste.end(), &aplat), liste.end());
  }
  std::erase(listeElementAAfficher_, ElementAAfficher{&aplat});
  annulerAnimation(aplat);
  indexAplat_.erase(it);
}

MobileTRK* MondeTRK::recupMobile(std::int32_t code) const {
  const auto it = indexMobile_.find(code);
  return it == indexMobile_.end() ? nullptr : it->second.get();
}

MobileTRK* MondeTRK::recupJoueur(const std::string& nom) const {
  const auto it = indexJoueur_.find(minuscules(nom));
  return it == indexJoueur_.end() ? nullptr : it->second;
}

AplatTRK* MondeTRK::recupAplat(std::int32_t code) const {
  const auto it = indexAplat_.find(code);
  return it == indexAplat_.end() ? nullptr : it->second.get();
}

// Creates the sector on first use. recupSecteurCode never creates one, so empty grid cells stay
// absent.
SecteurMonde& MondeTRK::recupSecteur(double x, double y) {
  const int sx = SecteurMonde::coordonnee(x), sy = SecteurMonde::coordonnee(y);
  auto& secteur = indexSecteur_[SecteurMonde::calculerCode(sx, sy)];
  if (!secteur) secteur = std::make_unique<SecteurMonde>(sx, sy);
  return *secteur;
}

SecteurMonde* MondeTRK::recupSecteurCode(std::int32_t code) const {
  const auto it = indexSecteur_.find(code);
  return it == indexSecteur_.end() ? nullptr : it->second.get();
}

// A callback registered under an existing name replaces the earlier one.
void MondeTRK::ajouterBoucle(const std::string& nom, std::function<void(double)> fonction) {
  indexBoucleSuppl_[nom] = std::move(fonction);
}

void MondeTRK::supprimerBoucle(const std::string& nom) { indexBoucleSuppl_.erase(nom); }

void MondeTRK::viderTout() {
  // Tweens write into nodes that are about to go.
  for (auto& [noeud, animation] : animations_) animation->supprimer();
  // The lists and queues of raw pointers are emptied before the owning maps, and every mobile gets
  // destruction() before its entry is erased. Layer children are not removed here; resetMonde does
  // that.
  animations_.clear();
  listeElementAAfficher_.clear();
  listeMobileATrier_.clear();
  listeMobileDynamique_.clear();
  listeEnnemis_.clear();
  listeSecteurVisible_.clear();
  indexJoueur_.clear();
  indexBoucleSuppl_.clear();
  for (auto& [code, mobile] : indexMobile_) mobile->destruction();
  indexMobile_.clear();
  indexAplat_.clear();
  indexSecteur_.clear();
  formesDebug_.clear();
  marqueursDebug_.clear();
  listeFXSol_.clear();
  indexZoneEffet_.clear();
  listeZoneEffetApercu_.clear();
  listeZoneEffetApercuFin_.clear();
  listeChiffre_.clear();
  listeSouffle_.clear();
  listeSouffleEnCours_.clear();
  listeMorceauTrainee_.clear();
  rectanglesLumiereMonde.clear();
  collisions_.vider();
  cercleRencontre_.reset();
  anneauRencontre_.reset();
}

// Unlike viderTout, this also empties every drawing layer, including the light layers.
void MondeTRK::resetMonde() {
  viderTout();
  for (auto* couche : {coucheEau_, coucheSol_, coucheOmbre_, coucheRectangleLumiere_, coucheCollision_, coucheDessin_,
                       coucheMobile_, coucheMobileInterface_, coucheLumSol_, coucheLumSolCanopee_, coucheLumSolGlobale_,
                       coucheLumMobile_, coucheLumMobileDynamique_, coucheLumMobileGlobale_}) {
    couche->removeChildren();
  }
}

// Each node has at most one tween; cancelling stops it and forgets it.
void MondeTRK::annulerAnimation(const scene::Container& noeud) {
  const auto it = animations_.find(&noeud);
  if (it == animations_.end()) return;
  it->second->supprimer();
  animations_.erase(it);
}

// Starting an alpha animation first cancels the node's previous one. When it finishes, the map
// entry is erased before terminee runs, so terminee may start a new animation on the same node.
void MondeTRK::animerAlpha(scene::Container& noeud, const AnimationAlpha& animation) {
  annulerAnimation(noeud);
  scene::Container* cible = &noeud;
  auto tween = AnimMath::animObjet(
      cible,
      [cible, pas = animation.pas](double valeur) {
        cible->alpha = static_cast<float>(valeur);
        if (pas) pas();
      },
      animation.depart, animation.fin, animation.duree, animation.decalage);
  tween->defMouvement(animation.courbe).defFonctionFin([this, cible, terminee = animation.terminee] {
    animations_.erase(cible);
    if (terminee) terminee();
  });
  animations_[cible] = tween;
  tween->boucleAuto();
}

// Fades from the node's current alpha to 0, then detaches the node from its parent if it still has
// one.
void MondeTRK::fondreEtRetirer(scene::Container& noeud, std::function<void()> pas) {
  scene::Container* cible = &noeud;
  AnimationAlpha fondu;
  fondu.depart = noeud.alpha;
  fondu.fin = 0;
  fondu.pas = std::move(pas);
  fondu.terminee = [cible] {
    if (cible->parent()) cible->parent()->removeChild(*cible);
  };
  animerAlpha(noeud, fondu);
}

// ---------------------------------------------------------------- display

void MondeTRK::attacherMobile(Detachable<MobileTRK>& entree) {
  MobileTRK& mobile = *entree;
  // Light-layer mobiles skip depth sorting and their own lights, unless modeAffichageLumiere is
  // on. Value 1 goes to the buffer layer and any other non-zero value goes to the global layer.
  if (mobile.infoCommune.lumiere != 0 && !modeAffichageLumiere) {
    entree.attacher(mobile.infoCommune.lumiere == InfoCommuneElement::LUMIERE_BUFFER ? *coucheLumMobile_
                                                                                      : *coucheLumMobileGlobale_);
    return;
  }
  // Inserted at its depth slot, then queued so that etapeTriage can refine the order.
  entree.attacher(*coucheMobile_, recupIndexTriage(mobile.positionVirtuelle.y));
  trierMobile(mobile);
  mobile.lumieres.attacher(*this);
}

// Does nothing when already in the requested state, or when the mobile is not the indexed entry.
// Hiding detaches the node, name tag and lights, stops the sound, resets the scale and removes the
// mobile from the sort queue.
void MondeTRK::afficherMobile(MobileTRK& mobile, bool oui) {
  if (mobile.estVisible == oui) return;
  const auto it = indexMobile_.find(mobile.identifiantMobile);
  if (it == indexMobile_.end() || it->second.get() != &mobile) return;
  mobile.estVisible = oui;
  mobile.aAfficher = false;
  majPictoEditeurRequise = true;
  mobile.derniereBoucle = tempsEnCours;
  if (!oui) {
    mobile.estEnCoursDeTriage = false;
    retirerDeListe(listeMobileATrier_, &mobile);
    annulerAnimation(mobile);
    it->second.detacher();
    mobile.clipNom.detacher();
    mobile.lumieres.detacher();
    mobile.arreterSon();
    mobile.scale.set(1, 1);
    return;
  }
  // Showing snaps the virtual position to the server position and reprojects before attaching, so
  // the first drawn frame is already in place.
  mobile.positionVirtuelle = mobile.positionServeur;
  mobile.codeCamera = 0;
  majPosMobile(mobile);
  attacherMobile(it->second);
  if (!mobile.estMort) mobile.clipNom.attacher(*coucheMobileInterface_);
  // Fades in only when on screen; otherwise alpha is set straight to 1.
  if (mobile.apparitionAlpha && estAEcran(mobile)) {
    animerAlpha(mobile, AnimationAlpha{});
  } else {
    mobile.alpha = 1;
  }
}

void MondeTRK::insererAplat(Detachable<AplatTRK>& entree, scene::Container& couche) {
  entree.attacher(couche, recupIndexTriageAplat(couche, entree->indexTriage));
}

void MondeTRK::afficherAplat(AplatTRK& aplat, bool oui) {
  if (aplat.estVisible == oui) return;
  const auto it = indexAplat_.find(aplat.identifiantMobile);
  if (it == indexAplat_.end() || it->second.get() != &aplat) return;
  aplat.estVisible = oui;
  aplat.aAfficher = false;
  majPictoEditeurRequise = true;
  if (!oui) {
    it->second.detacher();
    return;
  }
  const auto& info = aplat.infoCommune;
  if (info.lumiere != 0 && !modeAffichageLumiere) {
    // Value 1 with canopy wind goes to the canopy light layer, other value-1 decorations go to the
    // ground light layer, and any other non-zero value goes to the global ground layer.
    scene::Container& couche = info.lumiere == InfoCommuneElement::LUMIERE_BUFFER
                                   ? (info.typeVent == InfoCommuneElement::VENT_CANOPEE ? *coucheLumSolCanopee_
                                                                                        : *coucheLumSol_)
                                   : *coucheLumSolGlobale_;
    it->second.attacher(couche);
    return;
  }
  if (aplat.couche == AplatTRK::COUCHE_EAU) {
    // Water decorations are pinned to the water height before joining the water layer.
    aplat.position3d.y = static_cast<float>(AplatTRK::HAUTEUR_EAU);
    insererAplat(it->second, *coucheEau_);
  } else {
    insererAplat(it->second, *coucheSol_);
  }
}

void MondeTRK::mettreEnAttenteAffichage(MobileTRK& mobile) {
  // The aAfficher flag keeps each element in the queue at most once. afficherMobile clears the
  // flag, and boucleMonde checks it before showing.
  if (mobile.aAfficher) return;
  mobile.aAfficher = true;
  listeElementAAfficher_.emplace_back(&mobile);
}

void MondeTRK::mettreEnAttenteAffichage(AplatTRK& aplat) {
  if (aplat.aAfficher) return;
  aplat.aAfficher = true;
  listeElementAAfficher_.emplace_back(&aplat);
}

// Assumes every child of coucheMobile_ is a MobileTRK, ordered by positionVirtuelle.y. upper_bound
// returns the slot after equal values: with y 10, 20, 20, 30 and a key of 20, the result is 3.
std::size_t MondeTRK::recupIndexTriage(double y) const {
  const auto& enfants = coucheMobile_->children();
  const auto it = std::upper_bound(enfants.begin(), enfants.end(), y, [](double cle, const auto& enfant) {
    return cle < static_cast<const MobileTRK&>(*enfant).positionVirtuelle.y;
  });
  return static_cast<std::size_t>(it - enfants.begin());
}

// Same search over decorations, with cleSol as the key, so equal indices keep their arrival order.
std::size_t MondeTRK::recupIndexTriageAplat(const scene::Container& couche, std::uint16_t indexTriage) const {
  const auto& enfants = couche.children();
  const auto it = std::upper_bound(enfants.begin(), enfants.end(), static_cast<int>(indexTriage),
                                   [](int cle, const auto& enfant) { return cle < cleSol(*enfant); });
  return static_cast<std::size_t>(it - enfants.begin());
}

void MondeTRK::trierMobile(MobileTRK& mobile) {
  // Queues a mobile once per frame, and only while it sits in coucheMobile_; mobiles in light
  // layers are never sorted.
  if (mobile.estEnCoursDeTriage || mobile.parent() != coucheMobile_) return;
  mobile.estEnCoursDeTriage = true;
  listeMobileATrier_.push_back(&mobile);
}

void MondeTRK::etapeTriage() {
  // Local exchanges: a queued mobile walks back past entries it is not below, else forwards past
  // entries it is not above; queued entries are stepped over, they sort themselves.
  scene::Container& couche = *coucheMobile_;
  const auto yDe = [&](std::size_t i) { return static_cast<const MobileTRK&>(couche.childAt(i)).positionVirtuelle.y; };
  const auto enAttente = [&](std::size_t i) { return static_cast<const MobileTRK&>(couche.childAt(i)).estEnCoursDeTriage; };
  for (std::size_t n = 0; n < listeMobileATrier_.size(); ++n) {
    MobileTRK& mobile = *listeMobileATrier_[n];
    if (mobile.destructionRequise || !mobile.estVisible || mobile.parent() != &couche) {
      mobile.estEnCoursDeTriage = false;
      continue;
    }
    const float y = mobile.positionVirtuelle.y;
    std::size_t index = couche.childIndex(mobile);
    bool recule = false;
    // Counting down with i-- > 0 walks indices index−1 to 0 without unsigned underflow.
    for (std::size_t i = index; i-- > 0;) {
      if (enAttente(i)) continue;
      // Equal y does not stop the backward walk, so a mobile moves back past neighbours at the
      // same depth.
      if (y > yDe(i)) break;
      couche.swapChildren(mobile, couche.childAt(i));
      index = i;
      recule = true;
    }
    // The forward walk runs only when nothing moved back, and it stops at the first neighbour
    // strictly deeper.
    if (!recule) {
      for (std::size_t i = index + 1; i < couche.childCount(); ++i) {
        if (enAttente(i)) continue;
        if (yDe(i) > y) break;
        couche.swapChildren(mobile, couche.childAt(i));
        index = i;
      }
    }
    mobile.estEnCoursDeTriage = false;
  }
  listeMobileATrier_.clear();
}

// Works as a generation stamp. Every existing sector in the window around the target gets the new
// code, and newly visible ones are appended. Listed sectors left without the code are hidden and
// dropped.
void MondeTRK::majVisibiliteSecteur() {
  const MobileTRK* cible = infoCamera.cible;
  if (!cible) return;
  codeMajSecteur = (codeMajSecteur + 1) % MODULO_CODE;
  const int bx = SecteurMonde::coordonnee(cible->positionServeur.x);
  const int by = SecteurMonde::coordonnee(cible->positionServeur.y);
  // Example: height 800 and width 1200 give haut 7, bas 6 and cote 8. That makes a window of 17
  // columns by 14 rows of sector coordinates.
  const int haut = (hauteur_ + 600) / 200, bas = (hauteur_ + 400) / 200, cote = (largeur_ + 400) / 200;
  for (int x = bx - cote; x <= bx + cote; ++x) {
    for (int y = by - haut; y <= by + bas; ++y) {
      SecteurMonde* secteur = recupSecteurCode(SecteurMonde::calculerCode(x, y));
      if (!secteur) continue;
      secteur->codeMaj = codeMajSecteur;
      if (!secteur->estVisible) {
        secteur->rendreVisible(*this, true);
        listeSecteurVisible_.push_back(secteur);
      }
    }
  }
  std::erase_if(listeSecteurVisible_, [&](SecteurMonde* secteur) {
    if (secteur->codeMaj == codeMajSecteur) return false;
    secteur->rendreVisible(*this, false);
    return true;
  });
}

// ---------------------------------------------------------------- camera

void MondeTRK::placerCameras() {
  // Both cameras share one position, so the light textures line up with the drawn ground.
  for (auto* camera : {camera3D_, conteneurLumiereSol_}) {
    camera->position3d.set(static_cast<float>(infoCamera.positionX()), static_cast<float>(infoCamera.hauteur()),
                           static_cast<float>(infoCamera.profondeur()));
  }
}

void MondeTRK::majPositionCamera() {
  if (MobileTRK* cible = infoCamera.cible) {
    infoCamera.posX = cible->positionVirtuelle.x;
    infoCamera.posY = cible->positionVirtuelle.y;
    // Bumping identifiantModificationCamera below makes every static mobile's stored code stale,
    // so each is reprojected on its next majPosMobile.
    cible->codeCamera = -1;
  }
  placerCameras();
  identifiantModificationCamera = (identifiantModificationCamera + 1) % MODULO_CODE;
}

void MondeTRK::defModeAerien(bool oui) {
  infoCamera.modeAerien = oui;
  // Changing the tilt sets both cameras, then snaps and reprojects.
  camera3D_->euler.x = conteneurLumiereSol_->euler.x = static_cast<float>(infoCamera.inclinaison());
  majPositionCamera();
}

void MondeTRK::decalageCamera(double x, double y, double vitesse) {
  // Only stores the offset and speed; infoCamera applies them when following.
  infoCamera.effetDecalageX = x;
  infoCamera.effetDecalageY = y;
  infoCamera.vitesseDecalage = vitesse;
}

std::optional<CameraTRK::PointSol> MondeTRK::recupPosMondeDepuisEcran(double x, double y) const {
  // Screen coordinates are shifted to centre-relative ones with integer halves before projecting
  // onto the ground.
  return infoCamera.versSol(x - largeur_ / 2, y - hauteur_ / 2);
}

std::optional<scene::Point> MondeTRK::recupPosEcranDepuisMonde(double x, double y) const {
  const auto point = infoCamera.projeter(x, y);
  if (!point) return std::nullopt;
  return scene::Point{static_cast<float>(point->u + largeur_ / 2), static_cast<float>(point->v + hauteur_ / 2)};
}

void MondeTRK::majPosMobile(MobileTRK& mobile) {
  // Static mobiles skip reprojection while their code matches the current camera code; dynamic
  // mobiles are reprojected every call.
  if (mobile.estStatique && mobile.codeCamera == identifiantModificationCamera) return;
  mobile.codeCamera = identifiantModificationCamera;
  const auto point = infoCamera.projeter(mobile.positionVirtuelle.x, mobile.positionVirtuelle.y);
  // Behind the eye (zoomed far in) there is nothing to draw.
  mobile.renderable = point.has_value();
  if (point) {
    mobile.position.set(static_cast<float>(point->u), static_cast<float>(point->v));
    if (ClipAnim* creature = mobile.creature(); creature && mobile.orientationDeplacementAuto) {
      // The creature turns along its motion on screen, from where the last placement saw it.
      const scene::Point ici{static_cast<float>(point->u + infoCamera.positionX()),
                             static_cast<float>(point->v + creature->position.y)};
      const scene::Point& avant = mobile.pointOrientationAuto;
      creature->rotation = std::atan2(ici.y - avant.y, ici.x - avant.x);
      mobile.pointOrientationAuto = ici;
    }
    mobile.scale.set(static_cast<float>(point->echelle), static_cast<float>(point->echelle));
    mobile.echelleDistance = point->echelle;
    if (ClipNomTRK* tag = mobile.clipNom.get()) {
      // A zero hauteurClipNom falls back to the default. The tag is lifted by the height times the
      // scale: 80 at a scale of 0.5 puts it 40 above.
      const double hauteur = mobile.hauteurClipNom ? mobile.hauteurClipNom : MobileTRK::HAUTEUR_CLIP_NOM_DEFAUT;
      tag->position.set(static_cast<float>(point->u), static_cast<float>(point->v - hauteur * point->echelle));
    }
  }
  // Ground sprites follow the virtual position, with world y mapped to 3D z.
  for (auto& aplat : mobile.listeAplatMobile()) {
    aplat->position3d.x = mobile.positionVirtuelle.x;
    aplat->position3d.z = mobile.positionVirtuelle.y;
  }
  mobile.placerLumieres();
}

void MondeTRK::etapeCamera(double delta) {
  // A zoom change pushes the near and far planes back by the distance and forces a reprojection.
  if (infoCamera.majZoom(zoomRequis)) {
    const auto e = static_cast<float>(infoCamera.eloignement);
    for (auto* camera : {camera3D_, conteneurLumiereSol_}) {
      camera->setPlanes(CameraTRK::FOCUS_CAMERA, CameraTRK::PROFONDEUR_MIN + e, CameraTRK::PROFONDEUR_MAX + e);
    }
    majPositionCamera();
  }
  MobileTRK* cible = infoCamera.cible;
  // Following stops while no target is set, or until the pause time has passed.
  if (!cible || tempsEnCours < infoCamera.enPauseJusqua) return;
  const auto diff = infoCamera.suivre(cible->positionVirtuelle.x, cible->positionVirtuelle.y, delta);
  placerCameras();
  // Static mobiles are reprojected only when the follow step moves more than the threshold on an
  // axis; smaller drifts leave them in place.
  if (std::abs(diff.dx) > CameraTRK::SEUIL_DEPLACEMENT || std::abs(diff.dy) > CameraTRK::SEUIL_DEPLACEMENT) {
    identifiantModificationCamera = (identifiantModificationCamera + 1) % MODULO_CODE;
  }
  majVisibiliteSecteur();
}

void MondeTRK::tremblement(double puissance, double duree, double distance, double direction) {
  infoCamera.tremblement(tempsEnCours, puissance, duree, distance, direction);
}

std::array<float, 3> MondeTRK::lumiereCourante() const {
  // The ambient light is sampled once per frame at the camera's centre, not per element.
  return recupLumiere(lumiereMonde, rectanglesLumiereMonde, infoCamera.posX, infoCamera.posY);
}

void MondeTRK::passeLumiere() {
  const auto lumiere = lumiereCourante();
  // The ambient uniform is updated even when no renderer is available.
  for (const auto& filtre : {shaderLumiere1, shaderLumiere2}) {
    if (auto* shader = dynamic_cast<ShaderZelk*>(filtre.get())) shader->majVariable("lumiereMonde", lumiere);
  }
  scene::Renderer* rendu = LKSTrek::instance ? LKSTrek::instance->app() : rendu_;
  if (!rendu) return;
  // First pass: the ground background and the ground light layers, without the global one, go into
  // textureShader1_. That texture feeds the ground light filter and the water filter.
  conteneurLumiere_->visible = true;
  clipFondLumiere_->visible = true;
  clipFondLumiereGlobale_->visible = false;
  conteneurLumiereSol_->visible = true;
  coucheLumSolGlobale_->visible = false;
  conteneurLumiereMobile_->visible = false;
  if (shaderLumiere1 && shaderLumiere1->enabled) {
    rendu->render(*conteneurLumiere_, textureShader1_.get(), {.clear = false, .transform = std::nullopt, .inPlace = true});
    if (auto* shader = dynamic_cast<ShaderZelk*>(shaderLumiere1.get())) shader->majVariable("texture", textureShader1_);
    if (auto* shader = dynamic_cast<ShaderZelk*>(shaderEau.get())) shader->majVariable("textureLumiere", textureShader1_);
  }
  // Second pass: the mobile light layers, without the global one, go into textureShader2_ for the
  // mobile filter. The neutral background stays visible in this pass too.
  conteneurLumiereSol_->visible = false;
  conteneurLumiereMobile_->visible = true;
  coucheLumMobileGlobale_->visible = false;
  if (shaderLumiere2 && shaderLumiere2->enabled) {
    rendu->render(*conteneurLumiere_, textureShader2_.get(), {.clear = false, .transform = std::nullopt, .inPlace = true});
    if (auto* shader = dynamic_cast<ShaderZelk*>(shaderLumiere2.get())) shader->majVariable("texture", textureShader2_);
  }
  // Hidden again so the normal frame never draws it.
  conteneurLumiere_->visible = false;
}

void MondeTRK::majShaderEau() {
  auto* eau = dynamic_cast<ShaderZelk*>(shaderEau.get());
  if (!eau) return;
  constexpr float f = CameraTRK::FOCUS_CAMERA;
  // The foam picture's size scales the flow; until it has arrived, one pixel.
  float largeurEcume = 1, hauteurEcume = 1;
  // Offsets are divided by the foam texture size; camera x 1024 over a foam 512 wide gives 2.
  if (const auto* ecume = eau->findUniform("textureEcume")) {
    const auto* texture = std::get_if<std::shared_ptr<scene::Texture>>(ecume);
    if (texture && *texture && (*texture)->valid()) {
      largeurEcume = (*texture)->width();
      hauteurEcume = (*texture)->height();
    }
  }
  // Colour channels here are divided by 255, so 0x3366CC becomes 0.2, 0.4, 0.8.
  const auto canal = [&](int decalage) { return static_cast<float>((couleurEau >> decalage) & 0xFF) / 255; };
  eau->majVariable("couleurEau", scene::Vec4Uniform{canal(16), canal(8), canal(0), 1})
      .majVariable("vitesseEau", scene::Vec4Uniform{static_cast<float>(vitesseEau[0]), static_cast<float>(vitesseEau[1]),
                                                    static_cast<float>(vitesseEau[2]), static_cast<float>(vitesseEau[3])})
      .majVariable("decalage", scene::Vec2Uniform{static_cast<float>(infoCamera.posX) / largeurEcume,
                                                  static_cast<float>(infoCamera.posY) / hauteurEcume})
      .majVariable("temps", static_cast<float>((platform::nowMs() - tempsCreation_) / 1000))
      .majVariable("rapportEloignementFocale", static_cast<float>(infoCamera.eloignement) / f)
      .majVariable("rapportRenduFocale", scene::Vec2Uniform{static_cast<float>(largeur_) / f, static_cast<float>(hauteur_) / f})
      .majVariable("rapportsFocaleTexture", scene::Vec2Uniform{f / largeurEcume, f / hauteurEcume})
      .majVariable("rapportFocaleLargeurTexture", static_cast<float>(largeur_) / 512);
}

// ---------------------------------------------------------------- frame

void MondeTRK::boucleMonde(double temps, double, double delta) {
  tempsEnCours = temps;
  // The music upkeep runs at most once per second of frame time, and only while a main player
  // exists.
  const bool tick = temps >= prochaineSeconde;
  if (tick && MobileTRK::joueurPrincipal) {
    prochaineSeconde = temps + 1000;
    entretienAmbianceMusique();
  }

  if (!listeElementAAfficher_.empty()) {
    // The number shown per frame is proportional to the queue length: 200 waiting at a delta of 1
    // shows ten. The ceiling makes it at least one whenever delta is positive, and it is capped at
    // the queue size.
    auto nombre = static_cast<std::size_t>(std::ceil(listeElementAAfficher_.size() * 0.05 * delta));
    nombre = std::min(nombre, listeElementAAfficher_.size());
    for (std::size_t i = 0; i < nombre; ++i) {
      const ElementAAfficher element = listeElementAAfficher_.front();
      listeElementAAfficher_.pop_front();
      if (auto* const* mobile = std::get_if<MobileTRK*>(&element)) {
        // The flag is checked again because the element may already have been shown directly since
        // it was queued.
        if ((*mobile)->aAfficher) afficherMobile(**mobile, true);
      } else if (AplatTRK* aplat = std::get<AplatTRK*>(element); aplat->aAfficher) {
        afficherAplat(*aplat, true);
      }
    }
  }
  // Puffs requested during the previous frame become this frame's set. New requests collect in a
  // fresh list, and the current set is cleared at the end of the frame.
  listeSouffleEnCours_ = std::exchange(listeSouffle_, {});

  etapeCamera(delta);
  // A shake offset moves the world's pivot; without a shake the pivot returns to zero.
  if (const auto decalage = infoCamera.etapeTremblement(temps)) {
    conteneurMonde_->pivot.set(static_cast<float>(-decalage->x), static_cast<float>(-decalage->y));
  } else {
    conteneurMonde_->pivot.set(0, 0);
  }
  etapeTrainees(delta);

  // A callback may remove itself or another one.
  const auto boucles = indexBoucleSuppl_;
  // Iterates over a copy, but skips names removed meanwhile. A callback replaced under the same
  // name still runs its old version this frame.
  for (const auto& [nom, fonction] : boucles) {
    if (indexBoucleSuppl_.contains(nom)) fonction(temps);
  }

  for (std::size_t i = 0; i < listeMobileDynamique_.size();) {
    MobileTRK& mobile = *listeMobileDynamique_[i];
    // supprimerMobile erases the mobile from this list, shifting the next one into slot i, so i
    // advances only after a live update.
    if (mobile.destructionRequise) {
      supprimerMobile(mobile);
      continue;
    }
    mobile.boucle(temps, delta, tick);
    majPosMobile(mobile);
    ++i;
  }
  // Static mobiles and decorations are updated only in visible sectors.
  for (SecteurMonde* secteur : listeSecteurVisible_) {
    for (MobileTRK* mobile : secteur->listeMobile) {
      mobile->boucle(temps, delta, tick);
      majPosMobile(*mobile);
    }
    for (AplatTRK* aplat : secteur->listeAplat) aplat->boucle(temps);
  }
  etapeEffets(temps, delta);
  // Sorting comes after all positions for the frame are updated. The light pass comes after
  // sorting, so the textures match what is drawn.
  etapeTriage();
  majPictoEditeurRequise = false;
  passeLumiere();
  majShaderEau();
  listeSouffleEnCours_.clear();
}

}  // namespace lks
