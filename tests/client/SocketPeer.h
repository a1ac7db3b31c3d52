// The server's end of WebSocket connections on loopback, one at a time, on a thread of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace barricade {

class SocketPeer {
 public:
  SocketPeer();
  ~SocketPeer();

  std::string Url() const;
  // The oldest message that was not yet taken.
  std::optional<std::string> Take();
  void Send(const std::string& message);
  // Cuts the connection without a goodbye.
  void Drop();

 private:
  struct Sockets;

  void Accept();
  void Read();

  std::unique_ptr<Sockets> sockets_;
};

}  // namespace barricade
