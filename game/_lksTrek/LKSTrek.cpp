/*
 * Boots and runs the game client in the page. The page calls lancementPage once; the constructor
 * applies the configuration, reads the page query, builds the HTML interface layer and the canvas
 * renderer, then loads the start-up resources, whose arrival sets up the protocol and connects.
 * Language selection queues the binary-data loading and, once the loading screen ends, lancement
 * adds the scene layers, the world and the main loop to the shared ticker. Server hooks then drive
 * login, the chat and disconnection. detruireRendu undoes creerRendu and lancement in reverse, and
 * both disconnection and the destructor call it.
 */
#include "game/_lksTrek/LKSTrek.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/_lksTrek/ClavierTRK.hpp"
#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "game/_lksTrek/SourisSceneTRK.hpp"
#include "game/_lksTrek/TailleScene.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/gameplay/InterfaceCompetenceTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/InterfaceDecoTRK.hpp"
#include "game/interfaces/InterfaceInventoryTRK.hpp"
#include "game/interfaces/InterfaceLoginTRK.hpp"
#include "game/interfaces/InterfaceOptionsTRK.hpp"
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"
#include "game/interfaces/panneaux/InterfaceMenuTRK.hpp"
#include "game/interfaces/panneaux/promoCodesTRK.hpp"
#include "game/interfaces/panneaux/InterfaceLiensExternesTRK.hpp"
#include "game/interfaces/IntroTRK.hpp"
#include "game/interfaces/ModuleChargementDonneBinaire.hpp"
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"
#include "platform/dom/event.hpp"
#include "platform/scene/animation_frames.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/scene_views.hpp"
#include "platform/scene/texture_cache.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "platform/system/guard.hpp"
#include "platform/system/host_settings.hpp"
#include "platform/system/page.hpp"
#include "shared/interface/hubbet/ChatZelk.hpp"
#include "shared/outils/controles/Clavier.hpp"
#include "shared/interface/AnimLogoZelkworks.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/Rovudaz.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"
#include "shared/outils/auth/Communaute.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "shared/outils/son/Son.hpp"


namespace lks {
namespace {

// The main loop divides elapsed time by this to count frames, so 33.3 ms since the last step
// counts as about 2.
constexpr double kDureeImageMs = 16.66666;  // one frame at 60 Hz
// Caps that count: a 200 ms stall would count 12 frames but is held at 5.
constexpr double kImagesMaxParEtape = 5;

// A function-local static, so the launched client lives until arreter resets it rather than until
// the caller returns.
std::unique_ptr<LKSTrek>& applicationLancee() {
  static std::unique_ptr<LKSTrek> application;
  return application;
}

PresenceZelk presence(const char* details, const std::string& smallText) {
  PresenceZelk presence;
  presence.details = details;
  presence.state = "Version: " + ConfigTRK::VERSION;
  presence.largeText = "Larkspur Trek";
  presence.smallText = smallText;
  return presence;
}

// The start-up benchmark reads this mark in the page's performance timeline.
void marquerPremiereImage() {
  platform::markTimeline("lks-premiere-image");
  platform::logInfo("Première image affichée");
}

// A number as the page's parseFloat reads the start of a text; nothing when it reads none.
std::optional<double> lireNombre(const std::string& texte) {
  char* fin = nullptr;
  const double valeur = std::strtod(texte.c_str(), &fin);
  if (fin == texte.c_str() || !std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

}  // namespace

void LKSTrek::lancementPage(const nlohmann::json& configuration, platform::WebSocketFactory ouvrirSocket) {
  // JEU_LANCE is cleared only by arreter, so a second page call is ignored even after the client
  // has been destroyed some other way.
  if (JEU_LANCE) return;
  applicationLancee() = std::make_unique<LKSTrek>(configuration, std::move(ouvrirSocket));
}

void LKSTrek::arreter() {
  applicationLancee().reset();
  JEU_LANCE = false;
}

std::string LKSTrek::preparerConfiguration(const nlohmann::json& configuration) {
  // Called from the base-class initializer so that ConfigTRK is filled before ModuleZelk receives
  // the version and before the constructor body reads the ConfigTRK addresses.
  ConfigTRK::appliquer(configuration, platform::hostSettings());
  return ConfigTRK::VERSION;
}

LKSTrek::LKSTrek(const nlohmann::json& configuration, platform::WebSocketFactory ouvrirSocket)
    : ModuleZelk(NOM_JEU, preparerConfiguration(configuration), platform::hostSettings().server, kPortParDefaut,
                 std::move(ouvrirSocket)) {
  // Set first: steps below, such as redimensionnageFenetre and envoyer, go through instance.
  instance = this;
  JEU_LANCE = true;

  MoteurSon::DOSSIER_MUSIQUE = ConfigTRK::DATA_LKSTRK + "sons/";
  TradZelk::defHoteWeb(platform::hostSettings().webHost);
  I_Image::BASE_IMAGE = platform::hostSettings().imageHost;
  Rovudaz::definirAdressesRessources(ConfigTRK::RESSOURCE, ConfigTRK::DATA_LKSTRK);

  InfoJoueurPrincipal::initialisation();  // the language the handshake announces
  lireRequetePage();
  Steamlark::initialisation();
  ecouterPage();

  performance_ = std::make_unique<MoteurPerformance>();
  coucheInterface_ = dom::Node::create("div");
  for (const auto& [propriete, valeur] : {std::pair{"position", "absolute"}, {"left", "0"}, {"top", "0"},
                                          {"width", "100%"}, {"height", "100%"}}) {
    coucheInterface_.setStyle(propriete, valeur);
  }
  Rovudaz::activerSouris(coucheInterface_, false);
  // The loading screen steps on the client's frame ticker.
  MoteurScene::instance().ticker = &ticker_;
  InterfaceChargementTRK::afficher();
  // The loading screen must not close on its own until selectionLangue has loaded the texts and
  // queued the binary data; that method sets it back to true.
  InterfaceChargementTRK::defPeutFinirAuto(false);
  Clavier::initialisation();
  clavier_ = std::make_unique<ClavierTRK>();

  InterfaceChargementTRK::defTexte("Initializing shaders...");
  MoteurShader::initialisation();
  Mathematiques::initialisationTableCosSin();
  InterfaceChargementTRK::defTexte("Initializing pixi script...");
  creerRendu();

  InterfaceChargementTRK::defTexte("Loading ressources...");
  // Asynchronous: the protocol set-up and the connection happen in the loader's callback, not
  // here.
  chargerRessources();

  OptionsTRK::initialiser();
  setRPC(presence("In Login Screen", ""));
}

LKSTrek::~LKSTrek() {
  detruireRendu();
  Clavier::arret();
  for (auto& [noeud, id] : ecoutes_) noeud.unlisten(id);
  InterfaceLoginTRK::detruire();
  coucheInterface_.detach();
  // Its steps hold this client's dispatcher.
  InterfaceChargementTRK::detruire();
  if (MoteurScene::instance().ticker == &ticker_) MoteurScene::instance().ticker = nullptr;
  // Its filters sit on this client's scene.
  MoteurShader::reinitialiser();
  if (instance == this) instance = nullptr;
}

void LKSTrek::lireRequetePage() {
  // "1" as well, so that a guest can log in at once without a build of its own.
  if (const auto login = platform::pageQuery("login"); login == "0" || login == "1") {
    ConfigTRK::AFFICHER_CHAMP_LOGIN = login == "1";
  }
  // Any non-empty value switches it on, so "debug=0" does too.
  if (const auto debug = platform::pageQuery("debug"); debug && !debug->empty()) DEBUG = true;
  if (const auto mobile = platform::pageQuery("mobile"); mobile && !mobile->empty()) VERSION_MOBILE = true;
  // With lireNombre, "0.5x" gives 0.5, while "x" or "inf" gives nothing and the volume is kept.
  if (const auto vol = platform::pageQuery("vol")) {
    // Read as the page reads a number; a text that is none leaves the volume alone.
    if (const auto volume = lireNombre(*vol)) MoteurSon::defVolumeGlobal(*volume);
  }
}

void LKSTrek::ecouterPage() {
  auto fenetre = dom::Node::window();
  // Each listener is kept with its node so that the destructor can remove it. Blocking the context
  // menu lets a right click reach the world as button 2.
  ecoutes_.emplace_back(fenetre, fenetre.listen("contextmenu", [](dom::Event& evenement) { evenement.preventDefault(); }));
  ecoutes_.emplace_back(fenetre, fenetre.listen("resize", [](dom::Event&) { redimensionnageFenetre(); }));
  // Clicks in the world move or act for the player's own mobile, once the server has sent it.
  ecoutes_.emplace_back(fenetre, fenetre.listen("mouseup", [this](dom::Event& evenement) {
    // Clicks are ignored until the server has sent the player's mobile and while the keyboard
    // collaborator is missing.
    if (!MobileTRK::joueurPrincipal || !clavier_) return;
    // Button 0 is the left click, button 2 the right; the first flag tells them apart for
    // cliqueMonde.
    if (evenement.button == 0) clavier_->cliqueMonde(true, false);
    if (evenement.button == 2) clavier_->cliqueMonde(false, false);
  }));
}

void LKSTrek::creerRendu() {
  canvas_ = dom::Node::create("canvas");
  canvas_.setAttribute("id", "canvas");
  // At the page's top-left corner, under the HTML layer, so that window and scene pixels line up.
  for (const auto& [propriete, valeur] : {std::pair{"display", "block"}, {"position", "absolute"}, {"left", "0"},
                                          {"top", "0"}}) {
    canvas_.setStyle(propriete, valeur);
  }
  // These sizes last only until changerTailleFenetre below sets them from the window.
  canvas_.setNumber("width", LARGEUR);
  canvas_.setNumber("height", HAUTEUR);
  // The page's context is looked up through the document, so the canvas goes in first.
  dom::Node::body().append(canvas_);
  scene_ = std::make_unique<scene::Container>();
  souris_ = std::make_unique<SourisSceneTRK>(canvas_, *scene_);
  contexte_ = scene::GlContext::create("#canvas");
  // Without a context there is no renderer and no render step; the canvas is still sized, and
  // changerTailleFenetre stops before the renderer-specific steps.
  if (contexte_) {
    renderer_ = std::make_unique<scene::Renderer>(
        *contexte_, scene::RendererOptions{.width = 640, .height = 480, .background = 0x222222, .roundPixels = true});
    vuesFenetres_ = std::make_unique<scene::SceneViews>(*renderer_);
    MoteurScene::instance().rendu = renderer_.get();
    MoteurScene::instance().vues = vuesFenetres_.get();
    etapesTicker_.push_back(ticker_.add(
        [this, premiere = true](double) mutable {
          renderer_->render(*scene_);
          vuesFenetres_->renderAll();
          if (std::exchange(premiere, false)) marquerPremiereImage();
        },
        scene::Ticker::kUtility));
  }
  const auto fenetre = platform::windowInnerSize();
  changerTailleFenetre(fenetre.width, fenetre.height);
  // Appended after the canvas, so the HTML windows come after it in the page.
  dom::Node::body().append(coucheInterface_);
  // Created last, so the display's frames start driving the ticker only once the render step is in
  // place.
  images_ = std::make_unique<scene::AnimationFrames>(ticker_);
}

void LKSTrek::chargerRessources() {
  // Kept in a member so the load outlives this call; deconnexionSocket drops it.
  chargeur_ = std::make_unique<ChargeurDemarrageTRK>(ConfigTRK::RESSOURCE, [this](BibliothequeDemarrage ressources) {
    bibliotheque = std::move(ressources);
    InterfaceChargementTRK::defTexte("Initializing binaries...");
    InterfaceChargementTRK::defTexte("Connecting servers...");
    // The protocol is set up before connexion so that it is ready for the first message.
    ProtoTRK::initialisation(protocole());
    connexion();
  });
}

void LKSTrek::selectionLangue(const std::string& langue, const std::string& drapeau, std::function<void()> retour) {
  // The library's own texts (buttons, chat) come first, then the game's.
  ModuleZelk::selectionLangue(langue, drapeau, [this, langue, retour = std::move(retour)]() mutable {
    TradZelk::chargerFichierLangue(langue, familleTraduction(), [this, retour = std::move(retour)] {
      // The caller's callback runs before the binary-data module is queued and before the loading
      // screen is allowed to finish.
      if (retour) retour();
      InterfaceChargementTRK::ajouterModule(std::make_unique<ModuleChargementDonneBinaire>(protocole()));
      InterfaceChargementTRK::defPeutFinirAuto(true);
      // lancement runs only when the loading screen ends, so the world never starts before its
      // data has loaded.
      InterfaceChargementTRK::finChargement([this] { lancement(); });
      if (Steamlark::steamActif()) Steamlark::initialisationReseau();
    });
  });
}

void LKSTrek::lancement() {
  // Guards against a second start and against a start after deconnexionSocket has destroyed the
  // scene.
  if (lance_ || !scene_) return;
  lance_ = true;
  // addChild returns a reference to the added child; the layer pointers stay valid until
  // detruireRendu clears them before freeing the scene.
  coucheMonde_ = &scene_->addChild(std::make_unique<scene::Container>());
  coucheInterfacePixi_ = &scene_->addChild(std::make_unique<scene::Container>());
  initialisationMonde();

  // Without this, the first step would measure time since zero: the frame count would be capped at
  // 5, but boucleMonde would still receive a huge elapsed time.
  derniereBoucle_ = platform::nowMs();
  etapesTicker_.push_back(ticker_.add([this](double) { bouclePrincipale(); }, scene::Ticker::kHigh));

  FILTRE_TOUCHE = std::make_shared<scene::ColorMatrixFilter>();
  FILTRE_TOUCHE->brightness(100, true);
  FILTRE_GEL = std::make_shared<scene::ColorMatrixFilter>();
  // Each output channel is a scaled copy of its input: red ×0.3, green ×0.8, blue ×1.1, alpha
  // kept, so a grey (200,200,200) becomes (60,160,220).
  FILTRE_GEL->setMatrix({0.3F, 0, 0, 0, 0,  //
                         0, 0.8F, 0, 0, 0,  //
                         0, 0, 1.1F, 0, 0,  //
                         0, 0, 0, 1, 0});
  if (VERSION_MOBILE) clavier_->ajouterManetteVirtuelle(*coucheInterfacePixi_);

  auto fenetre = dom::Node::window();
  ecoutes_.emplace_back(fenetre, fenetre.listen("mousemove", [this](dom::Event& evenement) {
    suivreSouris(evenement.clientX, evenement.clientY);
  }));

  // With the login-field flag set, the client logs in at once and skips the logo, the intro and
  // the login window.
  if (ConfigTRK::AFFICHER_CHAMP_LOGIN) {
    envoyer(ProtoMZelk::connexionJoueur("Souris", ""));
  } else {
    lancerIntro();
  }

  etapesTicker_.push_back(ticker_.add([this](double) { clavier_->updateGamepads(); }, scene::Ticker::kLow));
}

void LKSTrek::lancerIntro() {
  // Cached before the logo plays so that the music is ready when the logo ends.
  MoteurSon::preparerCache(IntroTRK::MUSIQUE_INTRO, ConfigTRK::RESSOURCE);
  scene_->addChild(std::make_unique<AnimLogoZelkworks>(ConfigTRK::RESSOURCE + "logo/", LARGEUR, HAUTEUR, [this] {
    musiqueIntro = MoteurSon::jouerMusique(IntroTRK::MUSIQUE_INTRO, VOLUME_MUSIQUE_INTRO, false);
    if (musiqueIntro) musiqueIntro->jouerEnBoucle().lecture();
    // The scene may have been freed by a disconnection while the logo played.
    if (scene_) scene_->addChild(std::make_unique<IntroTRK>([] { InterfaceLoginTRK::afficher(); }));
  }));
}

void LKSTrek::suivreSouris(double x, double y) {
  const auto fenetre = dom::Node::window();
  // The window point is scaled into scene pixels and shifted by the page scroll: x = 800 with a
  // ratio of 2 and no scroll gives 400.
  SOURIS_X = x / RATIO_LARGEUR + fenetre.getNumber("scrollX");
  SOURIS_Y = y / RATIO_HAUTEUR + fenetre.getNumber("scrollY");
}

void LKSTrek::bouclePrincipale() {
  const double temps = platform::nowMs();
  const double tempsEcoule = temps - derniereBoucle_;
  // Frame-count example: 50 ms elapsed gives 3.0; 100 ms gives 6.0, capped to 5.
  const double dureeImage = std::min(tempsEcoule / kDureeImageMs, kImagesMaxParEtape);
  derniereBoucle_ = temps;

  performance_->boucle(temps);
  if (mondeEnCours_) {
    mondeEnCours_->boucleMonde(temps, tempsEcoule, dureeImage);
    // The skill bar is stepped only while a world is running.
    if (clipDeck_) clipDeck_->boucle(temps, tempsEcoule);
  }
  if (InterfaceQueteTRK::instance) InterfaceQueteTRK::instance->boucle(temps, dureeImage);
  if (MoteurShader::instance && MoteurShader::instance->boucleRequise) MoteurShader::instance->boucleShader(temps);
}

void LKSTrek::initialisationMonde() {
  defMonde(std::make_unique<MondeTRK>(LARGEUR, HAUTEUR));
}

void LKSTrek::defMonde(std::unique_ptr<MondeTRK> monde) {
  // Before lancement there is no world layer; the new world is dropped without being shown.
  if (!coucheMonde_) return;
  if (mondeEnCours_) coucheMonde_->removeChild(*mondeEnCours_);
  mondeEnCours_ = &coucheMonde_->addChild(std::move(monde));
  // Each world change lets the performance engine decide again whether shaders stay on.
  if (performance_) performance_->verifierActivationShaders();
}

void LKSTrek::defClipDeck(std::unique_ptr<InterfaceCompetenceTRK> clipDeck) {
  if (!coucheInterfacePixi_) return;
  if (clipDeck_) coucheInterfacePixi_->removeChild(*clipDeck_);
  clipDeck_ = &coucheInterfacePixi_->addChild(std::move(clipDeck));
  // Placed at once for the current scene size; changerTailleFenetre places it again on every
  // resize.
  clipDeck_->majPosition();
}

void LKSTrek::defPerformance(std::unique_ptr<MoteurPerformance> performance) { performance_ = std::move(performance); }

void LKSTrek::defClavier(std::unique_ptr<ClavierTRK> clavier) { clavier_ = std::move(clavier); }

void LKSTrek::redimensionnageFenetre() {
  if (!instance) return;
  const auto taille = platform::windowInnerSize();
  // Only when the inner size differs from the current scene size, so a resize event that changes
  // nothing does no work.
  if (taille.width != LARGEUR || taille.height != HAUTEUR) instance->changerTailleFenetre(taille.width, taille.height);
}

void LKSTrek::changerTailleFenetre(int largeur, int hauteur) {
  const TailleScene taille = calculerTailleScene(largeur, hauteur);
  LARGEUR = taille.largeur;
  HAUTEUR = taille.hauteur;
  // Integer halves: a 641-pixel-wide scene gives 320.
  DEMI_LARGEUR = LARGEUR / 2;
  DEMI_HAUTEUR = HAUTEUR / 2;
  RATIO_LARGEUR = taille.ratioLargeur;
  RATIO_HAUTEUR = taille.ratioHauteur;

  if (canvas_) {
    canvas_.setNumber("width", LARGEUR);
    canvas_.setNumber("height", HAUTEUR);
    // When calculerTailleScene asks for a full-page height, the canvas is stretched by CSS; an
    // empty value removes that rule.
    canvas_.setStyle("height", taille.hauteurPleinePage ? "100%" : "");
  }
  if (!renderer_) return;
  renderer_->resize(LARGEUR, HAUTEUR);
  if (mondeEnCours_) mondeEnCours_->redimentionnement(LARGEUR, HAUTEUR);
  if (IntroTRK::instance) IntroTRK::instance->changerTaille(LARGEUR, HAUTEUR);
  if (AnimLogoZelkworks::instance) AnimLogoZelkworks::instance->changerTaille(LARGEUR, HAUTEUR);
  if (clipDeck_) clipDeck_->majPosition();
}

std::string LKSTrek::recupImageDistance(std::string_view lien) {
  // For "a.png", the result is DATA_LKSTRK + "a.png?v=" + VERSION, so each version gets its own
  // address.
  return ConfigTRK::DATA_LKSTRK + std::string(lien) + "?v=" + ConfigTRK::VERSION;
}

std::shared_ptr<scene::Texture> LKSTrek::recupTextureDistante(std::string_view lien) {
  return scene::TextureCache::shared().fromUrl(recupImageDistance(lien));
}

const std::string* LKSTrek::recupRessource(std::string_view nom) {
  const auto it = bibliotheque.find(nom);
  // The pointer points into the static library, not to a copy.
  return it == bibliotheque.end() ? nullptr : &it->second.donnees;
}

std::shared_ptr<scene::Texture> LKSTrek::recupTextureRessource(std::string_view nom) {
  const auto it = bibliotheque.find(nom);
  return it == bibliotheque.end() ? nullptr : scene::TextureCache::shared().fromUrl(it->second.url);
}

std::unique_ptr<ClipAnim> LKSTrek::recupFX(int code) {
  const auto it = indexFX.find(code);
  if (it == indexFX.end() || !it->second.clip) {
    platform::logError("FX inconnu : " + std::to_string(code));
    return std::make_unique<ClipAnim>();
  }
  ClipAnim& clip = *it->second.clip;
  // Drawn with the live renderer on each request when there is one; without a client, the clip is
  // copied as it is.
  if (instance && instance->renderer_) clip.rasterisation(*instance->renderer_, &instance->ticker_);
  // The master stays in indexFX; callers own the copy.
  return clip.cloner();
}

void LKSTrek::ajouterInterface(const ElementOuNoeud& element, int couche) {
  auto noeud = element.noeud();
  // The layer number becomes the CSS z-index; without a client, the node is styled but never
  // placed.
  noeud.setStyle("z-index", std::to_string(couche));
  if (instance) instance->coucheInterface_.append(noeud);
}

void LKSTrek::envoyer(MsgZelk& message) {
  if (!instance) throw ErreurZelk("Envoi impossible : le client n'est pas lancé.");
  // Qualified so that the base class's sender is reached, not this class's static overloads.
  instance->ModuleZelk::envoyer(message);
}

void LKSTrek::authentification(const ResultatAuthentification& resultat) {
  id_ = resultat.identifiantJoueur;
  username_ = resultat.nom;
  setRPC(presence("In Loading Screen", username_));
  // std::exchange clears the member before the fade, so a second login does not stop the music
  // again.
  if (musiqueIntro) std::exchange(musiqueIntro, nullptr)->stop(DUREE_FONDU_MUSIQUE_INTRO_MS);
  InterfaceChargementTRK::afficher();

  creerChat(resultat);
  // Has no effect if lancement has not yet added the interface layer.
  defClipDeck(std::make_unique<InterfaceCompetenceTRK>());
  InterfaceLoginTRK::enregistrerLoginUtilise();
  InterfaceLoginTRK::afficher(false);
  InterfaceLiensExternesTRK::afficher();
  clavier_->ajouterContexteJeu();
}

void LKSTrek::creerChat(const ResultatAuthentification& resultat) {
  // The community is looked up by the code the server sent; its language direction sets the chat's
  // text direction.
  const auto* communaute = Communaute::recupParCode(resultat.codeCommunaute, &Communaute::ANGLAIS_INT);
  chat_ = std::make_unique<ChatZelk>(*this, CHAT_LARGEUR, CHAT_HAUTEUR, std::string(communaute->directionLangue()));
  chat_->activerSelectionTexte(false);
  chat_->defTailleMessageMax(resultat.longueurMaxMessage);
  chat_->defCliqueNom([](const std::string& nom) { envoyer(ProtoMZelk::commande("profil " + nom)); });
  chat_->ajouterCommande("mss", [](const std::vector<std::string>& mots) {
    std::string texte;
    // Joins the words with single spaces: ["a", "b"] becomes "a b".
    for (std::size_t n = 0; n < mots.size(); ++n) texte += (n == 0 ? "" : " ") + mots[n];
    envoyer(ProtoMZelk::messageChatStaff(1, texte));
  });
  chat_->ajouterCommande("son", [](const std::vector<std::string>&) { MoteurSon::sourdine(!MoteurSon::estEnSourdine()); });
  // Windows that only the keys and buttons of the game open, opened from the chat too.
  chat_->ajouterCommande("options", [](const std::vector<std::string>&) { InterfaceOptionsTRK::afficher(); });
  chat_->ajouterCommande("menu", [](const std::vector<std::string>&) { InterfaceMenuTRK::afficher(); });
  chat_->ajouterCommande("emote", [](const std::vector<std::string>&) { InterfaceEmoteTRK::afficher(); });
  // Taken by the client so that it never reaches the server.
  chat_->ajouterCommande("a", [](const std::vector<std::string>&) {});
  chat_->ajouterCommande("p", [this](const std::vector<std::string>&) {
    const auto* joueur = MobileTRK::joueurPrincipal;
    if (!joueur) return;
    // Casting truncates the server position toward zero: 12.7 gives 12 and -3.9 gives -3.
    messageChat("Position : " + std::to_string(static_cast<long long>(joueur->positionServeur.x)) + ", " +
                    std::to_string(static_cast<long long>(joueur->positionServeur.y)),
                "-", std::nullopt);
  });
  ajouterInterface(*chat_);
}

void LKSTrek::messageChat(const std::string& message, const std::string& auteur,
                          std::optional<std::uint8_t> communaute, int canal) {
  if (!chat_) return;
  auto texte = chat_->ajouterMessage(message, auteur, communaute);
  // Channel -1 is the default, so a message given no channel is coloured as a system notice; other
  // channels keep the chat's colour.
  if (canal == -1) texte.setStyle("color", COULEUR_CANAL_SYSTEME);
  if (canal == 1) texte.setStyle("color", COULEUR_CANAL_1);
  // A bubble appears only when the author's name matches a player of the current world.
  if (MobileTRK* joueur = MondeTRK::instance ? MondeTRK::instance->recupJoueur(auteur) : nullptr) {
    BulleChatTRK::afficher(*joueur, message);
  }
}

void LKSTrek::connexionServeur(const std::string&, const std::string&, const std::string&, std::int32_t nombreJoueurs) {
  // The language, flag and country are not used here.
  defNombreJoueurs(nombreJoueurs);
  InterfaceLoginTRK::majNbJoueur(nombreJoueurs);
}

void LKSTrek::echecAuthentification(std::uint8_t erreur, const std::string& suggestionPseudo,
                                    const std::string& cookie2FA) {
  InterfaceLoginTRK::echecAuthentification(erreur, suggestionPseudo, cookie2FA);
}

void LKSTrek::afficherInterfaceCreationCompte(const ImageZelk& captcha) {
  InterfaceLoginTRK::afficherConteneurCreationCompte(captcha);
}

void LKSTrek::afficherInterfaceSelectionLangue(const std::vector<LangueProposee>& langues,
                                               const std::string& langueActive, const std::string& paysActif) {
  InterfaceLoginTRK::afficherConteneurSelectionLangue(langues, langueActive, paysActif);
}

void LKSTrek::actualiserDrapeauSelectionLangue(const std::string& langue) {
  InterfaceLoginTRK::actualiserDrapeauSelectionLangue(langue);
}

void LKSTrek::arreterTousLesSons() { MoteurSon::couperTousLesSons(); }

void LKSTrek::afficherInventaire(MsgZelk& message) { InterfaceInventoryTRK::afficher(true, &message); }

void LKSTrek::afficherRecompensesCodePromo(const std::vector<RecompenseCodePromo>& recompenses) {
  promoCodesTRK::afficherRecompenses(recompenses);
}

void LKSTrek::jouerEffetSonore(const std::string& nom, double volume) { MoteurSon::jouerEffet(nom, volume); }

void LKSTrek::deconnexionSocket(bool pasDeConnexion, int, const std::string& raison) {
  MoteurSon::sourdine(true);
  // The rendering is torn down before the page body is emptied, so that the canvas and its context
  // are released first.
  detruireRendu();
  chargeur_.reset();
  // This also removes the interface layer and every window in it, before the disconnection window
  // is shown.
  dom::Node::body().removeChildren();
  InterfaceLoginTRK::detruire();
  InterfaceDecoTRK::afficher(pasDeConnexion, raison);
}

void LKSTrek::detruireRendu() {
  // Removed first so that the display's frames no longer step the ticker while its parts are
  // freed.
  images_.reset();
  // Every step added by creerRendu or lancement captures this object and uses the scene, so all
  // steps go before the scene does.
  for (const auto etape : etapesTicker_) ticker_.remove(etape);
  etapesTicker_.clear();
  // These point into the scene and must not outlive it.
  mondeEnCours_ = nullptr;
  clipDeck_ = nullptr;
  coucheMonde_ = nullptr;
  coucheInterfacePixi_ = nullptr;
  souris_.reset();
  scene_.reset();
  // The shared scene engine is cleared only if it still points at this client's views.
  if (MoteurScene::instance().vues == vuesFenetres_.get()) {
    MoteurScene::instance().vues = nullptr;
    MoteurScene::instance().rendu = nullptr;
  }
  // The views are freed before the renderer they draw with, and the renderer before its context.
  vuesFenetres_.reset();
  renderer_.reset();
  contexte_.reset();
  if (canvas_) canvas_.detach();
}

}  // namespace lks
