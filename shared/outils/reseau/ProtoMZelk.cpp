/*
 * Maps 16-bit message codes to handlers and builds the outgoing messages. initialisation fills
 * indexPaquetLecture_ once with lambdas, and receptionMessage looks up a code and runs its handler
 * on the message. Each handler reads its fields in wire order, then passes them to module_, in
 * some cases after writing InfoJoueurPrincipal statics first. Incoming chat text goes through
 * deproteger and retirerBalises, translated text through TradZelk. Each builder starts a MsgZelk
 * with its code and writes its fields in a fixed order.
 */
#include "shared/outils/reseau/ProtoMZelk.hpp"

#include <cmath>

#include "platform/net/user_agent.hpp"
#include "platform/system/console.hpp"
#include "platform/system/storage.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/divers/Majuscules.hpp"

namespace lks {
namespace {

// Pictures above this many pixels are refused: a captcha is small, and garbage must not exhaust memory.
constexpr std::size_t kPixelsCaptchaMax = std::size_t{1} << 24;

TradZelk::Parametres lireParametres(MsgZelk& message) {
  // Reads a count byte, then that many 16-bit-prefixed strings; the vector is sized first and
  // filled in place.
  TradZelk::Parametres parametres(message.l8());
  for (auto& parametre : parametres) parametre = message.lChaine();
  return parametres;
}

// The length comes from the lead byte alone and is always at least 1. Continuation bytes count as
// 2.
std::size_t longueurCaractere(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// The end of a tag starting at `debut` ("<" then 1 to 5 characters other than line breaks, then the
// first ">"), or npos.
std::size_t finDeBalise(std::string_view texte, std::size_t debut) {
  // A '>' right after '<' ends no tag, so "<>" stays as text. Example: "<b>" starting at 0 gives
  // 3; six characters before the '>' give npos.
  std::size_t i = debut + 1;
  for (int caracteres = 0; caracteres <= 5 && i < texte.size(); ++caracteres) {
    if (texte[i] == '>' && caracteres >= 1) return i + 1;
    if (texte[i] == '\n' || texte[i] == '\r') return std::string_view::npos;
    i += longueurCaractere(static_cast<unsigned char>(texte[i]));
  }
  return std::string_view::npos;
}

struct LangueServeur {
  std::string langue;
  std::string drapeau;
};

// (176, 3) and (176, 5) carry the same language record.
LangueServeur lireLangue(MsgZelk& message) {
  LangueServeur lue;
  lue.langue = message.lChaine();
  lue.drapeau = message.lChaine();
  const bool droiteAGauche = message.lBool();
  const bool nonLatin = message.lBool();
  const std::string police = message.lChaine();
  // All five fields are read before any static is written, so a message that runs short throws and
  // leaves the statics as they were.
  InfoJoueurPrincipal::langueEnCours = lue.langue;
  InfoJoueurPrincipal::drapeauPays = lue.drapeau;
  InfoJoueurPrincipal::sensLectureInverse = droiteAGauche;
  InfoJoueurPrincipal::langueCaractereNonLatin = nonLatin;
  InfoJoueurPrincipal::policeLangue = police;
  return lue;
}

// Handler for codes whose body is left unread; registering those codes keeps receptionMessage from
// throwing on them.
void ignorer(MsgZelk&) {}

}  // namespace

ProtoMZelk::ProtoMZelk(ModuleZelk& module) : module_(module) {}

void ProtoMZelk::initialisation() {
  // A second call would register every code again; the flag makes every later call do nothing.
  if (dejaInitialise_) return;
  dejaInitialise_ = true;
  enregistrerMessagesChat();
  enregistrerSession();
  enregistrerLangues();
  enregistrerServicesEtFenetres();
}

void ProtoMZelk::ajouterPaquet(std::uint16_t code, Gestionnaire gestionnaire, bool ecraser) {
  // Without ecraser, a code already known throws with its description; with ecraser, the new
  // handler replaces the old one.
  if (!ecraser && connait(code)) {
    throw ErreurZelk("Impossible d'avoir plusieurs paquets avec le même identifiant : " + MsgZelk::decrireCode(code));
  }
  indexPaquetLecture_.insert_or_assign(code, std::move(gestionnaire));
}

void ProtoMZelk::receptionMessage(std::uint16_t code, MsgZelk& message) {
  const auto it = indexPaquetLecture_.find(code);
  // An unknown code throws. An exception from the handler, such as reading past the end of the
  // buffer, reaches the caller unchanged.
  if (it == indexPaquetLecture_.end()) throw ErreurZelk("Reception message inconnu : " + MsgZelk::decrireCode(code));
  it->second(message);
}

std::string ProtoMZelk::deproteger(std::string texte) {
  // Only "&lt;" is decoded. The search resumes one past the inserted '<', so each occurrence is
  // replaced once: "a&lt;b" becomes "a<b".
  for (std::size_t i = texte.find("&lt;"); i != std::string::npos; i = texte.find("&lt;", i + 1)) {
    texte.replace(i, 4, "<");
  }
  return texte;
}

std::string ProtoMZelk::retirerBalises(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    // A '<' that opens no tag is kept as text: "a < b" stays as it is, while "a<i>b" becomes "ab".
    const std::size_t fin = texte[i] == '<' ? finDeBalise(texte, i) : std::string_view::npos;
    if (fin != std::string_view::npos) {
      i = fin;
    } else {
      resultat += texte[i++];
    }
  }
  return resultat;
}

void ProtoMZelk::enregistrerMessagesChat() {
  ajouterPaquet(5, 21, [this](MsgZelk& m) {
    const bool officiel = m.lBool();
    // The room is stored in the static before module_ is told of the change.
    InfoJoueurPrincipal::salonEnCours = m.lChaine();
    module_.changementSalon(InfoJoueurPrincipal::salonEnCours, officiel);
  });
  ajouterPaquet(6, 6, [this](MsgZelk& m) {
    m.l32s();  // the player's code
    const std::string auteur = m.lChaine();
    const std::uint8_t communaute = m.l8();
    module_.messageChat(deproteger(m.lChaine()), auteur, communaute, 0);
  });
  // System lines have their tags removed, but "&lt;" is left as it is.
  ajouterPaquet(6, 9, [this](MsgZelk& m) { module_.messageChat(retirerBalises(m.lChaine()), "⚙️", std::nullopt); });
  ajouterPaquet(6, 10, [this](MsgZelk& m) {
    const std::uint8_t canal = m.l8();
    const std::string auteur = m.lChaine();
    std::string texte = m.lChaine();
    m.lBool();  // plain text: the client shows every staff line the same way
    const bool traduit = m.lBool();
    // The parameters are read even when the text is not translated, so the cursor always ends past
    // them.
    auto parametres = lireParametres(m);
    if (traduit) texte = TradZelk::tradListe(texte, std::move(parametres));
    // "&lt;" is decoded before the tags are removed, and the author is shown between dashes.
    module_.messageChat(retirerBalises(deproteger(texte)), "-" + auteur + "-", std::nullopt, canal);
  });
  ajouterPaquet(6, 20, [this](MsgZelk& m) {
    m.lBool();  // whether the line belongs to the current tab: every line goes to the chat
    std::string texte = m.lChaine();
    auto parametres = lireParametres(m);
    // Only a text starting with '$' is translated, although the parameters are always read.
    if (texte.starts_with('$')) texte = TradZelk::tradListe(texte, std::move(parametres));
    module_.messageChat(retirerBalises(deproteger(texte)), "-", std::nullopt);
  });
  ajouterPaquet(24, 5, [](MsgZelk& m) {
    m.l8();  // staff type
    for (int n = m.l8(); n > 0; --n) {
      m.lChaine();  // community
      m.lChaine();  // name
      m.lChaine();  // room
    }
  });
  ajouterPaquet(28, 46, [this](MsgZelk& m) {
    std::uint8_t type = m.l8();
    const std::string tag = m.lChaine();
    const std::uint32_t longueur = m.l24();
    // The length is 24-bit, and a zero must not reach lChaine, which would then read a 16-bit
    // prefix instead.
    std::string texte = longueur == 0 ? std::string() : m.lChaine(longueur);
    // A type of 3 or more marks a translation key: type 4, for example, becomes type 1 with its
    // text translated.
    if (type >= 3) {
      type = static_cast<std::uint8_t>(type - 3);
      texte = TradZelk::trad(texte);
    }
    module_.afficherLogs(texte, type, tag);
  });
  ajouterPaquet(28, 88, [this](MsgZelk& m) {
    const std::int32_t ms = m.l32s();
    // Above 60000 ms the delay is shown in whole minutes (150000 gives 2); otherwise in floored
    // seconds, so 60000 gives 60 and 45500 gives 45.
    const std::string texte = ms > 60000 ? TradZelk::trad("$serveur.extinctionMin", ms / 60000)
                                         : TradZelk::trad("$serveur.extinctionSec", static_cast<std::int32_t>(std::floor(ms / 1000.0)));
    // The author shown is the translation of "$serveur", upper-cased.
    module_.messageChat(texte, enMajuscules(TradZelk::trad("$serveur")), std::nullopt);
  });
}

void ProtoMZelk::enregistrerSession() {
  ajouterPaquet(26, 2, [this](MsgZelk& m) {
    ResultatAuthentification resultat;
    resultat.identifiantJoueur = m.l32s();
    resultat.nom = m.lChaine();
    resultat.tempsDeJeu = m.l32s();
    resultat.codeCommunaute = m.l8();
    resultat.codeJoueur = m.l32s();
    resultat.invite = m.lBool();
    // A count byte sizes the rights list before the rights are read, one byte each.
    resultat.droits.resize(m.l8());
    for (auto& droit : resultat.droits) droit = m.l8();
    resultat.droitPublic = m.lBool();
    resultat.longueurMaxMessage = m.l16();
    // The rights become the global authorisation before module_ receives the result.
    InfoJoueurPrincipal::autorisation = AutorisationJoueurZelk(resultat.droits);
    module_.authentification(resultat);
  });
  ajouterPaquet(26, 3, [this](MsgZelk& m) {
    const std::int32_t joueurs = m.l32s();
    const std::string langue = m.lChaine();
    const std::string pays = m.lChaine();
    module_.defNombreJoueurs(joueurs);
    InfoJoueurPrincipal::langueDefaut = langue;
    InfoJoueurPrincipal::pays = pays;
    // The defaults are stored and the connection is marked before the reply, which selects the
    // server's default language.
    module_.defConnecteAuServeur(true);
    module_.envoyer(selectionLangue(langue));
  });
  ajouterPaquet(26, 12, [this](MsgZelk& m) {
    const std::uint8_t erreur = m.l8();
    const std::string suggestion = m.lChaine();
    const std::string cookie = m.lChaine();
    module_.echecAuthentification(erreur, suggestion, cookie);
  });
  ajouterPaquet(26, 20, [this](MsgZelk& m) {
    // The section is decompressed into a buffer of its own, so reading past its end throws
    // regardless of what remains in the message.
    ChaineOctet section(m.lTableauOctetsCompresse());
    const std::uint16_t largeur = section.l16();
    const std::uint16_t hauteur = section.l16();
    const std::size_t nombre = section.l16();
    // Checked before the image is built: 4096 × 4096 = 2^24 passes, while 4097 × 4096 is refused.
    if (std::size_t{largeur} * hauteur > kPixelsCaptchaMax) throw ErreurZelk("Image de captcha trop grande");
    ImageZelk image(largeur, hauteur);
    const std::size_t total = std::size_t{largeur} * hauteur;
    for (std::size_t i = 0; i < nombre; ++i) {
      // Each pixel is one 32-bit value, passed low byte first and high byte last.
      const auto pixel = static_cast<std::uint32_t>(section.l32s());
      // Pixels past the picture are read and dropped.
      if (i < total) image.defPixel(i, pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, pixel >> 24);
    }
    module_.afficherInterfaceCreationCompte(image);
  });
  // The ping byte is read as signed and cast back, so all 8 bits are echoed unchanged.
  ajouterPaquet(28, 6, [this](MsgZelk& m) { module_.envoyer(pong(static_cast<std::uint8_t>(m.l8s()))); });
  ajouterPaquet(28, 98, [this](MsgZelk& m) { module_.changementServeur(m.lChaine()); });
  // These codes get the no-op handler: they are accepted, and their bodies are not read.
  for (const auto code : {fusionCode(28, 2), fusionCode(28, 62), fusionCode(60, 4), fusionCode(7, 1), fusionCode(7, 30),
                          fusionCode(160, 84)}) {
    ajouterPaquet(code, ignorer);
  }
}

void ProtoMZelk::enregistrerLangues() {
  ajouterPaquet(176, 2, [this](MsgZelk& m) {
    const std::string langueActive = m.lChaine();
    const std::string paysActif = m.lChaine();
    // The 16-bit count sizes the list; each entry is three strings.
    std::vector<LangueProposee> langues(m.l16());
    for (auto& langue : langues) {
      langue.cleAffichage = m.lChaine();
      langue.langue = m.lChaine();
      langue.pays = m.lChaine();
    }
    module_.afficherInterfaceSelectionLangue(langues, langueActive, paysActif);
  });
  ajouterPaquet(176, 3, [this](MsgZelk& m) {
    const auto lue = lireLangue(m);
    // The language is captured by value because the message and lue are gone by the time the file
    // has loaded. Storage, selection, refresh and sound all wait for that moment.
    TradZelk::chargerFichierLangue(lue.langue, module_.familleTraduction(), [this, langue = lue.langue] {
      platform::storageSet("locale", langue);
      TradZelk::selectionnerLangue(langue);
      TradZelk::actualiserElementsTraduisibles();
      module_.actualiserDrapeauSelectionLangue(langue);
      module_.jouerEffetSonore("epee", 0.5);
    });
  });
  ajouterPaquet(176, 5, [this](MsgZelk& m) {
    const auto lue = lireLangue(m);
    // lue is copied into the callback, which connects using the chosen language and the country
    // that (26, 3) stored.
    module_.selectionLangue(lue.langue, lue.drapeau, [this, lue] {
      TradZelk::selectionnerLangue(lue.langue);
      module_.connexionServeur(lue.langue, lue.drapeau, InfoJoueurPrincipal::pays, module_.nombreJoueurs());
    });
  });
}

void ProtoMZelk::enregistrerServicesEtFenetres() {
  ajouterPaquet(12, 2, [this](MsgZelk& m) {
    const std::string lien = m.lChaine();
    const std::string jeton = m.lChaine();
    module_.obtentionLienPaiement(lien, jeton);
  });
  ajouterPaquet(12, 3, [this](MsgZelk& m) { module_.echecPaiement(m.lChaine()); });
  ajouterPaquet(12, 12, [this](MsgZelk& m) {
    // A count byte sizes the list; each tier holds four fields, read in order.
    std::vector<PalierPaiement> paliers(m.l8());
    for (auto& palier : paliers) {
      palier.identifiant = m.l32s();
      palier.quantite = m.l16();
      palier.prixCentiemes = m.l32s();
      palier.devise = m.lChaine();
    }
    module_.affichagePaliersPaiement(paliers);
  });
  ajouterPaquet(28, 16, [this](MsgZelk& m) {
    const std::int8_t code = m.l8s();
    module_.afficherGestionCompte(code, m.lChaine());
  });
  ajouterPaquet(66, 34, [this](MsgZelk& m) {
    const std::int32_t nombre = m.l32s();
    // A negative count means an error text follows instead of rewards; the text is logged and
    // nothing is shown.
    if (nombre < 0) {
      platform::logError(m.lChaine());
      return;
    }
    std::vector<RecompenseCodePromo> recompenses;
    // A count of zero still calls the module, with an empty list.
    for (std::int32_t i = 0; i < nombre; ++i) {
      RecompenseCodePromo recompense;
      recompense.code = m.l32s();
      recompense.numeroImage = m.l32s();
      recompense.nom = m.lChaine();
      recompenses.push_back(std::move(recompense));
    }
    module_.afficherRecompensesCodePromo(recompenses);
  });
  ajouterPaquet(66, 99, [this](MsgZelk& m) {
    PresenceZelk presence;
    presence.details = m.lChaine();
    presence.state = m.lChaine();
    presence.largeText = m.lChaine();
    presence.smallText = m.lChaine();
    presence.partyId = m.lChaine();
    presence.partySize = m.l32s();
    presence.partyMax = m.l32s();
    presence.joinSecret = m.lChaine();
    module_.setRPC(presence);
  });
  // The module reads the rest of the message itself.
  ajouterPaquet(101, 74, [this](MsgZelk& m) { module_.afficherInventaire(m); });
  // One signed variable-length integer is read and dropped.
  ajouterPaquet(160, 80, [](MsgZelk& m) { m.lec(); });
  for (const auto code : {fusionCode(160, 81), fusionCode(160, 82)}) {
    ajouterPaquet(code, [](MsgZelk& m) {
      const std::int32_t taille = m.lec();
      // Only a positive size skips bytes: lTableauOctets(0) would read a 32-bit length instead.
      if (taille > 0) m.lTableauOctets(static_cast<std::size_t>(taille));
    });
  }
  ajouterPaquet(160, 83, [this](MsgZelk& m) { module_.affichageInterfaceConnexion(m.lChaine()); });
  ajouterPaquet(254, 1, [this](MsgZelk& m) {
    const std::string nom = m.lChaine();
    // After the name, the module reads the rest of the message.
    module_.afficherPanneauAdministration(nom, m);
  });
  ajouterPaquet(255, 193, [this](MsgZelk& m) {
    const std::string nom = m.lChaine();
    const std::string lieu = m.lChaine();
    // The fields go into locals in wire order because the order of evaluation of call arguments is
    // unspecified; only the last read is left inside the call.
    const std::int32_t couleur = m.l32s();
    const std::int32_t duree = m.l32s();
    module_.barreServeur(nom, lieu, couleur, duree, m.l32s());
  });
  ajouterPaquet(255, 194, [this](MsgZelk& m) {
    const std::string nom = m.lChaine();
    // As above, the colour is read into a local so that it comes before the last field.
    const std::int32_t couleur = m.l32s();
    module_.pointCourbeServeur(nom, couleur, m.l32s());
  });
}

MsgZelk ProtoMZelk::changementSalon(std::uint8_t communaute, std::string_view salon, bool automatique) {
  auto m = MsgZelk::nv(5, 38);
  // Writes the community byte, the room with a 16-bit length, then the flag.
  m.e8(communaute).eChaine(salon).eBool(automatique);
  return m;
}

MsgZelk ProtoMZelk::messageChat(std::string_view message) {
  auto m = MsgZelk::nv(6, 6);
  m.eChaine(message);
  return m;
}

MsgZelk ProtoMZelk::messageChatStaff(std::uint8_t type, std::string_view message) {
  auto m = MsgZelk::nv(6, 10);
  m.e8(type).eChaine(message);
  return m;
}

MsgZelk ProtoMZelk::commande(std::string_view commande) {
  auto m = MsgZelk::nv(6, 26);
  // Only one leading '/' is dropped: "//x" sends "/x".
  m.eChaine(commande.starts_with('/') ? commande.substr(1) : commande);
  return m;
}

MsgZelk ProtoMZelk::creationCompte(std::string_view nom, std::string_view hashMotDePasse, std::string_view mail,
                                   std::string_view captcha) {
  auto m = MsgZelk::nv(26, 7);
  // Two empty strings follow the four fields.
  m.eChaine(nom).eChaine(hashMotDePasse).eChaine(mail).eChaine(captcha).eChaine("").eChaine("");
  return m;
}

MsgZelk ProtoMZelk::connexionJoueur(std::string_view nom, std::string_view motDePasse, std::uint8_t type) {
  auto m = MsgZelk::nv(26, 8);
  // Name and password come first, followed by fixed filler fields, with the type byte second to
  // last.
  m.eChaine(nom).eChaine(motDePasse).eChaine("-").eChaine("").e32(0).e8(type).eChaine("");
  return m;
}

MsgZelk ProtoMZelk::identifiantSteam(std::string_view identifiant, std::string_view langue) {
  auto m = MsgZelk::nv(26, 12);
  m.eChaine(identifiant).eChaine(langue);
  return m;
}

MsgZelk ProtoMZelk::demandeCaptcha() { return MsgZelk::nv(26, 20); }

MsgZelk ProtoMZelk::antiAFK() { return MsgZelk::nv(26, 26); }

MsgZelk ProtoMZelk::connexionServeur(std::string_view nomJeu, std::string_view version, std::string_view salon) {
  auto m = MsgZelk::nv(28, 1);
  // Protocol version, client language and fixed fillers come first, then the user agent and more
  // fillers, and last the game name, version and room.
  m.e16(kVersionProtocole).eChaine(InfoJoueurPrincipal::langueClient).eChaine("-").eChaine("js");
  m.eChaine(platform::userAgent()).e32(0).eChaine("-").eChaine("-").eChaine("-").e32(0).e32(0);
  m.eChaine(nomJeu).eChaine(version).eChaine(salon);
  return m;
}

MsgZelk ProtoMZelk::pong(std::uint8_t code) {
  auto m = MsgZelk::nv(28, 6);
  // Echoes the byte received with (28, 6).
  m.e8(code);
  return m;
}

MsgZelk ProtoMZelk::creationCompteSteam(std::string_view identifiant, std::string_view cle, std::string_view nom) {
  auto m = MsgZelk::nv(28, 23);
  m.eChaine(identifiant).eChaine(cle).eChaine(nom);
  return m;
}

MsgZelk ProtoMZelk::promoCode(std::int32_t identifiantJoueur, std::string_view code) {
  auto m = MsgZelk::nv(66, 33);
  m.e8(static_cast<std::uint32_t>(identifiantJoueur)).eChaine(code);
  return m;
}

MsgZelk ProtoMZelk::selectionLangue(std::string_view langue) {
  auto m = MsgZelk::nv(176, 1);
  // Carries only the language, with a 16-bit length.
  m.eChaine(langue);
  return m;
}

MsgZelk ProtoMZelk::demanderListeLangues() { return MsgZelk::nv(176, 2); }

MsgZelk ProtoMZelk::choisirLangue(std::string_view langue) {
  auto m = MsgZelk::nv(176, 3);
  m.eChaine(langue);
  return m;
}

}  // namespace lks
