#pragma once

#include <cstdint>
#include <vector>

namespace lks {

// Right codes of the login result.
enum class EnumDroit : std::uint8_t { ARBITRE = 3, MODERATEUR = 5, ADMIN = 10 };

// The player's rights as the server grants them at login.
class AutorisationJoueurZelk {
 public:
  AutorisationJoueurZelk() = default;
  explicit AutorisationJoueurZelk(std::vector<std::uint8_t> listeDroits);

  const std::vector<std::uint8_t>& listeDroits() const { return listeDroits_; }
  bool estArbitre() const { return estArbitre_; }
  bool estModerateur() const { return estModerateur_; }
  bool estAdmin() const { return estAdmin_; }

 private:
  std::vector<std::uint8_t> listeDroits_;
  bool estArbitre_ = false;
  bool estModerateur_ = false;
  bool estAdmin_ = false;
};

}  // namespace lks
