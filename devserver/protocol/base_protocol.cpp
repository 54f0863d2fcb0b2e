/*
 * Answers the first messages of a session: the handshake, which reports the players online and the
 * default language, and the language requests, which set the client's language and echo its
 * record. Only the two languages in kLanguages are served. Any other code falls back to English
 * with a log note, and the chosen code is stored in the client, where communityOf in the login
 * reads it later.
 */
#include "devserver/protocol/base_protocol.hpp"

#include <array>
#include <string_view>

namespace lks::devserver {
namespace {

constexpr int kProtocolVersion = 4;
constexpr std::string_view kGameName = "lks-trek";

struct Language {
  std::string_view code;
  std::string_view country;  // also its flag
  std::string_view displayKey;
  std::string_view font;
};

// The demo content has translation files for these; the first is the default.
constexpr std::array<Language, 2> kLanguages{{
    {"en", "GB", "$langue.en", "Verdana"},
    {"fr", "FR", "$langue.fr", "Verdana"},
}};

const Language* findLanguage(std::string_view code) {
  for (const auto& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// An unknown code is not an error: the first entry, English, answers instead, and the caller sets
// the client's language to "en".
const Language& chooseLanguage(const Message& request, ClientContext& client) {
  const std::string& asked = request.fields.at(0).bytes;
  if (const Language* language = findLanguage(asked)) return *language;
  client.note("language \"" + asked + "\" is not served; answering with \"" + std::string(kLanguages[0].code) + "\"");
  return kLanguages[0];
}

// (176, 5) and (176, 3) carry the same record: language, flag, right-to-left, non-Latin script, font.
Message languageRecord(std::uint8_t low, const Language& language) {
  return Message{176, low,
                 {strField(std::string(language.code)), strField(std::string(language.country)), boolField(false),
                  boolField(false), strField(std::string(language.font))}};
}

void handshake(const Message& request, ClientContext& client) {
  const auto& fields = request.fields;
  // A mismatch in the version or the game name is only logged; the welcome is sent anyway.
  if (fields.at(0).integer != kProtocolVersion) {
    client.note("handshake with protocol version " + std::to_string(fields[0].integer) + ", expected " +
                std::to_string(kProtocolVersion));
  }
  if (fields.at(11).bytes != kGameName) client.note("handshake for the game \"" + fields[11].bytes + "\"");
  const Language& fallback = kLanguages[0];
  // The welcome always offers the default language, whatever the client chose before.
  client.send(Message{26, 3,
                      {integerField(FieldType::I32, client.playersOnline()), strField(std::string(fallback.code)),
                       strField(std::string(fallback.country))}});
}

// Selecting and setting a language differ only in the low code of the answer, 5 or 3.
void selectLanguage(const Message& request, ClientContext& client) {
  const Language& language = chooseLanguage(request, client);
  client.language = language.code;
  client.send(languageRecord(5, language));
}

void setLanguage(const Message& request, ClientContext& client) {
  const Language& language = chooseLanguage(request, client);
  client.language = language.code;
  client.send(languageRecord(3, language));
}

void listLanguages(const Message&, ClientContext& client) {
  // Dereferenced without a check: client.language starts as "en", and this file only sets it to a
  // code from kLanguages.
  const Language& active = *findLanguage(client.language);
  Message list{176, 2,
               {strField(std::string(active.code)), strField(std::string(active.country)),
                integerField(FieldType::U16, kLanguages.size())}};
  // Each language adds its display key, code and country, after the count of languages.
  for (const auto& language : kLanguages) {
    list.fields.push_back(strField(std::string(language.displayKey)));
    list.fields.push_back(strField(std::string(language.code)));
    list.fields.push_back(strField(std::string(language.country)));
  }
  client.send(list);
}

// Registered only so that the fields of these messages are decoded for the log; nothing is
// answered.
void nothingToAnswer(const Message&, ClientContext&) {}

}  // namespace

void registerBaseProtocol(Dispatcher& dispatcher) {
  dispatcher.add(28, 1, "u16 str str str str i32 str str str i32 i32 str str str", handshake);
  dispatcher.add(176, 1, "str", selectLanguage);
  dispatcher.add(176, 2, "", listLanguages);
  dispatcher.add(176, 3, "str", setLanguage);
  dispatcher.add(28, 6, "u8", nothingToAnswer);    // the pong; the log shows its value
  dispatcher.add(26, 26, "", nothingToAnswer);     // the keep-alive
}

}  // namespace lks::devserver
