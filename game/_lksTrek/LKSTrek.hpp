#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/_lksTrek/ChargeurDemarrageTRK.hpp"
#include "platform/dom/node.hpp"
#include "platform/net/websocket.hpp"
#include "platform/scene/color_matrix_filter.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/ticker.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/ElementLook.hpp"

namespace lks {

namespace scene {
class AnimationFrames;
class GlContext;
class Renderer;
class SceneViews;
class Texture;
}  // namespace scene

class ChatZelk;
class ClavierTRK;
class SourisSceneTRK;
class ElementOuNoeud;
class InterfaceCompetenceTRK;
class MondeTRK;
class MoteurPerformance;
class Son;

// An effect of the start-up data: its clip (a master: every use is a copy) and how it may be laid out.
struct InfoFX {
  int identifiant = 0;
  std::unique_ptr<ClipAnim> clip;
  bool orientable = false;
  bool etirable = false;
  double decalageEtirement = 0;
  double largeur = 0;
};

// The application object: boots the client, owns the renderer, the screen layers, the main loop and
// the window sizing, and answers the base protocol's hooks for the game. There is one, reached
// through `instance`.
class LKSTrek : public ModuleZelk {
 public:
  static constexpr const char* NOM_JEU = "lks-trek";

  static inline LKSTrek* instance = nullptr;
  static inline bool JEU_LANCE = false;
  static inline bool DEBUG = true;
  // The mobile build: an on-screen pad for the fingers (also the page query switch "mobile").
  static inline bool VERSION_MOBILE = false;
  static inline int LARGEUR = 640;
  static inline int HAUTEUR = 480;
  static inline int DEMI_LARGEUR = 320;
  static inline int DEMI_HAUTEUR = 240;
  static inline double RATIO_LARGEUR = 1;
  static inline double RATIO_HAUTEUR = 1;
  static inline double SOURIS_X = 0;
  static inline double SOURIS_Y = 0;
  // A white flash for hit mobiles, and the frozen look.
  static inline std::shared_ptr<scene::ColorMatrixFilter> FILTRE_TOUCHE;
  static inline std::shared_ptr<scene::ColorMatrixFilter> FILTRE_GEL;
  static inline std::map<int, std::string> indexAnimation;  // animation number → animation name
  static inline std::map<int, InfoFX> indexFX;
  static inline std::map<int, std::unique_ptr<ClipAnim>> indexMonstre;  // creature number → its clip (a master)
  static inline std::map<int, std::string> indexSon;  // sound number → sound name
  static inline std::map<int, ElementLook> indexVetement;  // clothing number → its look element
  static inline BibliothequeDemarrage bibliotheque;
  static constexpr double VOLUME_MUSIQUE_INTRO = 0.7;
  // Chat text colours by channel: system notices, and channel 1; players' chat keeps the default.
  static constexpr const char* COULEUR_CANAL_SYSTEME = "#606060";
  static constexpr const char* COULEUR_CANAL_1 = "#ED67EA";
  static constexpr double DUREE_FONDU_MUSIQUE_INTRO_MS = 1000;
  static constexpr const char* CHAT_LARGEUR = "400px";
  static constexpr const char* CHAT_HAUTEUR = "300px";

  // The page's `lancement`: the client is created once; later calls are ignored.
  static void lancementPage(const nlohmann::json& configuration,
                            platform::WebSocketFactory ouvrirSocket = platform::openWebSocket);
  // Ends the client the page launched (tools and tests start afresh with it).
  static void arreter();

  explicit LKSTrek(const nlohmann::json& configuration,
                   platform::WebSocketFactory ouvrirSocket = platform::openWebSocket);
  ~LKSTrek() override;

  // Called once the loading screen has ended: the scene layers, the world and the main loop.
  void lancement();
  void bouclePrincipale();
  void initialisationMonde();
  void changerTailleFenetre(int largeur, int hauteur);
  static void redimensionnageFenetre();

  static std::string recupImageDistance(std::string_view lien);
  static std::shared_ptr<scene::Texture> recupTextureDistante(std::string_view lien);
  // The bytes of a start-up resource, or null when there is none of that name.
  static const std::string* recupRessource(std::string_view nom);
  // The picture of a start-up resource, from the address it was loaded from; none when there is none
  // of that name.
  static std::shared_ptr<scene::Texture> recupTextureRessource(std::string_view nom);
  // A fresh copy of an effect's clip; an empty one (and a console error) for an unknown code. The
  // effect's frames are drawn ahead of time, one per displayed frame, from its first request on.
  static std::unique_ptr<ClipAnim> recupFX(int code);
  // Places an HTML window on the interface layer, stacked by its layer number.
  static void ajouterInterface(const ElementOuNoeud& element, int couche = 0);
  // Throws ErreurZelk when there is no connection.
  static void envoyer(MsgZelk& message);
  static void envoyer(MsgZelk&& message) { envoyer(message); }
  // Sends when the client runs; a window shown without one (as in its tests) sends nothing.
  static void envoyerSiLance(MsgZelk&& message) {
    if (instance) envoyer(message);
  }

  std::string familleTraduction() const override { return "lkstrk"; }

  // Hooks of the base protocol.
  void selectionLangue(const std::string& langue, const std::string& drapeau, std::function<void()> retour) override;
  void connexionServeur(const std::string& langue, const std::string& drapeau, const std::string& pays,
                        std::int32_t nombreJoueurs) override;
  // These forward to the login window.
  void echecAuthentification(std::uint8_t erreur, const std::string& suggestionPseudo,
                             const std::string& cookie2FA) override;
  void afficherInterfaceCreationCompte(const ImageZelk& captcha) override;
  void afficherInterfaceSelectionLangue(const std::vector<LangueProposee>& langues, const std::string& langueActive,
                                        const std::string& paysActif) override;
  void actualiserDrapeauSelectionLangue(const std::string& langue) override;
  // After a successful login: presence, loading screen, chat window, skill bar, in-game keys.
  void authentification(const ResultatAuthentification& resultat) override;
  void messageChat(const std::string& message, const std::string& auteur, std::optional<std::uint8_t> communaute,
                   int canal = -1) override;
  void deconnexionSocket(bool pasDeConnexion, int code, const std::string& raison) override;
  void arreterTousLesSons() override;
  void afficherInventaire(MsgZelk& message) override;
  void afficherRecompensesCodePromo(const std::vector<RecompenseCodePromo>& recompenses) override;
  void jouerEffetSonore(const std::string& nom, double volume) override;

  scene::Ticker& ticker() { return ticker_; }
  scene::Container* scene() { return scene_.get(); }
  scene::Renderer* app() { return renderer_.get(); }
  dom::Node canvas() const { return canvas_; }
  dom::Node coucheInterface() const { return coucheInterface_; }
  scene::Container* coucheMonde() { return coucheMonde_; }
  scene::Container* coucheInterfacePixi() { return coucheInterfacePixi_; }
  MondeTRK* mondeEnCours() { return mondeEnCours_; }
  InterfaceCompetenceTRK* clipDeck() { return clipDeck_; }
  ChatZelk* chat() { return chat_.get(); }
  MoteurPerformance& performance() { return *performance_; }
  double derniereBoucle() const { return derniereBoucle_; }
  std::int32_t id() const { return id_; }
  const std::string& username() const { return username_; }
  bool estLance() const { return lance_; }

  // The intro music while it plays; faded out at login.
  std::shared_ptr<Son> musiqueIntro;

  // Collaborators that are filled by their own messages; replaceable so that their order in the
  // frame can be observed.
  void defPerformance(std::unique_ptr<MoteurPerformance> performance);
  void defClavier(std::unique_ptr<ClavierTRK> clavier);
  void defMonde(std::unique_ptr<MondeTRK> monde);
  void defClipDeck(std::unique_ptr<InterfaceCompetenceTRK> clipDeck);

 private:
  static std::string preparerConfiguration(const nlohmann::json& configuration);
  void lireRequetePage();
  void ecouterPage();
  void creerRendu();
  void chargerRessources();
  void suivreSouris(double x, double y);
  void detruireRendu();
  // The publisher's logo, then the intro, then the login window.
  void lancerIntro();
  void creerChat(const ResultatAuthentification& resultat);

  std::unique_ptr<MoteurPerformance> performance_;
  std::unique_ptr<ClavierTRK> clavier_;
  std::unique_ptr<scene::GlContext> contexte_;
  std::unique_ptr<scene::Renderer> renderer_;
  // The windows' small scenes (portraits, icons), drawn after the main scene with its renderer and freed
  // before it.
  std::unique_ptr<scene::SceneViews> vuesFenetres_;
  std::unique_ptr<scene::Container> scene_;
  std::unique_ptr<SourisSceneTRK> souris_;
  scene::Ticker ticker_;
  std::unique_ptr<scene::AnimationFrames> images_;  // the display's frames drive the ticker
  std::vector<std::size_t> etapesTicker_;
  dom::Node canvas_;
  dom::Node coucheInterface_;
  scene::Container* coucheMonde_ = nullptr;
  scene::Container* coucheInterfacePixi_ = nullptr;
  MondeTRK* mondeEnCours_ = nullptr;
  InterfaceCompetenceTRK* clipDeck_ = nullptr;
  std::unique_ptr<ChargeurDemarrageTRK> chargeur_;
  std::unique_ptr<ChatZelk> chat_;
  std::vector<std::pair<dom::Node, dom::ListenerId>> ecoutes_;
  double derniereBoucle_ = 0;
  bool lance_ = false;
  std::int32_t id_ = 0;
  std::string username_;
};

}  // namespace lks
