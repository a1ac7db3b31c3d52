// One HTTP request, which starts when it is made and advances at the start of each frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/WebForm.h"

namespace engine {

class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;
using WebHeaders = std::map<std::string, std::string>;

struct WebOptions {
  WebHeaders headers;
  // The request fails after this many of the engine's real seconds; 0 or less means never.
  float timeOut = 0;
  // The request fails as soon as the reply's body would be longer; 0 means the client's own bound of 256 MB.
  size_t maxBody = 0;
};

// Whether the address starts with http:// or https://, the only kinds that are fetched.
bool IsWebAddress(std::string_view url);

// A virtual clock stands still until every request in flight has ended, but waits no longer than this for any one.
void SetNetworkPatience(std::chrono::milliseconds patience);

// Dropping the last pointer cancels the request. In a routine:
//   const WebRequestPtr request = WebRequest::Get(url);
//   while (!request->IsDone()) co_await NextFrame();
class WebRequest {
 public:
  static WebRequestPtr Get(std::string_view url, const WebOptions& options = {});
  static WebRequestPtr Post(std::string_view url, const WebForm& form, const WebOptions& options = {});
  // The type is application/octet-stream unless the headers name another.
  static WebRequestPtr PostBytes(std::string_view url, std::string body, const WebOptions& options = {});
  // A request that has already ended, with the bytes of a local file or the error of reading it.
  static WebRequestPtr FromFile(const std::filesystem::path& file);

  // Holds the game up until the request has ended.
  void Wait();

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Empty unless the request failed; a status of 400 or more is a failure.
  const std::string& Error() const { return error_; }
  int Status() const { return status_; }
  // Of the download, from 0 to 1.
  float Progress() const { return progress_; }
  // The reply's body, byte for byte.
  const std::string& Text() const { return body_; }
  // A header of the reply, whatever the case of its name; empty if there is none.
  std::string Header(std::string_view name) const;

 private:
  friend class HttpClient;
  friend class HttpTransfer;

  std::string url_;
  bool done_ = false;
  std::string error_;
  int status_ = 0;
  float progress_ = 0;
  std::string body_;
  WebHeaders headers_;
};

}  // namespace engine
