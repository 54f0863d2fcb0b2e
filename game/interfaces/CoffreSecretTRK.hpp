#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lks {

// The desktop's secret store, where the remembered password lives instead of the plain local
// storage. In the page it is reached through the host's commands; tests put an in-memory one in its
// place. Failures are written to the console: a secret that cannot be kept is simply not remembered.
class CoffreSecretTRK {
 public:
  using RetourLecture = std::function<void(std::optional<std::string> valeur)>;

  virtual ~CoffreSecretTRK() = default;
  // Answers later, with nothing when the key is absent or the store cannot be reached.
  virtual void recup(const std::string& cle, RetourLecture retour) = 0;
  virtual void enregistrer(const std::string& cle, const std::string& valeur) = 0;
  virtual void supprimer(const std::string& cle) = 0;

  // The store in use: the host's unless another was given.
  static CoffreSecretTRK& instance();
  // Null goes back to the host's.
  static void defInstance(std::unique_ptr<CoffreSecretTRK> coffre);

 private:
  // The host's store in the page; natively there is no host and it holds nothing.
  static std::unique_ptr<CoffreSecretTRK> coffreHote();
  static std::unique_ptr<CoffreSecretTRK>& enCours();
};

}  // namespace lks
