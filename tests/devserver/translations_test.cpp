// The demo translation files stay complete as the client grows: every "$key" the client's code names
// is translated in English and in French.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace lks::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, which
// readLanguageFile then reports as a piece without "=".
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The entries of a language file: pieces separated by lines holding a single "-", each "key=text".
std::map<std::string, std::string> readLanguageFile(const fs::path& path) {
  // Normalising CRLF lets the "\n-\n" separator match and keeps '\r' out of the texts.
  std::string text = std::regex_replace(readFile(path), std::regex("\r\n"), "\n");
  std::map<std::string, std::string> entries;
  std::size_t start = 0;
  // "<=" makes a final empty piece count: "a=1\n-\nb=2\n" gives "a=1" (start 6), then "b=2\n" (end
  // 10, start 13, stop), and a file ending in "\n-\n" or an empty file yields a piece "" that
  // fails the "=" check.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find("\n-\n", start), text.size());
    const std::string piece = text.substr(start, end - start);
    start = end + 3;
    const auto equals = piece.find('=');
    EXPECT_NE(equals, std::string::npos) << path << ": a piece without \"=\": " << piece;
    if (equals == std::string::npos) continue;
    std::string value = piece.substr(equals + 1);
    // Only the last piece still carries the file's final newline; one is dropped.
    if (!value.empty() && value.back() == '\n') value.pop_back();
    // On a repeated key the first text is kept and the repeat is reported.
    EXPECT_TRUE(entries.emplace(piece.substr(0, equals), value).second) << path << ": twice " << piece;
    EXPECT_FALSE(value.empty()) << path << ": empty text for " << piece;
  }
  return entries;
}

// The string literals of a C++ source, comments and character literals skipped.
std::vector<std::string> stringLiterals(const std::string& code) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // After a line comment i sits on the '\n', which the loop's ++i steps past.
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      i = code.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (code[i] == '"' || code[i] == '\'') {
      const char quote = code[i];
      std::string text;
      for (++i; i < code.size() && code[i] != quote; ++i) {
        // An escape keeps only the escaped character, so "\$" yields "$".
        if (code[i] == '\\') ++i;
        text += code[i];
      }
      if (quote == '"') literals.push_back(text);
    }
  }
  return literals;
}

// Keys named in the client's code; keys built at run time end in "." or "_" and are left to the
// features that build them.
std::set<std::string> keysUsedInCode() {
  // Captures the name after "$" or "${", stopping at whitespace, brackets, commas, quotes or
  // another "$": "${score.max}" gives "score.max".
  static const std::regex kReference(R"re(\$\{?([A-Za-z_][^\s$(){}\[\]<>,"\\]*))re");
  std::set<std::string> keys;
  for (const char* folder : {"shared", "game"}) {
    const fs::path root = fs::path(LKS_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".hpp") continue;
      for (const std::string& text : stringLiterals(readFile(entry.path()))) {
        for (std::sregex_iterator ref(text.begin(), text.end(), kReference), end; ref != end; ++ref) {
          const std::string key = (*ref)[1];
          // For example, "$menu." or "$item_" is the start of a built key and is skipped.
          if (!key.ends_with('.') && !key.ends_with('_')) keys.insert(key);
        }
      }
    }
  }
  return keys;
}

std::map<std::string, std::string> language(const std::string& code) {
  const fs::path trad = fs::path(LKS_SOURCE_DIR) / "content/trad";
  auto entries = readLanguageFile(trad / ("commun-" + code + ".txt"));
  // On a key present in both files, merge keeps the text from the commun file.
  entries.merge(readLanguageFile(trad / ("lkstrk-" + code + ".txt")));
  return entries;
}

TEST(Translations, EnglishAndFrenchHoldTheSameKeysInEachFamily) {
  const fs::path trad = fs::path(LKS_SOURCE_DIR) / "content/trad";
  for (const char* family : {"commun", "lkstrk"}) {
    SCOPED_TRACE(family);
    const auto en = readLanguageFile(trad / (std::string(family) + "-en.txt"));
    const auto fr = readLanguageFile(trad / (std::string(family) + "-fr.txt"));
    std::set<std::string> enKeys, frKeys;
    for (const auto& [key, text] : en) enKeys.insert(key);
    for (const auto& [key, text] : fr) frKeys.insert(key);
    // Only keys are compared, since each language has its own texts.
    EXPECT_EQ(enKeys, frKeys);
    // Guards against both files being unreadable, which would make the two empty sets equal.
    EXPECT_FALSE(enKeys.empty());
  }
}

TEST(Translations, EveryKeyTheClientUsesIsTranslatedInBothLanguages) {
  const auto en = language("en");
  const auto fr = language("fr");
  for (const std::string& key : keysUsedInCode()) {
    EXPECT_TRUE(en.contains(key)) << "\"$" << key << "\" is missing from content/trad/*-en.txt";
    EXPECT_TRUE(fr.contains(key)) << "\"$" << key << "\" is missing from content/trad/*-fr.txt";
  }
}

}  // namespace
}  // namespace lks::test
