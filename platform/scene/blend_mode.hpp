#pragma once

namespace lks::scene {

// Normal: source over destination. Add: source added to destination (lights, glows).
enum class BlendMode { Normal, Add };

}  // namespace lks::scene
