/*
 * Accepts connections one at a time on a thread of its own, reads one request from each and
 * answers it. ReplyTo records the request and picks the reply, and Send applies the fault that the
 * reply asks for. The mutex guards the handlers, the fallback reply and the recorded requests,
 * which the test's thread and the server's thread share.
 */
#include "support/TestWebServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "engine/base/Strings.h"

namespace engine {
namespace {

using Fault = TestWebServer::Fault;

// False when the client has closed, failed or stayed silent too long. Reading byte by byte stops
// exactly at the blank line after the headers, which leaves the body in the socket.
bool ReceiveByte(int connection, std::string& text) {
  char byte = 0;
  if (recv(connection, &byte, 1, 0) != 1) return false;
  text += byte;
  return true;
}

std::optional<TestWebServer::Request> Receive(int connection) {
  std::string head;
  while (!head.ends_with("\r\n\r\n")) {
    if (!ReceiveByte(connection, head)) return std::nullopt;
  }
  const std::vector<std::string_view> words = SplitWords(head);
  TestWebServer::Request request{std::string(words.at(0)), std::string(words.at(1))};
  for (const std::string_view line : Split(head, '\n')) {
    // The request line normally has no colon followed by a space and is passed over. Splitting at
    // the line feed leaves a carriage return on each line for Trim to remove.
    const size_t colon = line.find(": ");
    if (colon != std::string_view::npos) request.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  }
  const auto length = request.headers.find("content-length");
  // Without a Content-Length header no body is read.
  while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
    if (!ReceiveByte(connection, request.body)) return std::nullopt;
  }
  return request;
}

void Send(int connection, const TestWebServer::Reply& reply) {
  if (reply.fault == Fault::NeverAnswer) return;
  std::string text =
      fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status, reply.body.size());
  for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
  // The header always promises the full length. With a fault, a body of ten bytes is announced as
  // 10 but only 5 are sent, so the client knows that something is missing.
  text += "\r\n" + reply.body.substr(0, reply.fault == Fault::None ? reply.body.size() : reply.body.size() / 2);
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

TestWebServer::TestWebServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at zero, so the system picks a free one, and getsockname then writes it back
  // into the address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("The test server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  // Started last, when the socket is listening and the port is known.
  thread_ = std::thread(&TestWebServer::Run, this);
}

TestWebServer::~TestWebServer() {
  // Makes the blocked accept fail, which ends Run. The socket is closed only after the join, so
  // its number cannot be reused while the thread still needs it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string TestWebServer::Url(const std::string& target) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, target);
}

void TestWebServer::Serve(const std::string& target, Reply reply) {
  Handle(target, [reply](const Request&) { return reply; });
}

void TestWebServer::ServeTheRest(Reply reply) {
  const std::lock_guard lock(mutex_);
  otherwise_ = std::move(reply);
}

void TestWebServer::Handle(const std::string& target, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[target] = std::move(handler);
}

std::vector<TestWebServer::Request> TestWebServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

TestWebServer::Reply TestWebServer::ReplyTo(const Request& request) {
  const std::lock_guard lock(mutex_);
  requests_.push_back(request);
  // The handler runs with the mutex held, so it must not call Serve, Handle or Requests on this
  // server, which would lock it again. The target is matched whole, including any query.
  const auto found = handlers_.find(request.target);
  return found == handlers_.end() ? otherwise_ : found->second(request);
}

void TestWebServer::Run() {
  // A client that connects and then says nothing must not keep the server from ending.
  constexpr timeval Silence{.tv_sec = 5};
  // Connections kept open until the server ends, since closing one would show the client an end of
  // stream where it should meet silence.
  std::vector<int> stalled;
  for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
    // The limit applies to each read, and so to each byte.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &Silence, sizeof Silence);
    const std::optional<Request> request = Receive(connection);
    // A request that broke off is answered with 400 and is not recorded.
    const Reply reply = request ? ReplyTo(*request) : Reply{"Cut short", 400};
    Send(connection, reply);
    if (reply.fault == Fault::NeverAnswer || reply.fault == Fault::StallHalfway) {
      stalled.push_back(connection);
    } else {
      close(connection);
    }
  }
  for (const int connection : stalled) close(connection);
}

}  // namespace engine
