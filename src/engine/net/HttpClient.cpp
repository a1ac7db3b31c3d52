/*
 * Runs web requests through one libcurl multi handle, without a thread of its own. Start pairs the
 * caller's WebRequest with a transfer and sets it going. Advance, called each frame or in a loop
 * while something waits, moves the bytes, hands results to Finish, checks deadlines in Update and
 * drops the transfers that are over. A transfer holds its request only weakly, so it ends when the
 * caller lets go of the request. A failure is not thrown but ends up in the request's error text.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr const char* Protocols = "http,https";
// 256 << 20 is 268,435,456 bytes.
constexpr size_t MaxBodySize = 256 << 20;
constexpr long MaxRedirects = 8;
constexpr long ConnectSeconds = 30;
// A connection that stays silent for this long is dead, however patient the caller is.
constexpr long StallSeconds = 120;
constexpr int FirstFailureStatus = 400;

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, const WebRequestPtr& request, const std::optional<std::string>& body,
                           const WebOptions& options)
    : multi_(multi), request_(request), maxBody_(options.maxBody > 0 ? options.maxBody : MaxBodySize) {
  if (options.timeOut > 0) deadline_ = Time::RealNow() + options.timeOut;
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
  // Without this a redirect could lead to a protocol that the first address may not use.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
  // Together with the next option: less than one byte a second, for 120 seconds, ends the
  // transfer.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // A declared length past the bound fails the request before its body comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (body) {
    // The size has to be set before the body is copied; otherwise libcurl would measure it as a C
    // string and stop at the first zero byte. Setting the fields also makes the request a POST.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->data());
  }
  SetHeaders(options.headers);
  curl_multi_add_handle(multi_, easy);
}

// Runs before the members are destroyed, so the easy handle leaves the multi handle before it is
// cleaned up.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(multi_, easy_.get()); }

void HttpTransfer::SetHeaders(const WebHeaders& headers) {
  const auto add = [this](std::string line) {
    // A line break would start a header of the value's own choosing.
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    // Appending returns the head of the list, which takes over from the released one.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  };
  // To libcurl, "Name:" means no such header and "Name;" an empty one.
  add("Expect:");
  // A header "Accept" with the value "text/html" becomes "Accept: text/html", and with an empty
  // value "Accept;".
  for (const auto& [name, value] : headers) add(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
  // libcurl does not copy this list, so it is kept in a member that is declared before the easy
  // handle and thus outlives it.
  curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
}

// libcurl calls this for each piece of the body. Returning less than was offered aborts the
// transfer with a write error, which Finish puts into words.
size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
  // The subtraction cannot wrap, as the gathered body is never let past the bound.
  if (size * count > self.maxBody_ - self.received_.size()) return 0;
  // A body of the declared length is gathered without growing twice its size on the way.
  curl_off_t expected = 0;
  if (self.received_.empty() &&
      curl_easy_getinfo(self.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0) {
    self.received_.reserve(std::min(static_cast<size_t>(expected), self.maxBody_));
  }
  self.received_.append(bytes, size * count);
  return size * count;
}

bool HttpTransfer::IsOver() const { return request_.expired() || request_.lock()->IsDone(); }

// Progress stays at 0 while the length is unknown; 50 of 200 bytes give 0.25.
void HttpTransfer::Update() {
  if (IsOver()) return;
  curl_off_t expected = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  if (expected > 0) request_.lock()->progress_ = std::min(1.0f, static_cast<float>(received_.size()) / expected);
  if (deadline_ && Time::RealNow() >= *deadline_) End("Request timeout");
}

void HttpTransfer::Finish(CURLcode result) {
  if (IsOver()) return;
  // Only the bound makes the body's writer refuse.
  if (result == CURLE_FILESIZE_EXCEEDED || result == CURLE_WRITE_ERROR) {
    return End(fmt::format("The reply is longer than {} bytes", maxBody_));
  }
  if (result != CURLE_OK) return End(curl_easy_strerror(result));
  const WebRequestPtr request = request_.lock();
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  // -1 picks the last response, the one after any redirects. Names are stored in lower case
  // because WebRequest::Header looks them up that way, and a repeated header keeps its last value.
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
    request->headers_[ToLower(header->name)] = header->value;
  }
  request->status_ = static_cast<int>(status);
  request->body_ = std::move(received_);
  request->progress_ = 1;
  // A failing status still leaves the body, the headers and the status to read.
  End(status >= FirstFailureStatus ? fmt::format("HTTP {}", status) : "");
}

// Callers check IsOver first, so the request is still there to be locked.
void HttpTransfer::End(std::string error) {
  const WebRequestPtr request = request_.lock();
  request->error_ = std::move(error);
  request->done_ = true;
}

HttpClient::HttpClient() { Engine::Current().On(Phase::Network).Subscribe(this, &HttpClient::OnFrame); }

// An unfit address gives a request that has already failed, so callers need only one way to handle
// errors.
WebRequestPtr HttpClient::Start(std::string_view url, const std::optional<std::string>& body,
                                const WebOptions& options) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  if (IsWebAddress(url)) {
    transfers_.emplace_back(multi_.get(), request, body, options);
    // Only gets the transfer going: its end is never seen before the next frame.
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
  } else {
    request->error_ = fmt::format("\"{}\" is not an http or https address", url);
    request->done_ = true;
  }
  return request;
}

// The other transfers move on as well during the wait.
void HttpClient::WaitFor(const WebRequest& request) {
  for (Advance(); !request.IsDone(); Advance()) AwaitActivity();
}

// On a real clock this advances once. On a virtual one it stays in this frame while any transfer's
// patience lasts. count_if asks all of them, where any_of would stop at the first, so their waits
// run side by side and not one after another.
void HttpClient::OnFrame() {
  const auto holdsClock = [](HttpTransfer& transfer) { return transfer.patience.HoldsClock(); };
  for (Advance(); std::ranges::count_if(transfers_, holdsClock) > 0; Advance()) AwaitActivity();
}

void HttpClient::Advance() {
  if (transfers_.empty()) return;
  int left = 0;
  curl_multi_perform(multi_.get(), &left);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    for (HttpTransfer& transfer : transfers_) {
      if (transfer.Uses(message->easy_handle)) transfer.Finish(message->data.result);
    }
  }
  // Comes after the results, so a reply that arrived in time is not lost to a deadline that passed
  // in the same frame.
  for (HttpTransfer& transfer : transfers_) transfer.Update();
  // Destroying a transfer removes its handle, which must wait until the messages that point to it
  // are read.
  transfers_.remove_if([](const HttpTransfer& transfer) { return transfer.IsOver(); });
}

void HttpClient::AwaitActivity() {
  // An upper limit: activity on a connection ends the poll sooner.
  constexpr int Milliseconds = 10;
  curl_multi_poll(multi_.get(), nullptr, 0, Milliseconds, nullptr);
}

}  // namespace engine
