/*
 * Answers the login, captcha and account-creation requests that registerLoginProtocol wires into
 * the dispatcher. login and createAccount run their checks in a fixed order and answer a failure
 * (26, 12) at the first check that fails. Both end in logIn, which swaps the client's player,
 * sends the result (26, 2) and calls the lobby's farewell and welcome hooks around the swap. The
 * captcha handler sets the client's captchaSent flag, which createAccount requires and clears
 * after a successful creation.
 */
#include "devserver/players/login_protocol.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "devserver/players/captcha.hpp"
#include "shared/outils/auth/Communaute.hpp"
#include "shared/outils/auth/ErreurAuthentification.hpp"

namespace lks::devserver {
namespace {

constexpr std::string_view kGuestName = "Souris";
constexpr std::string_view kFailurePrefix = "erreur-";
// Guest ids are this plus the connection id, which starts at 1, so the guest on connection 1 gets
// 1000001.
constexpr std::int32_t kFirstGuestId = 1000000;
constexpr std::uint16_t kMaxChatLength = 200;
constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 20;
constexpr std::int64_t kNormalAuthentication = 0;

// Failure record: the code as u8, a suggestion string that is empty unless given, then an empty
// string.
Message failure(ErreurAuthentification code, std::string suggestion = {}) {
  return Message{26, 12, {integerField(FieldType::U8, static_cast<std::uint8_t>(code)), strField(std::move(suggestion)),
                          strField("")}};
}

// The code that a name "erreur-N" asks for.
std::optional<std::uint8_t> requestedFailure(std::string_view name) {
  if (!name.starts_with(kFailurePrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kFailurePrefix.size());
  unsigned code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  // Example: "erreur-7" gives 7, while "erreur-", "erreur-0", "erreur-256" and "erreur-7x" give
  // nothing, since from_chars must consume every digit and the code must be 1 to 255.
  if (error != std::errc() || end != digits.data() + digits.size() || code == 0 || code > 255) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

bool answerRequestedFailure(std::string_view name, ClientContext& client) {
  const auto code = requestedFailure(name);
  if (!code) return false;
  const auto erreur = static_cast<ErreurAuthentification>(*code);
  // Only the duplicate-mail code carries a suggestion, a fixed string of two names.
  client.send(failure(erreur, erreur == ErreurAuthentification::MAIL_DUPLIQUE ? "Zoe1¤Zoe2" : ""));
  return true;
}

bool validName(std::string_view name) {
  // The cast to unsigned char keeps std::isalnum defined for bytes above 127. Example: "ab" is too
  // short, "a_b-1" passes and "a b c" fails on its spaces.
  return name.size() >= kMinNameLength && name.size() <= kMaxNameLength &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// The community whose identifier is the client's language, else international English.
std::uint8_t communityOf(const ClientContext& client) {
  for (const Communaute* communaute : listeCommunautes) {
    if (communaute->identifiant == client.language) return communaute->code;
  }
  return Communaute::ANGLAIS_INT.code;
}

void logIn(Lobby& lobby, ClientContext& client, Player player) {
  Message result{26, 2,
                 {integerField(FieldType::I32, player.id), strField(player.name), integerField(FieldType::I32, 0),
                  integerField(FieldType::U8, player.community), integerField(FieldType::I32, player.id),
                  boolField(player.guest), integerField(FieldType::U8, static_cast<std::int64_t>(player.rights.size()))}};
  // The count of rights goes before the rights themselves, one u8 each, and a false flag and the
  // chat length limit of 200 follow.
  for (const auto right : player.rights) result.fields.push_back(integerField(FieldType::U8, right));
  result.fields.push_back(boolField(false));
  result.fields.push_back(integerField(FieldType::U16, kMaxChatLength));
  client.note("logged in as \"" + player.name + "\"" + (player.guest ? " (guest)" : ""));
  lobby.farewell(client);  // the player it was logged in as, if any, leaves the world
  // The player changes after farewell, so that hook still sees the previous player, and before
  // welcome, so that hook sees the new one; the client gets the login result before anything
  // welcome sends.
  client.player = std::move(player);
  client.send(result);
  lobby.welcome(client);
}

void logInToAccount(Lobby& lobby, ClientContext& client, const Account& account) {
  logIn(lobby, client, Player{account.id, account.name, communityOf(client), false, account.rights});
}

void login(Lobby& lobby, const Message& request, ClientContext& client) {
  const std::string& name = request.fields.at(0).bytes;
  const std::string& password = request.fields.at(1).bytes;
  // Any authentication kind other than 0 fails here, before the name is looked at, even for the
  // guest name or an erreur-N name.
  if (request.fields.at(5).integer != kNormalAuthentication) return client.send(failure(ErreurAuthentification::PAS_DE_COMPTE));
  if (answerRequestedFailure(name, client)) return;
  // Only the exact guest name with an empty password logs in as a guest; with a password, that
  // name goes to the account check below like any other.
  if (name == kGuestName && password.empty()) {
    return logIn(lobby, client, Player{kFirstGuestId + client.id(), std::string(kGuestName), communityOf(client), true, {}});
  }
  // An empty password fails as a wrong password without asking the store.
  const Account* account = password.empty() ? nullptr : lobby.accounts().check(name, password);
  if (account == nullptr) return client.send(failure(ErreurAuthentification::MDP_INVALIDE));
  // A client that is already logged in to this account may log in to it again; only another client
  // holding that name is refused.
  if (lobby.loggedIn(account->name) && !(client.player && client.player->name == account->name)) {
    return client.send(failure(ErreurAuthentification::DEJA_CONNECTE));
  }
  logInToAccount(lobby, client, *account);
}

void createAccount(Lobby& lobby, const Message& request, ClientContext& client) {
  const std::string& name = request.fields.at(0).bytes;
  const std::string& password = request.fields.at(1).bytes;
  if (answerRequestedFailure(name, client)) return;
  // Because of this order, a creation without a prior captcha request fails even with a bad name,
  // while erreur-N names skip every check, the captcha included.
  if (!client.captchaSent) return client.send(failure(ErreurAuthentification::CAPTCHA_INVALIDE));
  if (!validName(name)) return client.send(failure(ErreurAuthentification::CREATION_COMPTE_NOM_INVALIDE));
  // The guest name is reserved even though no account holds it.
  if (name == kGuestName || lobby.accounts().find(name) != nullptr) {
    return client.send(failure(ErreurAuthentification::CREATION_COMPTE_PSEUDO_DEJA_UTILISE));
  }
  if (password.empty()) return client.send(failure(ErreurAuthentification::MDP_INVALIDE));
  try {
    const Account& account = lobby.accounts().create(name, password);
    // The flag is cleared only on success, so each new account needs a new captcha request, while
    // a failed creation keeps the old one.
    client.captchaSent = false;
    logInToAccount(lobby, client, account);
  } catch (const AccountError& error) {
    client.note(std::string("account not created: ") + error.what());
    client.send(failure(ErreurAuthentification::ERREUR_INTERNE));
  }
}

}  // namespace

void registerLoginProtocol(Dispatcher& dispatcher, Lobby& lobby) {
  // The password field (second) never reaches the log.
  dispatcher.add(
      26, 8, "str str str str i32 u8 str",
      [&lobby](const Message& request, ClientContext& client) { login(lobby, request, client); }, {1});
  dispatcher.add(26, 20, "", [](const Message&, ClientContext& client) {
    // Marks the client so that its next account creation passes the captcha check, then sends the
    // image.
    client.captchaSent = true;
    client.send(captchaImage());
  });
  // Creation also hides its password field, at position 1, from the log.
  dispatcher.add(
      26, 7, "str str str str str str",
      [&lobby](const Message& request, ClientContext& client) { createAccount(lobby, request, client); }, {1});
}

}  // namespace lks::devserver
