#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/geometry.hpp"
#include "platform/scene/signal.hpp"
#include "platform/scene/space.hpp"

namespace lks::scene {

class BitmapCache;
class Filter;
class Renderer;

struct PointerEvent {
  Point global;           // pointer position on the render surface
  int button = 0;         // 0 left, 2 right
  class Container* target = nullptr;  // the deepest interactive node under the pointer
};

// A node of the scene: ordered children it owns, a 2D transform (position, scale, pivot, rotation,
// skew), opacity, visibility, filters and pointer signals. Every drawable node derives from it.
class Container {
 public:
  Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container();

  // ---- Children (drawn in order: the last one on top) ----
  template <typename T>
  T& addChild(std::unique_ptr<T> child) {
    T& ref = *child;
    insertChild(std::move(child), children_.size());
    return ref;
  }
  template <typename T>
  T& addChildAt(std::unique_ptr<T> child, std::size_t index) {
    T& ref = *child;
    insertChild(std::move(child), index);
    return ref;
  }
  std::unique_ptr<Container> removeChild(Container& child);
  std::unique_ptr<Container> removeChildAt(std::size_t index);
  std::vector<std::unique_ptr<Container>> removeChildren();
  void swapChildren(Container& first, Container& second);
  std::size_t childIndex(const Container& child) const;
  void setChildIndex(Container& child, std::size_t index);
  Container& childAt(std::size_t index) const;
  std::size_t childCount() const { return children_.size(); }
  const std::vector<std::unique_ptr<Container>>& children() const { return children_; }
  Container* parent() const { return parent_; }
  bool attached() const { return parent_ != nullptr; }

  // Marks this node and its subtree destroyed: never drawn or hit again, its parent lets go of it at
  // the next transform update (not at once, so a pointer handler may destroy its own node). With
  // `withTextures`, the textures it draws are destroyed too.
  void destroy(bool withTextures = false);
  bool destroyed() const { return destroyed_; }
  // Expires when the node is freed: lets long-lived holders (pointer tracking) check it still exists.
  std::weak_ptr<const void> lifetime() const;

  // ---- Properties ----
  Point position;
  Point scale{1, 1};  // negative mirrors
  Point pivot;        // in local pixels: the point placed at `position`, and the centre of rotation
  Point skew;
  float rotation = 0;
  float alpha = 1;  // multiplied down the tree; values above 1 are kept and clamped when drawing
  bool visible = true;
  bool renderable = true;
  std::string name;

  // Sets position, scale, pivot-free rotation and skew from a matrix (the standard decomposition).
  void setTransformFromMatrix(const Matrix& matrix);
  // Drawn size in the parent's units: the bounds of the subtree, scaled.
  virtual float width() const;
  virtual float height() const;
  virtual void setWidth(float width);
  virtual void setHeight(float height);

  // ---- Filters ----
  std::vector<std::shared_ptr<Filter>> filters;
  std::optional<Rectangle> filterArea;  // in render-surface pixels; the bounds when absent

  // Draws the subtree once into a texture and then draws that texture until turned off.
  void setCacheAsBitmap(bool on);
  bool cacheAsBitmap() const;

  // ---- Interaction ----
  bool interactive = false;
  bool interactiveChildren = true;
  std::string cursor;  // shown while the pointer is over this node; empty: the parent's
  std::optional<Rectangle> hitArea;
  Signal<const PointerEvent&> pointerDown, pointerUp, click, rightDown, rightUp, rightClick, pointerOver,
      pointerOut, pointerMove;

  // ---- World state, refreshed by updateTransform (the renderer does it before drawing) ----
  void updateTransform(const Space& parentSpace, float parentAlpha);
  const Space& worldSpace() const { return space_; }
  const Matrix& worldTransform() const { return space_.affine(); }
  float worldAlpha() const { return worldAlpha_; }
  // The space of this node computed afresh from its ancestors.
  Space currentSpace() const;
  // The space of this node under a parent drawn in `parentSpace`.
  Space spaceIn(const Space& parentSpace) const;

  Point toGlobal(Point local) const;
  // Through a perspective camera this is the point of the node's plane under `global`.
  Point toLocal(Point global) const;
  Rectangle getBounds() const;       // on the render surface
  Rectangle getLocalBounds() const;  // in this node's coordinates, its own transform left out
  void collectBounds(const Space& ownSpace, Bounds& out) const;

  struct Hit {
    bool hit = false;
    Container* target = nullptr;
  };
  Hit hitTest(Point global, bool interactiveAncestor = false);
  bool containsPoint(Point global) const;

  // Draws this subtree with the world state of the last update.
  void render(Renderer& renderer);
  // Draws only the children and this node's own content, without filters or bitmap cache.
  void renderContent(Renderer& renderer);

 protected:
  virtual void renderSelf(Renderer&) {}
  virtual void addSelfBounds(const Space&, Bounds&) const {}
  virtual bool containsLocal(Point) const { return false; }
  virtual void destroyTextures() {}
  // For 3D nodes: the whole local transform, combining the 2D one; false for 2D nodes.
  virtual bool localProjection(const Matrix&, Mat4&) const { return false; }
  virtual void beforeTransformUpdate() {}

 private:
  friend class BitmapCache;
  void insertChild(std::unique_ptr<Container> child, std::size_t index);
  Matrix localMatrix() const;
  std::size_t indexOrThrow(const Container& child) const;

  std::vector<std::unique_ptr<Container>> children_;
  Container* parent_ = nullptr;
  bool destroyed_ = false;
  Space space_;
  float worldAlpha_ = 1;
  std::unique_ptr<BitmapCache> bitmapCache_;
  mutable std::shared_ptr<const void> lifetime_;

  // Trigonometry of the last rotation and skew, recomputed only when they change.
  mutable float trigRotation_ = 0;
  mutable Point trigSkew_;
  mutable float cosX_ = 1, sinX_ = 0, cosY_ = 1, sinY_ = 0;
};

}  // namespace lks::scene
