// One SQLite file, spoken to in SQL with bound text parameters.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Needs no engine, and serves one thread at a time. Every failure throws DatabaseError.
class Database {
 public:
  using Row = std::vector<std::string>;

  // Makes the file if it is missing, and puts it in WAL mode.
  explicit Database(const std::filesystem::path& file);

  // Runs one statement with `parameters` in place of its question marks. NULL reads as an empty text.
  std::vector<Row> Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});
  // Keeps all that `work` writes, or none of it if it throws.
  void Transaction(const std::function<void()>& work);

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
