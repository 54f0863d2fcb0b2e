#pragma once

namespace lks {

// The frame-rate monitor: told of every displayed frame by the main loop, first in the frame.
class MoteurPerformance {
 public:
  virtual ~MoteurPerformance() = default;
  virtual void boucle(double /*temps*/) {}
};

}  // namespace lks
