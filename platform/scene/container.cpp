/*
 * Implements the scene tree node: children owned in draw order, the local matrix and world space,
 * bounds, hit testing and drawing. updateTransform has to run before render and hitTest, because
 * those read the space_ and worldAlpha_ it stores, while toGlobal, toLocal and the bounds queries
 * rebuild spaces from the ancestors each call. Destroyed nodes are only flagged, and their parent
 * erases them at its next updateTransform. render passes through the filter system and the
 * optional bitmap cache before drawing the node's own content and then its children.
 */
#include "platform/scene/container.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/bitmap_cache.hpp"
#include "platform/scene/filter.hpp"
#include "platform/scene/filter_system.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {

Container::Container() = default;
Container::~Container() = default;

void Container::insertChild(std::unique_ptr<Container> child, std::size_t index) {
  if (!child) throw std::invalid_argument("addChild: no child");
  // An index equal to the size is allowed and appends.
  if (index > children_.size()) throw std::out_of_range("addChildAt: index " + std::to_string(index) + " past the end");
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::size_t Container::indexOrThrow(const Container& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return i;
  }
  throw std::invalid_argument("The node is not a child of this container");
}

std::unique_ptr<Container> Container::removeChild(Container& child) { return removeChildAt(indexOrThrow(child)); }

std::unique_ptr<Container> Container::removeChildAt(std::size_t index) {
  if (index >= children_.size()) throw std::out_of_range("removeChildAt: no child at " + std::to_string(index));
  auto child = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  return child;
}

std::vector<std::unique_ptr<Container>> Container::removeChildren() {
  auto removed = std::move(children_);
  // A moved-from vector is left in an unspecified state, so it is cleared to leave no children
  // behind.
  children_.clear();
  for (auto& child : removed) child->parent_ = nullptr;
  return removed;
}

void Container::swapChildren(Container& first, Container& second) {
  // Both lookups throw before anything moves if either node is not a child.
  std::swap(children_[indexOrThrow(first)], children_[indexOrThrow(second)]);
}

std::size_t Container::childIndex(const Container& child) const { return indexOrThrow(child); }

void Container::setChildIndex(Container& child, std::size_t index) {
  // The size is checked before the child is taken out, so the last position stays reachable: with
  // 3 children, index 2 moves the child to the end.
  if (index >= children_.size()) throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " past the end");
  const std::size_t current = indexOrThrow(child);
  auto owned = std::move(children_[current]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(current));
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

Container& Container::childAt(std::size_t index) const {
  if (index >= children_.size()) throw std::out_of_range("childAt: no child at " + std::to_string(index));
  return *children_[index];
}

void Container::destroy(bool withTextures) {
  // A repeated call returns at once, so the subtree is not walked again.
  if (destroyed_) return;
  destroyed_ = true;
  visible = false;
  interactive = false;
  bitmapCache_.reset();
  filters.clear();
  if (withTextures) destroyTextures();
  for (auto& child : children_) child->destroy(withTextures);
}

std::weak_ptr<const void> Container::lifetime() const {
  // The shared char exists only to be watched; it is freed with the node, which expires every weak
  // pointer handed out.
  if (!lifetime_) lifetime_ = std::make_shared<char>(0);
  return lifetime_;
}

void Container::setTransformFromMatrix(const Matrix& matrix) {
  const TransformParts parts = matrix.decompose(pivot);
  position = parts.position;
  scale = parts.scale;
  skew = parts.skew;
  rotation = parts.rotation;
}

float Container::width() const { return std::abs(scale.x) * getLocalBounds().width; }
float Container::height() const { return std::abs(scale.y) * getLocalBounds().height; }

void Container::setWidth(float value) {
  const float local = getLocalBounds().width;
  // The current sign is kept, so a mirrored node stays mirrored: local width 50, value 100 and
  // scale.x -1 give -2. Empty bounds fall back to scale 1.
  scale.x = local > 0 ? std::copysign(value / local, scale.x) : 1;
}

void Container::setHeight(float value) {
  const float local = getLocalBounds().height;
  scale.y = local > 0 ? std::copysign(value / local, scale.y) : 1;
}

void Container::setCacheAsBitmap(bool on) {
  if (on && !bitmapCache_) bitmapCache_ = std::make_unique<BitmapCache>();
  if (!on) bitmapCache_.reset();
}

bool Container::cacheAsBitmap() const { return bitmapCache_ != nullptr; }

Matrix Container::localMatrix() const {
  // Sines and cosines are recomputed only when rotation or skew differ from the cached values.
  if (rotation != trigRotation_ || skew.x != trigSkew_.x || skew.y != trigSkew_.y) {
    trigRotation_ = rotation;
    trigSkew_ = skew;
    cosX_ = std::cos(rotation + skew.y);
    sinX_ = std::sin(rotation + skew.y);
    cosY_ = std::cos(rotation - skew.x);
    sinY_ = std::sin(rotation - skew.x);
  }
  Matrix m;
  m.a = cosX_ * scale.x;
  m.b = sinX_ * scale.x;
  m.c = -sinY_ * scale.y;
  m.d = cosY_ * scale.y;
  // The translation puts the pivot at position: pivot (10, 0) with scale 2 and no rotation gives
  // tx = position.x - 20.
  m.tx = position.x - (pivot.x * m.a + pivot.y * m.c);
  m.ty = position.y - (pivot.x * m.b + pivot.y * m.d);
  return m;
}

Space Container::spaceIn(const Space& parentSpace) const {
  const Matrix local = localMatrix();
  Mat4 projection;
  // 3D nodes replace the whole 2D matrix with their own projection.
  if (localProjection(local, projection)) return parentSpace.then(projection);
  return parentSpace.then(local);
}

void Container::updateTransform(const Space& parentSpace, float parentAlpha) {
  // Destroyed children are dropped here, before the surviving ones update.
  std::erase_if(children_, [](const std::unique_ptr<Container>& c) { return c->destroyed_; });
  beforeTransformUpdate();
  space_ = spaceIn(parentSpace);
  worldAlpha_ = alpha * parentAlpha;
  for (auto& child : children_) {
    if (child->visible) child->updateTransform(space_, worldAlpha_);
  }
}

Space Container::currentSpace() const {
  // Walks up to the root on every call, so it reflects changes made since the last
  // updateTransform.
  return parent_ ? spaceIn(parent_->currentSpace()) : spaceIn(Space());
}

Point Container::toGlobal(Point local) const {
  Point out;
  currentSpace().drawnAt(local.x, local.y, out);
  return out;
}

Point Container::toLocal(Point global) const {
  Point out;
  currentSpace().localOf(global, out);
  return out;
}

void Container::collectBounds(const Space& ownSpace, Bounds& out) const {
  if (!visible || destroyed_) return;
  addSelfBounds(ownSpace, out);
  for (const auto& child : children_) {
    // Each child's space is built from ownSpace, so starting from an identity space leaves this
    // node's own transform out.
    if (child->visible) child->collectBounds(child->spaceIn(ownSpace), out);
  }
}

Rectangle Container::getBounds() const {
  Bounds bounds;
  collectBounds(currentSpace(), bounds);
  return bounds.rectangle();
}

Rectangle Container::getLocalBounds() const {
  Bounds bounds;
  collectBounds(Space(), bounds);
  return bounds.rectangle();
}

bool Container::containsPoint(Point global) const {
  Point local;
  // A point that cannot be mapped back to local coordinates counts as a miss.
  if (!space_.localOf(global, local)) return false;
  if (hitArea) return hitArea->contains(local.x, local.y);
  return containsLocal(local);
}

Container::Hit Container::hitTest(Point global, bool interactiveAncestor) {
  Hit result;
  if (destroyed_ || !visible) return result;
  const bool testable = interactiveAncestor || interactive;
  if (interactiveChildren) {
    // Children are tested from last to first, so the child drawn on top wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      const Hit childHit = (*it)->hitTest(global, testable);
      if (childHit.hit) {
        result = childHit;
        break;
      }
    }
  }
  // A node tests its own shape only when no child was hit, and only if it or an ancestor is
  // interactive.
  if (!result.hit && testable) result.hit = containsPoint(global);
  // A hit from a non-interactive descendant carries no target, so it passes up until an
  // interactive ancestor claims it.
  if (result.hit && !result.target && interactive) result.target = this;
  return result;
}

void Container::render(Renderer& renderer) {
  // Zero or negative world alpha skips the whole subtree, filters included.
  if (!visible || destroyed_ || !renderable || worldAlpha_ <= 0) return;
  FilterSystem& filterSystem = renderer.filterSystem();
  const auto pushed = filterSystem.push(*this);
  if (pushed == FilterSystem::Push::NothingToDraw) return;
  if (bitmapCache_) {
    bitmapCache_->render(*this, renderer);
  } else {
    renderContent(renderer);
  }
  // Only a Filtered push is popped, and only after the content has been drawn into it.
  if (pushed == FilterSystem::Push::Filtered) filterSystem.pop();
}

void Container::renderContent(Renderer& renderer) {
  renderSelf(renderer);
  // Own content comes first and children follow in order, so the last child ends up on top.
  for (auto& child : children_) child->render(renderer);
}

}  // namespace lks::scene
