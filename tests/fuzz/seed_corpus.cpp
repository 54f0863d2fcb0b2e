// lks-fuzz-seeds DATA_BIN SESSION OUT: the fuzz targets' seed corpus, from the demo content's start-up
// data (one server message) and a client session written as the devserver's log writes messages.
// Each target's folder under OUT gets inputs in that target's own form.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/protocol/message_text.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes lire(const std::filesystem::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + chemin.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void ecrire(const std::filesystem::path& dossier, const std::string& nom, const Bytes& octets) {
  std::filesystem::create_directories(dossier);
  std::ofstream out(dossier / nom, std::ios::binary);
  out.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (!out) throw std::runtime_error("cannot write " + (dossier / nom).string());
}

// A frame's length, as the connection writes it.
void longueur(Bytes& sortie, std::size_t n) {
  lks::ChaineOctet prefixe;
  prefixe.eDynNS(static_cast<std::uint32_t>(n));
  sortie.insert(sortie.end(), prefixe.octets().begin(), prefixe.octets().end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: lks-fuzz-seeds DATA_BIN SESSION OUT\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path sortie = argv[3];
    const Bytes donnees = lire(argv[1]);
    // The byte buffer and the client's handlers take one message, code first.
    ecrire(sortie / "fuzz_chaine_octet", "donnees", donnees);
    ecrire(sortie / "fuzz_protocole", "donnees", donnees);
    // The client's frame extractor: a chunk size byte, then server frames (length, message).
    Bytes trames{7};
    longueur(trames, donnees.size());
    trames.insert(trames.end(), donnees.begin(), donnees.end());
    ecrire(sortie / "fuzz_trames", "donnees", trames);
    // The devserver: the client's stream, frames of length, sequence byte and message.
    std::ifstream session(argv[2]);
    if (!session) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    Bytes flux;
    std::uint8_t sequence = 0;
    for (std::string ligne; std::getline(session, ligne);) {
      if (ligne.empty() || ligne[0] == '#') continue;
      const Bytes message = lks::devserver::encodeMessage(lks::devserver::parseMessage(ligne));
      longueur(flux, message.size());
      flux.push_back(sequence++);
      flux.insert(flux.end(), message.begin(), message.end());
    }
    ecrire(sortie / "fuzz_devserver", "session", flux);
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "lks-fuzz-seeds: %s\n", erreur.what());
    return 1;
  }
  return 0;
}
