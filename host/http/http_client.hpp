#pragma once

#include <libsoup/soup.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/commands.hpp"
#include "host/http/http_policy.hpp"

namespace lks::host {

// HTTP requests made for the page, each opened, sent, read and forgotten by number. Only URLs the
// policy admits are requested, and redirects are not followed (each hop must be admitted on its
// own). Runs on the event loop's thread; answers come from the loop.
class HttpClient {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Requests go through `session` (a new default one when null).
  explicit HttpClient(HttpPolicy policy, SoupSession* session = nullptr);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Prepares a request and returns its number. Throws CommandError for a refused URL or a malformed
  // method or header.
  std::int32_t open(const std::string& method, const std::string& url, const Headers& headers,
                    const std::string& body);
  // Sends it; answers {status, statusText, headers: [[name, value], …]} once the response head is in.
  void send(std::int32_t id, Completion done);
  // Answers {body: the response body in Base64} and forgets the request.
  void readBody(std::int32_t id, Completion done);
  // Stops the request wherever it is and forgets it; a pending answer fails as cancelled.
  void cancel(std::int32_t id);

  struct Request;  // one request's state, shared with its pending step

 private:
  std::shared_ptr<Request> find(std::int32_t id) const;

  HttpPolicy policy_;
  SoupSession* session_;
  std::map<std::int32_t, std::shared_ptr<Request>> requests_;
  std::int32_t nextId_ = 1;
};

}  // namespace lks::host
