/*
 * Builds the captcha picture as one compressed section: three u16 header fields, then kWidth ×
 * kHeight i32 pixels row by row, so the section holds 3 + 1200 fields.
 */
#include "devserver/players/captcha.hpp"

#include <cstdint>

namespace lks::devserver {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 20;

std::int32_t pixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return static_cast<std::int32_t>(0xFF000000u | (blue << 16) | (green << 8) | red);
}

}  // namespace

Message captchaImage() {
  Field section{FieldType::Zlib, 0, 0, {}, {}};
  section.fields = {integerField(FieldType::U16, kWidth), integerField(FieldType::U16, kHeight),
                    integerField(FieldType::U16, kWidth * kHeight)};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Diagonal bands four steps wide alternate: x + y from 0 to 3 gives the dark colour, 4 to 7
      // the light one.
      const bool stripe = ((x + y) / 4) % 2 == 0;
      section.fields.push_back(integerField(FieldType::I32, stripe ? pixel(40, 90, 160) : pixel(230, 230, 210)));
    }
  }
  return Message{26, 20, {std::move(section)}};
}

}  // namespace lks::devserver
