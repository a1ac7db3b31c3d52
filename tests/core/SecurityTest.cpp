/*
 * The ciphers and the digest are held against published vectors, and saved values against a
 * restart, damage and a foreign tool. The AES and DES tests call the utilities with keys of their
 * own. PlayerPrefsAES works with the default AES key and stores each value under the MD5 of its
 * name, which lets the tests reach an entry directly through Preferences or the database to damage
 * or decipher it.
 */
#include "core/security/AESUtil.h"
#include "core/security/CipherKeys.h"
#include "core/security/DESUtil.h"
#include "core/security/MD5Util.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/Encoding.h"
#include "support/EngineTest.h"

namespace barricade {
namespace {

// Takes two digits for each byte, so "6bc1" gives the bytes 0x6b and 0xc1. Digits must come in
// pairs, as a single one at the end would become a byte of its own, and std::stoi throws on what
// is no hex number.
std::string FromHex(const std::string& digits) {
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(Ciphers, AesGivesTheVectorsOfNistSp80038A) {
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  // Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256.
  const std::pair<const char*, const char*> cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
  };
  for (const auto& [key, cipher] : cases) {
    // The plain text fills two blocks exactly and so does the result: no block of padding is
    // added. The second block also shows the chaining, as it depends on the first.
    EXPECT_EQ(AESUtil::Encrypt(plain, FromHex(key), iv), ToBase64(FromHex(cipher)));
    EXPECT_EQ(AESUtil::DecryptInternal(ToBase64(FromHex(cipher)), FromHex(key), iv), plain);
  }
}

// Of the usual validation set, one whose key is ASCII, as ours must be.
TEST(Ciphers, DesGivesAPublishedVectorThenAPaddingBlock) {
  const std::string key = FromHex("1111111111111111");
  const std::string zeros(8, '\0');
  // An initial vector of zeros changes nothing in the first block, so that block can be compared
  // with a vector made for a single one.
  const std::string cipher = DESUtil::EncryptBytes(FromHex("0123456789abcdef"), key, zeros);
  EXPECT_EQ(ToHex(cipher.substr(0, 8)), "8a5ae1f81ab8f2dd");
  // Eight bytes fill their block, and the padding then takes a whole block more: 8 + 8 = 16.
  // Decrypting removes it again.
  EXPECT_EQ(cipher.size(), 16u);
  EXPECT_EQ(ToHex(DESUtil::DecryptBytes(cipher, key, zeros)), "0123456789abcdef");
}

TEST(Ciphers, Md5GivesTheVectorsOfRfc1321) {
  EXPECT_EQ(MD5Util::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Util::GetMD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  const TempFolder folder;
  // A million bytes are exactly 15625 MD5 blocks of 64, so the digest must carry its state through
  // a long file and pad in a block of its own.
  ReplaceFile(folder.Path() / "million", std::string(1'000'000, 'a'));
  EXPECT_EQ(MD5Util::GetMD5ForFile(folder.Path() / "million"), "7707d6ae4e027c70eea2a935c2296f21");
  EXPECT_THROW(MD5Util::GetMD5ForFile(folder.Path() / "missing"), std::filesystem::filesystem_error);
}

TEST(Ciphers, UnfitKeysAndDamagedTextAreErrors) {
  const std::string block = "0123456789abcdef";
  EXPECT_THROW(AESUtil::Encrypt("a", "short", block), CipherError);
  EXPECT_THROW(AESUtil::Encrypt("a", block, "short"), CipherError);
  EXPECT_THROW(AESUtil::Decrypt("not Base64!", block, block), CipherError);
  // This is good Base64, but of three bytes, which is no whole cipher block.
  EXPECT_THROW(AESUtil::Decrypt("YWJj", block, block), CipherError);
  // The length is right, but eight bytes of 1 are one of the few DES keys under which encrypting
  // twice gives back the plain text.
  EXPECT_THROW(DESUtil::Encrypt("a", std::string(8, '\1'), "12345678"), CipherError);
  // The wrong key must end in an error and not in unreadable text.
  EXPECT_THROW(DESUtil::Decrypt(DESUtil::Encrypt("a", "rightkey", "12345678"), "wrongkey", "12345678"), CipherError);
}

using SavedValues = EngineTest;

TEST_F(SavedValues, SurviveARestartInAnotherLanguage) {
  // German writes 1.5 as 1,5, so the number comes back only if saving and reading do not depend on
  // the culture.
  Culture::SetCurrent(Culture::Named("de-DE"));
  PlayerPrefsAES::SetFloat("rate", 1.5f);
  // 2 to the 40th does not fit into 32 bits, so a value cut to an int would show.
  PlayerPrefsAES::SetLong("time", int64_t{1} << 40);
  PlayerPrefsAES::SetBool("sound", false);
  PlayerPrefsAES::SetString("name", "");
  Restart();
  EXPECT_EQ(PlayerPrefsAES::GetFloat("rate"), 1.5f);
  EXPECT_EQ(PlayerPrefsAES::GetLong("time"), int64_t{1} << 40);
  EXPECT_EQ(PlayerPrefsAES::GetString("sound"), "False");
  // Names are told apart by case: "Sound" was not saved, so the default comes back.
  EXPECT_TRUE(PlayerPrefsAES::GetBool("Sound", true));
  // An empty text reads as the default here, while Find, tested below, still tells it from an
  // absent one.
  EXPECT_EQ(PlayerPrefsAES::GetString("name", "nobody"), "nobody");

  // Written past PlayerPrefsAES, under the digest that serves as the key. The error must give the
  // readable name, as the digest would tell nobody which entry is damaged.
  Global<Preferences>().SetString(MD5Util::GetMD5("rate"), "damaged");
  EXPECT_THAT([] { PlayerPrefsAES::GetFloat("rate"); },
              testing::ThrowsMessage<CipherError>(testing::HasSubstr("\"rate\"")));
}

// No setter writes an empty number or one of another type, so reading one as the default would have the next save
// write over what was there. A text may be empty.
TEST_F(SavedValues, ANumberOrTruthThatIsEmptyOrOfAnotherTypeIsNamedAsDamage) {
  PlayerPrefsAES::SetString("empty", "");
  PlayerPrefsAES::SetLong("long", int64_t{1} << 40);
  PlayerPrefsAES::SetString("record", R"({"Coin":"5"})");
  PlayerPrefsAES::SetFloat("rate", 1.5f);
  // The defaults handed over here must not come back, since each of these entries exists. Only an
  // absent one, as at the end of the test, gives the default.
  const std::pair<const char*, std::function<void()>> damaged[] = {
      {"empty", [] { PlayerPrefsAES::GetInt("empty", 7); }},
      {"empty", [] { PlayerPrefsAES::GetBool("empty", true); }},
      {"long", [] { PlayerPrefsAES::GetInt("long", 7); }},
      {"record", [] { PlayerPrefsAES::GetLong("record", 7); }},
      {"record", [] { PlayerPrefsAES::GetDouble("record", 7); }},
      {"rate", [] { PlayerPrefsAES::GetInt("rate", 7); }},
      {"rate", [] { PlayerPrefsAES::GetBool("rate", true); }},
  };
  for (const auto& [key, read] : damaged) {
    EXPECT_THAT(read, testing::ThrowsMessage<DamagedEntryError>(testing::HasSubstr(fmt::format("\"{}\"", key))));
  }
  EXPECT_EQ(PlayerPrefsAES::GetString("empty", "nobody"), "nobody");
  EXPECT_EQ(PlayerPrefsAES::Find("empty"), "");
  EXPECT_EQ(PlayerPrefsAES::Find("absent"), std::nullopt);
  EXPECT_EQ(PlayerPrefsAES::GetInt("absent", 7), 7);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("absent", true));
}

TEST_F(SavedValues, DecipherWithTheOpensslCommand) {
  PlayerPrefsAES::SetString("abc", "僵尸 and more than one block");
  Step();
  const auto rows = Database(folder.Path() / "prefs.db").Run("SELECT key, value FROM prefs");
  ASSERT_EQ(rows.size(), 1u);
  // The MD5 of "abc", a vector of RFC 1321.
  EXPECT_EQ(rows[0][0], "900150983cd24fb0d6963f7d28e17f72");

  const std::filesystem::path plain = folder.Path() / "plain";
  // The stored value is Base64, which -a takes off. With -nopad openssl neither checks nor removes
  // what fills up the last block.
  const std::string command =
      fmt::format("echo {} | openssl enc -d -a -aes-256-cbc -nopad -K {} -iv {} -out '{}'", rows[0][1],
                  ToHex(AESKey::DefaultKey()), ToHex(AESKey::DefaultIV()), plain.string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The text has 30 bytes and its two blocks have 32. Comparing as C strings stops at the first
  // zero byte, so zeros that fill the last block do not count.
  EXPECT_STREQ(ReadFile(plain).c_str(), "僵尸 and more than one block");
}

}  // namespace
}  // namespace barricade
