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

SavedForm SavedForm::Object(std::vector<std::string> members) { return Object(std::move(members), nullptr); }

SavedForm SavedForm::Object(std::vector<std::string> members, Names rows) {
  return {JType::Object, std::move(members), std::move(rows)};
}

SavedForm SavedForm::Array() { return {JType::Array, {}, nullptr}; }

void ReadSave(const std::string& key, const SavedForm& form, const std::function<void(const JToken& saved)>& read) {
  Reading(SaveName(key), [&] {
    const std::optional<JToken> saved = Utils::FindJson(key);
    if (!saved) return read(JObject());
    if (!saved->Is(form.kind)) ThrowWrongKind(*saved, form.kind);
    const auto holds = [&](const std::string& member) { return saved->AsObject().Contains(member); };
    for (const std::string& member : form.members) {
      if (!holds(member)) throw std::runtime_error(fmt::format("it lacks {}, which its save writes", member));
    }
    read(*saved);
    // The rows are named once the save is read, when their table is loaded.
    if (form.rows && std::ranges::none_of(form.rows(), holds)) {
      throw std::runtime_error("it holds none of the rows that its save writes");
    }
  });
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

void ThrowWrongKind(const JToken& saved, JType kind) {
  const std::string holder = saved.Name().empty() ? "it" : fmt::format("its {}", saved.Name());
  throw std::runtime_error(
      fmt::format("{} holds a JSON {} where its save writes an {}", holder, EnumName(saved.Type()), EnumName(kind)));
}

void ThrowUnnamedValue(const std::string& key, int number) {
  throw LoadError(fmt::format("{} cannot be read: it holds {}, which is none of its values", SaveName(key), number));
}

void ThrowDuplicateKey(int key) { throw std::invalid_argument(fmt::format("the key {} is used twice", key)); }

void ThrowMissingRow(std::string_view table, int key) {
  throw std::out_of_range(fmt::format("the table {} has no row {}", table, key));
}

}  // namespace barricade
