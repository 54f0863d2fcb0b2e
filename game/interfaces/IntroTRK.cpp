/*
 * Plays the intro scene: a background, five characters, grass and the game logo, all loaded
 * through an image loader whose completion runs `lancement`. `lancement` builds the sprites and
 * schedules everything: a fade-in, then the characters landing, the logo falling at 3.6 s, and a
 * per-frame `boucle` that eases positions and scales back to rest and makes the landed logo float.
 * Any pointer press calls `terminer`, which runs once: it fades the scene out, removes it, hands
 * over to the intro music and calls the end callback. `finEnCours_` is the state shared by every
 * delayed callback, which check it so nothing restarts once the end has begun.
 */
#include "game/interfaces/IntroTRK.hpp"

#include <cmath>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/scene/color_matrix_filter.hpp"
#include "shared/interface/hubbet/ChatZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Durations and delays are in milliseconds, counted from `lancement`.
constexpr double kDureeApparition = 1500;
constexpr double kRelanceMusique = 2000;
constexpr double kDebutLogo = 3600;
constexpr double kDureeTrajet = 2500;
constexpr double kDureeArrivee = 200;  // to the first stop
constexpr double kDureeChuteLogo = 400;
constexpr double kDureeEclair = 1000;
constexpr double kDureeFondu = 1000;
constexpr float kDecor = -100;     // background and grass overflow the design space by this much
// Each frame closes 20% of the remaining gap. A scale of 1.2 resting at 1 becomes 1.16, then
// 1.128, so 0.8^n of the gap remains after n frames.
constexpr float kRetour = 0.2F;    // share of the way back to rest made each frame

// The keys are the names later passed to `chargeur_.texture`. The logo comes from the game's
// resource path, not from `recupImageDistance`.
ChargeurImagesZelk::Images images() {
  return {{"intro_fond", LKSTrek::recupImageDistance("interface/intro/fond.jpg")},
          {"intro_herbe", LKSTrek::recupImageDistance("interface/intro/herbe.png")},
          {"intro_logo", ConfigTRK::RESSOURCE + "game_logo.png"},
          {"intro_guerrier", LKSTrek::recupImageDistance("interface/intro/guerrier.png")},
          {"intro_botaniste", LKSTrek::recupImageDistance("interface/intro/botaniste.png")},
          {"intro_journaliste", LKSTrek::recupImageDistance("interface/intro/journaliste.png")},
          {"intro_cuisto", LKSTrek::recupImageDistance("interface/intro/cuistot.png")},
          {"intro_libellule", LKSTrek::recupImageDistance("interface/intro/libellule.png")}};
}

// Sets a squashed or stretched scale at once; `boucle` then eases it back to 1, which gives the
// bounce.
void ressort(scene::Container& objet, float x, float y) { objet.scale = {x, y}; }

void revenir(float& valeur, float repos) { valeur += (repos - valeur) * kRetour; }

}  // namespace

IntroTRK::IntroTRK(std::function<void()> fin)
    : conteneur_(&ajouterContenu(std::make_unique<scene::Container>())),
      conteneurPerso_(&conteneur_->addChild(std::make_unique<scene::Container>())),
      fonctionFin_(std::move(fin)),
      chargeur_(images(), [this] { lancement(); }) {
  instance = this;
  changerTaille(LKSTrek::LARGEUR, LKSTrek::HAUTEUR);
  // The chat is removed while the intro plays.
  if (LKSTrek::instance && LKSTrek::instance->chat()) LKSTrek::instance->chat()->retirer();
  MoteurSon::preparerCache(MUSIQUE_INTRO, ConfigTRK::RESSOURCE);
  MoteurSon::preparerCache("epee");
  MoteurSon::preparerCache("swoosh");
  interactive = true;
  cursor = "pointer";
  // The whole scene is clickable, so any press skips straight to the end.
  surAppui_ = pointerDown.connect([this](const scene::PointerEvent&) { terminer(); });
}

IntroTRK::~IntroTRK() {
  if (instance == this) instance = nullptr;
}

void IntroTRK::lancement() {
  // Bails out if the scene is detached or already ending, or if the characters already exist, so a
  // repeated load callback builds nothing twice.
  if (!attached() || finEnCours_ || !personnages_.empty()) return;
  musiqueSabre_ = MoteurSon::jouerEffet(MUSIQUE_INTRO, 0.7);

  // Children are added back to front: background, characters, grass over their feet, then the logo
  // on the outer container above everything.
  ajouterDecor("intro_fond");
  ajouterPersonnage<intro::Cuisto>();
  ajouterPersonnage<intro::Journaliste>();
  ajouterPersonnage<intro::Libellule>();
  ajouterPersonnage<intro::Botaniste>();
  ajouterPersonnage<intro::Guerrier>();
  ajouterDecor("intro_herbe");
  logo_ = &conteneur_->addChild(std::make_unique<scene::Sprite>(chargeur_.texture("intro_logo")));
  logo_->anchor = {0.55F, 1};
  logo_->position = {LOGO_X, LOGO_Y_DEPART};
  logo_->visible = false;
  // The scene starts fully transparent and fades in over 1500 ms; the logo stays hidden until
  // `animerLogo`.
  conteneur_->alpha = 0;

  apres(kRelanceMusique, [this] {
    if (!finEnCours_) relancerMusiqueIntro();
  });
  animer(
      kDureeApparition, 0, 1, Mouvement::easeOutExpo,
      [this](double valeur) {
        if (!finEnCours_) conteneur_->alpha = static_cast<float>(valeur);
      },
      [this] {
        // The characters start moving only once the fade-in has finished, and not at all if the
        // intro is already ending.
        if (finEnCours_) return;
        for (auto* personnage : personnages_) animerPersonnage(*personnage);
      });
  apres(kDebutLogo, [this] { animerLogo(); });
  demarrerBoucle([this](double maintenant) { boucle(maintenant); });
}

template <typename Personnage>
void IntroTRK::ajouterPersonnage() {
  personnages_.push_back(
      &conteneurPerso_->addChild(std::make_unique<Personnage>(chargeur_.texture(Personnage::DESCRIPTION.image))));
}

void IntroTRK::ajouterDecor(const char* image) {
  auto& decor = conteneurPerso_->addChild(std::make_unique<scene::Sprite>(chargeur_.texture(image)));
  decor.position = {kDecor, kDecor};
}

void IntroTRK::animerPersonnage(PersonnageIntroTRK& personnage) {
  const auto& description = personnage.description();
  if (description.ressortDepart) ressort(personnage, description.ressortDepart->x, description.ressortDepart->y);
  // With a first stop, the character slides there in 200 ms with its alpha following the progress,
  // then squashes to 1.1 by 0.9 and lands. The offset in `decalage` delays the slide.
  if (description.premierArret) {
    // Slides in fast while fading in, then lands.
    deplacer(
        personnage, *description.premierArret, kDureeArrivee, Mouvement::easeInExpo,
        [&personnage](double p) { personnage.alpha = static_cast<float>(p); },
        [this, &personnage] {
          ressort(personnage, 1.1F, 0.9F);
          atterrir(personnage);
        },
        description.decalage);
    return;
  }
  const auto entrer = [this, &personnage] {
    personnage.visible = true;
    const auto son = personnage.description().son;
    if (!son.empty() && !finEnCours_) MoteurSon::jouerEffet(son, 0.5);
    atterrir(personnage);
  };
  // Without a first stop, the character appears after its offset and plays its sound, unless the
  // intro is ending.
  if (description.decalage > 0) {
    apres(description.decalage, entrer);
  } else {
    entrer();
  }
}

void IntroTRK::atterrir(PersonnageIntroTRK& personnage) {
  // Pushes the characters' container down by `poussee`, and `boucle` pulls it back. For example,
  // 10 becomes 8, then 6.4: a short shake.
  conteneurPerso_->position.y += personnage.description().poussee;
  eclair(personnage);
  // The trip to `arrivee` takes 2500 ms and starts from wherever the sprite is now, such as its
  // first stop.
  deplacer(personnage, personnage.description().arrivee, kDureeTrajet, Mouvement::easeOutExpo);
}

void IntroTRK::animerLogo() {
  logo_->visible = true;
  animer(
      kDureeChuteLogo, LOGO_Y_DEPART, LOGO_Y, Mouvement::easeInExpo,
      [this](double y) { logo_->position.y = static_cast<float>(y); },
      [this] {
        eclair(*logo_);
        // Setting this start time switches on the sine floating in `boucle`.
        debutFlottement_ = platform::nowMs();
        for (auto* personnage : personnages_) ressort(*personnage, 1.05F, 0.95F);
        ressort(*logo_, 1.2F, 0.8F);
        // A 20-pixel jolt of every character, eased back by `boucle`.
        conteneurPerso_->position.y += 20;
      });
}

void IntroTRK::eclair(scene::Sprite& sprite) {
  auto filtre = std::make_shared<scene::ColorMatrixFilter>();
  // Replaces any filters already on the sprite; the flash's brightness goes from 5 down to 1 over
  // 1000 ms.
  sprite.filters = {filtre};
  animer(
      kDureeEclair, 5, 1, Mouvement::easeOutExpo, [filtre](double luminosite) {
        filtre->brightness(static_cast<float>(luminosite));
      },
      // At a brightness of 1 the filter changes nothing: spare its drawing pass.
      [&sprite, filtre] { std::erase(sprite.filters, filtre); });
}

void IntroTRK::deplacer(scene::Sprite& sprite, scene::Point arrivee, double duree, Mouvement::Fonction mouvement,
                        std::function<void(double)> enPlus, std::function<void()> fin, double decalage) {
  // The start is read when the move begins. Interpolating by the eased progress, from x 0 to x 100
  // at p 0.5, gives x 50.
  const scene::Point depart = sprite.position;
  animer(
      duree, 0, 1, mouvement,
      [&sprite, depart, arrivee, enPlus = std::move(enPlus)](double p) {
        const auto part = static_cast<float>(p);
        sprite.position = {depart.x + (arrivee.x - depart.x) * part, depart.y + (arrivee.y - depart.y) * part};
        if (enPlus) enPlus(p);
      },
      std::move(fin), decalage);
}

void IntroTRK::boucle(double maintenant) {
  revenir(conteneurPerso_->position.x, 0);
  revenir(conteneurPerso_->position.y, 0);
  for (scene::Container* objet : personnages_) {
    revenir(objet->scale.x, 1);
    revenir(objet->scale.y, 1);
  }
  revenir(logo_->scale.x, 1);
  revenir(logo_->scale.y, 1);
  if (debutFlottement_) {
    // Floats ±10 around `LOGO_Y`, one full cycle every 2π·`PERIODE_FLOTTEMENT` ms. It starts only
    // after the fall has ended, so the fall animation is not overwritten.
    logo_->position.y = LOGO_Y + 10 * static_cast<float>(std::sin((maintenant - *debutFlottement_) / PERIODE_FLOTTEMENT));
  }
}

void IntroTRK::terminer() {
  if (finEnCours_) return;
  interactive = false;
  // The press handler is disconnected and `finEnCours_` is set, so later presses and delayed
  // callbacks do nothing.
  pointerDown.disconnect(surAppui_);
  finEnCours_ = true;
  // The whole scene's alpha goes from 1 to 0 over 1000 ms, then the scene removes itself.
  animer(kDureeFondu, 1, 0, Mouvement::easeOutExpo, [this](double valeur) { alpha = static_cast<float>(valeur); },
         [this] { retirer(); });
  // The intro track's `stop` is given the same 1000 ms as the fade.
  if (musiqueSabre_) musiqueSabre_->stop(kDureeFondu);
  relancerMusiqueIntro();
  // The end callback runs as the fade begins, not when it finishes.
  if (fonctionFin_) fonctionFin_();
}

void IntroTRK::relancerMusiqueIntro() {
  if (!LKSTrek::instance) return;
  // The music starts only if it is not already playing, so the calls at 2 s and at the end never
  // restart it.
  if (const auto& musique = LKSTrek::instance->musiqueIntro; musique && !musique->lectureEnCours()) musique->lecture();
}

}  // namespace lks
