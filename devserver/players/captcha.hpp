#pragma once

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// The captcha image message (26, 20): a compressed section with width, height, pixel count and one
// i32 per pixel (red in bits 0-7 … alpha in bits 24-31). The client sends a fixed placeholder instead
// of an answer, so the picture is only something to show: a striped band.
Message captchaImage();

}  // namespace lks::devserver
