/*
 * Reads tables and saved rows so that a failure becomes a `LoadError` naming its source. `Reading`
 * does the wrapping, and the other readers run inside it. `LoadSaved` goes further: it loads the
 * services, has them save into a capture, and compares the form of each JSON row read with the one
 * written. A save whose members are missing or of the wrong kind, which lenient reading would
 * quietly replace with defaults, is thus refused before play goes on with it.
 */
#include "model/services/Loading.h"

#include <limits>

#include "core/security/PlayerPrefsAES.h"
#include "engine/text/Format.h"
#include "model/services/SaveCapture.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

std::string SaveName(const std::string& key) { return fmt::format("The saved \"{}\"", key); }

// The rows that ReadSave has read since LoadSaved began.
std::vector<std::pair<std::string, JToken>>& RowsRead() {
  // Filled by `ReadSave` and emptied by `LoadSaved`, which links the two without the services
  // passing anything along.
  static std::vector<std::pair<std::string, JToken>> rows;
  return rows;
}

std::string MemberPath(const std::string& path, std::string_view member) {
  return path.empty() ? std::string(member) : fmt::format("{}.{}", path, member);
}

std::string Unplayed(int low, int high) {
  if (high == NoLimit) return fmt::format("where play keeps it at {} or more", low);
  return fmt::format("where play keeps it from {} to {}", low, high);
}

std::string Holder(const std::string& path) { return path.empty() ? "it" : "its " + path; }

void CheckForm(const JToken& read, const JToken& written, const SaveCapture& capture, const std::string& path);

// Goes over what is written, so extra members in the save are ignored. An ordinary member must be
// there; a table row may be missing, since the table can have grown since the save.
void CheckMembers(const JObject& read, const JObject& written, const SaveCapture& capture, const std::string& path) {
  bool hasTableRows = false, holdsTableRow = false;
  for (const auto& [name, value] : written) {
    const bool held = read.Contains(name);
    if (capture.IsTableRow(written, name)) {
      hasTableRows = true;
      holdsTableRow = holdsTableRow || held;
      if (!held) continue;
    }
    if (!held) throw std::runtime_error(fmt::format("it lacks {}, which its save writes", MemberPath(path, name)));
    CheckForm(read[name], value, capture, MemberPath(path, name));
  }
  // Some table row must still be found. If the save writes rows 10, 20 and 30, one holding only 10
  // passes, while one holding none of them is taken for damaged.
  if (hasTableRows && !holdsTableRow) {
    throw std::runtime_error(fmt::format("{} holds none of the rows that its save writes", Holder(path)));
  }
}

void CheckItems(const JArray& read, const JArray& written, const SaveCapture& capture, const std::string& path) {
  for (int i = 0; i < written.Count(); ++i) {
    const std::string item = MemberPath(path, std::to_string(i));
    // The saved list may be longer than the written one, but not shorter.
    if (i >= read.Count()) throw std::runtime_error(fmt::format("it lacks {}, which its save writes", item));
    CheckForm(read[i], written[i], capture, item);
  }
}

// A whole number that its save writes is read whole and within the width it is written in, since reading a fraction or
// a wider number would cut it to another value.
void CheckWhole(const JToken& read, const JToken& written, const std::string& path) {
  const JValue kind = written.AsValue();
  // The width comes from the type the service writes: 5000000000 passes for an `int64_t` and fails
  // for an `int`, and 3.5 fails for both.
  const bool narrow = std::holds_alternative<int>(kind);
  if (!narrow && !std::holds_alternative<int64_t>(kind)) return;
  const JValue value = read.AsValue();
  if (std::holds_alternative<int>(value) || (!narrow && std::holds_alternative<int64_t>(value))) return;
  throw std::runtime_error(fmt::format("{} holds {}, where its save writes a whole number of {} bits", Holder(path),
                                       read.OptString(), narrow ? 32 : 64));
}

// Throws where `read` is not of the form of `written`. A null that a save writes stands for a value of any kind.
void CheckForm(const JToken& read, const JToken& written, const SaveCapture& capture, const std::string& path) {
  if (written.IsNull()) return;
  // Kinds are compared first, because the checks below read both sides as the same kind.
  if (!read.Is(written.Type())) {
    throw std::runtime_error(fmt::format("{} holds a JSON {} where its save writes a JSON {}", Holder(path),
                                         EnumName(read.Type()), EnumName(written.Type())));
  }
  if (written.IsNumber()) CheckWhole(read, written, path);
  if (written.IsObject()) CheckMembers(read.AsObject(), written.AsObject(), capture, path);
  if (written.IsArray()) CheckItems(read.AsArray(), written.AsArray(), capture, path);
}

}  // namespace

void Reading(const std::string& source, const std::function<void()>& read) {
  try {
    read();
  } catch (const LoadError&) {
    // Already names its source. Passing it on unchanged keeps the innermost name, such as a row's,
    // when readings are nested.
    throw;
  } catch (const DamagedEntryError& error) {
    // Keeps the error's own message, with no source put before it.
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
      // Nested in the table's reading: a bad row is reported by its number, counted from 1, and a
      // failure outside the rows by the table alone.
      Reading(fmt::format("Row {} of the table {}.json", ++number, table), [&] { visit(row); });
    }
    // An empty table is an error, so services may count on at least one row.
    if (number == 0) throw std::runtime_error("it has no rows");
  });
}

void ReadSave(const std::string& key, const std::function<void(const JToken& saved)>& read) {
  Reading(SaveName(key), [&] {
    const std::optional<JToken> saved = Utils::FindJson(key);
    // Nothing saved yet: the reader gets an empty object and falls back to its defaults. The row
    // is not recorded, since there is no saved form to compare.
    if (!saved) return read(JObject());
    read(*saved);
    // Recorded only after the reader succeeds.
    RowsRead().emplace_back(key, *saved);
  });
}

void LoadSaved(const std::function<void()>& load, const std::function<void()>& save) {
  // A load that failed earlier may have left rows behind.
  RowsRead().clear();
  load();
  // Takes the rows and leaves the list empty for the next load.
  const std::vector<std::pair<std::string, JToken>> rows = std::exchange(RowsRead(), {});
  if (rows.empty()) return;
  // Must exist before `save` runs, so that the rows written and the marks of `MarkTableRow` land
  // in it.
  const SaveCapture capture;
  save();
  for (const auto& [key, read] : rows) {
    const JToken written = capture.Row(key);
    // Thrown outside `Reading`, so it does not become a `LoadError`: the service is at odds with
    // itself, and the player's save is not to blame.
    if (written.IsNone()) throw std::logic_error(fmt::format("A service reads \"{}\" but does not save it", key));
    Reading(SaveName(key), [&] { CheckForm(read, written, capture, ""); });
  }
}

void MarkTableRow(const JObject& object, std::string_view member) {
  // With no capture active, the mark has no use and nothing happens.
  if (SaveCapture* capture = SaveCapture::Active()) capture->MarkTableRow(object, member);
}

int ReadSavedInt(const std::string& key, int fallback) {
  Reading(SaveName(key), [&] { fallback = PlayerPrefsAES::GetInt(key, fallback); });
  return fallback;
}

// The fallback is checked as well, so it must lie within the range. A value outside is refused,
// not clamped.
int ReadSavedInt(const std::string& key, int fallback, int low, int high) {
  Reading(SaveName(key), [&] {
    fallback = PlayerPrefsAES::GetInt(key, fallback);
    if (fallback < low || fallback > high)
      throw std::runtime_error(fmt::format("it holds {}, {}", fallback, Unplayed(low, high)));
  });
  return fallback;
}

// Compared before it is cut to an int, so that a number past the width is not taken for the largest one.
int SavedInt(const JToken& record, std::string_view member, int fallback, int low, int high) {
  const JToken value = record[member];
  const double number = value.OptDouble(fallback);
  if (number >= low && number <= high) return value.OptInt(fallback);
  // Picks the message only. With a range of 0 to 5, a 9 is reported as outside what play allows,
  // and 3000000000 as too wide for 32 bits.
  const bool wider = number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max();
  throw std::runtime_error(
      fmt::format("its {} holds {}, {}", MemberPath(record.Name(), member), value.OptString(),
                  wider ? "where its save writes a whole number of 32 bits" : Unplayed(low, high)));
}

int64_t ReadSavedLong(const std::string& key, int64_t fallback) {
  Reading(SaveName(key), [&] { fallback = PlayerPrefsAES::GetLong(key, fallback); });
  return fallback;
}

std::vector<int> ParseIntList(const std::string& text) {
  const auto parse = [&](std::string_view piece) {
    const std::optional<int> number = ParseInt(piece);
    // One bad piece rejects the whole list, and the message quotes the full text so the cell can
    // be found.
    if (!number) throw FormatError(fmt::format("\"{}\" is not a list of whole numbers", text));
    return *number;
  };
  return Utils::Str2Arr(text, parse, ',');
}

// A plain exception, like the one below: a surrounding `Reading` adds the table and row to it.
void ThrowDuplicateKey(int key) { throw std::invalid_argument(fmt::format("the key {} is used twice", key)); }

void ThrowMissingRow(std::string_view table, int key) {
  throw std::out_of_range(fmt::format("{}.json has no row {}", table, key));
}

}  // namespace barricade
