#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lks::devserver {

class AccountError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Account {
  std::int32_t id = 0;  // 1 for the first account of the file, and so on
  std::string name;
  std::vector<std::uint8_t> rights;  // right codes: 3 arbiter, 5 moderator, 10 administrator
};

// The player accounts. What a client sends as its password is already a salted hash, but whoever holds
// it can log in with it, so the store keeps only a slow, per-account salted digest of it.
//
// File: one account a line, fields separated by tabs: name, "pbkdf2-sha256$ITERATIONS$SALT$DIGEST"
// (Base64), and optionally the right codes separated by commas ("10,3"), which only an edit by hand
// grants. "#" starts a comment line. The file is rewritten, readable by its owner only, on each
// creation; it need not exist beforehand. Without a file the accounts last as long as the process.
class AccountStore {
 public:
  // Throws AccountError when the file exists but cannot be read or holds a line it does not understand.
  explicit AccountStore(std::string path);

  const Account* find(std::string_view name) const;
  // The account, when the name exists and the password hash matches.
  const Account* check(std::string_view name, std::string_view passwordHash) const;
  // Throws AccountError when the name exists or the file cannot be written (the account is then not kept).
  const Account& create(std::string_view name, std::string_view passwordHash);

 private:
  struct Entry {
    Account account;
    std::string verifier;  // "pbkdf2-sha256$…"
  };

  void load();
  void save() const;

  std::string path_;
  std::vector<Entry> entries_;
};

}  // namespace lks::devserver
