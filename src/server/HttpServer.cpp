/*
 * Accepts connections and runs the handler on a single thread, which drives one io_context. The
 * Listener makes a Connection for each socket, which reads the header, then the body, calls the
 * handler, writes the reply and drains what the peer still sends. Since all callbacks share that
 * thread, handler calls never overlap, but a slow one holds up every other connection.
 */
#include "server/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

namespace barricade {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = boost::asio::ip::tcp;

constexpr std::chrono::seconds ConnectionTimeout{30};
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

// Serves one request and closes. Its pending operation keeps it alive.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // The handler is held by reference and belongs to the Listener, which declares it before the
  // io_context. It therefore outlives the connections whose pending operations are destroyed with
  // the context.
  Connection(Tcp::socket socket, const HttpServer::Handler& handler, std::string origin)
      : stream_(std::move(socket)), handler_(handler), origin_(std::move(origin)) {
    parser_.body_limit(HttpServer::MaxBodyBytes);
    // Set once and never renewed, so the 30 seconds cover the whole exchange, from accepting to
    // draining.
    stream_.expires_after(ConnectionTimeout);
  }

  // The header is read on its own: Beast 1.74 overlooks the body limit when header and body arrive together.
  void ReadHeader() {
    http::async_read_header(stream_, buffer_, parser_,
                            beast::bind_front_handler(&Connection::OnHeader, shared_from_this()));
  }

 private:
  void OnHeader(beast::error_code error, std::size_t) {
    if (error) return Refuse(error);
    http::async_read(stream_, buffer_, parser_, beast::bind_front_handler(&Connection::OnBody, shared_from_this()));
  }

  void OnBody(beast::error_code error, std::size_t) {
    if (error) return Refuse(error);
    // An exception that left this callback would escape from context_.run() and end the process.
    try {
      Send(handler_(TakeRequest()));
    } catch (const std::exception& failure) {
      fmt::print(stderr, "A request failed: {}\n", failure.what());
      Send(ServerReply::Error(500, "Internal error"));
    }
  }

  // Splits the target at the first question mark: "/user/my.html?data=x" gives the path
  // "/user/my.html" and the query "data=x". Without a mark, substr(0, npos) keeps the whole target
  // as the path. Releasing moves the message out, so this can be called only once.
  ServerRequest TakeRequest() {
    http::request<http::string_body> message = parser_.release();
    const std::string target(message.target());
    const std::size_t mark = target.find('?');
    return {.method = std::string(message.method_string()),
            .path = target.substr(0, mark),
            .query = mark == std::string::npos ? "" : target.substr(mark + 1),
            .body = std::move(message.body()),
            .origin = origin_};
  }

  void Refuse(beast::error_code error) {
    const bool oversized = error == http::error::body_limit || error == http::error::header_limit;
    Send(oversized ? ServerReply::Error(413, "Request too large") : ServerReply::Error(400, "Malformed request"));
  }

  void Send(ServerReply reply) {
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::content_type, reply.contentType);
    response_.keep_alive(false);
    response_.body() = std::move(reply.body);
    // Must come after the body is set, as it derives Content-Length from it. The response is a
    // member because async_write keeps only a reference until OnSent.
    response_.prepare_payload();
    http::async_write(stream_, response_, beast::bind_front_handler(&Connection::OnSent, shared_from_this()));
  }

  void OnSent(beast::error_code error, std::size_t) {
    // Ending only the sending side tells the peer that the reply is complete, while its remaining
    // input can still be read.
    if (!error) stream_.socket().shutdown(Tcp::socket::shutdown_send, error);
    Drain(error, 0);
  }

  // Closing with input unread would reset the connection, and the peer could lose the reply.
  void Drain(beast::error_code error, std::size_t) {
    // The end of the peer's stream and the timeout both arrive as errors. No new operation is
    // started then, so the last shared pointer goes and the socket closes.
    if (error) return;
    stream_.async_read_some(boost::asio::buffer(discarded_),
                            beast::bind_front_handler(&Connection::Drain, shared_from_this()));
  }

  beast::tcp_stream stream_;
  const HttpServer::Handler& handler_;
  std::string origin_;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
  std::array<char, 4096> discarded_{};
};

}  // namespace

class HttpServer::Listener {
 public:
  // The origin is built from the port actually bound, so port 0 yields the real number. Accept
  // comes before the thread starts, because run() returns at once when the context has no work.
  Listener(int port, Handler handler)
      : handler_(std::move(handler)),
        acceptor_(context_, {boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}),
        origin_(fmt::format("http://127.0.0.1:{}", acceptor_.local_endpoint().port())) {
    Accept();
    thread_ = std::jthread([this] { context_.run(); });
  }

  // Stopping makes run() return after the callback in progress. Then thread_, declared last, is
  // destroyed first and joins before the members it uses go away.
  ~Listener() { context_.stop(); }

  const std::string& Origin() const { return origin_; }

 private:
  void Accept() {
    acceptor_.async_accept([this](beast::error_code error, Tcp::socket socket) {
      if (error) return AcceptLater();
      std::make_shared<Connection>(std::move(socket), handler_, origin_)->ReadHeader();
      Accept();
    });
  }

  // Accepting fails for as long as the process is out of descriptors, so trying again at once would spin.
  void AcceptLater() {
    retry_.expires_after(AcceptRetryDelay);
    retry_.async_wait([this](beast::error_code) { Accept(); });
  }

  Handler handler_;
  boost::asio::io_context context_;
  boost::asio::steady_timer retry_{context_};
  Tcp::acceptor acceptor_;
  std::string origin_;
  std::jthread thread_;
};

HttpServer::HttpServer(int port, Handler handler) : listener_(std::make_unique<Listener>(port, std::move(handler))) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
HttpServer::~HttpServer() = default;

std::string HttpServer::Origin() const { return listener_->Origin(); }

}  // namespace barricade
