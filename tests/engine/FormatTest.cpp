/*
 * Checks the text layer against tables of input and expected output: numbers and dates by culture,
 * big integers, encodings and compression. Input that ParseInt, FromBase64 or Inflate refuses
 * gives an empty result, whereas a bad format throws FormatError. Only the last test runs on an
 * engine, because the current culture is state that a restart clears.
 */
#include "engine/text/Format.h"

#include <thread>

#include "engine/text/Deflate.h"
#include "engine/text/Encoding.h"
#include "engine/text/Guid.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Format, WritesNumbers) {
  // Halves round away from zero, and rounding starts from the short decimal form: 1.005f is stored
  // slightly below 1.005, yet "f2" gives 1.01. A negative value that rounds to zero loses its
  // sign, as -0.004 does. A float without a format keeps at most seven digits, so 12345678 turns
  // to an exponent while 1234567 stays plain.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {0.1f, "", "0.1"},
      {0.0f, "", "0"},
      {1234567.0f, "", "1234567"},
      {12345678.0f, "", "1.234568E+07"},
      {0.0001, "", "0.0001"},
      {0.0001234567f, "", "0.0001234567"},
      {-1.5e-5, "", "-1.5E-05"},
      {-120, "", "-120"},
      {BigInt("123456789012345678901234567890"), "N0", "123,456,789,012,345,678,901,234,567,890"},
      {2.5f, "F0", "3"},
      {1.005f, "f2", "1.01"},
      {99.996, "F2", "100.00"},
      {-0.004, "F2", "0.00"},
      {0.005, "F2", "0.01"},
      {0.0005, "F2", "0.00"},
      {0.256f, "P1", "25.6%"},
      {-7, "D3", "-007"},
      {1250, "G2", "1.3E+03"},
      {1.5f, "0.##", "1.5"},
      {2.0f, "0.##", "2"},
      {0.5f, "#.0#", ".5"},
      {5, "00", "05"},
      {1234.5, "x#,0.00 s", "x1,234.50 s"},
      {0.1234f, "0.0%", "12.3%"},
      {true, "", "True"},
  };
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
  EXPECT_EQ(ToText(1234.5, "N1", Culture::Named("de-DE")), "1.234,5");
  EXPECT_THROW(ToText(1.5, "D2"), FormatError);
}

TEST(Format, FillsHoles) {
  // Doubled braces write one brace, so the middle part reads "{", then 2.25 to one digit, then
  // "}". Widths count characters rather than UTF-8 bytes: the three-byte sign still gets two
  // spaces to fill a width of 3, on the left for 3 and on the right for -3.
  EXPECT_EQ(Format("{1}{{{0:F1}}}|{2,3}|{2,-3}|", 2.25f, "a", "中"), "a{2.3}|  中|中  |");
  for (const char* pattern : {"{1}", "{0", "}", "{}", "{x}", "{0,x}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Format, ParsesNumbersByCulture) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-1,234.5e1"), -12345.0f);
  EXPECT_EQ(ParseDouble("1.234,5", Culture::Named("de-DE")), 1234.5);
  // Underflow is accepted as zero, but 1e39, too large for a float, is refused below.
  EXPECT_EQ(ParseFloat("1e-60"), 0.0f);
  for (const char* text : {"", "+-1", "1.5", "2147483648", "1 2"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "nan", "inf", "1e39", "1.2.3", "1.2,3", "1e"}) EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_FALSE(ParseDouble("1.5", Culture::Named("fr-FR")));
}

TEST(Format, WritesAndReadsDates) {
  constexpr int64_t Afternoon = 1736946305;
  EXPECT_EQ(FormatDate(5, "ss's'"), "05s");
  // Digits in a pattern stand for themselves, so 25 is no hour. 90061 seconds is one day, one
  // hour, one minute and one second, which leaves 01:01 for mm:ss.
  EXPECT_EQ(FormatDate(90061, "25:mm:ss"), "25:01:01");
  EXPECT_EQ(FormatDate(Afternoon), "1/15/2025 1:05:05 PM");
  EXPECT_EQ(FormatDate(Afternoon, {}, Culture::Named("de-DE")), "15.01.2025 13:05:05");
  for (const char* name : {"en-US", "zh-TW", "ko-KR", "ru-RU"}) {
    const Culture& culture = Culture::Named(name);
    EXPECT_EQ(ParseDate(FormatDate(Afternoon, {}, culture), {}, culture), Afternoon) << name;
  }
  EXPECT_EQ(ParseDate("19700102", "yyyyMMdd"), 86400);
  // A day or month out of range is refused, not carried over into the next month or year.
  for (const char* text : {"20250230", "20251301", "2025", "x"}) EXPECT_FALSE(ParseDate(text, "yyyyMMdd")) << text;
}

TEST(BigInts, ConvertSafely) {
  EXPECT_EQ(ParseBigInt(" -010 "), BigInt(-10));
  for (const char* text : {"", "-", "1 2", "0x10", "1.0"}) EXPECT_FALSE(ParseBigInt(text)) << text;
  EXPECT_EQ(BigIntFromDouble(-2.9), -2);
  EXPECT_EQ(BigIntFromDouble(NAN), 0);
  // Infinity still converts to some big number, so that saturating it ends at the limit of the
  // type.
  EXPECT_EQ(SaturateToInt(BigIntFromDouble(INFINITY)), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturateToLong(BigIntFromDouble(-1e30)), std::numeric_limits<int64_t>::min());
}

TEST(Encodings, RoundTripAndRefuseDamage) {
  EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(FromBase64(" Zm9v\r\nYg== "), "foob");
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*"}) EXPECT_FALSE(FromBase64(text)) << text;
  // The s suffix keeps the zero byte, which would otherwise end the text before it could be
  // encoded.
  EXPECT_EQ(PercentEncode("a b&é~\0"s), "a%20b%26%C3%A9~%00");
  EXPECT_EQ(PercentDecode("a+b%26%c3%a9%zz%4"), "a b&é%zz%4");
  // The last two bytes begin a three-byte character that never ends, and together they become one
  // replacement sign.
  EXPECT_EQ(ToValidUtf8("a\xFF!\xE4\xB8"), "a\uFFFD!\uFFFD");
  EXPECT_EQ(ToUtf8(ToUtf16("中😀") + u'\xD800'), "中😀\uFFFD");
}

TEST(Encodings, InflateStopsAtItsLimit) {
  const std::string text(100'000, 'z');
  const std::string stream = Deflate(text);
  EXPECT_EQ(Inflate(stream, text.size()), text);
  // The limit is the largest size allowed, so exactly the text's length passes and one byte less
  // is refused.
  EXPECT_FALSE(Inflate(stream, text.size() - 1));
  EXPECT_FALSE(Inflate(stream.substr(0, stream.size() - 2), text.size()));
  EXPECT_EQ(Inflate("\x4b\x4c\x4a\x06\x00"s, 3), "abc");
}

using TextOfAnEngine = EngineTest;

TEST_F(TextOfAnEngine, CultureAndGuidsBelongToTheRun) {
  Culture::SetCurrent(Culture::Named("fr-FR"));
  EXPECT_EQ(ToText(0.5), "0,5");
  // The culture set above holds for the thread that set it: a new thread still writes a point.
  std::thread([] { EXPECT_EQ(ToText(0.5), "0.5"); }).join();
  const std::string guid = NewGuid();
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), guid);
  Restart();
  EXPECT_EQ(ToText(0.5), "0.5");
}

}  // namespace
}  // namespace engine
