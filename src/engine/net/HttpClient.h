// The libcurl side of WebRequest. Only this folder includes it.
#pragma once

#include <curl/curl.h>

#include <list>
#include <memory>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/net/Patience.h"
#include "engine/net/WebRequest.h"

namespace engine {

// One request on its way. It belongs to the multi handle for as long as it lives.
class HttpTransfer {
 public:
  HttpTransfer(CURLM* multi, const WebRequestPtr& request, const std::optional<std::string>& body,
               const WebOptions& options);
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool Uses(const CURL* handle) const { return handle == easy_.get(); }
  // Nobody waits for it any longer.
  bool IsOver() const;
  // Passes on the progress, and fails the request once its time is up.
  void Update();
  void Finish(CURLcode result);

  Patience patience;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
  void SetHeaders(const WebHeaders& headers);
  void End(std::string error);

  CURLM* multi_;
  std::weak_ptr<WebRequest> request_;
  std::optional<double> deadline_;
  size_t maxBody_;
  std::string received_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

class HttpClient : public Tracked {
 public:
  HttpClient();

  // A GET without a body, a POST with one.
  WebRequestPtr Start(std::string_view url, const std::optional<std::string>& body, const WebOptions& options);
  void WaitFor(const WebRequest& request);

 private:
  void OnFrame();
  void Advance();
  void AwaitActivity();

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::list<HttpTransfer> transfers_;
};

}  // namespace engine
