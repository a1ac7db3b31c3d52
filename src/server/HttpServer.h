// A small HTTP/1.1 server on the loopback address, which answers from a thread of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace barricade {

struct ServerRequest {
  std::string method;
  std::string path;
  std::string query;
  std::string body;
  // "http://" and the address that the request came in on, for the links in a reply.
  std::string origin;
};

struct ServerReply {
  int status = 200;
  std::string contentType;
  std::string body;

  static ServerReply Error(int status, std::string text) { return {status, "text/plain", std::move(text)}; }
};

class HttpServer {
 public:
  // Runs on the server's thread, one request at a time. An exception becomes status 500.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  static constexpr std::size_t MaxBodyBytes = 256 * 1024;

  // Listens from the moment it returns; port 0 takes any free one. Throws when the port cannot be had.
  HttpServer(int port, Handler handler);
  ~HttpServer();

  std::string Origin() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace barricade
