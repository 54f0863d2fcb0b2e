/*
 * Keeps the reference count by hand: a Bloc header sits at the front of one raw allocation and the
 * bytes follow it, so octets() is the address just past the header. Copies raise the count, moves
 * take the pointer and leave the source empty, and the last owner to be destroyed frees the whole
 * allocation with a single delete.
 */
#include "shared/outils/reseau/StockageOctets.hpp"

#include <new>
#include <utility>

namespace lks {

StockageOctets StockageOctets::creer(std::size_t capacite) {
  void* memoire = ::operator new(sizeof(Bloc) + capacite);
  // The header is built in place with a count of 1 for the new owner; the bytes after it stay
  // uninitialised.
  return StockageOctets(new (memoire) Bloc{1, capacite});
}

StockageOctets::StockageOctets(const StockageOctets& autre) noexcept : bloc_(autre.bloc_) {
  if (bloc_) ++bloc_->references;
}

StockageOctets::StockageOctets(StockageOctets&& autre) noexcept : bloc_(std::exchange(autre.bloc_, nullptr)) {}

// The parameter already holds the copy or the moved value; swapping hands the old block to it, and
// its destructor releases that block, which also makes self-assignment harmless.
StockageOctets& StockageOctets::operator=(StockageOctets autre) noexcept {
  std::swap(bloc_, autre.bloc_);
  return *this;
}

StockageOctets::~StockageOctets() {
  if (bloc_ && --bloc_->references == 0) ::operator delete(bloc_);
}

std::uint8_t* StockageOctets::octets() const noexcept {
  return bloc_ ? reinterpret_cast<std::uint8_t*>(bloc_ + 1) : nullptr;
}

std::size_t StockageOctets::capacite() const noexcept { return bloc_ ? bloc_->capacite : 0; }

}  // namespace lks
