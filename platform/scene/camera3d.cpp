#include "platform/scene/camera3d.hpp"

#include "platform/scene/node3d.hpp"

#include <algorithm>
#include <utility>

namespace lks::scene {

Camera3d::Camera3d() = default;

void Camera3d::setPlanes(float focus, float near, float far, bool orthographic) {
  focus_ = focus;
  near_ = near;
  far_ = far;
  orthographic_ = orthographic;
}

bool Camera3d::localProjection(const Matrix& local2d, Mat4& out) const {
  // View: into the camera's frame, whose eye sits at z = -focus.
  Mat4 view = compose3d({}, euler, {1, 1, 1});
  for (int r = 0; r < 3; ++r) {
    for (int c = r + 1; c < 3; ++c) std::swap(view.at(r, c), view.at(c, r));
  }
  Mat4 back;
  back.at(0, 3) = -position3d.x;
  back.at(1, 3) = -position3d.y;
  back.at(2, 3) = -position3d.z;
  view = view * back;

  // Projection: w is the eye distance over the focus; clip z spans the near..far distances.
  // A near plane moved along with a zoom-in can pass behind the eye, where nothing can be drawn.
  const float nearPlane = std::max(near_, 1.0f);
  const float farPlane = std::max(far_, nearPlane + 1);
  Mat4 projection;
  const float range = farPlane - nearPlane;
  if (orthographic_) {
    projection.at(2, 2) = 2 / range;
    projection.at(2, 3) = 2 * (focus_ - nearPlane) / range - 1;
  } else {
    projection.at(2, 2) = (farPlane + nearPlane) / (range * focus_);
    projection.at(2, 3) = ((farPlane + nearPlane) * focus_ - 2 * farPlane * nearPlane) / (range * focus_);
    projection.at(3, 2) = 1 / focus_;
  }
  out = Mat4::fromMatrix(local2d) * projection * view;
  return true;
}

}  // namespace lks::scene
