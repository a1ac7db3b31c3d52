// Merges the text tables' topic files into the tables that the game loads, and names the script keys for the compiler.
//   bake-text DATA_DIR HEADER_DIR TEXT_DIR FILE...
// Each FILE is TEXT_DIR/[<language>/]<Table>/<Topic>.json; without a language it is English.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "core/json/JsonWriter.h"
#include "core/json/Lexer.h"
#include "engine/storage/Files.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

constexpr const char* ScriptTable = "ScriptText";
constexpr const char* ViewTable = "UIPrefabText";

// The file is kept beside the text because it tells the table and the header that the key belongs
// to, and lets an error name the place.
struct Entry {
  std::string text;
  fs::path file;

  // The table is the folder that holds the topic: TEXT_DIR/de/ScriptText/Menu.json gives
  // "ScriptText".
  std::string Table() const { return file.parent_path().filename(); }
};

// By key. The game loads both tables into one dictionary, so they share their keys here too.
using Language = std::map<std::string, Entry>;

// Moves on by one token, so a call both checks and consumes. Running out of input fails like a
// wrong token.
void Expect(Lexer& lexer, ParserToken token) {
  if (!lexer.NextToken() || lexer.Token() != token) throw JsonException("expected a flat object of texts");
}

// The opening quote has been read.
std::string ReadString(Lexer& lexer) {
  Expect(lexer, ParserToken::CharSeq);
  std::string text = lexer.StringValue();
  Expect(lexer, Mark('"'));
  return text;
}

// Goes by tokens, since a parsed object would hide a key that is listed twice.
void ReadTopic(const fs::path& file, Language& language) {
  const std::string json = ReadFile(file);
  Lexer lexer(json);
  Expect(lexer, Mark('{'));
  // Ends at the first token that is not an opening quote. An empty object and a comma before the
  // closing brace both leave the loop here with '}' as the current token, and are accepted.
  while (lexer.NextToken() && lexer.Token() == Mark('"')) {
    const std::string key = ReadString(lexer);
    Expect(lexer, Mark(':'));
    Expect(lexer, Mark('"'));
    // A key that is present already keeps its first entry, so the message can name the file where
    // it was first seen. That covers repeats within one file and across both tables of a language.
    const auto [entry, added] = language.emplace(key, Entry{ReadString(lexer), file});
    if (!added) throw JsonException(fmt::format("{} is already in {}", key, entry->second.file.string()));
    if (!lexer.NextToken() || lexer.Token() != Mark(',')) break;
  }
  // The current token is the one that stopped the loop. After the brace nothing more may follow.
  if (lexer.Token() != Mark('}') || lexer.NextToken()) throw JsonException("expected a comma, or the end");
}

// By folder name; English has the empty one.
std::map<fs::path, Language> ReadLanguages(const fs::path& textDir, const std::vector<fs::path>& files) {
  // English is put in from the start, so that Bake finds it even if no file is English.
  std::map<fs::path, Language> languages{{"", {}}};
  for (const fs::path& file : files) {
    try {
      // For TEXT_DIR/de/UIPrefabText/Menu.json this is de/UIPrefabText: its last part names the
      // table and what precedes it the language. Without a language folder the parent is empty,
      // which is the key of English.
      const fs::path table = file.lexically_relative(textDir).parent_path();
      if (table.filename() != ScriptTable && table.filename() != ViewTable) throw JsonException("is in no table");
      ReadTopic(file, languages[table.parent_path()]);
    } catch (const JsonException& error) {
      throw JsonException(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
  return languages;
}

// Goes through the English keys, so each language gets a complete table, with the English text
// where a translation is lacking. The English file also decides the table; the folder of the
// translated entry is not looked at.
std::string MergedTable(const std::string& table, const Language& english, const Language& translation) {
  JsonWriter writer;
  writer.PrettyPrint = true;
  writer.WriteObjectStart();
  for (const auto& [key, entry] : english) {
    if (entry.Table() != table) continue;
    writer.WritePropertyName(key);
    writer.Write((translation.contains(key) ? translation.at(key) : entry).text);
  }
  writer.WriteObjectEnd();
  return writer.ToString();
}

// A translated key that English lacks would be dropped silently by MergedTable, so it stops the
// bake before either table of this language is written.
void WriteTables(const fs::path& folder, const Language& english, const Language& translation) {
  for (const auto& [key, entry] : translation) {
    if (!english.contains(key))
      throw JsonException(fmt::format("{}: {} has no English text", entry.file.string(), key));
  }
  for (const std::string table : {ScriptTable, ViewTable}) {
    ReplaceFile(folder / (table + ".json"), MergedTable(table, english, translation));
  }
}

// The empty key has to be ruled out first: all_of would accept it, and front() needs a character.
// "Go_2" passes, while "2nd" and "Go-2" do not.
bool IsIdentifier(const std::string& key) {
  const auto fits = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  return !key.empty() && std::ranges::all_of(key, fits) && !std::isdigit(key.front());
}

// An untouched header makes nobody compile again.
void WriteHeader(const fs::path& file, const std::string& body) {
  const std::string text = "// Generated from content/text/ScriptText.\n#pragma once\n\n" + body;
  if (TryReadFile(file) != text) ReplaceFile(file, text);
}

// Writes one header for each topic, even if it has no constants, and LString.h, which includes
// them all. Headers left from topics that are gone are deleted at the end.
void WriteHeaders(const fs::path& folder, const Language& english, const std::vector<fs::path>& topics) {
  std::string includes;
  std::set<fs::path> written;
  for (const fs::path& topic : topics) {
    std::string constants;
    for (const auto& [key, entry] : english) {
      // Keys that cannot be C++ names get no constant, but stay in the tables.
      if (entry.file != topic || !IsIdentifier(key)) continue;
      // The constant holds the key and not the text: Quit becomes the constant Quit with the value
      // "Quit".
      constants += fmt::format("inline constexpr const char* {0} = \"{0}\";\n", key);
    }
    const fs::path header = "text" / topic.filename().replace_extension(".h");
    WriteHeader(folder / header, "namespace barricade::LString {\n" + constants + "}\n");
    includes += fmt::format("#include \"generated/{}\"\n", header.string());
    written.insert(folder / header);
  }
  WriteHeader(folder / "LString.h", includes);
  // Without any topic nothing may have made this folder yet, and iterating over a missing one
  // throws.
  fs::create_directories(folder / "text");
  for (const fs::path& header : fs::directory_iterator(folder / "text")) {
    if (!written.contains(header)) fs::remove(header);
  }
}

void Bake(const fs::path& dataDir, const fs::path& headerDir, const fs::path& textDir, std::vector<fs::path> files) {
  const std::map<fs::path, Language> languages = ReadLanguages(textDir, files);
  const Language& english = languages.at("");
  // English passes through here too, as its own translation, and lands in dataDir itself because
  // its folder is empty.
  for (const auto& [folder, language] : languages) WriteTables(dataDir / folder, english, language);
  // Leaves the English script topics, as the constants are the same in each language. Paths are
  // compared as written, so FILE must begin with TEXT_DIR spelled the same way.
  std::erase_if(files, [&](const fs::path& file) { return file.parent_path() != textDir / ScriptTable; });
  WriteHeaders(headerDir, english, files);
}

}  // namespace
}  // namespace barricade

int main(int argc, char** argv) try {
  if (argc < 4) throw std::invalid_argument("usage: bake-text DATA_DIR HEADER_DIR TEXT_DIR FILE...");
  barricade::Bake(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
