/*
 * Plays a logo intro. The image loader fetches the pictures from the host's web folder, then
 * lancement places each piece and queues staggered entrance animations. A per-frame loop turns the
 * moon toward a target angle and eases the container's knocks back to rest. The intro ends after
 * DUREE_AVANT_FIN or on a pointer press; finAnimation acts only once, fades the view out, calls
 * retirer when the fade ends, and calls the end function.
 */
#include "shared/interface/AnimLogoZelkworks.hpp"

#include <numbers>
#include <random>

#include "platform/system/host_settings.hpp"

namespace lks {
namespace {

constexpr double kDureeImage = 16.666666;  // one frame at 60 Hz
constexpr double kDureeEntree = 500;
constexpr float kHauteurEntree = 1000;  // how far above (or below) its place a piece enters
constexpr float kCoup = 30;             // how far the impact of a piece knocks the pieces
constexpr double kImpact = 0.9;         // entrance progress at which a piece lands
constexpr float kLettreX = 768, kEcartLettres = 82, kLettreY = 852;

// Picture names by key; a letter is its own key.
ChargeurImagesZelk::Images images() {
  // Each letter c of LETTRES is fetched as c + ".png" and keyed by the one-character string.
  const std::string dossier = platform::hostSettings().webHost + "ressources/logo/";
  ChargeurImagesZelk::Images liste{{"background", dossier + "background.png"},
                                   {"logo", dossier + "head.png"},
                                   {"moon", dossier + "moon.png"},
                                   {"studios", dossier + "studios.png"}};
  for (const char lettre : AnimLogoZelkworks::LETTRES) {
    liste.emplace_back(std::string(1, lettre), dossier + lettre + ".png");
  }
  return liste;
}

double angleAuHasard() {
  // One generator, seeded once and shared by all calls, draws angles uniformly between -2π and 2π.
  static std::mt19937 generateur{std::random_device{}()};
  return std::uniform_real_distribution<double>(-2 * std::numbers::pi, 2 * std::numbers::pi)(generateur);
}

}  // namespace

AnimLogoZelkworks::AnimLogoZelkworks(std::string_view, double largeur, double hauteur, std::function<void()> fin)
    : conteneur_(&ajouterContenu(std::make_unique<scene::Container>())),
      fonctionFin_(std::move(fin)),
      chargeur_(images(), [this] { lancement(); }) {
  // The destructor clears instance only while it still points here, so destroying an older intro
  // leaves a newer one's pointer alone.
  instance = this;
  changerTaille(largeur, hauteur);
  interactive = true;
  surAppui_ = pointerDown.connect([this](const scene::PointerEvent&) {
    // A press first sets the moon's target to a full turn, then ends the intro.
    rotationRoue_ = 2 * std::numbers::pi;
    finAnimation();
  });
}

AnimLogoZelkworks::~AnimLogoZelkworks() {
  if (instance == this) instance = nullptr;
}

void AnimLogoZelkworks::lancement() {
  placer("background", 958, 539);
  placer("logo", 958, 539);
  placer("moon", 958, 310);
  animerEntree("moon", Entree::Chute);
  // With offset d before lancement, the moon starts at d, letter i at d + 450 + 100·i, and, with n
  // letters, the studios line at d + 1200 + 100·n.
  decalageAnim_ += 350;
  for (std::size_t i = 0; i < LETTRES.size(); ++i) {
    const std::string cle(1, LETTRES[i]);
    placer(cle, kLettreX + kEcartLettres * static_cast<float>(i), kLettreY);
    animerEntree(cle, Entree::Chute);
  }
  decalageAnim_ += 750;
  placer("studios", 958, 940);
  animerEntree("studios", Entree::Montee);

  const double maintenant = platform::nowMs();
  // The automatic end is timed from when the pictures have loaded, not from construction.
  dateFinAuto_ = maintenant + DUREE_AVANT_FIN;
  // Starting the loop's reference time now keeps the first frame's delta near one frame, not the
  // whole time since the epoch.
  derniereBoucle_ = maintenant;
  demarrerBoucle([this](double temps) { boucle(temps); });
}

void AnimLogoZelkworks::placer(const std::string& cle, float px, float py) {
  // The container owns the sprite; indexMorceau_ keeps only a pointer and the resting position.
  auto& clip = conteneur_->addChild(std::make_unique<scene::Sprite>(chargeur_.texture(cle)));
  clip.anchor = {0.5F, 0.5F};
  clip.position = {px, py};
  indexMorceau_[cle] = {&clip, px, py};
}

void AnimLogoZelkworks::animerEntree(const std::string& cle, Entree entree) {
  // at throws for a key that placer has not added, so placer must come first.
  const Morceau morceau = indexMorceau_.at(cle);
  morceau.clip->visible = false;
  // A fall starts 1000 above the resting y and knocks the container down 30; a rise starts 1000
  // below and knocks it up 30. For example, studios at 940 rises from 1940.
  const float depart = morceau.py + (entree == Entree::Chute ? -kHauteurEntree : kHauteurEntree);
  const float coup = entree == Entree::Chute ? kCoup : -kCoup;
  // The closure runs every frame; the shared flag makes the knock and the new moon target happen
  // once per piece, the first time progress passes 0.9.
  auto impact = std::make_shared<bool>(false);
  animer(
      kDureeEntree, 0, 1, Mouvement::easeInExpo,
      [this, morceau, depart, coup, impact](double p) {
        // The piece stays hidden until its delayed animation first runs, then fades in as it
        // moves.
        morceau.clip->visible = true;
        morceau.clip->alpha = static_cast<float>(p);
        morceau.clip->position.y = depart + (morceau.py - depart) * static_cast<float>(p);
        if (p > kImpact && !*impact) {
          *impact = true;
          rotationRoue_ = angleAuHasard();
          conteneur_->position.y += coup;
        }
      },
      nullptr, decalageAnim_);
  decalageAnim_ += 100;
}

void AnimLogoZelkworks::boucle(double maintenant) {
  // delta is in 60 Hz frames: 33.3 ms since the last frame gives about 2.
  const double delta = (maintenant - derniereBoucle_) / kDureeImage;
  derniereBoucle_ = maintenant;
  if (!finEnCours_ && maintenant > dateFinAuto_) finAnimation();

  if (const auto roue = indexMorceau_.find("moon"); roue != indexMorceau_.end()) {
    auto& rotation = roue->second.clip->rotation;
    // Each frame the moon closes 5% of the gap to its target per frame of delta, so a delta of 2
    // closes 10%.
    rotation += static_cast<float>((rotationRoue_ - rotation) * 0.05 * delta);
  }
  // The target itself creeps on by 0.01 per frame, so the moon keeps turning slowly.
  rotationRoue_ += 0.01 * delta;

  // At a delta of 1 each frame keeps 95% of the knock, so a 30 offset becomes 28.5 on the next
  // frame.
  const auto retour = static_cast<float>(1 - 0.05 * delta);
  conteneur_->rotation *= retour;
  conteneur_->position.x *= retour;
  conteneur_->position.y *= retour;
}

void AnimLogoZelkworks::finAnimation() {
  // Both the press and the timeout can call this; only the first call proceeds.
  if (finEnCours_) return;
  finEnCours_ = true;
  interactive = false;
  pointerDown.disconnect(surAppui_);
  animer(DUREE_FONDU, 1, 0, Mouvement::easeOutExpo, [this](double valeur) { alpha = static_cast<float>(valeur); },
         [this] { retirer(); });
  // The end function is called as the fade starts, not when it finishes.
  if (fonctionFin_) fonctionFin_();
}

// Returns null for a key not placed, including every key before lancement.
scene::Sprite* AnimLogoZelkworks::morceau(std::string_view cle) const {
  const auto it = indexMorceau_.find(cle);
  return it == indexMorceau_.end() ? nullptr : it->second.clip;
}

}  // namespace lks
