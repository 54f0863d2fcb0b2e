#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/pixmap.hpp"
#include "platform/scene/signal.hpp"

namespace lks::scene {

enum class WrapMode { Clamp, Repeat };
enum class ScaleMode { Linear, Nearest };

// The pixels behind one or more textures: a picture, a canvas, a pixel buffer or a render target.
// Created empty and loading when its pixels come later (a picture by address).
class BaseTexture {
 public:
  enum class State { Loading, Loaded, Failed, Destroyed };

  // Larger pictures are refused: they would exhaust the GPU memory of a modest machine.
  static constexpr int kMaxSize = 8192;

  BaseTexture() = default;
  BaseTexture(const BaseTexture&) = delete;
  BaseTexture& operator=(const BaseTexture&) = delete;
  ~BaseTexture();

  // False, with a console error naming `origin`, for sizes that are refused.
  static bool acceptsSize(int width, int height, const std::string& origin);

  static std::shared_ptr<BaseTexture> fromPixmap(Pixmap pixmap, const std::string& origin = "pixels");
  // Storage that the renderer draws into (render textures).
  static std::shared_ptr<BaseTexture> forRendering(int width, int height);

  // Loading -> Loaded; a refused size fails instead. `origin` names it in the console message.
  void setPixmap(Pixmap pixmap, const std::string& origin = "pixels");
  void fail(const std::string& reason);
  void resizeRenderTarget(int width, int height);
  void destroy();

  State state() const { return state_; }
  bool valid() const { return state_ == State::Loaded && width_ > 0 && height_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isRenderTarget() const { return renderTarget_; }
  std::uint32_t uid() const { return uid_; }

  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode);
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode);

  Signal<> loaded;
  Signal<const std::string&> failed;

  // For the renderer: the GL names, and the pixels still to upload.
  unsigned& glTexture() { return glTexture_; }
  unsigned& glFramebuffer() { return glFramebuffer_; }
  bool parametersDirty() const { return parametersDirty_; }
  void parametersApplied() { parametersDirty_ = false; }
  std::optional<Pixmap> takePendingUpload();

 private:
  void releaseGl();

  State state_ = State::Loading;
  int width_ = 0;
  int height_ = 0;
  bool renderTarget_ = false;
  WrapMode wrapMode_ = WrapMode::Clamp;
  ScaleMode scaleMode_ = ScaleMode::Linear;
  bool parametersDirty_ = true;
  std::optional<Pixmap> pending_;
  unsigned glTexture_ = 0;
  unsigned glFramebuffer_ = 0;
  std::uint32_t uid_ = nextUid();

  static std::uint32_t nextUid();
};

}  // namespace lks::scene
