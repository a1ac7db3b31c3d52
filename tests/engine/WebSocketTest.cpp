/*
 * Connects a WebSocket to a small echo server on another thread and checks the events it reports.
 * The handlers write each event to heard, and AwaitEvents steps the engine until enough have
 * arrived.
 */
#include "engine/net/WebSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <thread>

#include "support/EngineTest.h"

namespace engine {
namespace {

using boost::asio::ip::tcp;
using testing::ElementsAre;

// Serves one connection: echoes each message until "drop" has it hang up.
class EchoServer {
 public:
  // The acceptor binds to port 0, which lets the system choose a free one, so the real port must
  // be asked for.
  std::string Url() const { return fmt::format("ws://127.0.0.1:{}/rpc", acceptor_.local_endpoint().port()); }

 private:
  void Run() try {
    boost::beast::websocket::stream<tcp::socket, false> stream(acceptor_.accept());
    stream.accept();
    // Reading appends to the buffer, so without clear the next echo would repeat the earlier
    // messages.
    for (boost::beast::flat_buffer message; stream.read(message); message.clear()) {
      if (std::string_view(static_cast<const char*>(message.data().data()), message.size()) == "drop") return;
      stream.write(message.data());
    }
  } catch (const boost::system::system_error&) {
    // The client has left.
  }

  boost::asio::io_context context_;
  tcp::acceptor acceptor_{context_, {boost::asio::ip::address_v4::loopback(), 0}};
  // Declared last, the thread starts when the acceptor is ready and is joined before the acceptor
  // and context are destroyed.
  std::jthread thread_{[this] { Run(); }};
};

class WebSockets : public EngineTest {
 protected:
  void Open(const std::string& url) {
    const auto onClosed = [this](const std::string& error) {
      // The error is read before the reset, which destroys the very socket that is reporting it.
      heard.push_back(error.empty() ? "closed" : "failed");
      socket.reset();
    };
    socket.emplace(url, WebSocket::Handlers{[this] { heard.push_back("opened"); },
                                            [this](const std::string& text) { heard.push_back(text); }, onClosed});
    Step();
  }

  void AwaitEvents(size_t count) {
    RunUntil([&] {
      // The server answers in real time, so each step leaves its thread a moment to run.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return heard.size() >= count;
    });
  }

  // The socket is declared after the server and so goes first, which ends the server's read and
  // lets its thread be joined.
  std::optional<EchoServer> server;
  std::vector<std::string> heard;
  std::optional<WebSocket> socket;
};

TEST_F(WebSockets, ExchangesMessagesInOrderAndCloses) {
  Open(server.emplace().Url());
  ASSERT_TRUE(socket->IsOpen());
  socket->Send("one");
  socket->Send("二");
  AwaitEvents(3);
  socket->Close();
  AwaitEvents(4);
  EXPECT_THAT(heard, ElementsAre("opened", "one", "二", "closed"));
}

TEST_F(WebSockets, ReportsEachFailureOnce) {
  Open("ws://127.0.0.1:1");
  Open("ws://:x");
  Open(server.emplace().Url());
  socket->Send("drop");
  AwaitEvents(4);
  // A few more steps would bring out a second report of the same failure.
  Step(3);
  EXPECT_THAT(heard, ElementsAre("failed", "failed", "opened", "failed"));
}

}  // namespace
}  // namespace engine
