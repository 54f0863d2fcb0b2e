#include "host/shell/bridge.hpp"

#include "host/core/bridge_script.hpp"

namespace lks::host {
namespace {

// One page call waiting for its answer: a command may answer after the message handler has returned
// (an HTTP response, the keyring), so the reply and the context its value is made in are held till then.
class PendingReply {
 public:
  PendingReply(JSCValue* message, WebKitScriptMessageReply* reply)
      : context_(JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))),
        reply_(webkit_script_message_reply_ref(reply)) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() { webkit_script_message_reply_unref(reply_); }

  void answer(const CommandOutcome& outcome) {
    if (outcome.error) {
      webkit_script_message_reply_return_error_message(reply_, outcome.error->c_str());
      return;
    }
    // Replacing bad UTF-8 keeps a malformed result from throwing inside the event loop.
    const auto text = outcome.result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    GObjectPtr<JSCValue> value(jsc_value_new_string(context_.get(), text.c_str()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

 private:
  GObjectPtr<JSCContext> context_;
  WebKitScriptMessageReply* reply_;
};

gboolean onBridgeMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                         gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  auto pending = std::make_shared<PendingReply>(message, reply);
  if (!jsc_value_is_string(message)) {
    pending->answer({nullptr, "malformed command payload: not a text"});
    return TRUE;
  }
  gchar* payload = jsc_value_to_string(message);
  const std::string text = payload ? payload : "";
  g_free(payload);
  shell.options.commands->dispatch(text, CommandCaller{std::string(kMainWindow)},
                                   [pending](const CommandOutcome& outcome) { pending->answer(outcome); });
  return TRUE;
}

}  // namespace

GObjectPtr<WebKitUserContentManager> createBridge(Shell& shell) {
  GObjectPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  const std::string script = bridgeScript(shell.options.settings, LKS_VERSION);
  WebKitUserScript* bridge = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager.get(), bridge);
  webkit_user_script_unref(bridge);
  const std::string channel(kBridgeChannel);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager.get(), channel.c_str(), nullptr);
  const std::string signal = "script-message-with-reply-received::" + channel;
  g_signal_connect(manager.get(), signal.c_str(), G_CALLBACK(onBridgeMessage), &shell);
  return manager;
}

}  // namespace lks::host
