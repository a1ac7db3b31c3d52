// A real HTTP server on a free loopback port, which answers as the test tells it to.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TestWebServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    // By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  enum class Fault { None, NeverAnswer, StallHalfway, HangUpHalfway };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
  };

  // It runs on the server's thread.
  using Handler = std::function<Reply(const Request&)>;

  TestWebServer();
  TestWebServer(const TestWebServer&) = delete;
  ~TestWebServer();

  // An address at which connections are refused.
  static std::string DeadUrl() { return "http://127.0.0.1:1/"; }
  std::string Url(const std::string& target = "") const;

  // Both replace what was said before for that target. Any other target gets a 404.
  void Serve(const std::string& target, Reply reply);
  void Handle(const std::string& target, Handler handler);
  // In place of that 404.
  void ServeTheRest(Reply reply);

  std::vector<Request> Requests() const;

 private:
  void Run();
  Reply ReplyTo(const Request& request);

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  Reply otherwise_{"Not found", 404};
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace engine
