/*
 * Builds the chat panel from nested flex containers: an upper row with the channels and the
 * message list, and a lower row with the buttons and the input field. Enter calls envoyerMessage,
 * which throttles, records history, then sends a chat line through the module or hands a "/" line
 * to commande; commande handles room changes and registered local commands, and forwards any other
 * command to the server. The arrow keys walk the history through parcourirHistorique.
 * ajouterMessage appends lines, keeps at most NOMBRE_LIGNES_MAX of them, and builds author names
 * whose click calls the callback set with defCliqueNom.
 */
#include "shared/interface/hubbet/ChatZelk.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/dom/event.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr const char* kCouleurAuteur = "#009D9D";
constexpr const char* kCouleurAuteurSurvol = "#F79337";
constexpr const char* kCouleurTag = "#928272";
constexpr std::uint8_t kCommunauteSalonInternational = 100;
// 255 in an unsigned byte is the same bit pattern as -1 signed.
constexpr std::uint8_t kCommunauteSalonLocal = 255;  // -1 on the wire

dom::Node span(std::string_view texte, const char* couleur) {
  auto noeud = dom::Node::create("span");
  noeud.setText(texte);
  noeud.setStyle("color", couleur);
  return noeud;
}

std::string enMinuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

// Words as split at single spaces: two spaces in a row give an empty word.
std::vector<std::string> decouperMots(std::string_view ligne) {
  std::vector<std::string> mots;
  std::size_t debut = 0;
  // Example: "a  b" gives "a", "", "b"; an empty line gives one empty word, so there is always at
  // least one.
  for (std::size_t espace; (espace = ligne.find(' ', debut)) != std::string_view::npos; debut = espace + 1) {
    mots.emplace_back(ligne.substr(debut, espace - debut));
  }
  mots.emplace_back(ligne.substr(debut));
  return mots;
}

// An empty range gives an empty string.
std::string joindre(std::vector<std::string>::const_iterator debut, std::vector<std::string>::const_iterator fin) {
  std::string texte;
  for (auto mot = debut; mot != fin; ++mot) {
    if (mot != debut) texte += ' ';
    texte += *mot;
  }
  return texte;
}

}  // namespace

ChatZelk::ChatZelk(ModuleZelk& module, Longueur largeur, Longueur hauteur, std::string direction)
    : conteneurHaut("ligne"),
      conteneurbas("ligne"),
      conteneurCanaux("colonne"),
      conteneurBtnHubbet("ligne"),
      conteneurMessage("colonne"),
      module_(module),
      direction_(std::move(direction)) {
  defLargeur(largeur);
  defHauteur(hauteur);
  defCSS({{"position", "absolute"}, {"left", "0"}, {"bottom", "5px"}, {"justify-content", "flex-end"}});
  espacement("");
  // Clicks fall through to the game, except on the field and, when enabled, on the lines.
  activerSouris(false);
  for (I_Conteneur* rangee : {&conteneurHaut, &conteneurbas, &conteneurCanaux, &conteneurBtnHubbet}) {
    rangee->espacement("");
    rangee->activerSouris(false);
  }
  conteneurHaut.defCSS("min-height", "0");
  conteneurHaut.alignementEnfants("flex-end");
  conteneurbas.nePasEcraser();

  conteneurMessage.espacement("");
  conteneurMessage.activerAscenseur();
  conteneurMessage.defCSS({{"max-height", "100%"}, {"direction", "rtl"}, {"flex-grow", "1"}});
  // Lines start unclickable, so author names react only after activerCliqueTexte(true).
  activerCliqueTexte(false);

  champEntree.defDirection(direction_);
  champEntree.defMaxCaractere(TAILLE_MESSAGE_PAR_DEFAUT);
  champEntree.etirer(2);
  // The text passed is ignored; envoyerMessage reads the field itself.
  champEntree.defActionEntree([this](const std::string&) { envoyerMessage(); });
  ecouter(champEntree.champ, "keydown", [this](dom::Event& evenement) {
    // Up steps back in the history, Down steps forward.
    if (evenement.key == "ArrowUp") parcourirHistorique(1);
    if (evenement.key == "ArrowDown") parcourirHistorique(-1);
  });

  // The rows must be rebuilt the same way after afficherCanaux or afficherBtnHubbet changes.
  replacerElement();
}

void ChatZelk::defCliqueNom(CliqueNom retour) { fonctionCliqueNom_ = std::move(retour); }

void ChatZelk::activerSelectionTexte(bool oui) { conteneurMessage.defCSS("user-select", oui ? "text" : "none"); }

void ChatZelk::activerCliqueTexte(bool oui) { conteneurMessage.defCSS("pointer-events", oui ? "auto" : "none"); }

void ChatZelk::ajouterCommande(std::string_view commande, Commande fonction) {
  indexCommande_[enMinuscules(std::string(commande))] = std::move(fonction);
}

void ChatZelk::defTailleMessageMax(int taille) { champEntree.defMaxCaractere(taille); }

void ChatZelk::replacerElement() {
  // Both rows and the panel are emptied first, so repeated calls never add children twice.
  for (I_Conteneur* rangee : {&conteneurHaut, &conteneurbas}) rangee->elementHTML.removeChildren();
  if (afficherCanaux) conteneurHaut.ajouterElement(conteneurCanaux);
  conteneurHaut.ajouterElement(conteneurMessage);
  if (afficherBtnHubbet) conteneurbas.ajouterElement(conteneurBtnHubbet);
  conteneurbas.ajouterElement(champEntree);
  elementHTML.removeChildren();
  ajouterElement(conteneurHaut, conteneurbas);
}

dom::Node ChatZelk::ajouterMessage(std::string_view message, std::string_view auteur, std::optional<std::uint8_t>) {
  auto ligne = dom::Node::create("p");
  // pre-line keeps the line breaks inside a message.
  ligne.setStyle("white-space", "pre-line");
  ligne.setStyle("direction", direction_);
  ligne.setStyle("text-shadow", "-2px 0 black, 0 2px black, 2px 0 black, 0 -2px black");
  if (!auteur.empty()) ligne.append(creerAuteur(std::string(auteur)));
  // Plain text: whatever the line holds is never read as markup.
  auto texte = dom::Node::create("span");
  texte.setText(message);
  texte.setStyle("margin-left", "0.3em");
  ligne.append(texte);

  conteneurMessage.ajouterElement(ligne);
  auto lignes = conteneurMessage.elementHTML.children();
  for (std::size_t n = lignes.size(); n > NOMBRE_LIGNES_MAX; --n) lignes[lignes.size() - n].detach();
  conteneurMessage.defilementBas();
  return texte;
}

dom::Node ChatZelk::creerAuteur(const std::string& auteur) {
  auto bloc = dom::Node::create("span");
  bloc.setStyle("cursor", "pointer");
  // "Ana#1234" shows "Ana" and a small "#1234"; without '#', substr up to npos takes the whole
  // name. The click callback receives the full string, tag included.
  const auto diese = auteur.find('#');
  auto nom = span(auteur.substr(0, diese), kCouleurAuteur);
  bloc.append(span("[", kCouleurAuteur));
  bloc.append(nom);
  if (diese != std::string::npos) {
    auto tag = span(auteur.substr(diese), kCouleurTag);
    tag.setStyle("font-size", "60%");
    bloc.append(tag);
  }
  bloc.append(span("]", kCouleurAuteur));
  // The line's nodes hold these listeners and go with it.
  bloc.listen("mouseenter", [nom](dom::Event&) mutable { nom.setStyle("color", kCouleurAuteurSurvol); });
  bloc.listen("mouseleave", [nom](dom::Event&) mutable { nom.setStyle("color", kCouleurAuteur); });
  bloc.listen("click", [this, auteur](dom::Event&) {
    if (fonctionCliqueNom_) fonctionCliqueNom_(auteur);
  });
  return bloc;
}

void ChatZelk::envoyerMessage() {
  const std::string ligne = champEntree.recupTexte();
  // Cleared before any check, so a line refused for speed is gone from the field.
  champEntree.defTexte("");
  if (ligne.empty()) {
    champEntree.champ.blur();
    return;
  }
  const double maintenant = platform::nowMs();
  // Only accepted lines set the time: sent at 0 ms, a line at 600 ms is refused, one at 1000 ms
  // passes. Moderators are never throttled.
  if (tempsDernierMessageEnvoye_ && maintenant - *tempsDernierMessageEnvoye_ < DELAI_ENTRE_MESSAGES_MS &&
      !InfoJoueurPrincipal::autorisation.estModerateur()) {
    ajouterMessage(TradZelk::trad("$chat.doucement"));
    return;
  }
  indexHistorique_ = 0;
  // A line equal to the last one is not added again; past 40, the oldest is dropped.
  if (historiqueChat_.empty() || historiqueChat_.back() != ligne) historiqueChat_.push_back(ligne);
  if (historiqueChat_.size() > LIMITE_HISTORIQUE) historiqueChat_.erase(historiqueChat_.begin());
  tempsDernierMessageEnvoye_ = maintenant;

  // The line is not empty here, so front() exists.
  if (ligne.front() == '/') {
    commande(std::string_view(ligne).substr(1));
  } else {
    module_.envoyer(ProtoMZelk::messageChat(ligne));
  }
  champEntree.champ.blur();
}

void ChatZelk::commande(std::string_view ligne) {
  const auto mots = decouperMots(ligne);
  const std::string nom = enMinuscules(mots.front());
  // Room names are matched before the empty check. "/room *Paris x" sends "*Paris x", star kept,
  // with community 100; "/room" alone sends nothing.
  if (std::find(std::begin(COMMANDES_SALON), std::end(COMMANDES_SALON), nom) != std::end(COMMANDES_SALON)) {
    const std::string salon = joindre(mots.begin() + 1, mots.end());
    if (salon.empty()) return;
    const bool international = salon.front() == '*';
    module_.envoyer(ProtoMZelk::changementSalon(international ? kCommunauteSalonInternational : kCommunauteSalonLocal,
                                                salon, false));
    return;
  }
  // A bare "/" ends here: its single empty word matches no room command.
  if (ligne.empty()) return;
  // Only the command name is lower-cased; a local command gets the words after it, and the server
  // gets the whole line, unchanged, without its "/".
  if (const auto locale = indexCommande_.find(nom); locale != indexCommande_.end()) {
    locale->second(std::vector<std::string>(mots.begin() + 1, mots.end()));
  } else {
    module_.envoyer(ProtoMZelk::commande(ligne));
  }
}

// indexHistorique_ counts steps back from the newest entry. With three entries, Up three times
// shows entries 2, 1 and 0; a fourth Up is undone and shows entry 0 again. Down from step 1
// reaches 0, the index equals the length, and the field is emptied. With no history, Up is undone
// and nothing is shown.
void ChatZelk::parcourirHistorique(int pas) {
  indexHistorique_ += pas;
  const int longueur = static_cast<int>(historiqueChat_.size());
  const int index = longueur - indexHistorique_;
  if (index >= longueur) {
    indexHistorique_ = 0;
    champEntree.defTexte("");
  } else if (index < 0) {
    indexHistorique_ -= pas;
    if (!historiqueChat_.empty()) champEntree.defTexte(historiqueChat_.front());
  } else {
    champEntree.defTexte(historiqueChat_[static_cast<std::size_t>(index)]);
  }
}

void ChatZelk::focusChat() { champEntree.focus(); }

}  // namespace lks
