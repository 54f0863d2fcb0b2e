#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/scene/container.hpp"

namespace lks {

// A display node that moves between the world's model and a display layer: the layer owns it while it
// is attached, this holder while it is not. Dropping the holder frees the node wherever it is, unless
// it was left to its layer (a fade-out that detaches it at the end).
template <typename T>
class Detachable {
 public:
  explicit Detachable(std::unique_ptr<T> noeud) : horsScene_(std::move(noeud)), noeud_(horsScene_.get()) {}
  Detachable(Detachable&& autre) noexcept
      : horsScene_(std::move(autre.horsScene_)), noeud_(std::exchange(autre.noeud_, nullptr)) {}
  Detachable& operator=(Detachable&& autre) noexcept {
    if (this != &autre) {
      liberer();
      horsScene_ = std::move(autre.horsScene_);
      noeud_ = std::exchange(autre.noeud_, nullptr);
    }
    return *this;
  }
  Detachable(const Detachable&) = delete;
  Detachable& operator=(const Detachable&) = delete;
  ~Detachable() { liberer(); }

  T* get() const { return noeud_; }
  T* operator->() const { return noeud_; }
  T& operator*() const { return *noeud_; }
  bool attache() const { return noeud_ && !horsScene_; }

  void attacher(scene::Container& couche, std::size_t index) {
    if (horsScene_) couche.addChildAt(std::move(horsScene_), index);
  }
  void attacher(scene::Container& couche) { attacher(couche, couche.childCount()); }
  void detacher() {
    if (!attache()) return;
    auto noeud = noeud_->parent()->removeChild(*noeud_);
    horsScene_.reset(static_cast<T*>(noeud.release()));
  }
  // Leaves an attached node to its layer, which frees it when it lets it go; frees a detached one.
  // Returns the node left in the layer, or none.
  T* abandonner() {
    T* laisse = attache() ? noeud_ : nullptr;
    horsScene_.reset();
    noeud_ = nullptr;
    return laisse;
  }

 private:
  void liberer() {
    if (attache()) noeud_->parent()->removeChild(*noeud_);
    horsScene_.reset();
    noeud_ = nullptr;
  }

  std::unique_ptr<T> horsScene_;
  T* noeud_;
};

}  // namespace lks
