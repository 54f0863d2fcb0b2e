#pragma once

namespace lks {

class MsgZelk;

// The start-up data: the game's data file, dispatched like a server message, fills the five indexes
// (animations, effects, creatures, sounds, clothing) and the clip cache; the clip cache message adds
// pictures to the cache later.
struct DonneesInitialisationTRK {
  // (128, 0): one compressed section holding the five indexes. The whole section is read before any
  // index changes, so a malformed one leaves the indexes as they were. Then the clip-picture step is
  // queued on the loading screen.
  static void receptionInitialisation(MsgZelk& message);
  // (128, 120): one compressed section of cache code, length and clip record entries.
  static void receptionCachePicto(MsgZelk& message);
};

}  // namespace lks
