/*
 * Keeps player accounts in memory and, when given a path, in a tab-separated text file with one
 * account per line. Each line holds the name, a password verifier and optional right codes. The
 * verifier is a PBKDF2-SHA256 digest of the client's password hash under a random per-account
 * salt, stored as scheme$iterations$salt$digest with Base64 parts. Ids are positions in file and
 * creation order, starting at 1. The file is read once at construction and rewritten whole,
 * through a temporary file, for each new account.
 */
#include "devserver/players/account_store.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks::devserver {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kIterations = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

// Always returns at least one part: "a$b$" gives "a", "b", "", and an empty text gives one empty
// part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::optional<int> parseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text is refused, so "12a" and "" both give nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::uint8_t> pbkdf2(std::string_view secret, std::span<const std::uint8_t> salt, int iterations) {
  std::vector<std::uint8_t> digest(kDigestBytes);
  if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(digest.size()), digest.data()) != 1) {
    throw AccountError("PBKDF2 failed");
  }
  return digest;
}

std::string makeVerifier(std::string_view passwordHash) {
  std::array<std::uint8_t, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw AccountError("no random bytes for a salt");
  // The result reads pbkdf2-sha256$20000$ followed by the Base64 of the 16 salt bytes, another $,
  // and the Base64 of the 32 digest bytes.
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + ChaineOctet::binaireVersBase64(salt) + "$" +
         ChaineOctet::binaireVersBase64(pbkdf2(passwordHash, salt, kIterations));
}

struct Verifier {
  int iterations = 0;
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> digest;
};

// Throws AccountError when the text is not a digest of the scheme this store writes.
Verifier parseVerifier(std::string_view text) {
  const auto parts = split(text, '$');
  // split always yields part 0, so the scheme check can read it. A wrong part count or a
  // non-numeric iteration field makes iterations 0, and that is refused with the same error.
  const int iterations = parts.size() == 4 ? parseNumber(parts[1]).value_or(0) : 0;
  if (parts[0] != kScheme || iterations < 1) throw AccountError("unknown password digest");
  try {
    // Any exception from decoding either part becomes an AccountError, so callers see one
    // exception type.
    return Verifier{iterations, ChaineOctet::base64VersBinaire(parts[2]), ChaineOctet::base64VersBinaire(parts[3])};
  } catch (const std::exception&) {
    throw AccountError("password digest not in Base64");
  }
}

bool verify(std::string_view verifier, std::string_view passwordHash) {
  const Verifier expected = parseVerifier(verifier);
  const std::vector<std::uint8_t> actual = pbkdf2(passwordHash, expected.salt, expected.iterations);
  // A stored digest of another length fails without a compare; CRYPTO_memcmp takes the same time
  // wherever the bytes differ.
  return expected.digest.size() == actual.size() &&
         CRYPTO_memcmp(expected.digest.data(), actual.data(), actual.size()) == 0;
}

std::vector<std::uint8_t> parseRights(std::string_view text) {
  std::vector<std::uint8_t> rights;
  if (text.empty()) return rights;
  for (const std::string_view code : split(text, ',')) {
    const auto value = parseNumber(code);
    // Each comma-separated code must be a number from 0 to 255; an empty item, as in "1,,2", fails
    // parseNumber.
    if (!value || *value < 0 || *value > 255) throw AccountError("bad right code \"" + std::string(code) + "\"");
    rights.push_back(static_cast<std::uint8_t>(*value));
  }
  return rights;
}

std::string formatRights(const std::vector<std::uint8_t>& rights) {
  std::string text;
  // Writes {3, 17} as "3,17", the form parseRights reads back.
  for (const auto right : rights) text += (text.empty() ? "" : ",") + std::to_string(right);
  return text;
}

}  // namespace

AccountStore::AccountStore(std::string path) : path_(std::move(path)) {
  // A missing file is not an error: the store starts empty and save creates the file with the
  // first account.
  if (!path_.empty() && std::filesystem::exists(path_)) load();
}

void AccountStore::load() {
  std::ifstream in(path_);
  if (!in) throw AccountError("cannot read the accounts file \"" + path_ + "\"");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Blank lines and # lines, including the header that save writes, are skipped but still
    // counted in line numbers.
    if (line.empty() || line.front() == '#') continue;
    try {
      const auto fields = split(line, '\t');
      // More than three fields are refused; a trailing tab leaves an empty rights field, which
      // parseRights reads as no rights.
      if (fields.size() < 2 || fields.size() > 3 || fields[0].empty()) throw AccountError("expected name, digest[, rights]");
      if (find(fields[0]) != nullptr) throw AccountError("the name is already used above");
      // The id is one more than the number of accounts accepted so far, the same numbering create
      // uses.
      Entry entry{Account{static_cast<std::int32_t>(entries_.size() + 1), std::string(fields[0]),
                          fields.size() == 3 ? parseRights(fields[2]) : std::vector<std::uint8_t>{}},
                  std::string(fields[1])};
      parseVerifier(entry.verifier);  // refuses a digest it could never check
      entries_.push_back(std::move(entry));
    } catch (const std::exception& error) {
      // Any bad line aborts the whole load with its line number, so the constructor throws rather
      // than keep part of the file.
      throw AccountError("accounts file \"" + path_ + "\" line " + std::to_string(number) + ": " + error.what());
    }
  }
}

void AccountStore::save() const {
  if (path_.empty()) return;
  // The new content goes to a sibling file that is then renamed over the old one, so a failed
  // write leaves the previous file in place.
  const std::string temporary = path_ + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    // The file is restricted to its owner right after it is opened, before any verifier is
    // written.
    chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
    out << "# lks-devserver accounts: name, password digest, right codes (tab-separated)\n";
    for (const auto& entry : entries_) {
      out << entry.account.name << '\t' << entry.verifier;
      if (!entry.account.rights.empty()) out << '\t' << formatRights(entry.account.rights);
      out << '\n';
    }
    out.flush();
    if (!out) throw AccountError("cannot write the accounts file \"" + temporary + "\"");
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) throw AccountError("cannot replace the accounts file \"" + path_ + "\": " + error.message());
}

const Account* AccountStore::find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry.account.name == name) return &entry.account;
  }
  return nullptr;
}

const Account* AccountStore::check(std::string_view name, std::string_view passwordHash) const {
  for (const auto& entry : entries_) {
    // Names are unique, so the first match decides; a wrong password returns null just like an
    // unknown name.
    if (entry.account.name == name) return verify(entry.verifier, passwordHash) ? &entry.account : nullptr;
  }
  return nullptr;
}

const Account& AccountStore::create(std::string_view name, std::string_view passwordHash) {
  if (find(name) != nullptr) throw AccountError("the name \"" + std::string(name) + "\" is already used");
  // The entry is appended before saving so that save writes it; on failure it is removed again so
  // memory and file stay in step.
  entries_.push_back(Entry{Account{static_cast<std::int32_t>(entries_.size() + 1), std::string(name), {}},
                           makeVerifier(passwordHash)});
  try {
    save();
  } catch (const AccountError&) {
    entries_.pop_back();
    throw;
  }
  return entries_.back().account;
}

}  // namespace lks::devserver
