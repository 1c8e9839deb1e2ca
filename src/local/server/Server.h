#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/time/DateTime.h"
#include "local/server/Database.h"
#include "local/server/Service.h"

namespace local {

/// A way for an endpoint to misbehave.
struct Fault {
  enum class Kind {
    Answer,      ///< Gives `status` and `body` without running the handler.
    Drop,        ///< Breaks the connection without running the handler.
    LoseAnswer,  ///< Runs the handler, then breaks the connection.
    Stall,       ///< Never answers.
    Delay,       ///< Answers as usual, `seconds` late.
  };

  static Fault Status(int status, std::string body = {});
  /// Status 200 with a body that is neither text nor JSON.
  static Fault Rubbish();
  static Fault Drop() { return {.kind = Kind::Drop}; }
  static Fault LoseAnswer() { return {.kind = Kind::LoseAnswer}; }
  static Fault Stall() { return {.kind = Kind::Stall}; }
  static Fault Delay(double seconds) { return {.kind = Kind::Delay, .seconds = seconds}; }

  Kind kind = Kind::Answer;
  int status = 500;
  std::string body;
  double seconds = 0;
};

/// What a transport is to do with a request.
struct Reply {
  Response response;        ///< Status 0 breaks the connection.
  double delaySeconds = 0;  ///< Infinite for a stall.
};

/// The host of every local service: routes, state, clock and faults, apart from any transport.
/// Handlers run one at a time, each in a transaction, and maybe off the main thread.
///
/// An endpoint pattern is matched against host and path together, with "*" for any text:
/// "content.*/bundles/*", "*/v1/revoke".
class Server {
 public:
  using Handler = std::function<Response(const Request& request)>;
  static constexpr int kAlways = -1;
  /// The largest body taken, far above the game's largest request (a cloud copy of the save, a few
  /// kilobytes: 3 for a whole record); a larger one is answered with status 413 and not kept.
  static constexpr std::size_t kLargestBody = 4 << 20;
  /// The request log keeps so many requests and bytes of bodies at most, and of each body its head:
  /// enough for a test or a person to see what the game sent of late, and little enough that a
  /// long evening's log is full within its first levels rather than growing all through it.
  static constexpr std::size_t kJournalLength = 200;
  static constexpr std::size_t kJournalBytes = 8 << 20;
  static constexpr std::size_t kJournalBodyHead = 64 << 10;
  static constexpr std::size_t kJournalFirstBlock = 1 << 20;

  /// Keeps its state in `folder`, or in memory when that is empty.
  explicit Server(const std::string& folder = {});
  ~Server();

  /// `method` may be "*". The first route that matches is used.
  void Route(std::string method, std::string pattern, Handler handler);
  Reply Handle(Request request);

  /// Outside a handler, hold this while using Db() or a service's state.
  std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(_mutex); }
  Database& Db() { return _database; }
  template <class ServiceType>
  ServiceType& Get() {
    for (const auto& service : _services) {
      if (auto* found = dynamic_cast<ServiceType*>(service.get())) return *found;
    }
    throw std::logic_error("No such local service is registered");
  }
  /// A key or secret made at first use and kept with the state.
  std::string Secret(std::string_view name, const std::function<std::string()>& make);

  /// UTC. Runs with the engine's wall clock, at the distance that SetClock put between them.
  engine::DateTime Now() const;
  void SetClock(engine::DateTime utc);

  /// Applies to the next `times` matching requests. Faults are used in the order they were added.
  void InjectFault(std::string pattern, Fault fault, int times = kAlways);
  void ClearFaults();

  /// The most recent matching requests, oldest first, including those that met a fault. Of a body
  /// past `kJournalBodyHead` bytes only the head is kept.
  std::vector<Request> Requests(std::string_view pattern = "*") const;
  void ClearRequests();

 private:
  struct RouteEntry {
    std::string method;
    std::string pattern;
    Handler handler;
  };
  struct FaultEntry {
    std::string pattern;
    Fault fault;
    int timesLeft = kAlways;
  };

  std::optional<Fault> TakeFault(const Request& request);
  void Journal(const Request& request);
  Response Dispatch(const Request& request);

  mutable std::recursive_mutex _mutex;
  Database _database;
  engine::TimeSpan _clockOffset;
  std::vector<RouteEntry> _routes;
  std::vector<FaultEntry> _faults;
  /// The request log keeps its requests, each written out as one record, in memory of its own: it
  /// outlives every level of a long evening, and kept among a level's own allocations its records
  /// would hold the pages of all that the level let go of. Its first block holds the records of a
  /// long evening; blocks that the pool lets go of are used again. The block is written through
  /// when the server starts, so that all of it is in memory from then on: filled as the pool's
  /// sizes came, it brought in a page now and then all through the evening, 0.4 MB from the 20th
  /// level to the 200th.
  std::unique_ptr<std::byte[]> _journalBlock{new std::byte[kJournalFirstBlock]()};
  std::pmr::monotonic_buffer_resource _journalBlocks{_journalBlock.get(), kJournalFirstBlock};
  std::pmr::unsynchronized_pool_resource _journalMemory{
      std::pmr::pool_options{.largest_required_pool_block = 2 * kJournalBodyHead}, &_journalBlocks};
  std::pmr::deque<std::pmr::string> _journal{&_journalMemory};
  std::size_t _journalBytes = 0;
  std::vector<std::unique_ptr<Service>> _services;
};

}  // namespace local
