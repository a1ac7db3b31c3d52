// The queue that reports the progress and the end of web requests, once a frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

namespace barricade {

// The error is empty on success.
using OnHttpResponse = std::function<void(const std::string& error, const WebRequest& request)>;
using OnProgress = std::function<void(float progress)>;

struct HttpRequest {
  void CallOnDone(const std::string& error) const;
  void CallOnProgress() const;

  WebRequestPtr www;
  OnHttpResponse onDone;
  OnProgress onProgress;
  double AddTime = 0;
  float TimeOut = 0;
};

// Requests start at once, and nothing is retried. Time-outs are real seconds; 0 or less means none. The last progress
// call comes after the response.
class HttpManager : public Component {
 public:
  static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
  static constexpr float DEFAUT_TIMEOUT = 20;

  static Ref<HttpManager> Ins();

  static void Get(std::string_view url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
  static void Post(std::string_view url, const WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                   float timeOut);
  static void SimpleGet(std::string_view url, OnHttpResponse onResponse, OnProgress onProgress = {});
  static void SimplePost(std::string_view url, const WebForm& form, OnHttpResponse onResponse,
                         OnProgress onProgress = {});
  // For a request of any other shape, such as a raw post with headers.
  static void Enqueue(WebRequestPtr request, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);

 private:
  void OnUpdate() override;

  std::vector<HttpRequest> _reqests;
};

}  // namespace barricade
