#include "local/server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "engine/core/LastingMemory.h"

namespace local {
namespace {

using engine::Json;

constexpr int kBusyTimeoutMilliseconds = 2000;
/// The page cache's bound, in KiB (SQLite's own is 2,000). The stand-in services share the game's
/// process, where a cache that fills as their records pile up over an evening would count as the
/// game's memory; the file system caches the file as well, so a small one costs little.
constexpr int kCacheKibibytes = 256;

/// SQLite's blocks come from memory apart. The services' records are keyed by random ids, so which
/// of the file's pages a request reads, and the blocks that SQLite takes for it, differ from one
/// run of the same play to the next; from the heap they would lay out all that comes after
/// differently each time, and the page cache's blocks, taken as the records pile up, would sit
/// among a level's. Set before SQLite's first use, after which it keeps its allocator.
void TakeSqlitesBlocksApart() {
  using engine::MemoryApart;
  static const sqlite3_mem_methods kApart{
      .xMalloc = [](int bytes) { return MemoryApart::Allocate(static_cast<std::size_t>(bytes)); },
      .xFree = [](void* block) { MemoryApart::Free(block); },
      .xRealloc =
          [](void* block, int bytes) {
            return MemoryApart::Reallocate(block, static_cast<std::size_t>(bytes));
          },
      .xSize = [](void* block) { return static_cast<int>(MemoryApart::SizeOf(block)); },
      .xRoundup = [](int bytes) { return (bytes + 7) & ~7; },
      .xInit = [](void*) { return SQLITE_OK; },
      .xShutdown = [](void*) {},
      .pAppData = nullptr,
  };
  static const bool kTaken =
      engine::LastingMemory::kApart && sqlite3_config(SQLITE_CONFIG_MALLOC, &kApart) == SQLITE_OK;
  (void)kTaken;
}

/// One prepared statement with its values bound.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql, const Database::Values& values)
      : _connection(connection), _sql(sql) {
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr);
    _statement.reset(prepared);
    if (status != SQLITE_OK) Fail();
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(values)) {
      throw DatabaseError(fmt::format("{} values do not fit: {}", values.size(), sql));
    }
    int place = 0;
    for (const Json& value : values) {
      if (Bind(++place, value) != SQLITE_OK) Fail();
    }
  }

  bool NextRow() {
    const int status = sqlite3_step(_statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
    return status == SQLITE_ROW;
  }

  Json Row() const {
    Json row = Json::Object();
    for (int column = 0; column < sqlite3_column_count(_statement.get()); ++column) {
      row.Set(sqlite3_column_name(_statement.get(), column), Cell(column));
    }
    return row;
  }

 private:
  struct Finalise {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  [[noreturn]] void Fail() const {
    throw DatabaseError(fmt::format("{} in: {}", sqlite3_errmsg(_connection), _sql));
  }

  int Bind(int place, const Json& value) {
    sqlite3_stmt* statement = _statement.get();
    if (value.IsNull()) return sqlite3_bind_null(statement, place);
    if (value.IsBool()) return sqlite3_bind_int(statement, place, value.AsBool() ? 1 : 0);
    if (value.IsInt()) return sqlite3_bind_int64(statement, place, value.AsInt64());
    if (value.IsFloat()) return sqlite3_bind_double(statement, place, value.AsDouble());
    const std::string text = value.ToString();
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }

  Json Cell(int column) const {
    sqlite3_stmt* statement = _statement.get();
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_NULL:
        return nullptr;
      case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
      default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, sqlite3_column_bytes(statement, column));
      }
    }
  }

  sqlite3* _connection;
  const char* _sql;
  std::unique_ptr<sqlite3_stmt, Finalise> _statement;
};

}  // namespace

Database::Database(const std::string& path) {
  TakeSqlitesBlocksApart();
  try {
    if (sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &_connection) != SQLITE_OK) {
      throw DatabaseError(sqlite3_errmsg(_connection));
    }
    sqlite3_busy_timeout(_connection, kBusyTimeoutMilliseconds);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute(fmt::format("PRAGMA cache_size = -{}", kCacheKibibytes).c_str());
    Execute(
        "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, key TEXT NOT NULL, "
        "body TEXT NOT NULL, PRIMARY KEY (collection, key))");
  } catch (const DatabaseError& error) {
    sqlite3_close(_connection);
    throw DatabaseError(fmt::format("Cannot open {}: {}", path, error.what()));
  }
}

Database::~Database() { sqlite3_close(_connection); }

int Database::Execute(const char* sql, const Values& values) {
  Query(sql, values);
  return sqlite3_changes(_connection);
}

std::vector<Json> Database::Query(const char* sql, const Values& values) {
  Statement statement(_connection, sql, values);
  std::vector<Json> rows;
  while (statement.NextRow()) rows.push_back(statement.Row());
  return rows;
}

std::optional<Json> Database::QueryOne(const char* sql, const Values& values) {
  const std::vector<Json> rows = Query(sql, values);
  return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
  Execute("SAVEPOINT work");
  try {
    work();
    Execute("RELEASE work");
  } catch (...) {
    // Unchecked: after some failures SQLite has already rolled back by itself.
    sqlite3_exec(_connection, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    throw;
  }
}

Json Database::Load(std::string_view collection, std::string_view key) {
  const auto row =
      QueryOne("SELECT body FROM documents WHERE collection = ? AND key = ?", {collection, key});
  return row ? Json::Parse(row->Get("body").AsString(), collection) : Json();
}

Json Database::LoadAll(std::string_view collection) {
  Json documents = Json::Object();
  for (const Json& row :
       Query("SELECT key, body FROM documents WHERE collection = ? ORDER BY rowid", {collection})) {
    documents.Set(row["key"].AsString(), Json::Parse(row["body"].AsString(), collection));
  }
  return documents;
}

void Database::Store(std::string_view collection, std::string_view key, const Json& document) {
  Execute("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
          {collection, key, document.Dump()});
}

void Database::Erase(std::string_view collection, std::string_view key) {
  Execute("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
}

}  // namespace local
