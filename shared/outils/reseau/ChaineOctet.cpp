/*
 * Implements the big-endian reader and writer over shared byte storage. Reads go through prendre,
 * which checks the remaining size before moving the single cursor; writes go through
 * preparerEcriture, which grows and zero-fills the storage. Length-prefixed reads run inside
 * lireChamp, so a field that runs short leaves the cursor at its start. Variable-length integers
 * carry 7 bits per byte, lowest group first, with the high bit as continuation. Static helpers
 * turn the wire's lenient UTF-8 into well-formed UTF-8 by way of UTF-16 units, and convert between
 * bytes and Base64.
 */
#include "shared/outils/reseau/ChaineOctet.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/net/zlib.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {
namespace {

// The largest length a 16-bit prefix can state. Every text writer cuts its text to this many
// bytes, counted in bytes rather than characters.
constexpr std::size_t kLongueurTexteMax = 65535;
constexpr const char* kDepassement = "Dépassement du tampon";

std::span<const std::uint8_t> octetsDe(std::string_view texte) {
  return {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()};
}

// libc++ 14 (the page build) has no std::bit_cast.
template <typename Vers, typename De>
Vers reinterpreter(De valeur) {
  // The equal sizes are checked at compile time. memcpy then carries the bit pattern across, such
  // as a float's four bytes as a uint32_t for eFloat and lFloat.
  static_assert(sizeof(Vers) == sizeof(De));
  Vers resultat;
  std::memcpy(&resultat, &valeur, sizeof resultat);
  return resultat;
}

std::string_view texteCoupe(std::string_view texte) { return texte.substr(0, kLongueurTexteMax); }

// Turns a zlib failure into ErreurZelk with the library's message appended. When called inside
// lireChamp, that throw also restores the cursor.
std::vector<std::uint8_t> decompresser(std::span<const std::uint8_t> flux) {
  try {
    return platform::zlibInflate(flux);
  } catch (const platform::ZlibError& erreur) {
    throw ErreurZelk(std::string("Section compressée illisible : ") + erreur.what());
  }
}

// Appends one UTF-16 unit as UTF-8, pairing it with a pending high surrogate when it can.
class EncodeurUtf16 {
 public:
  explicit EncodeurUtf16(std::string& sortie) : sortie_(sortie) {}

  // A waiting high surrogate is joined only with a low surrogate that follows it. For example,
  // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Otherwise the high
  // surrogate is written alone, and the new unit is handled as if nothing were waiting.
  void ajouter(std::uint32_t unite) {
    if (haut_ != 0) {
      const std::uint32_t haut = std::exchange(haut_, 0);
      if (unite >= 0xDC00 && unite <= 0xDFFF) {
        ecrire(0x10000 + ((haut - 0xD800) << 10) + (unite - 0xDC00));
        return;
      }
      ecrire(haut);
    }
    if (unite >= 0xD800 && unite <= 0xDBFF) {
      haut_ = unite;
      return;
    }
    ecrire(unite);
  }

  // Call once after the last unit: a high surrogate still waiting at the end is written alone, in
  // its three-byte form.
  void terminer() {
    if (haut_ != 0) ecrire(std::exchange(haut_, 0));
  }

 private:
  // Encodes by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, above that four.
  // A lone surrogate therefore takes the three-byte form.
  void ecrire(std::uint32_t c) {
    auto octet = [this](std::uint32_t b) { sortie_.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
      octet(c);
    } else if (c < 0x800) {
      octet(0xC0 | (c >> 6));
      octet(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      octet(0xE0 | (c >> 12));
      octet(0x80 | ((c >> 6) & 0x3F));
      octet(0x80 | (c & 0x3F));
    } else {
      octet(0xF0 | (c >> 18));
      octet(0x80 | ((c >> 12) & 0x3F));
      octet(0x80 | ((c >> 6) & 0x3F));
      octet(0x80 | (c & 0x3F));
    }
  }

  std::string& sortie_;
  // 0 means no high surrogate is waiting; a real high surrogate is never 0.
  std::uint32_t haut_ = 0;
};

constexpr std::string_view kAlphabetBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// Capacity equals size, so the first write into this buffer reallocates. An empty span skips the
// copy.
ChaineOctet::ChaineOctet(std::span<const std::uint8_t> octets)
    : stockage_(StockageOctets::creer(octets.size())),
      data_(stockage_.octets()),
      capacite_(octets.size()),
      taille_(octets.size()) {
  if (!octets.empty()) std::memcpy(data_, octets.data(), octets.size());
}

// Builds a view: data points inside the shared storage, and the size also serves as the capacity.
ChaineOctet::ChaineOctet(StockageOctets stockage, std::uint8_t* data, std::size_t taille)
    : stockage_(std::move(stockage)), data_(data), capacite_(taille), taille_(taille) {}

// The source is left with a null pointer and zero sizes, so its next write allocates new storage
// through preparerEcriture.
ChaineOctet::ChaineOctet(ChaineOctet&& autre) noexcept
    : stockage_(std::move(autre.stockage_)),
      data_(std::exchange(autre.data_, nullptr)),
      capacite_(std::exchange(autre.capacite_, 0)),
      position_(std::exchange(autre.position_, 0)),
      taille_(std::exchange(autre.taille_, 0)) {}

ChaineOctet& ChaineOctet::operator=(ChaineOctet&& autre) noexcept {
  if (this != &autre) {
    stockage_ = std::move(autre.stockage_);
    data_ = std::exchange(autre.data_, nullptr);
    capacite_ = std::exchange(autre.capacite_, 0);
    position_ = std::exchange(autre.position_, 0);
    taille_ = std::exchange(autre.taille_, 0);
  }
  return *this;
}

ChaineOctet& ChaineOctet::resetPosition() {
  position_ = 0;
  return *this;
}

const std::uint8_t* ChaineOctet::prendre(std::size_t n) {
  // The first test catches a cursor set past the size by defPosition; the second avoids
  // overflowing position_ + n. Example: size 10, cursor 8 and n 3 give 3 > 2, so it throws and the
  // cursor does not move.
  if (position_ > taille_ || n > taille_ - position_) throw ErreurZelk(kDepassement);
  const std::uint8_t* debut = data_ + position_;
  position_ += n;
  return debut;
}

template <typename Lecture>
auto ChaineOctet::lireChamp(Lecture lecture) {
  // The cursor is saved so that any exception thrown by the reads, a failed decompression
  // included, rewinds to the field's start before it propagates.
  const std::size_t debut = position_;
  try {
    return lecture();
  } catch (...) {
    position_ = debut;
    throw;
  }
}

std::uint64_t ChaineOctet::lireEntier(std::size_t largeur) {
  const std::uint8_t* p = prendre(largeur);
  std::uint64_t v = 0;
  // Big-endian order: the bytes 0x01 0x02 give 0x0102 = 258.
  for (std::size_t i = 0; i < largeur; ++i) v = (v << 8) | p[i];
  return v;
}

// Only the byte value 1 reads as true; 0, 2 or 0xFF all read as false.
bool ChaineOctet::lBool() { return *prendre(1) == 1; }
std::uint8_t ChaineOctet::l8() { return *prendre(1); }
std::int8_t ChaineOctet::l8s() { return static_cast<std::int8_t>(*prendre(1)); }
std::uint16_t ChaineOctet::l16() { return static_cast<std::uint16_t>(lireEntier(2)); }
std::int16_t ChaineOctet::l16s() { return static_cast<std::int16_t>(lireEntier(2)); }
// Three bytes read unsigned, with no sign extension.
std::uint32_t ChaineOctet::l24() { return static_cast<std::uint32_t>(lireEntier(3)); }
std::int32_t ChaineOctet::l32s() { return static_cast<std::int32_t>(lireEntier(4)); }
std::int64_t ChaineOctet::l64s() { return static_cast<std::int64_t>(lireEntier(8)); }
float ChaineOctet::lFloat() { return reinterpreter<float>(static_cast<std::uint32_t>(lireEntier(4))); }

// Reads at most five bytes and reports the count in nombreOctets, which lDynS needs. Example: 0xAC
// 0x02 gives 0x2C + (2 << 7) = 300. The fifth byte ends the value even if its high bit is set, and
// the cast drops any bits above 32.
std::uint32_t ChaineOctet::lireDyn(std::size_t& nombreOctets) {
  return lireChamp([&] {
    std::uint64_t v = 0;
    nombreOctets = 0;
    std::uint8_t octet = 0x80;
    while ((octet & 0x80) && nombreOctets < 5) {
      octet = *prendre(1);
      v |= std::uint64_t{octet & 0x7Fu} << (7 * nombreOctets);
      ++nombreOctets;
    }
    return static_cast<std::uint32_t>(v);
  });
}

std::int32_t ChaineOctet::lDynNS() {
  std::size_t nombreOctets = 0;
  return static_cast<std::int32_t>(lireDyn(nombreOctets));
}

std::int32_t ChaineOctet::lDynS() {
  std::size_t nombreOctets = 0;
  std::uint32_t v = lireDyn(nombreOctets);
  const std::size_t bits = 7 * nombreOctets;
  // Sign-extends from the top bit of the groups read. One byte 0x7F gives 7 bits with bit 6 set,
  // so v becomes 0xFFFFFFFF, which is -1. With five bytes, 35 bits already cover the value, and
  // shifting a 32-bit value by 35 would be undefined.
  if (nombreOctets < 5 && (v >> (bits - 1)) & 1) v |= ~std::uint32_t{0} << bits;
  return static_cast<std::int32_t>(v);
}

std::string ChaineOctet::lChaine(std::size_t taille) {
  return lireChamp([&] {
    // Zero selects the 16-bit prefix, so a fixed length of 0 cannot be asked for.
    const std::size_t n = taille != 0 ? taille : l16();
    return utf8ByteArrayToString({prendre(n), n});
  });
}

std::string ChaineOctet::lChaineDyn() {
  return lireChamp([&] {
    const std::int32_t n = lDynNS();
    // lDynNS casts to signed, so a length of 2^31 or more comes back negative and is refused.
    if (n < 0) throw ErreurZelk(kDepassement);
    return utf8ByteArrayToString({prendre(std::size_t(n)), std::size_t(n)});
  });
}

// Uses the signed 32-bit length of lTableauOctets, then the same lenient decoding.
std::string ChaineOctet::lChaine32() { return utf8ByteArrayToString(lTableauOctets()); }

std::span<const std::uint8_t> ChaineOctet::lTableauOctets(std::size_t taille) {
  return lireChamp([&] {
    std::size_t n = taille;
    if (n == 0) {
      const std::int32_t longueur = l32s();
      if (longueur < 0) throw ErreurZelk(kDepassement);
      n = std::size_t(longueur);
    }
    // The span points into the storage, with no copy made, so it is valid only while that storage
    // lives.
    return std::span<const std::uint8_t>(prendre(n), n);
  });
}

std::vector<std::uint8_t> ChaineOctet::lTableauOctetsCompresse(std::size_t taille) {
  return lireChamp([&] {
    const auto flux = lTableauOctets(taille);
    // An empty stream gives an empty vector without calling zlib, which is how a zero length from
    // eChaineOctetCompresse reads back.
    return flux.empty() ? std::vector<std::uint8_t>() : decompresser(flux);
  });
}

std::string ChaineOctet::lChaineCompresse(std::size_t taille) {
  return utf8ByteArrayToString(lTableauOctetsCompresse(taille));
}

ChaineOctet ChaineOctet::lChaineOctet(std::size_t taille) {
  // prendre returns read-only bytes, but the sub-buffer built on them can write into the shared
  // storage, so the const is removed.
  std::uint8_t* debut = const_cast<std::uint8_t*>(prendre(taille));
  return ChaineOctet(stockage_, debut, taille);
}

std::uint8_t* ChaineOctet::preparerEcriture(std::size_t n) {
  // The first write into an empty or moved-from buffer allocates exactly n bytes, all zeroed.
  if (!data_) {
    stockage_ = StockageOctets::creer(n);
    data_ = stockage_.octets();
    capacite_ = n;
    std::memset(data_, 0, n);
  }
  // The size becomes the cursor plus n, so a write made after moving the cursor back ends the
  // buffer there.
  taille_ = position_ + n;
  // Grows when the write reaches the capacity, even exactly, to the larger of double the capacity
  // and the needed size. Example: capacity 8, cursor 6 and n 4 give size 10 and capacity 16. The
  // old bytes are copied and the new tail is zeroed.
  if (taille_ >= capacite_) {
    const std::size_t capacite = std::max(2 * capacite_, taille_);
    auto stockage = StockageOctets::creer(capacite);
    std::memcpy(stockage.octets(), data_, capacite_);
    std::memset(stockage.octets() + capacite_, 0, capacite - capacite_);
    stockage_ = std::move(stockage);
    data_ = stockage_.octets();
    capacite_ = capacite;
  }
  std::uint8_t* p = data_ + position_;
  position_ += n;
  return p;
}

ChaineOctet& ChaineOctet::ecrireOctets(std::span<const std::uint8_t> octets) {
  std::uint8_t* p = preparerEcriture(octets.size());
  if (!octets.empty()) std::memcpy(p, octets.data(), octets.size());
  return *this;
}

ChaineOctet& ChaineOctet::ecrireEntier(std::uint64_t v, std::size_t largeur) {
  std::uint8_t* p = preparerEcriture(largeur);
  // Fills from the last byte backward, shifting v right by 8 each time, so the low bits land at
  // the end: 258 over two bytes writes 0x01 0x02. Bits beyond the width are dropped.
  for (std::size_t i = largeur; i-- > 0; v >>= 8) p[i] = static_cast<std::uint8_t>(v);
  return *this;
}

ChaineOctet& ChaineOctet::eBool(bool v) { return ecrireEntier(v ? 1 : 0, 1); }
ChaineOctet& ChaineOctet::e8(std::uint32_t v) { return ecrireEntier(v, 1); }
ChaineOctet& ChaineOctet::e16(std::uint32_t v) { return ecrireEntier(v, 2); }
ChaineOctet& ChaineOctet::e24(std::uint32_t v) { return ecrireEntier(v, 3); }
ChaineOctet& ChaineOctet::e32(std::uint32_t v) { return ecrireEntier(v, 4); }
ChaineOctet& ChaineOctet::e64(std::uint64_t v) { return ecrireEntier(v, 8); }
// Narrows the value to float first, then writes its bit pattern as a 32-bit big-endian integer,
// the form lFloat reads.
ChaineOctet& ChaineOctet::eFloat(double v) { return e32(reinterpreter<std::uint32_t>(static_cast<float>(v))); }

ChaineOctet& ChaineOctet::eChaine(std::string_view texte) {
  const auto octets = octetsDe(texteCoupe(texte));
  return e16(static_cast<std::uint32_t>(octets.size())).ecrireOctets(octets);
}

ChaineOctet& ChaineOctet::eChaineDyn(std::string_view texte) {
  const auto octets = octetsDe(texteCoupe(texte));
  // The text is still cut at 65535 bytes, although the variable-length prefix could state more.
  return eDynNS(static_cast<std::uint32_t>(octets.size())).ecrireOctets(octets);
}

ChaineOctet& ChaineOctet::eChaine32(std::string_view texte) {
  const auto octets = octetsDe(texteCoupe(texte));
  return e32(static_cast<std::uint32_t>(octets.size())).ecrireOctets(octets);
}

// No length is written, so the reader must learn the size some other way.
ChaineOctet& ChaineOctet::eChaineBrute(std::string_view texte) { return ecrireOctets(octetsDe(texteCoupe(texte))); }

ChaineOctet& ChaineOctet::eTableauOctets(std::span<const std::uint8_t> octets) {
  // Bytes past the first 65535 are dropped, so the length always fits 16 bits.
  const auto ecrits = octets.first(std::min(octets.size(), kLongueurTexteMax));
  return e16(static_cast<std::uint32_t>(ecrits.size())).ecrireOctets(ecrits);
}

ChaineOctet& ChaineOctet::eChaineOctet(const ChaineOctet& autre) {
  // An empty source writes nothing; no length is written in either case.
  if (autre.taille_ == 0) return *this;
  return ecrireOctets(autre.octets());
}

ChaineOctet& ChaineOctet::eChaineOctetCompresse(const ChaineOctet& autre) {
  // An empty source writes only a zero length. Otherwise the 32-bit length counts the deflated
  // bytes, not the original size.
  if (autre.taille_ == 0) return e32(0);
  const auto flux = platform::zlibDeflate(autre.octets());
  return e32(static_cast<std::uint32_t>(flux.size())).ecrireOctets(flux);
}

ChaineOctet& ChaineOctet::eDynNS(std::uint32_t v) {
  // Unsigned variable-length form: low 7 bits first, with the high bit set on every byte but the
  // last. 300 writes 0xAC 0x02, and 0 to 127 take one byte.
  while (v >= 0x80) {
    e8((v & 0x7F) | 0x80);
    v >>= 7;
  }
  return e8(v);
}

ChaineOctet& ChaineOctet::eDynS(std::int32_t v) {
  std::int32_t reste = v >> 7;
  const std::int32_t fin = v >= 0 ? 0 : -1;
  bool encore = true;
  while (encore) {
    // Stops once the remaining bits are pure sign and bit 6 of the byte being written agrees with
    // that sign. Example 64: reste is 0 but bit 6 is 1, so 0xC0 is written and then 0x00. For -1,
    // it stops at once and writes 0x7F.
    encore = reste != fin || (reste & 1) != ((v >> 6) & 1);
    e8((v & 0x7F) | (encore ? 0x80 : 0));
    v = reste;
    reste >>= 7;
  }
  return *this;
}

std::string ChaineOctet::utf8ByteArrayToString(std::span<const std::uint8_t> octets) {
  std::string texte;
  texte.reserve(octets.size());
  EncodeurUtf16 encodeur(texte);
  const std::size_t n = octets.size();
  std::size_t i = 0;
  // A following byte past the end counts as 0, and only its low six bits are used, with no check
  // of its top bits.
  auto suite = [&](std::size_t k) -> std::uint32_t { return i + k < n ? (octets[i + k] & 0x3Fu) : 0; };
  while (i < n) {
    const std::uint32_t b = octets[i];
    if (b < 0x80) {
      encodeur.ajouter(b);
      i += 1;
    } else if (b >= 0xC0 && b <= 0xDF) {
      encodeur.ajouter(((b & 0x1F) << 6) | suite(1));
      i += 2;
    } else if (b >= 0xF0) {
      const std::int32_t u =
          static_cast<std::int32_t>(((b & 0x07) << 18) | (suite(1) << 12) | (suite(2) << 6) | suite(3)) - 0x10000;
      encodeur.ajouter(static_cast<std::uint32_t>(0xD800 + (u >> 10)) & 0xFFFF);
      encodeur.ajouter(static_cast<std::uint32_t>(0xDC00 + (u & 0x3FF)) & 0xFFFF);
      i += 4;
    } else {
      encodeur.ajouter(((b & 0x0F) << 12) | (suite(1) << 6) | suite(2));
      i += 3;
    }
  }
  encodeur.terminer();
  return texte;
}

std::string ChaineOctet::binaireVersBase64(std::span<const std::uint8_t> octets) {
  std::string texte;
  // Four signs for each started group of three bytes: 4 bytes reserve 8 characters.
  texte.reserve((octets.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < octets.size(); i += 3) {
    const std::size_t reste = std::min<std::size_t>(3, octets.size() - i);
    std::uint32_t groupe = std::uint32_t{octets[i]} << 16;
    if (reste > 1) groupe |= std::uint32_t{octets[i + 1]} << 8;
    if (reste > 2) groupe |= octets[i + 2];
    for (std::size_t k = 0; k < 4; ++k) {
      // A group holding reste bytes writes reste + 1 data signs and pads the rest with '='. One
      // byte gives two signs and "==", two bytes give three signs and "=".
      texte.push_back(k <= reste ? kAlphabetBase64[(groupe >> (18 - 6 * k)) & 0x3F] : '=');
    }
  }
  return texte;
}

std::vector<std::uint8_t> ChaineOctet::base64VersBinaire(std::string_view texte) {
  std::vector<std::uint8_t> octets;
  octets.reserve(texte.size() / 4 * 3);
  std::uint32_t groupe = 0;
  std::size_t bits = 0;
  std::size_t signes = 0;
  std::size_t rembourrage = 0;
  for (const char c : texte) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') continue;
    if (c == '=') {
      ++rembourrage;
      continue;
    }
    const auto valeur = kAlphabetBase64.find(c);
    // Any character outside the alphabet is refused, and so is a sign that comes after an '='.
    if (valeur == std::string_view::npos || rembourrage != 0) throw ErreurZelk("Base64 invalide");
    ++signes;
    groupe = (groupe << 6) | static_cast<std::uint32_t>(valeur);
    bits += 6;
    // Each sign adds 6 bits. Once 8 or more are held, the top 8 are emitted and dropped from the
    // count; older bits shifted out of the 32-bit value are never read again.
    if (bits >= 8) {
      bits -= 8;
      octets.push_back(static_cast<std::uint8_t>(groupe >> bits));
    }
  }
  // One sign alone cannot hold a byte; padding, when present, completes the last group of four.
  if (signes % 4 == 1 || (rembourrage != 0 && (rembourrage > 2 || (signes + rembourrage) % 4 != 0))) {
    // For example, two signs with two '=' pass (4 in all, whose 12 bits give one byte), as do
    // three signs with one '='. Five signs are refused.
    throw ErreurZelk("Base64 invalide");
  }
  return octets;
}

}  // namespace lks
