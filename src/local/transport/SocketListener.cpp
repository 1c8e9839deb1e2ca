#include "local/transport/SocketListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/text/Strings.h"
#include "local/server/Server.h"

namespace local {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMostWorkers = 256;
/// A client that sends its headers or its body no faster than this is dropped. Requests come from
/// this computer, at once.
constexpr std::chrono::seconds kReadTimeout(2);
constexpr std::chrono::milliseconds kNap(5);
constexpr std::string_view kHiddenPrefix = "Hidden-";

/// The library would take forms apart and expand bodies by these headers. Handlers must see the
/// same bytes over either transport, so the headers are hidden until the body has been read.
httplib::Server::HandlerResponse HideBodyHeaders(const httplib::Request& request,
                                                 httplib::Response&) {
  auto& headers = const_cast<httplib::Headers&>(request.headers);
  for (const char* name : {"Content-Type", "Content-Encoding"}) {
    while (auto field = headers.extract(name)) {
      field.key().insert(0, kHiddenPrefix);
      headers.insert(std::move(field));
    }
  }
  return httplib::Server::HandlerResponse::Unhandled;
}

Request Translate(const httplib::Request& received) {
  const std::string host = received.get_header_value("Host");
  const std::size_t queryMark = received.target.find('?');
  Request request{.method = received.method,
                  .host = engine::strings::ToLower(host.substr(0, host.find(':'))),
                  .path = received.path,
                  .body = received.body};
  if (queryMark != std::string::npos) {
    request.query = platform::Url::DecodeFields(received.target.substr(queryMark + 1));
  }
  for (const auto& [name, value] : received.headers) {
    request.headers.Add(name.substr(name.starts_with(kHiddenPrefix) ? kHiddenPrefix.size() : 0),
                        value);
  }
  return request;
}

/// Serves each connection on a thread of its own, made when none is free, up to `kMostWorkers`: a
/// client that withholds its body holds only its own thread, and only until the read times out.
class ElasticPool : public httplib::TaskQueue {
 public:
  ~ElasticPool() override { shutdown(); }

  void enqueue(std::function<void()> task) override {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    if (_tasks.size() > _idle && _workers.size() < kMostWorkers) {
      _workers.emplace_back([this] { Work(); });
    } else {
      _wake.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
      if (worker.joinable()) worker.join();
    }
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      ++_idle;
      _wake.wait(lock, [this] { return _isStopping || !_tasks.empty(); });
      --_idle;
      if (_tasks.empty()) return;
      std::function<void()> task = std::move(_tasks.front());
      _tasks.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _tasks;
  std::vector<std::thread> _workers;
  std::size_t _idle = 0;
  bool _isStopping = false;
};

}  // namespace

SocketListener::SocketListener(Server& server, int port)
    : _server(server), _http(std::make_unique<httplib::Server>()) {
  const httplib::Server::Handler answer = std::bind_front(&SocketListener::Answer, this);
  _http->Get(".*", answer).Post(".*", answer).Put(".*", answer);
  _http->Patch(".*", answer).Delete(".*", answer);
  _http->set_pre_routing_handler(HideBodyHeaders);
  _http->set_payload_max_length(Server::kLargestBody);
  _http->set_read_timeout(kReadTimeout);
  _http->set_keep_alive_max_count(1);  // An idle connection would hold a worker and delay stopping.
  _http->set_tcp_nodelay(true);
  _http->new_task_queue = [] { return new ElasticPool(); };
  Bind(port);

  _thread = std::thread([this] {
    _http->listen_after_bind();
    _isStopping = true;
  });
  // A stop is lost unless the listening has begun.
  while (!_http->is_running() && !_isStopping) std::this_thread::yield();
}

SocketListener::~SocketListener() {
  _isStopping = true;
  _http->stop();
  _thread.join();
}

std::string SocketListener::Address() const {
  return fmt::format("http://{}:{}", kLoopback, _port);
}

void SocketListener::Bind(int port) {
  // The library's own options would let two servers share one port.
  int listening = -1;
  _http->set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  if (port == 0) {
    _port = _http->bind_to_any_port(kLoopback);
  } else if (_http->bind_to_port(kLoopback, port)) {
    _port = port;
  }
  _http->set_socket_options(nullptr);
  if (_port <= 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kLoopback, port));
  listen(listening, SOMAXCONN);  // Its queue of five would turn away a burst of requests.
}

void SocketListener::Answer(const httplib::Request& request, httplib::Response& response) {
  Reply reply = _server.Handle(Translate(request));
  if (reply.response.IsNetworkError()) {
    BreakConnection(response, std::isinf(reply.delaySeconds));
    return;
  }
  const auto due =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
  while (!_isStopping && std::chrono::steady_clock::now() < due) std::this_thread::sleep_for(kNap);

  response.status = reply.response.status;
  for (const auto& [name, value] : reply.response.headers) response.set_header(name, value);
  response.body = std::move(reply.response.body);
}

void SocketListener::BreakConnection(httplib::Response& response, bool stallFirst) {
  // Promises one byte and never sends it.
  response.set_content_provider(
      1, "text/plain", [this, stallFirst](std::size_t, std::size_t, httplib::DataSink& client) {
        while (stallFirst && !_isStopping && client.is_writable())
          std::this_thread::sleep_for(kNap);
        return false;
      });
}

}  // namespace local
