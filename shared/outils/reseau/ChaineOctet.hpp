#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/outils/reseau/StockageOctets.hpp"

namespace lks {

// Growable big-endian byte buffer with one read/write cursor: the wire form of every message and
// packed record. Texts are UTF-8 inside the client and on the wire.
//
// Reads past the size throw ErreurZelk("Dépassement du tampon") and leave the cursor where it was.
// Writes grow the storage. Byte runs and sub-buffers read from a buffer share its storage.
class ChaineOctet {
 public:
  ChaineOctet() = default;
  // A buffer on a copy of these bytes: size = their count, cursor 0.
  explicit ChaineOctet(std::span<const std::uint8_t> octets);

  ChaineOctet(ChaineOctet&& autre) noexcept;
  ChaineOctet& operator=(ChaineOctet&& autre) noexcept;
  // Copies would share storage and write through each other: use lChaineOctet for a deliberate view.
  ChaineOctet(const ChaineOctet&) = delete;
  ChaineOctet& operator=(const ChaineOctet&) = delete;

  std::size_t recupPosition() const { return position_; }
  void defPosition(std::size_t position) { position_ = position; }
  ChaineOctet& resetPosition();
  bool contenuRestant() const { return position_ < taille_; }
  std::size_t recupTaille() const { return taille_; }
  std::size_t capacite() const { return capacite_; }
  // The bytes from 0 to the size.
  std::span<const std::uint8_t> octets() const { return {data_, taille_}; }

  bool lBool();
  std::uint8_t l8();
  std::int8_t l8s();
  std::uint16_t l16();
  std::int16_t l16s();
  std::uint32_t l24();
  std::int32_t l32s();
  std::int64_t l64s();
  float lFloat();
  // The length is `taille` when it is not zero, otherwise an unsigned 16-bit length read first.
  std::string lChaine(std::size_t taille = 0);
  std::string lChaineDyn();
  std::string lChaine32();
  // A view on this buffer's storage, valid while this buffer (or a view sharing it) is alive.
  // The length is `taille` when it is not zero, otherwise a signed 32-bit length read first.
  std::span<const std::uint8_t> lTableauOctets(std::size_t taille = 0);
  std::vector<std::uint8_t> lTableauOctetsCompresse(std::size_t taille = 0);
  std::string lChaineCompresse(std::size_t taille = 0);
  // A buffer on the next `taille` bytes, sharing this buffer's storage, cursor 0.
  ChaineOctet lChaineOctet(std::size_t taille);
  std::int32_t lDynNS();
  std::int32_t lDynS();
  std::int32_t lec() { return lDynS(); }

  // Writers take the low bits of the value they are given.
  ChaineOctet& eBool(bool v);
  ChaineOctet& e8(std::uint32_t v);
  ChaineOctet& e16(std::uint32_t v);
  ChaineOctet& e24(std::uint32_t v);
  ChaineOctet& e32(std::uint32_t v);
  ChaineOctet& e64(std::uint64_t v);
  ChaineOctet& eFloat(double v);
  // Texts longer than 65535 UTF-8 bytes are cut there, the most that a 16-bit length states.
  ChaineOctet& eChaine(std::string_view texte);
  ChaineOctet& eChaineDyn(std::string_view texte);
  ChaineOctet& eChaine32(std::string_view texte);
  ChaineOctet& eChaineBrute(std::string_view texte);
  // A 16-bit length, so at most 65535 bytes are written.
  ChaineOctet& eTableauOctets(std::span<const std::uint8_t> octets);
  ChaineOctet& eChaineOctet(const ChaineOctet& autre);
  ChaineOctet& eChaineOctetCompresse(const ChaineOctet& autre);
  ChaineOctet& eDynNS(std::uint32_t v);
  ChaineOctet& eDynS(std::int32_t v);
  ChaineOctet& ecr(std::int32_t v) { return eDynS(v); }

  // The lenient decoding of the wire: the lead byte alone decides a sequence's length, following
  // bytes are not checked, and missing ones count as zero. The result is well-formed UTF-8 except
  // for unpaired surrogates, which keep their three-byte form.
  static std::string utf8ByteArrayToString(std::span<const std::uint8_t> octets);
  static std::string binaireVersBase64(std::span<const std::uint8_t> octets);
  // Standard Base64 with or without padding; blanks are skipped. Throws ErreurZelk on other input.
  static std::vector<std::uint8_t> base64VersBinaire(std::string_view texte);

 private:
  ChaineOctet(StockageOctets stockage, std::uint8_t* data, std::size_t taille);

  // Checks that n bytes remain, returns them and moves past them.
  const std::uint8_t* prendre(std::size_t n);
  // Applies the growth rule for a write of n bytes and returns where to write them.
  std::uint8_t* preparerEcriture(std::size_t n);
  ChaineOctet& ecrireOctets(std::span<const std::uint8_t> octets);
  std::uint64_t lireEntier(std::size_t largeur);
  ChaineOctet& ecrireEntier(std::uint64_t v, std::size_t largeur);
  std::uint32_t lireDyn(std::size_t& nombreOctets);
  // Reads a length-prefixed field with the cursor restored if any part of it is missing.
  template <typename Lecture>
  auto lireChamp(Lecture lecture);

  StockageOctets stockage_;
  std::uint8_t* data_ = nullptr;
  std::size_t capacite_ = 0;
  std::size_t position_ = 0;
  std::size_t taille_ = 0;
};

}  // namespace lks
