#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

struct sqlite3;

namespace local {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An SQLite database. Values are always bound to "?" marks, never spliced into the statement; an
/// array or object is stored as its JSON text. Failures throw DatabaseError.
class Database {
 public:
  using Values = std::vector<engine::Json>;

  /// An empty path keeps the data in memory.
  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  /// Runs one statement and returns how many rows it changed.
  int Execute(const char* sql, const Values& values = {});
  /// Each row is an object keyed by column name.
  std::vector<engine::Json> Query(const char* sql, const Values& values = {});
  std::optional<engine::Json> QueryOne(const char* sql, const Values& values = {});
  /// Undoes the work's changes when it throws. May be nested.
  void Transaction(const std::function<void()>& work);

  // JSON documents by collection and key, for state that needs no table of its own.
  /// Null when there is none.
  engine::Json Load(std::string_view collection, std::string_view key);
  /// An object of every document, by key.
  engine::Json LoadAll(std::string_view collection);
  void Store(std::string_view collection, std::string_view key, const engine::Json& document);
  void Erase(std::string_view collection, std::string_view key);

 private:
  sqlite3* _connection = nullptr;
};

}  // namespace local
