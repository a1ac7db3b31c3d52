/*
 * Runs a chain of asynchronous steps on one thread: `Accept()` takes a connection and its
 * handshake, `Read()` then repeats itself for message after message, and an error in either leads
 * back to `Accept()`. This is what lets a client reconnect after `Drop()`. Stream and buffer
 * belong to that thread, so `Send()` and `Drop()` post their work to it; only the received
 * messages are shared, under the mutex.
 */
#include "SocketPeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <thread>

namespace barricade {

namespace beast = boost::beast;
using Tcp = boost::asio::ip::tcp;

// The order of members matters. The context comes first because the sockets use it, and the thread
// last, so that it is destroyed, and thereby joined, before anything it works on.
struct SocketPeer::Sockets {
  boost::asio::io_context context;
  // Port 0 lets the system choose a free one, which `Url()` reads back.
  Tcp::acceptor acceptor{context, {boost::asio::ip::address_v4::loopback(), 0}};
  std::optional<beast::websocket::stream<Tcp::socket, false>> stream;
  beast::flat_buffer buffer;
  std::mutex mutex;
  std::deque<std::string> received;
  std::jthread thread;
};

SocketPeer::SocketPeer() : sockets_(std::make_unique<Sockets>()) {
  // Has to precede `run()`, which returns at once when the context has no work.
  Accept();
  sockets_->thread = std::jthread([this] { sockets_->context.run(); });
}

// Makes `run()` return; otherwise joining the thread would wait for as long as an accept or a read
// is pending.
SocketPeer::~SocketPeer() { sockets_->context.stop(); }

std::string SocketPeer::Url() const {
  return fmt::format("ws://127.0.0.1:{}/", sockets_->acceptor.local_endpoint().port());
}

std::optional<std::string> SocketPeer::Take() {
  const std::lock_guard lock(sockets_->mutex);
  if (sockets_->received.empty()) return std::nullopt;
  std::string message = sockets_->received.front();
  sockets_->received.pop_front();
  return message;
}

// Needs a client to have connected, as there is no stream before. The message is copied into the
// handler because the caller's string may be gone when it runs.
void SocketPeer::Send(const std::string& message) {
  boost::asio::post(sockets_->context, [this, message] { sockets_->stream->write(boost::asio::buffer(message)); });
}

void SocketPeer::Drop() {
  // The closed socket ends the pending read with an error, and that starts the next `Accept()`.
  boost::asio::post(sockets_->context, [this] { sockets_->stream->next_layer().close(); });
}

void SocketPeer::Accept() {
  sockets_->acceptor.async_accept([this](beast::error_code, Tcp::socket socket) {
    socket.set_option(Tcp::no_delay(true));
    sockets_->stream.emplace(std::move(socket)).async_accept([this](beast::error_code error) {
      error ? Accept() : Read();
    });
  });
}

void SocketPeer::Read() {
  // Reading appends to the buffer, so without this a message would begin with the one before it.
  sockets_->buffer.clear();
  sockets_->stream->async_read(sockets_->buffer, [this](beast::error_code error, size_t) {
    if (error) return Accept();
    const std::lock_guard lock(sockets_->mutex);
    sockets_->received.push_back(beast::buffers_to_string(sockets_->buffer.data()));
    // Starting the next read under the lock cannot deadlock: its handler is never called from
    // within the call that starts it.
    Read();
  });
}

}  // namespace barricade
