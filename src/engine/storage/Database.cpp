#include "engine/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

Database::Row CurrentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

// SQLite gives the WAL and shared-memory files the mode that the database has when it makes them, and they keep it.
// Made while the database was read-only, they would keep a writable one read-only too; so they follow its mode
// again whenever it may be written.
void UnlockSideFiles(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const auto writable = [](const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; };
  std::error_code ignored;
  if (!writable(file)) return;
  const fs::perms mode = fs::status(file, ignored).permissions();
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file.string() + suffix;
    if (fs::exists(side, ignored) && !writable(side)) fs::permissions(side, mode, ignored);
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  constexpr int BusyMilliseconds = 1000;
  UnlockSideFiles(file);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  connection_.reset(opened);
  Check(status);
  sqlite3_busy_timeout(opened, BusyMilliseconds);
  Run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  int index = 0;
  for (const std::string_view text : parameters) {
    Check(sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8));
  }
  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
  Check(status);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Unchecked: after some errors SQLite has already rolled back.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

}  // namespace engine
