/*
 * Builds and updates the tag over a mobile: name, optional title, the local player's weapon icons,
 * a health bar with markers for extra bars, health icons and a death icon. Network handlers set up
 * by initialisationPaquets find the tag through the world's mobile table and call majSante,
 * majIconeSante and afficherTitre. Each part is created when first needed, and replacerElement
 * restacks the parts that exist whenever one appears or goes. The health bar keeps two fractions,
 * the front bar and a trailing bar, which boucle eases towards pourcentageSanteRequis after a
 * pause. A rise adds a tint flash and a halo, and majCache draws the local player's bar from a
 * bitmap after a run of still frames.
 */
#include "game/_monde/_mobile/ClipNomTRK.hpp"

#include <algorithm>
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/gameplay/armes/ArmeTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/tiling_sprite.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// Steps in a row with nothing to animate before the local player's bar is drawn from a bitmap.
constexpr int kImagesAvantCache = 10;
// The gap under which rapprocher snaps a fraction to its target, ending its easing.
constexpr double kEcartSnap = 0.01;

scene::TextStyle styleNom(const MobileTRK& mobile) {
  scene::TextStyle style;
  style.fontFamily = "police-nom,Verdana";
  style.align = scene::TextAlign::Center;
  style.stroke = 0x000000;
  style.strokeThickness = 5;
  // The local player is checked first, so its style wins even though it is also a player.
  if (mobile.estJoueurPrincipal) {
    style.fill = 0xFFD991;  // styleNomJoueurPrincipal
    style.fontSize = 28;
  } else if (mobile.estUnJoueur) {
    style.fill = 0x97D64E;  // styleNom
    style.fontSize = 24;
  } else {
    style.fill = 0x6C99D6;  // styleNomPNJ
    style.fontSize = 24;
  }
  return style;
}

scene::Sprite& image(scene::Container& parent, const std::string& lien) {
  return parent.addChild(std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(lien)));
}

// The bar's width is set from a fraction of largeurBarre; majSante sets the scale of its tiles.
scene::TilingSprite& barre(scene::Container& parent, double largeur, double hauteur) {
  return parent.addChild(std::make_unique<scene::TilingSprite>(LKSTrek::recupTextureDistante("interface/v6.png"),
                                                               static_cast<float>(largeur), static_cast<float>(hauteur)));
}

// One step of a fraction towards its target: snapped when close, else a share of the gap.
bool rapprocher(double& valeur, double cible, double f) {
  // A gap under 0.01 is closed and the easing reports that it is done.
  if (std::abs(cible - valeur) < kEcartSnap) {
    valeur = cible;
    return true;
  }
  // f is the elapsed time over 16, so each step of 16 closes a fifth of the gap, capped at all of
  // it: 0.5 towards 1 with f = 1 becomes 0.6.
  valeur += (cible - valeur) * std::min(0.2 * f, 1.0);
  return false;
}

// Null for an unknown mobile or one without a tag, and the handlers then drop the message.
ClipNomTRK* tagDe(MobileTRK* mobile) { return mobile ? mobile->clipNom.get() : nullptr; }

// The id is read even when no world exists, so the fields after it are read from the right place.
MobileTRK* mobileLu(MsgZelk& msg) {
  const std::int32_t identifiant = msg.l32s();
  return MondeTRK::instance ? MondeTRK::instance->recupMobile(identifiant) : nullptr;
}

}  // namespace

ClipNomTRK::ClipNomTRK(MobileTRK& proprietaire) : mobile(proprietaire) {}

ClipNomTRK::~ClipNomTRK() = default;

void ClipNomTRK::initialisationPaquets(ProtoMZelk& protocole) {
  // Fields in order: mobile id, health, previous health, maximum, then the number of bars.
  protocole.ajouterPaquet(ProtoTRK::C_MAJ_SANTE, [](MsgZelk& msg) {
    MobileTRK* mobile = mobileLu(msg);
    ClipNomTRK* tag = tagDe(mobile);
    if (!tag) return;
    const int sante = msg.l16();
    const int santeAvant = msg.l16();
    const int santeMax = msg.l16();
    tag->majSante(sante, santeAvant, santeMax, msg.l8(), mobile->estVisible);
  });
  protocole.ajouterPaquet(ProtoTRK::C_ICONE_VIE, [](MsgZelk& msg) {
    // Both fields are read before the lookup; principal picks the left or the right slot on the
    // local player's tag.
    const bool principal = msg.lBool();
    const std::int8_t code = msg.l8s();
    if (ClipNomTRK* tag = tagDe(MobileTRK::joueurPrincipal)) tag->majIconeSante(principal, code);
  });
  protocole.ajouterPaquet(ProtoTRK::C_CHANGEMENT_TITRE, [](MsgZelk& msg) {
    MobileTRK* mobile = mobileLu(msg);
    // A code of 0 removes the title; any other code is shown from the translation key
    // $titre.<code>.
    const std::uint16_t code = msg.l16();
    // The local player's title is shown on its sheet, not on its tag.
    if (ClipNomTRK* tag = tagDe(mobile); tag && !mobile->estJoueurPrincipal) tag->afficherTitre(code > 0, code);
  });
}

bool ClipNomTRK::estAutre() const { return !mobile.estUnEnnemi && !mobile.estJoueurPrincipal; }

void ClipNomTRK::defEchelle(double e) {
  echelle = e;
  scale.set(static_cast<float>(e), static_cast<float>(e));
}

// ---- Name and title ----

void ClipNomTRK::afficherNom(const std::string& texte, std::uint32_t) {
  if (texte.empty()) return;
  // "a#b" shows "a"; a name without "#" stays whole, since find returns npos.
  nom = texte.substr(0, texte.find('#'));
  // The field is replaced rather than restyled, so the style is taken again from the owner's
  // current kind.
  if (champsPseudo) removeChild(*champsPseudo);
  auto champ = std::make_unique<scene::Text>(nom, styleNom(mobile));
  champ->anchor.set(0.5F, 0);
  champsPseudo = &addChild(std::move(champ));
  // A name that contains "Legendary " gets the cycling tint from majAffichage.
  nomArcEnCiel = nom.find("Legendary ") != std::string::npos;
  replacerElement();
}

void ClipNomTRK::masquerNom() {
  if (champsPseudo) removeChild(*champsPseudo);
  champsPseudo = nullptr;
  nomArcEnCiel = false;
  replacerElement();
}

void ClipNomTRK::afficherTitre(bool oui, std::uint16_t codeTitre) {
  if (champTitre) removeChild(*champTitre);
  champTitre = nullptr;
  if (oui) {
    scene::TextStyle style;
    style.fontFamily = "Verdana";
    style.fontSize = 14;
    style.fill = 0xFFE18F;
    style.align = scene::TextAlign::Center;
    auto champ = std::make_unique<scene::Text>(
        "\u00AB" + TradZelk::trad("$titre." + std::to_string(codeTitre)) + "\u00BB", style);
    champ->anchor.set(0.5F, 0);
    champTitre = &addChild(std::move(champ));
  }
  replacerElement();
}

void ClipNomTRK::majAffichage(double secondes) {
  // Runs only while a legendary name is shown; other names keep the fill of their style.
  if (nomArcEnCiel && champsPseudo) champsPseudo->tint = couleurArcEnCiel(secondes);
}

std::uint32_t ClipNomTRK::couleurArcEnCiel(double secondes) {
  // The hue goes round every 9 seconds. With l = 0.75, a = 0.25. At hue 0, red (k = 0) gives 0.75
  // + 0.25 = 1 → 255, and green (k = 8) and blue (k = 4) each give 0.5 → 128.
  const double teinte = std::fmod(secondes * 40, 360);
  constexpr double s = 1, l = 0.75;
  const double a = s * std::min(l, 1 - l);
  const auto canal = [&](double n) {
    const double k = std::fmod(n + teinte / 30, 12);
    const double v = l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  // The channels n = 0, 8 and 4 are red, green and blue, packed as 0xRRGGBB.
  return canal(0) << 16 | canal(8) << 8 | canal(4);
}

void ClipNomTRK::majArme(const ArmeTRK* droite, const ArmeTRK* gauche) {
  if (conteneurArme) removeChild(*conteneurArme);
  conteneurArme = nullptr;
  // Any other mobile's tag loses its weapon group and shows none.
  if (mobile.estJoueurPrincipal && (droite || gauche)) {
    auto groupe = std::make_unique<scene::Container>();
    if (droite) groupe->addChild(droite->recupClipIcone());
    // With both weapons, the left icon sits 40 to the right of the right one.
    if (gauche) groupe->addChild(gauche->recupClipIcone()).position.x = droite ? 40 : 0;
    conteneurArme = &addChild(std::move(groupe));
  }
  replacerElement();
}

// y starts at 0 and goes up by each present part's height, so an absent part leaves no gap.
// Weapons take 38, the bar hauteurBarre + 5, the title 15, and the name its height less 4. A bar
// and a 30-high name give -15 and -41.
void ClipNomTRK::replacerElement() {
  float y = 0;
  if (conteneurArme) {
    y -= 38;
    conteneurArme->position.set(-38, y);
  }
  if (conteneurSante) {
    y -= static_cast<float>(hauteurBarre + 5);
    conteneurSante->position.set(-50, y);
    if (iconeGauche) iconeGauche->position.set(-50 + 12, y + 2);
    if (iconeDroite) iconeDroite->position.set(-50 + 36, y + 2);
  }
  if (champTitre) {
    y -= 15;
    champTitre->position.set(0, y);
  }
  if (champsPseudo) {
    y -= champsPseudo->measuredHeight() - 4;
    champsPseudo->position.set(0, y);
  }
}

// ---- Health ----

std::uint32_t ClipNomTRK::couleurEnnemi(int barreVie) {
  // Bar counts 0 and 1 share the first colour; every count from 5 up shares the last one.
  switch (barreVie) {
    case 0:
    case 1: return 0xFFEA00;
    case 2: return 0xFFD500;
    case 3: return 0xFFBF00;
    case 4: return 0xFFAA00;
    default: return 0xFF9500;
  }
}

void ClipNomTRK::construireSante() {
  // derniereBoucle is reset so the first step of boucle is timed from now.
  boucleRequise = true;
  derniereBoucle = platform::nowMs();
  auto groupe = std::make_unique<scene::Container>();
  image(*groupe, "interface/fv.png").alpha = 0.8F;
  // Child order is draw order: background, trailing bar, front bar, frame, halo, death icon.
  // majMarqueurs later inserts the marker group at index 1.
  barreSanteAnime = &barre(*groupe, largeurBarre * pourcentageSanteAnim, hauteurBarre);
  barreSante = &barre(*groupe, largeurBarre * pourcentageSanteEnCours, hauteurBarre);
  image(*groupe, "interface/c.png").position.set(-2, -2);
  haloSante = &image(*groupe, "interface/tv.png");
  haloSante->anchor.set(1, 0);
  // The halo is anchored by its right edge at the bar's end; poserHalo moves it to a fraction of
  // the width.
  haloSante->position.set(static_cast<float>(largeurBarre), -2);
  haloSante->visible = false;
  couleurSante = mobile.estJoueurPrincipal ? COULEUR_JOUEUR_PRINCIPAL
                 : mobile.estUnEnnemi     ? couleurEnnemi(1)
                                          : COULEUR_AUTRE;
  barreSante->tint = couleurSante;
  auto mort = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/allie-mort.png"));
  mort->anchor.set(0.5F, 1);
  mort->position.set(53, 10);
  mort->visible = false;
  iconeMort = &groupe->addChild(std::move(mort));
  conteneurSante = &addChild(std::move(groupe));
}

void ClipNomTRK::majMarqueurs(int barreVie) {
  // The marker group is made only once a second bar exists.
  if (barreVie > 1 && !conteneurBouclier) {
    auto groupe = std::make_unique<scene::Container>();
    groupe->position.y = static_cast<float>(hauteurBarre);
    conteneurBouclier = &conteneurSante->addChildAt(std::move(groupe), 1);
  }
  if (!conteneurBouclier) return;
  // Marker i stands for bar i + 1.
  while (static_cast<int>(listeBouclier.size()) < barreVie - 1) {
    scene::Sprite& marqueur = image(*conteneurBouclier, "interface/vv.png");
    marqueur.position.x = static_cast<float>(5 + 18 * listeBouclier.size());
    listeBouclier.push_back(&marqueur);
  }
  for (std::size_t i = 0; i < listeBouclier.size(); ++i) listeBouclier[i]->visible = static_cast<int>(i) + 1 < barreVie;
}

void ClipNomTRK::majSante(int sante, int santeAvant, int santeMaximum, int barreVie, bool) {
  if (santeMaximum <= 0) {
    platform::logError("Santé maximale nulle pour le mobile " + std::to_string(mobile.identifiantMobile) +
                       " : barre vide");
  }
  // 30 out of 120 gives 0.25; a maximum of zero or less is logged and gives an empty bar.
  const double requis = santeMaximum > 0 ? std::clamp(static_cast<double>(sante) / santeMaximum, 0.0, 1.0) : 0.0;
  const bool creation = !conteneurSante;
  // On the first message the front bar starts at the target and the trailing bar at full, so a
  // loss that already exists is shown by the trailing bar shrinking.
  if (creation) {
    pourcentageSanteEnCours = requis;
    pourcentageSanteAnim = 1;
    construireSante();
  }
  if (creation || barreVie != barreDeVieEnCours) majMarqueurs(barreVie);
  // Recomputed only when the maximum changes: a width of 100 and a maximum of 200 give a tile
  // scale of 0.5.
  if (santeMaximum != santeMax && santeMaximum > 0) {
    const auto echelleMotif = static_cast<float>(largeurBarre / santeMaximum);
    barreSante->tileScale.x = barreSanteAnime->tileScale.x = echelleMotif;
  }
  // A new bar count refills both bars, and an enemy's colour follows the count.
  if (barreVie != barreDeVieEnCours) {
    pourcentageSanteEnCours = pourcentageSanteAnim = 1;
    if (mobile.estUnEnnemi) couleurSante = couleurEnnemi(barreVie);
    barreSante->tint = couleurSante;
  }
  const double maintenant = platform::nowMs();
  // On a rise the front bar waits PAUSE_HAUSSE. On a fall the trailing bar waits PAUSE_BAISSE, so
  // the front bar drops first and the gap shows in TEINTE_BAISSE.
  if (requis > pourcentageSanteRequis) {
    pauseBarreSante = maintenant + PAUSE_HAUSSE;
    barreSanteAnime->tint = TEINTE_HAUSSE;
  } else if (requis < pourcentageSanteRequis) {
    pauseBarreSanteAnim = maintenant + PAUSE_BAISSE;
    barreSanteAnime->tint = TEINTE_BAISSE;
    haloSante->visible = false;
  }
  // An ally's bar shows unless it is full and unchanged; boucle hides it again once the easing
  // ends at full health.
  if (estAutre()) conteneurSante->visible = sante != santeAvant || sante != santeMaximum;
  pourcentageSanteRequis = requis;
  santeEnCours = sante;
  santeMax = santeMaximum;
  barreDeVieEnCours = barreVie;
  // Resets the count of still frames; the boucle call that follows applies at once any change that
  // no pause is holding.
  majCache(true);
  boucle(maintenant, 0);
  if (creation) replacerElement();
}

void ClipNomTRK::poserHalo(double fraction, float opacite) {
  haloSante->visible = true;
  haloSante->alpha = opacite;
  haloSante->position.x = static_cast<float>(largeurBarre * fraction);
}

void ClipNomTRK::boucle(double temps, double) {
  // Clamped at 0 so that a clock going back does not move the fractions away from their targets.
  const double ecoule = std::max(0.0, temps - derniereBoucle);
  const double f = ecoule / 16;
  derniereBoucle = temps;
  bool anime = false;
  if (barreSante) {
    if (temps >= pauseBarreSante && pourcentageSanteEnCours != pourcentageSanteRequis) {
      anime = true;
      const bool hausse = pourcentageSanteRequis > pourcentageSanteEnCours;
      if (rapprocher(pourcentageSanteEnCours, pourcentageSanteRequis, f)) {
        // An ally's bar hides once its front bar settles at full health.
        if (estAutre() && santeEnCours == santeMax) conteneurSante->visible = false;
      } else if (hausse) {
        // While the bar rises, the halo follows the front bar's edge at full opacity.
        poserHalo(pourcentageSanteEnCours, 1);
      }
      barreSante->setWidth(static_cast<float>(largeurBarre * pourcentageSanteEnCours));
    }
    if (temps >= pauseBarreSanteAnim && pourcentageSanteAnim != pourcentageSanteRequis) {
      anime = true;
      const bool hausse = pourcentageSanteRequis > pourcentageSanteAnim;
      // When the trailing bar finishes a rise, the front bar's tint flashes from a contrast of
      // 1.5.
      if (rapprocher(pourcentageSanteAnim, pourcentageSanteRequis, f) && hausse) flashCouleur = 1.5;
      barreSanteAnime->setWidth(static_cast<float>(largeurBarre * pourcentageSanteAnim));
    }
    if (flashCouleur > 1) {
      anime = true;
      barreSante->tint = Couleur::contrasteCouleur(couleurSante, flashCouleur);
      // 1.5 becomes 1.475 after one 16 step, and the flash ends below 1.01. The halo's alpha is
      // twice what is left over 1.
      flashCouleur += (1 - flashCouleur) * std::min(0.05 * f, 1.0);
      if (flashCouleur < 1.01) {
        flashCouleur = 1;
        barreSante->tint = couleurSante;
      }
      poserHalo(pourcentageSanteEnCours, static_cast<float>((flashCouleur - 1) * 2));
    }
  }
  for (scene::Sprite* icone : {iconeGauche, iconeDroite}) {
    // Health icons start at scale 1.4 and ease back to 1.
    if (!icone || icone->scale.x == 1) continue;
    anime = true;
    // A fifth of the gap per 60 Hz frame.
    float e = icone->scale.x + (1 - icone->scale.x) * static_cast<float>(std::min(0.2 * ecoule / (1000.0 / 60), 1.0));
    // Snapped to 1 within 0.001, so the easing ends.
    if (std::abs(e - 1) < 0.001F) e = 1;
    icone->scale.set(e, e);
  }
  majCache(anime);
}

void ClipNomTRK::majCache(bool animation) {
  // Only the local player's bar is cached, and only once it exists.
  if (!mobile.estJoueurPrincipal || !conteneurSante) return;
  nbImageSansAnim = animation ? 0 : nbImageSansAnim + 1;
  // The bar is cached after more than 10 still steps in a row; any animated step clears the cache
  // at once.
  const bool cache = nbImageSansAnim > kImagesAvantCache;
  if (conteneurSante->cacheAsBitmap() != cache) conteneurSante->setCacheAsBitmap(cache);
}

// place refers to the member pointer itself, so filling it sets iconeGauche or iconeDroite.
scene::Sprite& ClipNomTRK::icone(scene::Sprite*& place) {
  if (!place) {
    auto sprite = std::make_unique<scene::Sprite>();
    sprite->anchor.set(0.5F, 1);
    // Behind the other parts of the tag.
    place = &addChildAt(std::move(sprite), 0);
    replacerElement();
  }
  return *place;
}

void ClipNomTRK::majIconeSante(bool principal, std::int8_t code) {
  scene::Sprite*& place = principal ? iconeGauche : iconeDroite;
  // Code 0 removes only the icon in that slot.
  if (code == 0) {
    if (place) removeChild(*place);
    place = nullptr;
    return;
  }
  // Both slots are created whenever any icon is set.
  icone(iconeGauche);
  icone(iconeDroite);
  scene::Sprite& choisie = *place;
  choisie.setTexture(LKSTrek::recupTextureDistante("interface/icones-vie/" + std::to_string(code) + ".png"));
  choisie.scale.set(1.4F, 1.4F);
  choisie.visible = true;
  boucleRequise = true;
}

void ClipNomTRK::modeATerre(bool oui) {
  // Applies only to players' tags, and only once the health bar has built the death icon.
  if (!mobile.estUnJoueur || !iconeMort) return;
  iconeMort->visible = oui;
}

}  // namespace lks
