#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace local {

class Server;

/// Serves a Server over HTTP on the loopback address, from threads of its own, until destroyed.
class SocketListener {
 public:
  /// Port 0 takes any free one. Throws when the port cannot be had.
  explicit SocketListener(Server& server, int port = 0);
  ~SocketListener();

  /// "http://127.0.0.1:<port>"
  std::string Address() const;

 private:
  void Bind(int port);
  void Answer(const httplib::Request& request, httplib::Response& response);
  void BreakConnection(httplib::Response& response, bool stallFirst);

  Server& _server;
  std::unique_ptr<httplib::Server> _http;
  int _port = 0;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace local
