/*
 * Serves the packaged page from memory on the lks scheme. Each request's path goes to
 * serveResource with the shell's remote origins, and the result becomes a 200 response carrying
 * its MIME type, an optional Content-Security-Policy and no-store caching. Any exception thrown
 * while serving turns into a failed request instead. The scheme is registered as secure and
 * CORS-enabled.
 */
#include "host/shell/scheme.hpp"

#include "host/core/resource_server.hpp"

namespace lks::host {
namespace {

constexpr const char* kScheme = "lks";

void serveScheme(WebKitURISchemeRequest* request, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  try {
    // A missing path is passed on as an empty string, leaving serveResource to decide what it
    // gets.
    auto served = serveResource(*shell.options.resources, path ? path : "", shell.remoteOrigins);
    // The size is taken here, before the body is moved out of served.
    const auto size = static_cast<gint64>(served.body.size());
    // The stream keeps the body alive until the engine has read it.
    auto* body = new std::string(std::move(served.body));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);
    GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_content_type(response.get(), served.mimeType.c_str());
    webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    if (!served.contentSecurityPolicy.empty()) {
      soup_message_headers_append(headers, "Content-Security-Policy", served.contentSecurityPolicy.c_str());
    }
    soup_message_headers_append(headers, "Content-Type", served.mimeType.c_str());
    // no-store keeps the engine from reusing an older copy of a packaged file.
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  } catch (const std::exception& error) {
    GError* gerror = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, error.what());
    webkit_uri_scheme_request_finish_error(request, gerror);
    g_error_free(gerror);
  }
}

}  // namespace

void registerPackagedScheme(WebKitWebContext* context, Shell& shell) {
  webkit_web_context_register_uri_scheme(context, kScheme, serveScheme, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
}

std::string packagedUri(const std::string& path) { return std::string(kScheme) + "://localhost" + path; }

}  // namespace lks::host
