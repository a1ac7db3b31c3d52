#include "core/http/HttpManager.h"

#include "core/util/Singleton.h"

namespace barricade {

void HttpRequest::CallOnDone(const std::string& error) const {
  if (onDone) Guarded([&] { onDone(error, *www); });
}

void HttpRequest::CallOnProgress() const {
  if (onProgress) Guarded([&] { onProgress(www->Progress()); });
}

Ref<HttpManager> HttpManager::Ins() { return AutoInstance<HttpManager>("HttpManager(Auto)"); }

void HttpManager::Get(std::string_view url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
  Enqueue(WebRequest::Get(url), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Post(std::string_view url, const WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                       float timeOut) {
  Enqueue(WebRequest::Post(url, form), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string_view url, OnHttpResponse onResponse, OnProgress onProgress) {
  Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(std::string_view url, const WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
  Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Enqueue(WebRequestPtr request, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
  Ins()->_reqests.push_back(
      {std::move(request), std::move(onResponse), std::move(onProgress), Time::RealNow(), timeOut});
}

// By index and on copies, since a callback may queue further requests.
void HttpManager::OnUpdate() {
  for (size_t index = 0; index < _reqests.size();) {
    const HttpRequest request = _reqests[index];
    const bool timedOut = request.TimeOut > 0 && Time::RealNow() - request.AddTime >= request.TimeOut;
    if (request.www->IsDone() || timedOut) {
      _reqests.erase(_reqests.begin() + index);
      request.CallOnDone(request.www->IsDone() ? request.www->Error() : std::string(TIMEOUT_ERROR));
    } else {
      ++index;
    }
    request.CallOnProgress();
  }
}

}  // namespace barricade
