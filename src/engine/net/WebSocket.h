// A client connection that carries text messages over ws://.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The handlers run on the main thread at the start of a frame, never inside a call made here, and may destroy the
// socket. Destroying it drops the connection without calling any of them.
class WebSocket {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const std::string& message)> message;
    // Called once, also when the connection never opened. The error is empty after an orderly close.
    std::function<void(const std::string& error)> closed;
  };

  // Whether it reads "ws://host[:port][/path]".
  static bool IsValidAddress(std::string_view url);

  // Starts to connect.
  WebSocket(std::string_view url, Handlers handlers);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  bool IsOpen() const;
  // Ignored unless the socket is open.
  void Send(std::string message);
  // What was sent before still goes out.
  void Close();

 private:
  class Connection;
  std::shared_ptr<Connection> connection_;
};

}  // namespace engine
