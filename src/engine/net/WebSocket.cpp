/*
 * A WebSocket client that runs entirely inside the engine's frames. Connection resolves, connects
 * and shakes hands through a chain of asynchronous steps, then keeps one read pending and writes
 * its outbox one message at a time. Completion handlers run only when OnFrame polls the context,
 * and they do not call the user directly: they queue reports, which OnFrame delivers afterwards.
 * End is the single way into the closed state. The public class passes its calls on to the shared
 * Connection, which can outlive it while reports are being delivered.
 */
#include "engine/net/WebSocket.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/net/Patience.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// The authority keeps port and brackets as written, for the handshake; host and port go to the
// resolver.
struct Address {
  std::string authority;
  std::string host;
  std::string port;
  std::string target;
};

// After the scheme, "name:81?x=1" gives the host "name", the port "81" and the target "/?x=1".
// Without a port it is 80, and without a path the target is "/".
std::optional<Address> ParseAddress(std::string_view url) {
  constexpr std::string_view Scheme = "ws://";
  // Also covers line breaks and other control characters, which would otherwise get into the
  // handshake's request.
  const auto isBlank = [](unsigned char letter) { return letter <= ' '; };
  if (!ToLower(url).starts_with(Scheme) || std::ranges::any_of(url, isBlank)) return std::nullopt;
  url.remove_prefix(Scheme.size());
  const std::string authority(url.substr(0, url.find_first_of("/?")));
  const std::string rest(url.substr(authority.size()));
  // A closing bracket at the end means an IPv6 address without a port, whose colons are part of
  // the address.
  const size_t colon = authority.ends_with(']') ? std::string::npos : authority.rfind(':');
  Address address{authority, authority.substr(0, colon),
                  colon == std::string::npos ? "80" : authority.substr(colon + 1),
                  rest.starts_with('/') ? rest : "/" + rest};
  std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
  // The port must fit 16 bits, so "70000" is refused.
  return !address.host.empty() && ParseNumber<uint16_t>(address.port) ? std::optional(address) : std::nullopt;
}

}  // namespace

// Each has a context of its own, which only the frame polls: there is no other thread, and no operation outlives it.
class WebSocket::Connection : public Tracked, public std::enable_shared_from_this<Connection> {
 public:
  Connection(std::string_view url, Handlers handlers) : handlers_(std::move(handlers)) {
    Engine::Current().On(Phase::Network).Subscribe(this, &Connection::OnFrame);
    if (const std::optional<Address> address = ParseAddress(url)) {
      Connect(*address);
    } else {
      // Only queues the report, so the closed handler runs in a later frame and not inside the
      // constructor.
      End(fmt::format("\"{}\" is not a WebSocket address", url));
    }
  }

  bool IsOpen() const { return state_ == State::Open; }

  void Send(std::string message) {
    // A message sent before opening or after closing is dropped.
    if (!IsOpen()) return;
    outbox_.push_back(std::move(message));
    patience_.Renew();
    // A size of one means that no write is running; otherwise the running one goes on to this
    // message when it completes.
    if (outbox_.size() == 1) WriteNext();
  }

  void Close() {
    // Ends at once, as there is no handshake to undo; the next check then returns.
    if (state_ == State::Opening) End("");
    if (!IsOpen()) return;
    state_ = State::Closing;
    patience_.Renew();
    // With messages still waiting, the running write works through them and sends the close
    // itself.
    if (outbox_.empty()) WriteNext();
  }

  void Abandon() { MarkDead(); }

 private:
  enum class State { Opening, Open, Closing, Closed };

  // A completion handler that goes on with `next`, unless the operation failed or the connection has ended.
  template <class Next>
  auto Then(Next next) {
    return [this, next](ErrorCode error, const auto&... results) {
      // An end that the peer announced, or an error while closing, counts as a normal end with an
      // empty text. After End the state is Closed, so `next` is skipped and the chain stops.
      if (error) End(error == websocket::error::closed || state_ == State::Closing ? "" : error.message());
      if (state_ != State::Closed) next(results...);
    };
  }

  void Connect(const Address& address) {
    stream_.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::client));
    // Written from last to first: resolving leads to `connect`, that to `shakeHands`, and that to
    // OnOpened. The address is copied in, as the caller's is gone by then.
    const auto shakeHands = [this, address](const auto&) {
      stream_.async_handshake(address.authority, address.target, Then([this] { OnOpened(); }));
    };
    const auto connect = [this, shakeHands](const tcp::resolver::results_type& endpoints) {
      asio::async_connect(stream_.next_layer(), endpoints, Then(shakeHands));
    };
    resolver_.async_resolve(address.host, address.port, Then(connect));
  }

  void OnOpened() {
    state_ = State::Open;
    // Queued before the first read begins, so the opened handler runs ahead of any message.
    Report(handlers_.opened);
    ReadNext();
  }

  void ReadNext() {
    stream_.async_read(inbox_, Then([this](size_t size) {
                         // The text is copied out before the buffer is emptied for the next
                         // message.
                         Report(handlers_.message, boost::beast::buffers_to_string(inbox_.data()));
                         inbox_.consume(size);
                         ReadNext();
                       }));
  }

  void WriteNext() {
    if (!outbox_.empty()) {
      // The buffer only points to the text, so the message stays in the outbox until it is
      // written. Adding to the back of a deque does not move it.
      stream_.async_write(asio::buffer(outbox_.front()), Then([this](size_t) {
                            outbox_.pop_front();
                            WriteNext();
                          }));
    } else if (state_ == State::Closing) {
      stream_.async_close(websocket::close_code::normal, Then([this] { End(""); }));
    }
  }

  void End(const std::string& error) {
    // Only the first call gets through, so closed is reported at most once.
    if (std::exchange(state_, State::Closed) == State::Closed) return;
    ErrorCode ignored;
    // Cancels what is still pending; those handlers then find the state Closed and do nothing.
    stream_.next_layer().close(ignored);
    Report(handlers_.closed, error);
  }

  template <class Handler, class... Args>
  void Report(const Handler& handler, Args... args) {
    // The handler is held by reference, as it lives in `handlers_`, while the arguments are
    // copied.
    if (handler) reports_.push_back([&handler, args...] { handler(args...); });
  }

  // A virtual clock waits for what this side has begun; what the peer sends comes when it comes.
  bool IsBusy() const { return state_ != State::Closed && (state_ != State::Open || !outbox_.empty()); }

  void OnFrame() {
    context_.poll();
    while (IsBusy() && patience_.HoldsClock()) context_.run_one_for(std::chrono::milliseconds(10));
    // A handler may destroy the WebSocket, and with it the last other pointer to this object, in
    // the middle of the loop.
    const std::shared_ptr<Connection> survivor = shared_from_this();
    // The list is taken out first, so what a handler causes, such as the report of a Close, waits
    // for the next frame.
    for (const std::function<void()>& report : std::exchange(reports_, {})) {
      if (IsAlive()) Guarded(report);
    }
  }

  Handlers handlers_;
  State state_ = State::Opening;
  Patience patience_;
  std::vector<std::function<void()>> reports_;
  std::deque<std::string> outbox_;
  boost::beast::flat_buffer inbox_;
  // Declared after the buffers and before the resolver and the stream, so these two are destroyed
  // first and the buffers outlast all three.
  asio::io_context context_;
  tcp::resolver resolver_{context_};
  websocket::stream<tcp::socket, false> stream_{context_};
};

bool WebSocket::IsValidAddress(std::string_view url) { return ParseAddress(url).has_value(); }

WebSocket::WebSocket(std::string_view url, Handlers handlers)
    : connection_(std::make_shared<Connection>(url, std::move(handlers))) {}

WebSocket::~WebSocket() { connection_->Abandon(); }

bool WebSocket::IsOpen() const { return connection_->IsOpen(); }
void WebSocket::Send(std::string message) { connection_->Send(std::move(message)); }
void WebSocket::Close() { connection_->Close(); }

}  // namespace engine
