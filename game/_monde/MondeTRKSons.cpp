// The world's sounds: sounds at a point, the ambience, the music with its pauses and the combat music,
// and the messages that play them or show a mobile's chat bubble.
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "game/outils/HasardTRK.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// Returns a pointer into LKSTrek::indexSon, or null for a code with no name.
const std::string* nomSon(std::uint16_t code) {
  const auto it = LKSTrek::indexSon.find(code);
  return it == LKSTrek::indexSon.end() ? nullptr : &it->second;
}

// An empty list yields null; otherwise one entry is drawn with the game's random source.
const MondeTRK::Musique* auHasard(const std::vector<MondeTRK::Musique>& liste) {
  if (liste.empty()) return nullptr;
  return &liste[indiceAuHasard(liste.size(), hasardTRK())];
}

// Both a missing sound and one that has stopped count as finished.
bool termine(const std::shared_ptr<Son>& son) { return !son || !son->lectureEnCours(); }

}  // namespace

const std::vector<MondeTRK::Musique> MondeTRK::listeAmbiance{
    {"ambiance/foret2", 0.5}, {"ambiance/foret", 0.3}, {"ambiance/prairie", 1}, {"ambiance/vent", 1}};
const std::vector<MondeTRK::Musique> MondeTRK::listeMusiqueBase{{"musique/lkstrk_musique2", 0.4},
                                                                {"musique/lkstrk_musique3", 0.4}};
const std::vector<MondeTRK::Musique> MondeTRK::listeMusiqueCombat{{"musique/lkstrk_combat1", 0.5},
                                                                  {"musique/lkstrk_combat2", 0.5},
                                                                  {"musique/lkstrk_combat3", 0.5},
                                                                  {"musique/lkstrk_combat4", 0.5}};

// Nothing plays without a local player or for an unknown code. The volume fades with the distance
// to the player's server position, over a range of largeur_ plus PORTEE_SUPPLEMENTAIRE_SON. The
// sound plays only if the result exceeds VOLUME_MIN_SON.
void MondeTRK::jouerSon(std::uint16_t code, double volume, double x, double y) {
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  const std::string* nom = nomSon(code);
  if (!joueur || !nom) return;
  const double distance = std::hypot(x - joueur->positionServeur.x, y - joueur->positionServeur.y);
  const double attenue = MoteurSon::attenuerSonDistant(volume, distance, largeur_ + MobileTRK::PORTEE_SUPPLEMENTAIRE_SON);
  if (attenue > VOLUME_MIN_SON) MoteurSon::jouerEffet(*nom, attenue);
}

// Stops the current track with a fade, draws a new one from the combat or world list, and sets the
// date at which entretienAmbianceMusique calls lecture() on it. With an empty list the date stays
// 0 and no track is held, so the next upkeep call tries again.
void MondeTRK::jouerNouvelleMusique(double pause) {
  if (musiqueEnCours) std::exchange(musiqueEnCours, nullptr)->stop(DUREE_FONDU);
  dateDemarrageMusique = 0;
  musiqueCombatEnCours = musiqueCombatRequise;
  const Musique* piste = auHasard(musiqueCombatEnCours ? listeMusiqueCombat : listeMusique);
  if (!piste) return;
  musiqueEnCours = MoteurSon::jouerMusique(piste->lien, piste->volume, false);
  dateDemarrageMusique = platform::nowMs() + pause;
}

// The track changes on every call, even when the flag has not changed.
void MondeTRK::defMusiqueCombat(bool oui) {
  musiqueCombatRequise = oui;
  jouerNouvelleMusique(PAUSE_MUSIQUE_COMBAT);
}

// The candidates are the base tracks followed by the world's own: 2 base tracks and 3 from the
// world give 5.
void MondeTRK::redemarrerMusique(std::vector<Musique> pistesMonde) {
  listeMusique = listeMusiqueBase;
  listeMusique.insert(listeMusique.end(), pistesMonde.begin(), pistesMonde.end());
  jouerNouvelleMusique(PAUSE_MUSIQUE_MONDE);
}

// The ambience is redrawn whenever it has finished. While a music start date is pending, the
// method waits until it passes, starts the track and returns. Otherwise a finished track brings a
// new one, after the combat or the normal pause.
void MondeTRK::entretienAmbianceMusique() {
  if (termine(ambianceEnCours)) {
    if (const Musique* ambiance = auHasard(listeAmbiance)) {
      ambianceEnCours = MoteurSon::jouerEffet(ambiance->lien, ambiance->volume);
    }
  }
  if (dateDemarrageMusique > 0) {
    if (platform::nowMs() < dateDemarrageMusique) return;
    dateDemarrageMusique = 0;
    if (musiqueEnCours) musiqueEnCours->lecture();
    return;
  }
  if (termine(musiqueEnCours)) {
    jouerNouvelleMusique(musiqueCombatRequise ? PAUSE_MUSIQUE_COMBAT : PAUSE_MUSIQUE);
  }
}

void MondeTRK::initialisationPaquetsSons(ProtoMZelk& protocole) {
  // Reads an id, a sound code and a volume byte out of 100 (100 gives 1.0). If the id names a
  // mobile, the sound plays from it and the two position floats are left unread. Without a world,
  // the fields are read and nothing plays.
  protocole.ajouterPaquet(ProtoTRK::C_SON_MONDE, [](MsgZelk& msg) {
    MondeTRK* monde = instance;
    const std::int32_t identifiant = msg.l32s();
    const std::uint16_t code = msg.l16();
    const double volume = msg.l8() / 100.0;
    if (MobileTRK* mobile = monde ? monde->recupMobile(identifiant) : nullptr) {
      if (const std::string* nom = nomSon(code)) mobile->jouerSon(*nom, volume);
      return;
    }
    const double x = msg.lFloat();
    const double y = msg.lFloat();
    if (monde) monde->jouerSon(code, volume, x, y);
  });
  protocole.ajouterPaquet(ProtoTRK::C_CHANGER_SON_AMBIANCE, [](MsgZelk& msg) {
    // Without that mobile, the handler returns before reading the code and the volume.
    MobileTRK* mobile = instance ? instance->recupMobile(msg.l32s()) : nullptr;
    if (!mobile) return;
    const std::uint16_t code = msg.l16();
    const double volume = msg.l8() / 100.0;
    if (const std::string* nom = nomSon(code)) mobile->jouerSon(*nom, volume, true);
  });
  protocole.ajouterPaquet(ProtoTRK::C_MUSIQUE_COMBAT, [](MsgZelk& msg) {
    // The flag is read even when there is no world to apply it to.
    const bool oui = msg.lBool();
    if (instance) instance->defMusiqueCombat(oui);
  });
  protocole.ajouterPaquet(ProtoTRK::C_MESSAGE_MOBILE, [](MsgZelk& msg) {
    MobileTRK* mobile = instance ? instance->recupMobile(msg.l32s()) : nullptr;
    if (mobile) BulleChatTRK::afficher(*mobile, msg.lChaine(), false);
  });
}

}  // namespace lks
