#pragma once

#include <stdexcept>

namespace lks {

// The one error type of the client: its text is the French message shown in the console.
class ErreurZelk : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lks
