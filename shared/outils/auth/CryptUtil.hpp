#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lks {

// The password hash that the login and account-creation messages carry: the password itself never
// leaves the client.
class CryptUtil {
 public:
  using Sel = std::array<std::uint8_t, 32>;

  // Base64 (44 characters) of SHA-256 over the password's SHA-256 in hexadecimal followed by the salt.
  // An empty password is not hashed: callers send the empty text. Throws ErreurZelk when the host's
  // salt setting is not 64 hexadecimal digits.
  static std::string hash(std::string_view motDePasse);
  static std::string hash(std::string_view motDePasse, const Sel& sel);

  // The salt shared with the game server: the host's setting, 64 hexadecimal digits.
  static Sel SEL();
  // Throws ErreurZelk unless the text is exactly 64 hexadecimal digits.
  static Sel lireSel(std::string_view hex);

  // The 8 lower-case hexadecimal digits of n, most significant byte first when grandBoutiste, least
  // significant byte first otherwise; with a limit, only the last `limite` digits.
  static std::string toHex(std::uint32_t n, bool grandBoutiste = true, std::optional<std::size_t> limite = {});
};

}  // namespace lks
