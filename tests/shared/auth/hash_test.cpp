// Expected values computed independently with Python's hashlib, the salt being the bytes 0 to 31:
//   units = password.encode('utf-16-be'); low = bytes(units[1::2])
//   hx = hashlib.sha256(low).hexdigest()
//   base64.b64encode(hashlib.sha256(hx.encode() + bytes(range(32))).digest())
#include <gtest/gtest.h>

#include <string>

#include "platform/system/native/native_host_settings.hpp"
#include "shared/outils/auth/CryptUtil.hpp"
#include "shared/outils/auth/SHAZelk.hpp"
#include "tests/shared/erreur.hpp"

namespace lks {
namespace {

// 64 hex digits that decode to the bytes 0 to 31, the salt the expected values were computed with.
const std::string kSelHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

void defSel(std::string sel) {
  platform::HostSettings reglages;
  reglages.salt = std::move(sel);
  platform::NativeHostSettings::set(std::move(reglages));
}

class HashTest : public ::testing::Test {
 protected:
  void SetUp() override { defSel(kSelHex); }
  // Clears the salt after each test so that no other test inherits it.
  void TearDown() override { defSel({}); }
};

TEST_F(HashTest, PasswordHashMatchesIndependentValues) {
  struct Cas {
    const char* motDePasse;
    const char* sha256Hex;
    const char* hash;
  };
  const Cas cas[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
       "5JHwt5BViZZf8w/mZ8O1PjNT1zFZfH5emjNTIQlr/fM="},
      {"motdepasse", "967520ae23e8ee14888bae72809031b98398ae4a636773e18fff917d77679334",
       "D07LsJ42stfi4DwTf1UYF4W9tRU98Z/v9Zc9zXQVAfE="},
      // One byte per character: U+00E9, not its two UTF-8 bytes.
      {"é", "de2e331d891ae267a7009cb45b4e8830f170e0c937288ea2731a1941c7a53b0d",
       "al+KsPVmGcU2OEAgN67Cox2FAi6YDbLPiNUOyGsPAKo="},
      // Outside the basic plane: the low bytes of the two surrogates, 0x3D and 0x00.
      {"😀", "e7dac261e841e53eb65ac8c2a0e56544df49c46d71e8002d7764f92c66c4c868",
       "gG88vsQSJIPqqLjKzx2ydR/cwf4+klbSpPmjmBL5j2E="},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.motDePasse);
    // SHAZelk::hash gives the lowercase hex SHA-256 of the low bytes, which is the middle step of
    // the password hash.
    EXPECT_EQ(SHAZelk::hash(c.motDePasse), c.sha256Hex);
    const std::string hash = CryptUtil::hash(c.motDePasse);
    EXPECT_EQ(hash, c.hash);
    // The 32 digest bytes in base64 make ten full 3-byte groups plus 2 bytes left over, which is
    // 11 groups of 4. That gives 44 characters ending in one '='.
    EXPECT_EQ(hash.size(), 44u);
    EXPECT_EQ(hash.back(), '=');
  }
}

// Only the low byte of each UTF-16 unit is hashed, so characters that share it collide; for
// example U+0129 and ')' both reduce to 0x29.
TEST_F(HashTest, CharactersEqualInTheirLowByteGiveTheSameHash) {
  struct Cas {
    const char* nom;
    std::string un;
    std::string autre;
  };
  const Cas cas[] = {
      {"U+0129 and ')'", "aĩb", "a)b"},
      {"U+0141 and 'A'", "Ł", "A"},
      {"a surrogate pair and its two low bytes", "😀", std::string("=\0", 2)},
      {"a byte that is not UTF-8 counts as one character", "\xff", "ÿ"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(CryptUtil::hash(c.un), CryptUtil::hash(c.autre));
  }
  // A change of one character does change the hash.
  EXPECT_NE(CryptUtil::hash("abc"), CryptUtil::hash("abd"));
}

TEST_F(HashTest, SaltComesFromTheHostSetting) {
  const std::string avecSel = CryptUtil::hash("abc");
  defSel(std::string(64, 'F'));
  EXPECT_NE(CryptUtil::hash("abc"), avecSel);
  // 64 'F' digits decode to 32 bytes of 0xFF, so the last one, at index 31, shows that SEL()
  // follows the new setting.
  EXPECT_EQ(CryptUtil::SEL()[31], 0xFF);
}

TEST_F(HashTest, UnusableSaltIsRefused) {
  // An empty salt, one digit short, one digit too many, and 64 characters containing a non-hex 'g'
  // are all refused with the same error.
  for (const std::string& sel : {std::string(), std::string(63, '0'), std::string(65, '0'), std::string(63, '0') + "g"}) {
    SCOPED_TRACE(sel);
    defSel(sel);
    EXPECT_EQ(test::erreurDe([] { CryptUtil::hash("abc"); }),
              "Sel du mot de passe invalide : 64 chiffres hexadécimaux attendus");
  }
}

// toHex writes the four bytes either most significant first or reversed. A limit keeps only the
// last characters: "1234abcd" limited to 3 gives "bcd", "cdab3412" limited to 2 gives "12", and a
// limit above 8 keeps them all.
TEST(CryptUtilToHex, ByteOrderAndLimit) {
  struct Cas {
    std::uint32_t n;
    bool grandBoutiste;
    std::optional<std::size_t> limite;
    const char* attendu;
  };
  const Cas cas[] = {
      {0x1234ABCD, true, {}, "1234abcd"},
      {0x1234ABCD, false, {}, "cdab3412"},
      {0x0000000F, true, {}, "0000000f"},
      {0x1234ABCD, true, 3, "bcd"},
      {0x1234ABCD, false, 2, "12"},
      {0x1234ABCD, true, 20, "1234abcd"},
  };
  for (const auto& c : cas) EXPECT_EQ(CryptUtil::toHex(c.n, c.grandBoutiste, c.limite), c.attendu);
}

}  // namespace
}  // namespace lks
