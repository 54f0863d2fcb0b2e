/*
 * Defines the fixed table of player communities as constexpr constants. Each constant pairs a wire
 * code with an identifier, a display name, a language name and a writing direction. The constants
 * are declared inside the class, defined after it, and gathered by address into listeCommunautes,
 * which recupParCode scans. Every name is a string_view over a string literal, so the whole table
 * can be built at compile time with no allocation and nothing to free.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lks {

// A player community: its code on the wire, short identifier, shown name, language name and the
// direction its language is written in.
class Communaute {
 public:
  enum class Direction { LTR, RTL };

  // Uses the display name as the language name as well. Only the two English entries pass a
  // separate language name.
  constexpr Communaute(std::uint8_t code, std::string_view identifiant, std::string_view nomCommunaute,
                       Direction direction = Direction::LTR)
      : Communaute(code, identifiant, nomCommunaute, nomCommunaute, direction) {}
  constexpr Communaute(std::uint8_t code, std::string_view identifiant, std::string_view nomCommunaute,
                       std::string_view nomLangue, Direction direction = Direction::LTR)
      : code(code),
        identifiant(identifiant),
        nomCommunaute(nomCommunaute),
        nomLangue(nomLangue),
        direction(direction) {}

  // "ltr" or "rtl", as the page's dir attribute takes it.
  constexpr std::string_view directionLangue() const { return direction == Direction::RTL ? "rtl" : "ltr"; }

  // The first community of the table with that code, else defaut.
  static const Communaute* recupParCode(int code, const Communaute* defaut = nullptr);

  // The codes in the table are all distinct, so recupParCode's first match is the only one. 19,
  // 22, 28 and 30 fall inside the range but name no community.
  std::uint8_t code;
  // A short lower-case tag, not always a language code: "e2" and "vk" identify communities, not
  // languages.
  std::string_view identifiant;
  std::string_view nomCommunaute;
  std::string_view nomLangue;
  // Only ARABE and ISRAELIEN are right-to-left.
  Direction direction;

  // Declared here and defined below the class: a class is incomplete inside its own body, so a
  // static member of its own type cannot be initialised there.
  static const Communaute ANGLAIS_INT;
  static const Communaute AMERICAINE;
  static const Communaute FRANCAISE;
  static const Communaute BRESILIENNE;
  static const Communaute ESPAGNOLE;
  static const Communaute TURQUE;
  static const Communaute POLONAISE;
  static const Communaute RUSSE;
  static const Communaute TAIWANAISE;
  static const Communaute SCANDINAVE;
  static const Communaute HONGROISE;
  static const Communaute NEERLANDAISE;
  static const Communaute ROUMAINE;
  static const Communaute INDONESIENNE;
  static const Communaute ALLEMANDE;
  static const Communaute ARABE;
  static const Communaute PHILIPPINS;
  static const Communaute JAPONAISE;
  static const Communaute FINLANDAISE;
  static const Communaute ITALIEN;
  static const Communaute LITUANIENE;
  static const Communaute ISRAELIEN;
  static const Communaute TCHEQUE;
  static const Communaute CROATE;
  static const Communaute BULGARE;
  static const Communaute LETTON;
  static const Communaute ESTONIENNE;
  static const Communaute PORTUGAISE;
};

// Inline constexpr definitions give one object for the whole program, so the addresses stored in
// listeCommunautes are the same in every translation unit.
inline constexpr Communaute Communaute::ANGLAIS_INT{0, "en", "International English", "English"};
// The table is in declaration order, not code order: code 14 comes second.
inline constexpr Communaute Communaute::AMERICAINE{14, "e2", "English only", "English"};
inline constexpr Communaute Communaute::FRANCAISE{1, "fr", "Français"};
inline constexpr Communaute Communaute::BRESILIENNE{3, "br", "Brasil"};
inline constexpr Communaute Communaute::ESPAGNOLE{4, "es", "Español"};
inline constexpr Communaute Communaute::TURQUE{6, "tr", "Türkçe"};
inline constexpr Communaute Communaute::POLONAISE{8, "pl", "Polski"};
inline constexpr Communaute Communaute::RUSSE{2, "ru", "Русский"};
inline constexpr Communaute Communaute::TAIWANAISE{5, "cn", "中文"};
inline constexpr Communaute Communaute::SCANDINAVE{7, "vk", "Norsk/Svenska/Dansk"};
inline constexpr Communaute Communaute::HONGROISE{9, "hu", "Magyar"};
inline constexpr Communaute Communaute::NEERLANDAISE{10, "nl", "Nederlands"};
inline constexpr Communaute Communaute::ROUMAINE{11, "ro", "Română"};
inline constexpr Communaute Communaute::INDONESIENNE{12, "id", "Bahasa Indonesia"};
inline constexpr Communaute Communaute::ALLEMANDE{13, "de", "Deutsch"};
inline constexpr Communaute Communaute::ARABE{15, "ar", "العربية", Direction::RTL};
inline constexpr Communaute Communaute::PHILIPPINS{16, "ph", "Tagalog"};
inline constexpr Communaute Communaute::JAPONAISE{18, "jp", "日本語"};
inline constexpr Communaute Communaute::FINLANDAISE{20, "fi", "Suomi"};
inline constexpr Communaute Communaute::ITALIEN{27, "it", "Italiano"};
inline constexpr Communaute Communaute::LITUANIENE{17, "lt", "Lietuvių"};
inline constexpr Communaute Communaute::ISRAELIEN{26, "he", "עברית", Direction::RTL};
inline constexpr Communaute Communaute::TCHEQUE{21, "cz", "Čeština/Slovenčina"};
inline constexpr Communaute Communaute::CROATE{23, "hr", "Hrvatski"};
inline constexpr Communaute Communaute::BULGARE{24, "bg", "Български"};
inline constexpr Communaute Communaute::LETTON{25, "lv", "Latviešu"};
inline constexpr Communaute Communaute::ESTONIENNE{29, "et", "Eesti"};
inline constexpr Communaute Communaute::PORTUGAISE{31, "pt", "Português"};

// Every community, in the order they were created.
inline constexpr std::array<const Communaute*, 28> listeCommunautes{
    &Communaute::ANGLAIS_INT, &Communaute::AMERICAINE,   &Communaute::FRANCAISE,   &Communaute::BRESILIENNE,
    &Communaute::ESPAGNOLE,   &Communaute::TURQUE,       &Communaute::POLONAISE,   &Communaute::RUSSE,
    &Communaute::TAIWANAISE,  &Communaute::SCANDINAVE,   &Communaute::HONGROISE,   &Communaute::NEERLANDAISE,
    &Communaute::ROUMAINE,    &Communaute::INDONESIENNE, &Communaute::ALLEMANDE,   &Communaute::ARABE,
    &Communaute::PHILIPPINS,  &Communaute::JAPONAISE,    &Communaute::FINLANDAISE, &Communaute::ITALIEN,
    &Communaute::LITUANIENE,  &Communaute::ISRAELIEN,    &Communaute::TCHEQUE,     &Communaute::CROATE,
    &Communaute::BULGARE,     &Communaute::LETTON,       &Communaute::ESTONIENNE,  &Communaute::PORTUGAISE};

}  // namespace lks
