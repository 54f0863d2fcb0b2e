#pragma once

#include <emscripten/val.h>

#include <memory>

#include "platform/scene/texture.hpp"

namespace lks::scene {

// A texture holding what a 2D canvas of the page shows now (natively, canvases are pixmaps).
std::shared_ptr<Texture> textureFromCanvas(const emscripten::val& canvas);

}  // namespace lks::scene
