#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/sprite.hpp"

namespace lks {

// One of the characters that drop into the intro, with the way it enters (positions in design pixels).
class PersonnageIntroTRK : public scene::Sprite {
 public:
  struct Description {
    std::string_view image;  // its picture's name among the intro's pictures
    scene::Point depart;
    std::optional<scene::Point> premierArret;  // reached quickly while fading in, before the landing
    scene::Point arrivee;
    std::optional<scene::Point> pivot;  // the point of the picture placed at its position; else its feet
    bool cache;                         // hidden until it enters; else transparent
    std::optional<scene::Point> ressortDepart;  // a squash as the characters start
    double decalage;                            // ms before it enters
    float poussee;                              // how far its landing pushes the characters down
    std::string_view son;                       // played as it shows, unless empty
  };

  PersonnageIntroTRK(const Description& description, std::shared_ptr<scene::Texture> texture);

  const Description& description() const { return description_; }

 private:
  Description description_;
};

namespace intro {

// The five characters, from the back to the front.
class Cuisto : public PersonnageIntroTRK {
 public:
  static const Description DESCRIPTION;
  explicit Cuisto(std::shared_ptr<scene::Texture> texture) : PersonnageIntroTRK(DESCRIPTION, std::move(texture)) {}
};
class Journaliste : public PersonnageIntroTRK {
 public:
  static const Description DESCRIPTION;
  explicit Journaliste(std::shared_ptr<scene::Texture> texture)
      : PersonnageIntroTRK(DESCRIPTION, std::move(texture)) {}
};
class Libellule : public PersonnageIntroTRK {
 public:
  static const Description DESCRIPTION;
  explicit Libellule(std::shared_ptr<scene::Texture> texture) : PersonnageIntroTRK(DESCRIPTION, std::move(texture)) {}
};
class Botaniste : public PersonnageIntroTRK {
 public:
  static const Description DESCRIPTION;
  explicit Botaniste(std::shared_ptr<scene::Texture> texture) : PersonnageIntroTRK(DESCRIPTION, std::move(texture)) {}
};
class Guerrier : public PersonnageIntroTRK {
 public:
  static const Description DESCRIPTION;
  explicit Guerrier(std::shared_ptr<scene::Texture> texture) : PersonnageIntroTRK(DESCRIPTION, std::move(texture)) {}
};

}  // namespace intro
}  // namespace lks
