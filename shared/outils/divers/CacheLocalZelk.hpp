#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lks {

// The client's small persistent key-value store (the page origin's local storage): remembered login,
// options, language. Values are texts.
class CacheLocalZelk {
 public:
  struct CLES {
    static constexpr const char* DERNIER_LOGIN = "dernier_login";
    static constexpr const char* USERNAME = "username";
    // A secret: kept only in the desktop's protected credential store, never in this plain store.
    static constexpr const char* MDP = "mdp";
    // Reserved for the chosen community; nothing reads or writes it.
    static constexpr const char* COMMUNAUTE = "communaute.v3";
  };

  // Throws ErreurZelk for the password key: the plain store must never hold it.
  static void enregistrer(std::string_view cle, std::string_view valeur);
  static std::optional<std::string> recup(std::string_view cle);
  static bool possede(std::string_view cle);
  static void supprimer(std::string_view cle);
  // Removes every key of the plain store.
  static void vider();
};

}  // namespace lks
