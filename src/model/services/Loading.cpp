#include "model/services/Loading.h"

#include "core/security/PlayerPrefsAES.h"
#include "engine/text/Format.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

std::string SaveName(const std::string& key) { return fmt::format("The saved \"{}\"", key); }

}  // namespace

void Reading(const std::string& source, const std::function<void()>& read) {
  try {
    read();
  } catch (const LoadError&) {
    throw;
  } catch (const DamagedEntryError& error) {
    throw LoadError(error.what());
  } catch (const std::exception& error) {
    throw LoadError(fmt::format("{} cannot be read: {}", source, error.what()));
  }
}

void ReadingTable(const std::string& table, const std::function<void()>& read) {
  Reading(fmt::format("The table {}.json", table), read);
}

void ForEachRow(const std::string& table, const std::function<void(const JToken& row)>& visit) {
  ReadingTable(table, [&] {
    int number = 0;
    for (const JToken& row : Utils::GetLocalJson(table).AsArray()) {
      Reading(fmt::format("Row {} of the table {}.json", ++number, table), [&] { visit(row); });
    }
    if (number == 0) throw std::runtime_error("it has no rows");
  });
}

void ReadSave(const std::string& key, const std::function<void(const JToken& saved)>& read) {
  Reading(SaveName(key), [&] { read(Utils::GetJson(key)); });
}

int ReadSavedInt(const std::string& key, int fallback) {
  Reading(SaveName(key), [&] { fallback = PlayerPrefsAES::GetInt(key, fallback); });
  return fallback;
}

int64_t ReadSavedLong(const std::string& key, int64_t fallback) {
  Reading(SaveName(key), [&] { fallback = PlayerPrefsAES::GetLong(key, fallback); });
  return fallback;
}

std::vector<int> ParseIntList(const std::string& text) {
  const auto parse = [&](std::string_view piece) {
    const std::optional<int> number = ParseInt(piece);
    if (!number) throw FormatError(fmt::format("\"{}\" is not a list of whole numbers", text));
    return *number;
  };
  return Utils::Str2Arr(text, parse, ',');
}

void ThrowDuplicateKey(int key) { throw std::invalid_argument(fmt::format("the key {} is used twice", key)); }

void ThrowMissingRow(std::string_view table, int key) {
  throw std::out_of_range(fmt::format("the table {} has no row {}", table, key));
}

}  // namespace barricade
