// The world's message entry points: a map, its options, sector data and mobile records.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/DessinDebugTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/OutilsMobileTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementMondeTRK.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/texture.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

constexpr double kPuissanceSouffleEclair = 0.5;

void definirFond(std::uint32_t couleur) {
  if (LKSTrek::instance && LKSTrek::instance->app()) LKSTrek::instance->app()->setBackground(couleur);
}

}  // namespace

// Clears the world, then reads in order a 32-bit background colour, a 16-bit wall count and each
// wall as a 32-bit id and four signed 16-bit coordinates. The loading module, if any, is marked
// finished only once every wall has been added.
void MondeTRK::chargementMonde(ChaineOctet& msg) {
  resetMonde();
  couleurFond = static_cast<std::uint32_t>(msg.l32s());
  definirFond(couleurFond);
  // The walls bound the moves of mobiles that collide. Each joins as it is read: a cut in the list
  // keeps those before it.
  const std::uint16_t nombreSegment = msg.l16();
  for (std::uint16_t i = 0; i < nombreSegment; ++i) {
    const std::int32_t identifiant = msg.l32s();
    const double x1 = msg.l16s(), y1 = msg.l16s(), x2 = msg.l16s(), y2 = msg.l16s();
    ajouterSegmentCollision(x1, y1, x2, y2, identifiant);
  }
  if (auto* module = InterfaceChargementTRK::recupModule<ModuleChargementMondeTRK>()) module->estTermine = true;
}

// Fields are read in a fixed order that must match the sender: two skipped floats, background,
// world light, light rectangles, canopy colour, water colour, water speeds and music tracks.
void MondeTRK::initialisationOptionMonde(ChaineOctet& msg) {
  msg.lFloat();  // the spawn point serves the server only
  msg.lFloat();
  couleurFond = static_cast<std::uint32_t>(msg.l32s());
  definirFond(couleurFond);
  lumiereMonde = static_cast<std::uint32_t>(msg.l32s());
  // The count is signed: zero or a negative value leaves the loop at once and installs an empty
  // rectangle list.
  const std::int32_t nombreRectangle = msg.l32s();
  std::vector<RectangleLumiere> rectangles;
  for (std::int32_t i = 0; i < nombreRectangle; ++i) {
    RectangleLumiere r;
    r.x = msg.l32s();
    r.y = msg.l32s();
    r.largeur = msg.l32s();
    r.hauteur = msg.l32s();
    r.couleur = static_cast<std::uint32_t>(msg.l32s());
    r.marge = msg.l16s();
    rectangles.push_back(r);
  }
  // The new list replaces the previous one only after every rectangle has been read, and
  // majLumiereMonde runs after the swap so it sees the new rectangles.
  rectanglesLumiereMonde = std::move(rectangles);
  majLumiereMonde();
  couleurCanopee = static_cast<std::uint32_t>(msg.l32s());
  couleurEau = static_cast<std::uint32_t>(msg.l32s());
  // One signed 16-bit value is read per slot of vitesseEau and stored negated: a wire value of 3
  // gives -3.
  for (auto& vitesse : vitesseEau) vitesse = -msg.l16s();
  // The count byte sizes the list, so 0 to 255 default-built tracks are then filled in.
  std::vector<Musique> musiques(msg.l8());
  for (auto& musique : musiques) {
    const std::string piste = msg.lChaine();
    // A track such as "musique/x#0.6" gives the link "musique/x" and the volume 0.6. Without '#',
    // substr(0, npos) keeps the whole string and the volume keeps its default. An unparsable
    // volume, which makes std::stod throw, falls back to 1.
    const auto diese = piste.find('#');
    musique.lien = piste.substr(0, diese);
    if (diese != std::string::npos) {
      try {
        musique.volume = std::stod(piste.substr(diese + 1));
      } catch (const std::exception&) {
        musique.volume = 1;
      }
    }
  }
  // The world's tracks are added to the base music list, and a new track is chosen from the
  // result.
  redemarrerMusique(std::move(musiques));
}

// Reads a 16-bit count of flats followed by the flats, then a 16-bit count of mobiles followed by
// the mobiles.
void MondeTRK::donneeSecteur(ChaineOctet& msg) {
  // Each element joins the world as it is read: a cut in the list keeps those before it.
  const std::uint16_t nombreAplat = msg.l16();
  for (std::uint16_t i = 0; i < nombreAplat; ++i) {
    auto aplat = std::make_unique<AplatTRK>();
    aplat->deserialisation(msg);
    ajouterAplat(std::move(aplat), true);
  }
  const std::uint16_t nombreMobile = msg.l16();
  for (std::uint16_t i = 0; i < nombreMobile; ++i) {
    // creerMobile reads the head of the record from the same stream before deserialisation reads
    // the rest, so these two calls must stay in this order.
    auto mobile = OutilsMobileTRK::creerMobile(msg);
    mobile->deserialisation(msg);
    ajouterMobile(std::move(mobile), true);
  }
}

void MondeTRK::nouveauMobile(bool joueurPrincipal, ChaineOctet& msg) {
  auto mobile = OutilsMobileTRK::creerMobile(msg);
  // The mobile is flagged and published as the local player before deserialisation and
  // majCaracteristique run, so both already see it as such.
  if (joueurPrincipal) {
    mobile->estJoueurPrincipal = true;
    MobileTRK::joueurPrincipal = mobile.get();
  }
  // A record cut short drops the new mobile, and with it any reference to it.
  mobile->deserialisation(msg);
  mobile->majCaracteristique(msg);
  ajouterMobile(std::move(mobile), true);
}

// Covers the world with a black sprite sized to the world and fully opaque. With anim, it then
// fades out and removes itself; without anim, it stays opaque until a later call.
void MondeTRK::afficherTransition(bool anim) {
  if (!couverture_) {
    couverture_ = &addChild(std::make_unique<scene::Sprite>(scene::Texture::black()));
  } else {
    // A second call stops the fade in progress and moves the cover to the last child index so it
    // sits above anything added since.
    annulerAnimation(*couverture_);
    setChildIndex(*couverture_, childCount() - 1);
  }
  couverture_->setWidth(static_cast<float>(largeur()));
  couverture_->setHeight(static_cast<float>(hauteur()));
  couverture_->alpha = 1;
  if (!anim) return;
  AnimationAlpha fondu;
  fondu.depart = 1;
  fondu.fin = 0;
  fondu.duree = DUREE_TRANSITION;
  fondu.decalage = ATTENTE_TRANSITION;
  fondu.courbe = Mouvement::easeInExpo;
  // Clearing the pointer once the fade ends makes the next call build a new cover.
  fondu.terminee = [this] {
    removeChild(*couverture_);
    couverture_ = nullptr;
  };
  animerAlpha(*couverture_, fondu);
}

// The puff is centred on the local player, not on the flash, and uses the flash's radius. Type 0
// draws both glows, 2 only the ground glow, 1 only the flat glow; any other type adds only the
// puff.
void MondeTRK::ajouterEclairLumiere(double x, double y, double rayon, std::uint32_t couleur, std::uint8_t type) {
  if (const MobileTRK* joueur = MobileTRK::joueurPrincipal) {
    ajouterSouffle(joueur->positionVirtuelle.x, joueur->positionVirtuelle.y, rayon, kPuissanceSouffleEclair);
  }
  const auto texture = LKSTrek::recupTextureDistante("fx/rond-lum-200.png");
  if (type == 0 || type == 2) {
    auto sol = std::make_unique<scene::Sprite3d>(texture);
    sol->anchor.set(0.5F, 0.5F);
    coucherAuSol(*sol);
    sol->position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
    // The ground glow scales by rayon/100 and the flat glow by rayon/50: a radius of 150 gives 1.5
    // and 3.
    sol->scale3d.set(static_cast<float>(rayon / 100), static_cast<float>(rayon / 100), 1);
    sol->tint = couleur;
    sol->alpha = 0.5F;
    fondreEtRetirer(coucheLumSol().addChild(std::move(sol)));
  }
  if (type == 0 || type == 1) {
    auto plat = std::make_unique<scene::Sprite>(texture);
    plat->anchor.set(0.5F, 0.5F);
    plat->scale.set(static_cast<float>(rayon / 50), static_cast<float>(rayon / 50));
    plat->tint = couleur;
    plat->alpha = 0.5F;
    scene::Sprite& sprite = coucheLumMobileDynamique().addChild(std::move(plat));
    // placer projects the flash's world point through the camera each time it runs. It is passed
    // to fondreEtRetirer so the flat glow can be placed again while it fades. When the projection
    // yields nothing, the position is left as it was.
    const auto placer = [this, &sprite, x, y] {
      if (const auto point = infoCamera.projeter(x, y)) sprite.position.set(static_cast<float>(point->u), static_cast<float>(point->v));
    };
    placer();
    fondreEtRetirer(sprite, placer);
  }
}

// Replaces any shape with the same id by a 4-pixel-high white strip laid on the ground. The strip
// is anchored at its start and turned by minus the segment's angle. From (0,0) to (3,4) it is 6
// wide and turned by -atan2(4,3).
void MondeTRK::afficherLigneDebug(std::int32_t identifiant, double dx, double dy, double fx, double fy,
                                  std::uint32_t couleur) {
  supprimerFormeDebug(identifiant);
  auto ligne = std::make_unique<scene::Sprite3d>(scene::Texture::white());
  ligne->anchor.set(0, 0.5F);
  ligne->setWidth(static_cast<float>(std::hypot(fx - dx, fy - dy) + 1));
  ligne->setHeight(4);
  ligne->tint = couleur;
  coucherAuSol(*ligne);
  ligne->euler.y = static_cast<float>(-std::atan2(fy - dy, fx - dx));
  ligne->position3d.set(static_cast<float>(dx), 0, static_cast<float>(dy));
  // The erase above ensures emplace inserts a new entry rather than finding an old one.
  auto& entree = formesDebug_.emplace(identifiant, Detachable<scene::Sprite3d>(std::move(ligne))).first->second;
  entree.attacher(coucheDessin());
}

void MondeTRK::afficherCercleDebug(std::int32_t identifiant, double x, double y, double rayon, std::uint32_t couleur) {
  supprimerFormeDebug(identifiant);
  // A radius that is zero, negative or NaN removes the shape and draws nothing.
  if (!(rayon > 0)) return;
  // Drawn at most this wide and stretched beyond: a radius from the wire must not size a picture.
  constexpr int kCoteMax = 512;
  constexpr double kTrait = 4;
  const int cote = std::min(kCoteMax, static_cast<int>(std::ceil(2 * rayon)));
  const double echelle = cote / (2 * rayon);
  // The outline stays 4 world units wide once stretched. With rayon 10: cote 20, echelle 1, ring 4
  // pixels. With rayon 1000: cote 512, echelle 0.256, ring 1.024 pixels. With rayon 1, interieur
  // clamps to 0 and the ring fills the disc.
  const double r = cote / 2.0, interieur = std::max(0.0, r - kTrait * echelle);
  DessinDebugTRK dessin(cote);
  // The inside half transparent, the outline opaque.
  dessin.disque(r, r, r, couleur, 0.5);
  dessin.anneau(r, r, r, r - interieur, couleur, 1);
  auto cercle = std::make_unique<scene::Sprite3d>(scene::Texture::fromPixmap(std::move(dessin).image()));
  cercle->anchor.set(0.5F, 0.5F);
  cercle->setWidth(static_cast<float>(2 * rayon));
  cercle->setHeight(static_cast<float>(2 * rayon));
  coucherAuSol(*cercle);
  cercle->position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
  auto& entree = formesDebug_.emplace(identifiant, Detachable<scene::Sprite3d>(std::move(cercle))).first->second;
  entree.attacher(coucheDessin());
}

// An id with no shape leaves the table unchanged.
void MondeTRK::supprimerFormeDebug(std::int32_t identifiant) { formesDebug_.erase(identifiant); }

// Each message replaces every marker. An entry is x and y as floats, size and reach as bytes, and
// a direction flag; only when that flag is set do a projection flag and an angle follow.
void MondeTRK::debugPosServeur(ChaineOctet& msg) {
  marqueursDebug_.clear();
  const std::uint16_t nombre = msg.l16();
  for (std::uint16_t i = 0; i < nombre; ++i) {
    const double x = msg.lFloat();
    const double y = msg.lFloat();
    const double taille = msg.l8();
    const double portee = msg.l8();
    const bool direction = msg.lBool();
    bool projection = false;
    double angle = 0;
    if (direction) {
      projection = msg.lBool();
      angle = msg.lFloat();
    }
    // Every field fits a byte: the picture is at most 512 pixels wide.
    const double exterieur = taille + portee;
    // With size 20 and reach 30: exterieur is 50, cote is 102 and the centre c is 51.
    const int cote = static_cast<int>(std::ceil(2 * exterieur)) + 2;
    const double c = cote / 2.0;
    DessinDebugTRK dessin(cote);
    dessin.anneau(c, c, exterieur, 1, 0xAA8822, 0.8);
    dessin.disque(c, c, taille, 0x2288AA, 0.5);
    if (direction) {
      // sur turns an angle and a radius into a pixel around the centre. With ecart at pi/40, the
      // triangle's base spans 9 degrees on the inner disc, and its tip lies on the outer ring.
      const auto sur = [&](double a, double r) { return DessinDebugTRK::Point{c + std::cos(a) * r, c + std::sin(a) * r}; };
      const double ecart = std::numbers::pi / 40;
      dessin.triangle(sur(angle - ecart, taille), sur(angle + ecart, taille), sur(angle, exterieur),
                      projection ? 0xFF0000 : 0x00FFFF, 1);
    }
    auto marqueur = std::make_unique<scene::Sprite3d>(scene::Texture::fromPixmap(std::move(dessin).image()));
    marqueur->anchor.set(0.5F, 0.5F);
    marqueur->blendMode = scene::BlendMode::Add;
    coucherAuSol(*marqueur);
    marqueur->position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
    marqueursDebug_.emplace_back(std::move(marqueur)).attacher(camera3D());
  }
}

}  // namespace lks
