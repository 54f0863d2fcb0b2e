#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lks {

// SHA-256, computed by OpenSSL natively and by the page's SHA-256 library in the web build.
class SHAZelk {
 public:
  using Empreinte = std::array<std::uint8_t, 32>;

  // The digest of the bytes, from whichever back end this build has.
  static Empreinte empreinte(std::span<const std::uint8_t> octets);
  // The digest of the text taken one byte per character, as 64 lower-case hexadecimal digits.
  static std::string hash(std::string_view texte);
  static std::string enHexadecimal(const Empreinte& empreinte);

  // The text as the page's script engine sees it, one UTF-16 unit per character, keeping the low
  // 8 bits of each; bytes that are not valid UTF-8 count as one character each.
  static std::vector<std::uint8_t> octetsParCaractere(std::string_view texte);
};

}  // namespace lks
