/*
 * Takes a request through size checks, gzip expansion, the request log and the injected faults to
 * the first matching route, whose handler runs inside a database transaction. The log is written
 * before a fault is chosen, as flat byte records that are unpacked again when someone asks for
 * them. One recursive mutex guards the shared state, so a handler may call back into the server on
 * its own thread; the private steps rely on Handle holding it.
 */
#include "local/server/Server.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/text/Strings.h"
#include "local/server/ServiceRegistry.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"

namespace local {
namespace {

/// The folder holds private keys and players' secrets, so only its owner may enter it.
std::string PrepareDatabase(const std::string& folder) {
  if (folder.empty()) return {};
  platform::files::CreateFolder(folder);
  // Replaces the whole mode, also of a folder that was there before: 0755 becomes 0700. It comes
  // before the path is handed to the database.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  return platform::files::Join(folder, "services.sqlite");
}

bool Matches(std::string_view pattern, const Request& request) {
  return fnmatch(std::string(pattern).c_str(), (request.host + request.path).c_str(), 0) == 0;
}

bool ExpandBody(Request& request) {
  if (!engine::strings::EqualsIgnoreCase(request.headers.Get("Content-Encoding"), "gzip")) {
    return true;
  }
  // The cap is one byte above what Handle accepts, 4194305 against 4194304, which leaves its
  // second size check something to catch.
  std::optional<std::string> plain = platform::Gunzip(request.body, Server::kLargestBody + 1);
  if (!plain) return false;
  // The Content-Encoding header stays as it was sent, so a handler must not expand the body again.
  request.body = std::move(*plain);
  return true;
}

/// A request as the log keeps it: its body's length, then each text as its length and its bytes,
/// the query's fields and the headers each counted first, and the body last.
void AppendNumber(std::string& record, std::size_t number) {
  // Four bytes in the machine's own order, which is enough because records are read back only in
  // this process.
  const auto value = static_cast<std::uint32_t>(number);
  record.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendText(std::string& record, std::string_view text) {
  AppendNumber(record, text.size());
  record.append(text);
}

void WriteRecord(const Request& request, std::string_view body, std::string& record) {
  record.clear();
  // Stands first so that BodyBytesOf can read it without unpacking the rest. It counts the body
  // passed in, which may be shorter than the request's own.
  AppendNumber(record, body.size());
  for (const std::string* text : {&request.method, &request.host, &request.path}) {
    AppendText(record, *text);
  }
  AppendNumber(record, request.query.size());
  for (const auto& [name, value] : request.query) {
    AppendText(record, name);
    AppendText(record, value);
  }
  AppendNumber(record, std::ranges::distance(request.headers));
  for (const auto& [name, value] : request.headers) {
    AppendText(record, name);
    AppendText(record, value);
  }
  record.append(body);
}

// Number and Text consume what they return, so calls must mirror the order in which WriteRecord
// wrote, on a whole record.
class RecordReader {
 public:
  explicit RecordReader(std::string_view record) : _rest(record) {}

  std::size_t Number() {
    std::uint32_t value = 0;
    // Copied rather than cast, since a number may start at any offset: after the text "GET" the
    // next one lies seven bytes further on.
    std::memcpy(&value, _rest.data(), sizeof value);
    _rest.remove_prefix(sizeof value);
    return value;
  }
  std::string Text() {
    const std::size_t length = Number();
    std::string text(_rest.substr(0, length));
    _rest.remove_prefix(length);
    return text;
  }
  std::string Rest() const { return std::string(_rest); }

 private:
  std::string_view _rest;
};

std::size_t BodyBytesOf(std::string_view record) { return RecordReader(record).Number(); }

Request ReadRecord(std::string_view record) {
  RecordReader reader(record);
  reader.Number();
  Request request;
  request.method = reader.Text();
  request.host = reader.Text();
  request.path = reader.Text();
  for (std::size_t fields = reader.Number(); fields > 0; --fields) {
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and name and value could change places.
    std::string name = reader.Text();
    request.query.insert_or_assign(name, reader.Text());
  }
  std::vector<platform::HttpHeaders::Field> headers;
  for (std::size_t fields = reader.Number(); fields > 0; --fields) {
    std::string name = reader.Text();
    headers.emplace_back(std::move(name), reader.Text());
  }
  request.headers = platform::HttpHeaders(std::move(headers));
  request.body = reader.Rest();
  return request;
}

}  // namespace

Fault Fault::Status(int status, std::string body) {
  return {.status = status, .body = std::move(body)};
}

// The bytes FF and FE never occur in UTF-8, and the array is left open, so a client that trusts
// the status alone still fails on the body.
Fault Fault::Rubbish() { return Status(200, "\xFF\xFE<html>{\"data\":[\x01"); }

Server::Server(const std::string& folder) : _database(PrepareDatabase(folder)) {
  // Runs once all members exist, since a service's constructor uses the database and adds routes.
  // The registry is sorted by name, which also settles whose route wins when two services'
  // patterns overlap.
  for (const auto& [name, factory] : RegisteredServices()) _services.push_back(factory(*this));
}

// Members go in reverse order of declaration, so the services are destroyed while the database is
// still there.
Server::~Server() = default;

void Server::Route(std::string method, std::string pattern, Handler handler) {
  const auto lock = Lock();
  _routes.push_back({std::move(method), std::move(pattern), std::move(handler)});
}

Reply Server::Handle(Request request) {
  const auto lock = Lock();
  if (request.body.size() > kLargestBody) return {TextResponse(413, "The body is too large")};
  if (!ExpandBody(request)) return {TextResponse(400, "The body is not gzip data")};
  // Checked again because a small gzip body can expand past the limit. Requests refused up to here
  // never reach the log.
  if (request.body.size() > kLargestBody) return {TextResponse(413, "The body is too large")};
  Journal(request);

  // No fault is the same as a delay of zero, so the ordinary answer needs no case of its own.
  const Fault fault = TakeFault(request).value_or(Fault::Delay(0));
  switch (fault.kind) {
    case Fault::Kind::Delay:
      // The delay is only reported, not waited for here, so a late answer does not hold the lock
      // against other requests.
      return {Dispatch(request), fault.seconds};
    case Fault::Kind::Answer:
      return {TextResponse(fault.status, fault.body)};
    case Fault::Kind::Stall:
      // The infinite delay is what lets a transport tell a stall from a connection broken at once.
      return {.delaySeconds = std::numeric_limits<double>::infinity()};
    case Fault::Kind::LoseAnswer:
      // Run for its effects alone: a client that tries again meets whatever the first attempt
      // stored.
      Dispatch(request);
      break;
    case Fault::Kind::Drop:
      break;
  }
  return {Response::Failure("The connection was broken")};
}

std::string Server::Secret(std::string_view name, const std::function<std::string()>& make) {
  const auto lock = Lock();
  const engine::Json stored = _database.Load("secrets", name);
  // Kept as Base64 because a secret may hold arbitrary bytes and JSON strings are text. Anything
  // stored that is not a string counts as absent and is replaced.
  if (stored.IsString()) return platform::FromBase64(stored.AsString()).value();
  std::string secret = make();
  _database.Store("secrets", name, platform::ToBase64(secret));
  return secret;
}

engine::DateTime Server::Now() const {
  const auto lock = Lock();
  return engine::DateTime::UtcNow() + _clockOffset;
}

void Server::SetClock(engine::DateTime utc) {
  const auto lock = Lock();
  // Set to 12:00 while the wall clock reads 10:00, the offset is two hours, and half an hour later
  // Now gives 12:30.
  _clockOffset = utc - engine::DateTime::UtcNow();
}

void Server::InjectFault(std::string pattern, Fault fault, int times) {
  const auto lock = Lock();
  // Zero must not be queued: TakeFault would count it down to -1, which is kAlways, and the fault
  // would never wear off.
  if (times != 0) _faults.push_back({std::move(pattern), std::move(fault), times});
}

void Server::ClearFaults() {
  const auto lock = Lock();
  _faults.clear();
}

std::vector<Request> Server::Requests(std::string_view pattern) const {
  const auto lock = Lock();
  std::vector<Request> matching;
  for (const std::pmr::string& record : _journal) {
    Request request = ReadRecord(record);
    if (Matches(pattern, request)) matching.push_back(std::move(request));
  }
  return matching;
}

void Server::ClearRequests() {
  const auto lock = Lock();
  _journal.clear();
  // Must go back to zero with the records, or Journal would drop new ones for bytes no longer
  // held.
  _journalBytes = 0;
}

void Server::Journal(const Request& request) {
  const std::string_view body = std::string_view(request.body).substr(0, kJournalBodyHead);
  // Written out first, so that the log takes one block of its memory for it. The record's room
  // lasts the thread and grows with the largest request so far, so it is made apart from the
  // screens' blocks.
  thread_local std::string record;
  {
    const engine::LastingMemory lasting;
    WriteRecord(request, body, record);
  }
  _journal.emplace_back(record.data(), record.size());
  _journalBytes += body.size();
  // Oldest records go first. With full heads of 64 KiB the byte limit is reached at 128 records,
  // well before 200. The newest always stays, since one head fits the limit easily.
  while (_journal.size() > kJournalLength || _journalBytes > kJournalBytes) {
    _journalBytes -= BodyBytesOf(_journal.front());
    _journal.pop_front();
  }
}

std::optional<Fault> Server::TakeFault(const Request& request) {
  const auto entry = std::ranges::find_if(
      _faults, [&](const FaultEntry& each) { return Matches(each.pattern, request); });
  if (entry == _faults.end()) return std::nullopt;
  // Copied before the entry may be erased. With two times left, the first use leaves one and the
  // second removes the entry; kAlways is never counted down.
  Fault fault = entry->fault;
  if (entry->timesLeft != kAlways && --entry->timesLeft == 0) _faults.erase(entry);
  return fault;
}

Response Server::Dispatch(const Request& request) {
  const auto route = std::ranges::find_if(_routes, [&](const RouteEntry& each) {
    return (each.method == "*" || each.method == request.method) && Matches(each.pattern, request);
  });
  Response response = TextResponse(404, "No such endpoint");
  try {
    // The handler's exceptions pass through Transaction before they are caught below, so it sees
    // the failure too. Without a route the 404 stands.
    if (route != _routes.end()) _database.Transaction([&] { response = route->handler(request); });
  } catch (const engine::JsonError& error) {
    response = TextResponse(400, error.what());
  } catch (const std::exception& error) {
    engine::Log::Error("Local service {}{} failed: {}", request.host, request.path, error.what());
    response = TextResponse(500, "Internal error");
  }
  // Follows the server's clock, so a client sees the time that SetClock chose. A handler's own
  // Date is left alone.
  if (!response.headers.Find("Date")) response.headers.Set("Date", Now().ToString("R"));
  return response;
}

}  // namespace local
