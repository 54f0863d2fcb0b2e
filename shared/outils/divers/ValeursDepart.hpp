#pragma once

#include <tuple>

namespace lks {

// Statics, given by reference, with the values they held when this object was made; `restaurer` puts
// those values back. Made at namespace scope after the statics' own headers, it is initialised after
// them, so it keeps the values the program started with and each default is written only once.
template <class... T>
class ValeursDepart {
 public:
  explicit ValeursDepart(std::tuple<T&...> statiques) : statiques_(statiques), depart_(statiques) {}

  void restaurer() { statiques_ = depart_; }

 private:
  std::tuple<T&...> statiques_;
  std::tuple<T...> depart_;
};

}  // namespace lks
