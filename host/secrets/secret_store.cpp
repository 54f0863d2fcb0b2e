/*
 * Stores, looks up and clears keyring passwords through libsecret's asynchronous password calls.
 * Every item is matched by one string attribute named "key", in a schema made once per store. Each
 * call moves its Completion onto the heap and passes it as user data. The matching callback takes
 * it back with completionOf, answers it once, and frees it when the unique_ptr goes out of scope.
 */
#include "host/secrets/secret_store.hpp"

#include <memory>

namespace lks::host {
namespace {

constexpr const char* kKeyAttribute = "key";

// Takes back the completion handed to a libsecret call as its user data.
std::unique_ptr<Completion> completionOf(gpointer data) {
  return std::unique_ptr<Completion>(static_cast<Completion*>(data));
}

// The error text of a failed keyring call; the GError is freed.
std::string unavailable(GError* error) {
  // A failure without a GError still yields a message, ending in "unknown error".
  std::string text = std::string("secret store unavailable: ") + (error ? error->message : "unknown error");
  g_clear_error(&error);
  return text;
}

void lookedUp(GObject*, GAsyncResult* result, gpointer data) {
  const auto done = completionOf(data);
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_finish(result, &error);
  if (error != nullptr) {
    (*done)({nullptr, unavailable(error)});
    return;
  }
  // A null secret means nothing is kept under the key, and it is answered as JSON null.
  nlohmann::json value = secret ? nlohmann::json(secret) : nlohmann::json();
  secret_password_free(secret);  // wipes the copy libsecret made
  (*done)({std::move(value), {}});
}

void stored(GObject*, GAsyncResult* result, gpointer data) {
  const auto done = completionOf(data);
  GError* error = nullptr;
  if (!secret_password_store_finish(result, &error)) {
    (*done)({nullptr, unavailable(error)});
    return;
  }
  (*done)({nullptr, {}});
}

void removed(GObject*, GAsyncResult* result, gpointer data) {
  const auto done = completionOf(data);
  GError* error = nullptr;
  secret_password_clear_finish(result, &error);  // false with no error: there was nothing to remove
  if (error != nullptr) {
    (*done)({nullptr, unavailable(error)});
    return;
  }
  (*done)({nullptr, {}});
}

}  // namespace

SecretStore::SecretStore(const std::string& appId)
    : schema_(secret_schema_new(appId.c_str(), SECRET_SCHEMA_NONE, kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING,
                                nullptr)) {}

SecretStore::~SecretStore() { secret_schema_unref(schema_); }

void SecretStore::lookup(const std::string& key, Completion done) const {
  secret_password_lookup(schema_, nullptr, lookedUp, new Completion(std::move(done)), kKeyAttribute, key.c_str(),
                         nullptr);
}

void SecretStore::store(const std::string& key, const std::string& secret, Completion done) const {
  // The label only names the item, as the product name followed by the key in parentheses. Lookups
  // and clears match the key attribute, not the label.
  const std::string label = std::string(LKS_PRODUCT_NAME) + " (" + key + ")";
  // New items go to the default collection; no cancellable is passed.
  secret_password_store(schema_, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, stored,
                        new Completion(std::move(done)), kKeyAttribute, key.c_str(), nullptr);
}

void SecretStore::remove(const std::string& key, Completion done) const {
  secret_password_clear(schema_, nullptr, removed, new Completion(std::move(done)), kKeyAttribute, key.c_str(),
                        nullptr);
}

}  // namespace lks::host
