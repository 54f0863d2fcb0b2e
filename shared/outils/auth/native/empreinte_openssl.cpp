// Natively the digest comes from OpenSSL's libcrypto.
#include <openssl/sha.h>

#include "shared/outils/auth/SHAZelk.hpp"

namespace lks {

SHAZelk::Empreinte SHAZelk::empreinte(std::span<const std::uint8_t> octets) {
  Empreinte resultat{};
  SHA256(octets.data(), octets.size(), resultat.data());
  return resultat;
}

}  // namespace lks
