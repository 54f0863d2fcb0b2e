#pragma once

#include <cstddef>
#include <cstdint>

namespace lks {

// A reference-counted block of bytes in one allocation (counter and bytes together), so a received
// message costs a single allocation and views on it keep it alive. Not shared between threads.
class StockageOctets {
 public:
  StockageOctets() = default;
  // Uninitialised bytes: the caller fills them.
  static StockageOctets creer(std::size_t capacite);

  StockageOctets(const StockageOctets& autre) noexcept;
  StockageOctets(StockageOctets&& autre) noexcept;
  StockageOctets& operator=(StockageOctets autre) noexcept;
  ~StockageOctets();

  std::uint8_t* octets() const noexcept;
  std::size_t capacite() const noexcept;

 private:
  struct Bloc {
    std::size_t references;
    std::size_t capacite;
  };
  explicit StockageOctets(Bloc* bloc) noexcept : bloc_(bloc) {}

  Bloc* bloc_ = nullptr;
};

}  // namespace lks
