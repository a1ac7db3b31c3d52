/*
 * Pins down the JSON library in four parts: access to tokens, reading, writing, and the table
 * reader built on top. Failures are compared by their exact text through `FailureOf()`. Objects
 * and arrays are handles to shared content, which is why the tests can change a `const JObject`
 * and why merging has to copy. Two randomized tests check that text which the library writes can
 * be read again; their fixed seeds make a failure repeatable.
 */
#include "core/json/Json.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/json/JsonLiteDB.h"
#include "core/json/JsonWriter.h"
#include "engine/base/Random.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

// Catches only `JsonException`; another type of exception escapes and fails the test. A call that
// does not throw gives "no failure", so success and failure can stand in the same table.
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const JsonException& error) {
    return error.what();
  }
  return "no failure";
}

TEST(Json, AMissingMemberIsForgivenOrNamed) {
  const JObject save{{"list", JArray{1, JObject{{"deep", true}}}}, {"nothing", nullptr}};
  EXPECT_EQ(save["x"].OptInt(5), 5);
  EXPECT_FALSE(save["x"].GetInt());
  EXPECT_EQ(save["nothing"].OptString("none"), "none");
  // A number in a path is an index into an array. A path that leads nowhere still yields a token
  // that knows its last name, which the messages below rely on.
  EXPECT_TRUE(save.Get("list.1.deep").AsBool());
  EXPECT_EQ(save.Get("x.y").Name(), "y");
  EXPECT_EQ(FailureOf([&] { save["x"].AsInt(); }), R"(Try to do AsInt() on None token! (name="x"))");
  EXPECT_EQ(FailureOf([&] { save["list"]["x"]; }), R"(Try to do Get[string]() on Array token! (name="list"))");
  EXPECT_EQ(FailureOf([&] { save["list"].Set(5, 0); }), R"(Index 5 out of array range! (count=2,name="list"))");
}

TEST(Json, ScalarsConvertButKeepTheirWidth) {
  // Fractions are cut towards zero, and a double that is too large stops at the limit, but a
  // 64-bit integer keeps only its low 32 bits: 2^32 + 1 becomes 1.
  EXPECT_EQ(JToken(-2.7f).AsInt(), -2);
  EXPECT_EQ(JToken(1e30).AsInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(JToken((int64_t{1} << 32) + 1).AsInt(), 1);
  EXPECT_EQ(JToken(" 12").OptInt(), 12);
  EXPECT_TRUE(JToken("TRUE").OptBool());
  EXPECT_EQ(JToken(true).OptInt(4), 4);
  EXPECT_EQ(JToken(true).OptString(), "True");
  // `AsInt()` refuses a string that `OptInt()` would convert.
  EXPECT_THROW(JToken("12").AsInt(), JInvalidTypeException);
  // Equality includes the type, so 1 as int and as int64 differ, as do a missing token and null.
  // Two objects are not equal merely because both are empty, while missing tokens are equal
  // whatever their names.
  EXPECT_FALSE(JToken(1) == JToken(int64_t{1}));
  EXPECT_FALSE(JToken() == JToken(nullptr));
  EXPECT_FALSE(JObject() == JObject());
  EXPECT_TRUE(JToken::None("a") == JToken::None("b"));
}

TEST(Json, MembersKeepTheirPlaceAndTheirOwnKey) {
  // The same token goes into two objects under different keys; adding it to the second must not
  // rename it in the first.
  const JToken shared = 7;
  const JObject first{{"a", 1}, {"b", shared}, {"c", 2}};
  const JObject second{{"other", shared}};
  // Replacing a value keeps the member's place, so "a" stays in front. A number used as a key
  // becomes the text "5".
  first.Set("a", 3);
  EXPECT_EQ(first.Copy().ToString(), R"({"a":3,"b":7,"c":2})");
  first.Remove("a");
  first.Set(5, JArray::From(std::vector<std::vector<int>>{{1}, {}}));
  EXPECT_EQ(first["c"].AsInt(), 2);
  EXPECT_EQ(first.ToString(), R"({"b":7,"c":2,"5":[[1],[]]})");

  // A long object finds its members by an index, which must follow each change as the search in order does.
  const JObject many;
  const auto key = [](int i) { return fmt::format("k{}", i); };
  for (int i = 0; i < 40; ++i) many.Add(key(i), i);
  many.Set("k3", -3);
  for (int i = 0; i < 40; i += 2) many.Remove(key(i));
  EXPECT_EQ(many.Count(), 20);
  EXPECT_EQ(many.Keys().front(), "k1");
  EXPECT_EQ(many.Keys().back(), "k39");
  // Removed members give the fallback 100, "k3" gives its replaced value, and the other odd ones
  // still give their own number.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(many[key(i)].OptInt(100), i % 2 ? (i == 3 ? -3 : i) : 100) << i;
  for (int i = 1; i < 32; i += 2) many.Remove(key(i));
  // A key that was removed comes back at the end, not at its old place. The loop above took the
  // odd keys up to 31, so 33 to 39 stand before it.
  many.Add("k0", 0);
  EXPECT_EQ(many.ToString(), R"({"k33":33,"k35":35,"k37":37,"k39":39,"k0":0})");
  EXPECT_TRUE(many.Contains("k37"));
  EXPECT_FALSE(many.Contains("k31"));
}

TEST(Json, MergeGoesDeepAndCopies) {
  const JObject base = *JObject::Parse(R"({"a":{"x":1,"y":2},"b":[1,2,3],"c":1})");
  const JObject layer = *JObject::Parse(R"({"b":[9],"a":{"y":5,"z":6},"c":{"n":[]},"d":true})");
  // Objects are merged member by member and arrays index by index, so [9] over [1,2,3] gives
  // [9,2,3]. Where the kinds differ, the layer's value replaces the old one.
  base.Merge(layer);
  // Changes the layer after the merge; the base must still show an empty "n".
  layer.Get("c.n").AsArray().Add(1);
  EXPECT_EQ(base.ToString(), R"({"a":{"x":1,"y":5,"z":6},"b":[9,2,3],"c":{"n":[]},"d":true})");
}

// Accepts single quotes, both kinds of comment and a stray bracket after the end. A repeated key
// keeps its first place but takes the last value. Half of a surrogate pair becomes U+FFFD, and
// characters outside ASCII are written as escapes.
TEST(JsonReading, AcceptsItsDialect) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,'b':'x\'"y',"c":[true,false,null]})", R"({"a":1,"b":"x'\"y","c":[true,false,null]})"},
      {"/* a * / **/ [1, // b\n -0 ] // c", "[1,0]"},
      {R"({"a":1,"b":"","a":2}])", R"({"a":2,"b":""})"},
      {R"(["\u00e9\ud83d\ude00\ud800\/\t中"])", R"(["\u00E9\uD83D\uDE00\uFFFD/\t\u4E2D"])"},
  };
  for (const auto& [text, compact] : cases) EXPECT_EQ(JToken::Parse(text)->ToString(), compact);
  // Text without a value and a bare number give no token but do not throw, unlike "true" among the
  // failures below.
  for (const char* text : {"", " /* */", "5", "1.5"}) EXPECT_FALSE(JToken::Parse(text)) << text;
  EXPECT_FALSE(JObject::Parse("[1]"));
  EXPECT_EQ(JObject::OptParse("{").Count(), 0);
}

TEST(JsonReading, GivesNumbersTheNarrowestType) {
  // 2147483648 is one more than an int holds, 1e39 is beyond float, and the last number is beyond
  // int64 and so becomes a double.
  const JArray numbers = *JArray::Parse("[1, 0.1, 3e2, 2147483648, 1e39, 18446744073709551615]");
  EXPECT_EQ(numbers.ToList(&JToken::AsValue),
            (std::vector<JValue>{1, 0.1f, 300.0f, int64_t{2147483648}, 1e39, 18446744073709551615.0}));
}

// Some messages give a character by its code: 93 is the closing bracket, 34 the quotation mark.
// U+FFFF stands for the end of the input. The last two cases mark the limit on nesting: 512 levels
// pass, and far deeper input gets an error instead of exhausting the stack.
TEST(JsonReading, SaysWhatIsWrong) {
  const std::pair<std::string, const char*> cases[] = {
      {"[1,]", "Invalid token '93' in input string"},
      {R"({"a" 1})", "Invalid token 'Number' in input string"},
      {"true", "Invalid token 'True' in input string"},
      {R"("a")", "Invalid token '34' in input string"},
      {"[1,2", "Input doesn't evaluate to proper JSON text"},
      {R"(["\u12)", "Input doesn't evaluate to proper JSON text"},
      {"{}中", "Invalid character '中' in input string"},
      {R"(["\x"])", "Invalid character 'x' in input string"},
      {"[-05]", "Invalid character '5' in input string"},
      {"-0", "Invalid character '\uFFFF' in input string"},
      {"[1e+]", "Invalid number '1e+' in input string"},
      {"[1e999]", "Invalid number '1e999' in input string"},
      {std::string(100'000, '['), "Input is nested deeper than 512 levels"},
      {std::string(512, '[') + std::string(512, ']'), "no failure"},
  };
  for (const auto& [text, failure] : cases) {
    const std::string& input = text;  // a lambda may not capture a structured binding in clang 14
    EXPECT_EQ(FailureOf([&] { JToken::Parse(input); }), failure);
  }
}

TEST(JsonReading, SurvivesMutatedAndTruncatedText) {
  const std::string seed = R"({"a":[1,-2.5e+3,true,false,null],/*c*/'b':{"中":"\u00e9\ud83d\ude00\n"}} //)";
  RandomSource random(1);
  const auto place = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size())); };
  // A round makes up to three edits, with characters from the seed or, in every third round,
  // arbitrary bytes. Text that is still accepted must survive being written and parsed again.
  for (int round = 0; round < 20'000; ++round) {
    std::string text = seed;
    for (int edits = round % 4; edits > 0; --edits) {
      text[place(text)] = round % 3 ? seed[place(seed)] : static_cast<char>(random.Next());
    }
    // Cutting comes after the edits because it may leave the text empty, with no place to edit.
    if (round % 5 == 0) text.resize(place(text));
    if (const std::optional<JToken> tree = JToken::OptParse(text)) {
      ASSERT_NO_THROW(JToken::Parse(tree->ToString())) << text;
    }
  }
}

TEST(JsonWriting, FixesTheFormOfSaves) {
  // Fractions always show a point or an exponent, so they read back as fractions. A float gets
  // seven digits, which rounds 12345678 to 1.234568E+07. NaN and a missing token both become null.
  const JArray values{2.0f, 0.1f, 12345678.0f, 1e-5, int64_t{-3}, NAN, JToken(), "\"\\\v\x7F"};
  EXPECT_EQ(values.ToString(), R"([2.0,0.1,1.234568E+07,1E-05,-3,null,null,"\"\\\u000B\u007F"])");
  const JObject nested{{"a", 1}, {"b", JArray{1, JObject()}}};
  EXPECT_EQ(nested.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t{\n\t\t}\n\t]\n}");
  // Whole numbers, which most saved fractions are, read as the culture writes them.
  for (int whole = 0; whole < 2'000'000; whole += 7'919) {
    const std::string written = JArray{float(whole), double(whole)}.ToString();
    EXPECT_EQ(written, fmt::format("[{}.0,{}.0]", ToText(float(whole), {}, Culture::Invariant()),
                                   ToText(double(whole), {}, Culture::Invariant())));
  }
  // The sign of a negative zero is dropped.
  EXPECT_EQ((JArray{-0.0f, -5.0}.ToString()), "[0.0,-5.0]");
}

TEST(JsonWriting, EveryNumberWrittenReadsBack) {
  constexpr double Largest = std::numeric_limits<double>::max();
  // Fifteen digits would round the largest double up to 1.79769313486232E+308, which is out of
  // range and could not be read back. It and its neighbour are therefore written with 17, while
  // 1.79769313486231E+308 needs no more than 15.
  const std::pair<JValue, const char*> extremes[] = {
      {Largest, "1.7976931348623157E+308"},
      {-Largest, "-1.7976931348623157E+308"},
      {std::nextafter(Largest, 0.0), "1.7976931348623155E+308"},
      {1.79769313486231e308, "1.79769313486231E+308"},
      {1e308, "1E+308"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const auto& [value, text] : extremes) {
    const std::string written = JArray{JToken::FromValue(value)}.ToString();
    EXPECT_EQ(written, fmt::format("[{}]", text));
    EXPECT_EQ(FailureOf([&] { JToken::Parse(written); }), "no failure") << written;
  }
  EXPECT_EQ((*JArray::Parse(JArray{Largest}.ToString()))[0].AsDouble(), Largest);

  RandomSource random(1);
  for (int round = 0; round < 20'000; ++round) {
    const uint64_t bits = random.Next();
    // Arbitrary bits reach NaN, infinities and denormals as well. Only readability is checked,
    // since shortened digits need not give back the same value.
    const JToken value = round % 2 ? JToken(std::bit_cast<double>(bits)) : JToken(std::bit_cast<float>(uint32_t(bits)));
    const std::string written = JArray{value}.ToString();
    ASSERT_EQ(FailureOf([&] { JToken::Parse(written); }), "no failure") << written;
  }
}

// Calls that are refused alternate with valid ones, and the final text must contain only the
// latter. Each refusal depends on the state: a value needs a container, inside an object it needs
// a name first, a name needs its value before the object closes, and nothing may follow the
// finished root.
TEST(JsonWriting, ARefusedCallLeavesNoTrace) {
  JsonWriter writer;
  EXPECT_EQ(FailureOf([&] { writer.Write(1); }), "Can't add a value here");
  writer.WriteObjectStart();
  EXPECT_EQ(FailureOf([&] { writer.WriteArrayEnd(); }), "Can't close an array here");
  EXPECT_EQ(FailureOf([&] { writer.WriteArrayStart(); }), "Expected a property");
  writer.WritePropertyName("a");
  EXPECT_EQ(FailureOf([&] { writer.WriteObjectEnd(); }), "Can't close an object here");
  writer.WriteNull();
  writer.WriteObjectEnd();
  EXPECT_EQ(FailureOf([&] { writer.WriteArrayStart(); }), "A complete JSON symbol has already been written");
  EXPECT_EQ(writer.ToString(), R"({"a":null})");
}

TEST(JsonLiteDB, ReadsRaggedRowsAndHidesAFailedLoad) {
  JsonLiteDB db;
  db.Load(R"({"T":{"Columes":["a","b"],"Values":[[1,2],[3]]}})");
  JsonLiteDB::TableReader reader = db["T"]->GetReader();
  // The reader starts before the first row, so `Read()` has to come first.
  EXPECT_FALSE(reader["a"]);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader["b"]->AsInt(), 2);
  ASSERT_TRUE(reader.Read());
  // The second row is shorter than the list of columns; the missing cell is simply empty.
  EXPECT_FALSE(reader["b"]);
  EXPECT_EQ(reader.ToString(), "[3]");
  EXPECT_FALSE(reader.Read());

  // Text that does not parse leaves the loaded tables alone. Text that parses but holds a row of
  // the wrong type leaves none, not even "T", which was well formed in both loads.
  EXPECT_THROW(db.Load("{"), JsonException);
  EXPECT_TRUE(db["T"]);
  EXPECT_THROW(db.Load(R"({"T":{"Columes":[],"Values":[]},"U":{"Columes":[],"Values":[1]}})"), JInvalidTypeException);
  EXPECT_FALSE(db["T"]);
}

}  // namespace
}  // namespace barricade
