/*
 * The caller's side of a request. The calls that fetch settle the content type and pass on to the
 * one shared HttpClient, which fills in the result later; a local file is read on the spot and
 * gives the same kind of object.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

WebOptions WithContentType(WebOptions options, const char* type) {
  // Compared in lower case, so that a caller's "content-type" is not joined by a second one.
  const auto namesType = [](const auto& header) { return ToLower(header.first) == "content-type"; };
  if (std::ranges::none_of(options.headers, namesType)) options.headers["Content-Type"] = type;
  return options;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  const std::string address = ToLower(url);
  // libcurl takes the address as a C string, which would end at a zero byte.
  return (address.starts_with("http://") || address.starts_with("https://")) && address.find('\0') == std::string::npos;
}

WebRequestPtr WebRequest::Get(std::string_view url, const WebOptions& options) {
  return Global<HttpClient>().Start(url, std::nullopt, options);
}

WebRequestPtr WebRequest::Post(std::string_view url, const WebForm& form, const WebOptions& options) {
  // PostBytes finds a type already named and leaves it alone.
  return PostBytes(url, form.Encode(), WithContentType(options, "application/x-www-form-urlencoded"));
}

WebRequestPtr WebRequest::PostBytes(std::string_view url, std::string body, const WebOptions& options) {
  return Global<HttpClient>().Start(url, std::move(body), WithContentType(options, "application/octet-stream"));
}

WebRequestPtr WebRequest::FromFile(const std::filesystem::path& file) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = "file://" + file.string();
  request->done_ = true;
  try {
    request->body_ = ReadFile(file);
    request->progress_ = 1;
  } catch (const std::filesystem::filesystem_error& error) {
    request->error_ = error.what();
  }
  return request;
}

void WebRequest::Wait() {
  if (!done_) Global<HttpClient>().WaitFor(*this);
}

std::string WebRequest::Header(std::string_view name) const {
  // Reply headers are stored under lower-case names.
  const auto found = headers_.find(ToLower(name));
  return found == headers_.end() ? "" : found->second;
}

}  // namespace engine
