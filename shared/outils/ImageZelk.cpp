/*
 * Keeps RGBA pixels in a flat vector and encodes them as a PNG data URL. Each row gets a zero
 * filter byte, and the rows are deflated into the IDAT chunk, placed between IHDR and IEND. Each
 * chunk carries a CRC-32 of its type and data.
 */
#include "shared/outils/ImageZelk.hpp"

#include <array>

#include "platform/net/zlib.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

std::uint32_t crc32(std::span<const std::uint8_t> octets) {
  // The 256-entry table of the reflected CRC-32 polynomial is built once, on the first call.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const auto octet : octets) c = table[(c ^ octet) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void ajouterBloc(ChaineOctet& png, std::string_view type, std::span<const std::uint8_t> donnees) {
  ChaineOctet bloc;
  bloc.eChaineBrute(type).eChaineOctet(ChaineOctet(donnees));
  // The length counts the data only; the CRC covers type and data.
  png.e32(static_cast<std::uint32_t>(donnees.size())).eChaineOctet(bloc).e32(crc32(bloc.octets()));
}

}  // namespace

ImageZelk::ImageZelk(std::uint32_t largeur, std::uint32_t hauteur)
    : largeur_(largeur), hauteur_(hauteur), pixels_(std::size_t{largeur} * hauteur * 4, 0) {}

void ImageZelk::defPixel(std::size_t index, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu, std::uint8_t alpha) {
  // index counts pixels, not bytes: pixel 3 starts at byte 12.
  auto* p = pixels_.data() + index * 4;
  p[0] = rouge;
  p[1] = vert;
  p[2] = bleu;
  p[3] = alpha;
}

std::string ImageZelk::urlDonneesPng() const {
  ChaineOctet entete;
  entete.e32(largeur_).e32(hauteur_).e8(8).e8(6).e8(0).e8(0).e8(0);  // 8-bit RGBA, no interlace
  // Each row is preceded by its filter type, 0 (none).
  std::vector<std::uint8_t> lignes;
  // One filter byte a row: a 2-by-1 image gives 1 + 8 = 9 bytes.
  lignes.reserve(pixels_.size() + hauteur_);
  const std::size_t pas = std::size_t{largeur_} * 4;
  for (std::size_t y = 0; y < hauteur_; ++y) {
    lignes.push_back(0);
    lignes.insert(lignes.end(), pixels_.begin() + y * pas, pixels_.begin() + (y + 1) * pas);
  }
  ChaineOctet png;
  png.e32(0x89504E47).e32(0x0D0A1A0A);
  ajouterBloc(png, "IHDR", entete.octets());
  ajouterBloc(png, "IDAT", platform::zlibDeflate(lignes));
  ajouterBloc(png, "IEND", {});
  return "data:image/png;base64," + ChaineOctet::binaireVersBase64(png.octets());
}

}  // namespace lks
