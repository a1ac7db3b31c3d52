// Stores, servers and clocks that go wrong: play goes on or the player is told, and the save stays whole.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "client/host/Defines.h"
#include "core/security/AESUtil.h"
#include "core/security/CipherKeys.h"
#include "core/security/MD5Util.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/base/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/text/BigInt.h"
#include "engine/text/Encoding.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/heroes/ShopService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/TodayService.h"
#include "model/upgrades/SkillService.h"
#include "play/BoardTest.h"
#include "screens/bag/PackageExtendByAd.h"
#include "screens/dungeons/AddChallengeTimesButton.h"
#include "screens/dungeons/DungeonsDialog.h"
#include "screens/shop/ShopDialog.h"
#include "shell/mainboard/MainBoard.h"
#include "support/TestWebServer.h"

namespace barricade {
namespace {

using namespace ::testing;
using TimeUtil::OneDay;
namespace fs = std::filesystem;

// A whole number of days, so a jump by it lands at the same time of day.
constexpr int64_t Year = 365 * OneDay;

// No file of this process takes another byte while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was; lowering it could not be undone without privilege.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    // After the limit, not before: with the old handler back first, a write in between could raise
    // SIGXFSZ, which by default ends the process.
    std::signal(SIGXFSZ, handler_);
    // Either may be a file.
    std::clearerr(stdout);
    // A failed write leaves its mark on a stream until it is cleared, which would make later
    // output look failed.
    std::clearerr(stderr);
  }

 private:
  // Set before the constructor's body lowers the limit. With the signal ignored, a write past the
  // limit fails with EFBIG and the game gets to see the error.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before_{};
};

// While this lives, root too is held to the modes of files.
class NoOverride {
 public:
  NoOverride() { Override(false); }
  ~NoOverride() { Override(true); }

 private:
  static void Override(bool allow) {
    // A pid of 0 means the calling thread. Threads started later inherit its rights; those already
    // running keep theirs.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 spreads the capabilities over two structs of 32 bits each; CAP_DAC_OVERRIDE lies
    // in the first.
    std::array<__user_cap_data_struct, 2> rights{};
    syscall(SYS_capget, &header, rights.data());
    // Takes the right out of the effective set and keeps it in the permitted one, from which the
    // destructor gets it back. Without root the permitted set is normally empty and nothing
    // changes.
    rights[0].effective = rights[0].permitted & ~(allow ? 0u : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, rights.data());
  }
};

// Neither the file nor, for a folder, anything in it has a mode that allows writing while this lives.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path path) : path_(std::move(path)) { AllowWrites(false); }
  // Gives the owner write permission throughout, also where it was missing before.
  ~ReadOnly() { AllowWrites(true); }

 private:
  void AllowWrites(bool allow) const {
    const fs::perm_options change = allow ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(path_, fs::perms::owner_write, change);
    if (fs::is_directory(path_)) {
      for (const auto& entry : fs::recursive_directory_iterator(path_))
        fs::permissions(entry, fs::perms::owner_write, change);
    }
  }

  fs::path path_;
};

// Whether one of the names in double quotes is that of the entry, which the store keeps hashed.
bool NamesEntry(const std::string& message, const std::string& storedKey) {
  // The hash cannot be turned back, so the search goes the other way: each quoted name is hashed
  // and compared. A message that quotes just the hash does not count.
  const std::regex quoted("\"([^\"]+)\"");
  for (auto match = std::sregex_iterator(message.begin(), message.end(), quoted); match != std::sregex_iterator();
       ++match) {
    if (MD5Util::GetMD5((*match)[1].str()) == storedKey) return true;
  }
  return false;
}

// Gives the tests two ways to start on a store they have changed, once the fixture's game has
// finished. StartFailure uses the fixture's own folder and reports the reason as text; StartOnCopy
// works on a copy of it, so a loop can try many damages on one save. The savings in stones show
// whether the player's save was loaded.
class AdversityTest : public BoardTest {
 protected:
  // An amount that a new save is unlikely to hold, so a start that quietly began afresh shows up.
  static constexpr int Savings = 4321;

  void PreparePlayer() override {
    Services::Common().ChangeItemAmount(ItemType::IntensifyStone, Savings);
    cipher = {AESKey::DefaultKey(), AESKey::DefaultIV()};
  }
  static int Stones() { return Services::Common().GetItemAmount(ItemType::IntensifyStone); }

  // What stops a start on the folder as it is now; empty when the game comes up with the savings.
  std::string StartFailure(const std::function<void()>& prepare = [] {}) {
    try {
      // A start may fail by an exception or by an answer that is not ok; both come back as text.
      // The game is started in here so that prepare runs just before it.
      Driver driver(options, [&](Game& game) {
        prepare();
        game.Start();
      });
      const JObject answer = driver.Run("board");
      if (!answer["ok"].AsBool()) return answer["error"].AsString();
      EXPECT_EQ(Stones(), Savings);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  fs::path Store() const { return folder.Path() / "prefs.db"; }

  // The store's cipher, taken while the game runs, to read and write its rows after it ends.
  CipherKey cipher;

  // The rows of a prefs file, by stored key.
  static std::map<std::string, std::string> StoredRows(const fs::path& store) {
    std::map<std::string, std::string> rows;
    for (const Database::Row& row : Database(store).Run("SELECT key, value FROM prefs")) rows[row.at(0)] = row.at(1);
    return rows;
  }

  // The rows that hold JSON, deciphered, by stored key.
  std::map<std::string, std::string> JsonRows(const std::map<std::string, std::string>& stored) const {
    std::map<std::string, std::string> rows;
    for (const auto& [key, value] : stored) {
      const std::string text = Decipher(value);
      // Rows that do not parse are left out, so the tests that edit records pass them by.
      if (JToken::OptParse(text)) rows[key] = text;
    }
    return rows;
  }
  std::string Decipher(const std::string& stored) const { return AESUtil::Decrypt(stored, cipher.key, cipher.iv); }
  std::string Encipher(const std::string& text) const { return AESUtil::Encrypt(text, cipher.key, cipher.iv); }

  // How the game went on a copy of the folder.
  struct Trial {
    JObject answer;
    bool onBoard = false;
    JObject state;
    std::vector<std::string> errors;
    // Whether the prefs file was left byte for byte.
    bool storeKept = false;
    std::map<std::string, std::string> storedAfter;
  };

  // Starts the game at `now` on a copy of the folder with the stored `key` given `value`, or undamaged without a key.
  Trial StartOnCopy(int64_t now, const std::string& key, const std::string& value) {
    const TempFolder trial;
    fs::copy(folder.Path(), trial.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!key.empty()) Database(trial.Path() / "prefs.db").Run("UPDATE prefs SET value = ? WHERE key = ?", {value, key});
    // Read after the update: the start must keep the damaged store, not bring back the whole one.
    const std::string damaged = ReadFile(trial.Path() / "prefs.db");
    Options given = options;
    given.engine.dataDir = trial.Path();
    // The caller gives its trials the same start time, so that time passing cannot account for a
    // difference in state.
    given.engine.virtualStart = now;
    Driver driver(given);
    Trial result{driver.Run("wait 5")};
    result.onBoard = MainBoard::Ins() != nullptr;
    if (result.answer["ok"].AsBool()) result.state = driver.Run("state");
    // Ends the game before its errors and its store are read, so that what the last save logs and
    // writes is included.
    driver.Finish();
    result.errors = driver.TakeErrors();
    result.storeKept = ReadFile(trial.Path() / "prefs.db") == damaged;
    result.storedAfter = StoredRows(trial.Path() / "prefs.db");
    return result;
  }

  // That the start stopped with a message that names the stored `key`, and left the store as it was.
  static void ExpectRefusedByName(const Trial& trial, const std::string& key, const std::string& name) {
    // A fatal failure leaves just this function, so the caller's loop goes on with its next case.
    ASSERT_FALSE(trial.answer["ok"].AsBool()) << name << " plays on";
    const std::string message = trial.answer["error"].AsString();
    EXPECT_TRUE(NamesEntry(message, key)) << name << " stops the start with: " << message;
    EXPECT_THAT(trial.errors, AllOf(Not(IsEmpty()), Each(message))) << name;
    EXPECT_TRUE(trial.storeKept) << message;
  }
};

TEST_F(AdversityTest, ADamagedStoreIsNamedAndLeftAsItWas) {
  GetDriver().Finish();
  const std::string whole = ReadFile(Store());
  const std::string noise(whole.size() / 2, 'x');
  // Three kinds of damage: noise alone, a file cut in half, and a whole first half followed by
  // noise.
  for (const std::string& damaged : {noise, whole.substr(0, whole.size() / 2), whole.substr(0, noise.size()) + noise}) {
    ReplaceFile(Store(), damaged);
    EXPECT_THAT(StartFailure(), HasSubstr(Store().string()));
    EXPECT_TRUE(ReadFile(Store()) == damaged);
  }
  // The store is whole again before the server's is damaged, so the second failure has one cause.
  ReplaceFile(Store(), whole);
  ReplaceFile(folder.Path() / "server/server.db", noise);
  EXPECT_THAT(StartFailure(), HasSubstr((folder.Path() / "server").string()));
}

// What of the player's progress, in the driver's state, is less in `after` than in `before`; empty when nothing is.
std::string Losses(const JObject& before, const JObject& after) {
  std::string losses;
  const auto compare = [&](const std::string& what, const auto& was, const auto& is) {
    // Heroes falling from 5 to 3 read as: heroes 3 of 5.
    if (is < was) losses += fmt::format(" {} {} of {};", what, PrintToString(is), PrintToString(was));
  };
  compare("level", before["maxLevel"].AsInt(), after["maxLevel"].AsInt());
  compare("heroes", before["heroes"].AsInt(), after["heroes"].AsInt());
  compare("coins", *ParseBigInt(before["coins"].AsString()), *ParseBigInt(after["coins"].AsString()));
  // Goes by the items held before; one that is only in after is a gain and no loss.
  for (const auto& [item, amount] : before["items"].AsObject())
    compare(item, amount.AsInt(), after["items"][item].AsInt());
  // The guide is compared as text without an order, so any change counts as a loss.
  if (after["guide"].AsString() != before["guide"].AsString()) losses += " guide " + after["guide"].AsString() + ";";
  return losses;
}

TEST_F(AdversityTest, EachDamagedEntryOfAnAdvancedGameStopsTheStartByNameOrIsPlayedOver) {
  Do("sample");
  // Taken before the game ends, so the trials start from about the time of the save and not from a
  // later one.
  const int64_t now = WallClock::UnixSeconds();
  GetDriver().Finish();
  const std::map<std::string, std::string> stored = StoredRows(Store());
  ASSERT_GT(stored.size(), 30u);
  const auto textOf = [&](const char* name) { return stored.at(MD5Util::GetMD5(name)); };
  // A record of its own members, and one that a save may leave without any.
  const std::string record = textOf(Defines::CommonInfo), otherRecord = textOf(Defines::TeamInfo);
  const std::string emptyRecord = textOf(Defines::TodayInfo), list = textOf("CrossTip");

  RandomSource random(1);
  struct Damage {
    const char* kind;
    std::function<std::string(const std::string& key)> value;
  };
  // Values are picked by key so that a row is not given its own back: CommonInfo gets the text of
  // TeamInfo and the others that of CommonInfo, while a row that is itself the empty record gets
  // the CrossTip list. These texts are copied as stored, so they still decipher and just their
  // content is out of place.
  const Damage damages[] = {
      // Base64 of no whole number of cipher blocks, which no key deciphers.
      {"noise",
       [&](const std::string&) {
         std::string noise(20, '\0');
         for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
         return ToBase64(noise);
       }},
      {"an empty value", [](const std::string&) { return std::string(); }},
      {"another row's record",
       [&](const std::string& key) { return key == MD5Util::GetMD5(Defines::CommonInfo) ? otherRecord : record; }},
      {"another row's empty record",
       [&](const std::string& key) { return stored.at(key) == emptyRecord ? list : emptyRecord; }},
  };

  // What the save yields without damage, at the same time and after the same wait; losses are
  // measured against it.
  const Trial undamaged = StartOnCopy(now, "", "");
  ASSERT_TRUE(undamaged.answer["ok"].AsBool());
  for (const Damage& damage : damages) {
    for (const auto& [key, value] : stored) {
      const std::string name = fmt::format("{} given {}", key, damage.kind);
      const Trial trial = StartOnCopy(now, key, damage.value(key));
      // Two outcomes pass: a refusal by name, or play that reaches the board with no error and
      // nothing less than before.
      if (trial.answer["ok"].AsBool()) {
        EXPECT_TRUE(trial.onBoard) << name
                                   << " neither stops the start nor lets it end: " << PrintToString(trial.errors);
        EXPECT_THAT(trial.errors, IsEmpty()) << name;
        EXPECT_EQ(Losses(undamaged.state, trial.state), "") << name << " plays on with less";
      } else {
        ExpectRefusedByName(trial, key, name);
      }
    }
  }
}

// A member of a saved record: `holder` holds it under `name`.
struct SavedMember {
  // Shares the object it was taken from: a Set or Remove through it changes the row that was
  // listed, which the test then writes out.
  JToken holder;
  std::string name;
  // 0 for a member of the outermost record; each record or list further in adds one.
  int depth;
};

// Every member of the records in `token`, depth first, each before those inside it.
void ListMembers(const JToken& token, int depth, std::vector<SavedMember>& members) {
  if (token.IsObject()) {
    for (const auto& [name, value] : token.AsObject()) {
      members.push_back({token, name, depth});
      ListMembers(value, depth + 1, members);
    }
  }
  if (token.IsArray()) {
    for (const JToken& item : token.AsArray()) ListMembers(item, depth + 1, members);
  }
}

TEST_F(AdversityTest, ASavedRecordOfAnotherFormThanItsSaveWritesStopsTheStartByName) {
  Do("sample");
  const int64_t now = WallClock::UnixSeconds();
  GetDriver().Finish();
  std::map<std::string, std::string> rows = JsonRows(StoredRows(Store()));
  // A day's values are written as they are set, each of the kind its reader asks for: its form is what it holds.
  ASSERT_EQ(rows.erase(MD5Util::GetMD5(Defines::TodayInfo)), 1u);
  ASSERT_GE(rows.size(), 12u);

  struct Change {
    const char* kind;
    std::function<bool(const JToken&)> fits;
    // The member changed is the first that fits at this depth or deeper, or the last that fits.
    int depth;
    bool last;
    std::optional<JToken> value;  // none removes the member
  };
  // A number token holds one of several types; what is neither float nor double was read as a
  // whole number.
  const auto isWhole = [](const JToken& token) {
    return token.IsNumber() && !std::holds_alternative<float>(token.AsValue()) &&
           !std::holds_alternative<double>(token.AsValue());
  };
  // Each change leaves valid JSON with one member gone or of another kind. 1e30 lies far past
  // 2^63, about 9.2e18.
  const Change changes[] = {
      {"without its first value", &JToken::IsValue, 0, false, std::nullopt},
      {"without its last value", &JToken::IsValue, 0, true, std::nullopt},
      {"without a value of a record inside", &JToken::IsValue, 1, false, std::nullopt},
      {"with a number as text", &JToken::IsNumber, 0, false, JToken("7")},
      {"with a fraction as a whole number", isWhole, 0, false, JToken(2.5)},
      {"with a whole number past 64 bits", isWhole, 0, false, JToken(1e30)},
      {"with a text as a number", &JToken::IsString, 0, false, JToken(7)},
      {"with a truth as a number", &JToken::IsBool, 0, false, JToken(1)},
      {"with a record as a list", &JToken::IsObject, 0, false, JArray()},
      {"with a list as a record", &JToken::IsArray, 0, false, JObject()},
  };
  for (const Change& change : changes) {
    bool tried = false;
    for (const auto& [key, text] : rows) {
      // Parsed anew for each change, as the edits are made in place and would otherwise pile up.
      const JToken row = *JToken::Parse(text);
      std::vector<SavedMember> members;
      ListMembers(row, 0, members);
      std::erase_if(members, [&](const SavedMember& member) {
        return member.depth < change.depth || !change.fits(member.holder[member.name]);
      });
      // A record may have no member that fits; the check after the loop sees to it that at least
      // one had.
      if (members.empty()) continue;
      const SavedMember& member = change.last ? members.back() : members.front();
      if (change.value) {
        member.holder.Set(member.name, *change.value);
      } else {
        member.holder.AsObject().Remove(member.name);
      }
      const std::string name = fmt::format("{} {} ({})", key, change.kind, member.name);
      // Enciphered again with the store's own key, so the form of the record is what has to stop
      // the start.
      ExpectRefusedByName(StartOnCopy(now, key, Encipher(row.ToString())), key, name);
      tried = true;
    }
    EXPECT_TRUE(tried) << "No record has a member " << change.kind;
  }
}

TEST_F(AdversityTest, ASavedRecordFromBeforeATableGrewLoadsTheNewRowsFresh) {
  const int64_t now = WallClock::UnixSeconds();
  GetDriver().Finish();
  const std::map<std::string, std::string> rows = JsonRows(StoredRows(Store()));
  for (const char* name : {Defines::SkillInfo, Defines::AchievementInfo, Defines::PassPortState}) {
    const std::string key = MD5Util::GetMD5(name);
    const JObject row = *JObject::Parse(rows.at(key));
    // The binding copies name and value, so both outlast the Remove. Without its last member the
    // record looks like one saved when the table was a row shorter. The sample game was not loaded
    // here, so the value taken out is what a fresh row holds.
    const auto [newRow, fresh] = *(row.end() - 1);
    row.Remove(newRow);
    const Trial trial = StartOnCopy(now, key, Encipher(row.ToString()));
    ASSERT_TRUE(trial.answer["ok"].AsBool()) << name << ": " << trial.answer["error"].AsString();
    EXPECT_THAT(trial.errors, IsEmpty()) << name;
    // Read after the trial has finished: the missing row must have been filled in and saved.
    const JObject saved = *JObject::Parse(Decipher(trial.storedAfter.at(key)));
    EXPECT_EQ(saved[newRow].ToString(), fresh.ToString()) << name;
  }
}

TEST_F(AdversityTest, ASavedNumberThatNoPlayKeepsStopsTheStartByName) {
  Do("sample");
  const int64_t now = WallClock::UnixSeconds();
  GetDriver().Finish();
  const std::map<std::string, std::string> stored = StoredRows(Store());
  struct Case {
    const char* entry;
    // The dotted path of the member in a record; empty for the whole entry.
    const char* member;
    JToken value;
  };
  // Values out of range, or past the end of what they count. A SignedCount of 8 is one past the 7
  // days of SignData, and 1 << 40 does not fit 32 bits.
  const Case cases[] = {
      {"Award_Gift_Index", "", -1},
      {"Award_Gift_Index", "", 1000},
      {"Level_Award_Box_Index", "", -1},
      {"Award_Cur_Index", "", 1000},
      {"Cur_Level_Progress", "", -1},
      {"Award_Box_Index", "", -1},
      {"SignedCount", "", 8},
      {"Dungeon_Remain_Times", "", -1},
      {"PassPortKeys", "", -1},
      {"CrossTip", "", JArray{-1}},
      {"CurrentGuide", "", -1},
      {Defines::CommonInfo, "Coin", "-5"},
      {Defines::CommonInfo, "Diamond", -5},
      {Defines::CommonInfo, "Diamond", int64_t{1} << 40},
      {Defines::CommonInfo, "PlayLevel", 0},
      {Defines::CommonInfo, "ChallengeLevel", 100000},
      {Defines::CommonInfo, "OfflineBuffIndex", 99},
      {Defines::TaskInfo, "KillEnemy.Progress", -1},
      {Defines::AchievementInfo, "KillEnemy-1.Level", -1},
      {Defines::EquipInfo, "100.Amount", -1},
      {"Dungeon_Floor", "Coins", 0},
      {Defines::ResearchInfo, "Obstacle.Level", 100000},
      {Defines::HeroPackageInfo, "HeroInfo.0.KillEnemy", -1},
  };
  for (const Case& damage : cases) {
    const std::string key = MD5Util::GetMD5(damage.entry);
    const std::string name = fmt::format("{} {} given {}", damage.entry, damage.member, damage.value.ToString());
    // The update changes nothing for an absent key, and the trial would then run undamaged.
    ASSERT_TRUE(stored.contains(key)) << name;
    std::string text = damage.value.ToString();
    if (*damage.member) {
      const JToken row = *JToken::Parse(Decipher(stored.at(key)));
      const std::string_view path = damage.member;
      const size_t last = path.rfind('.');
      // HeroInfo.0.KillEnemy splits into the holder HeroInfo.0 and the name KillEnemy. Coin has no
      // dot: the row itself is the holder, and last + 1 wraps from npos to 0, which leaves the
      // whole path as the name.
      const JToken holder = last == std::string_view::npos ? row : row.Get(path.substr(0, last));
      ASSERT_TRUE(holder.IsObject()) << name;
      holder.Set(path.substr(last + 1), damage.value);
      text = row.ToString();
    }
    ExpectRefusedByName(StartOnCopy(now, key, Encipher(text)), key, name);
  }
}

TEST_F(AdversityTest, AReadOnlyStoreIsNamed) {
  GetDriver().Finish();
  {
    // Without this, root would write in spite of the modes. Being declared first it is undone
    // last, after the modes are back.
    const NoOverride asAnyone;
    const ReadOnly locked(folder.Path());
    EXPECT_THAT(StartFailure(), HasSubstr(Store().string()));
  }
  EXPECT_EQ(StartFailure(), "");
}

TEST_F(AdversityTest, AStoreThatWasReadOnlySavesAgainOnceItIsWritable) {
  const auto playAndQuit = [this] {
    Game game(options);
    game.Start();
    Engine::Current().RunFor(5);
    // Read before the stone is added, so the pair tells what the last quit saved and how this one
    // ended.
    const int stones = Stones();
    Services::Common().ChangeItemAmount(ItemType::IntensifyStone, 1);
    return std::pair(stones, game.Finish());
  };
  GetDriver().Finish();
  const NoOverride asAnyone;
  {
    const ReadOnly locked(Store());
    EXPECT_EQ(playAndQuit(), std::pair(Savings, 1));
    ExpectError("could not be saved");
  }
  // Still the old amount: the stone of the locked run was lost. This run's own stone is saved, as
  // the next start shows.
  EXPECT_EQ(playAndQuit(), std::pair(Savings, 0));
  EXPECT_EQ(playAndQuit().first, Savings + 1);
}

TEST_F(AdversityTest, AFullDiskIsToldOfAndTheNextSaveMakesUpForIt) {
  Do("pause 1");
  Services::Common().ChangeItemAmount(ItemType::IntensifyStone, 1);
  {
    const FullDisk full;
    // The pause tries to save the new stone and fails; the stone stays in memory until the restart
    // saves it.
    Do("pause 1");
    Do("wait 0.5");
  }
  EXPECT_THAT(Texts(), Contains(HasSubstr("could not be saved")));
  GetDriver().Restart();
  WaitForBoard();
  EXPECT_EQ(Stones(), Savings + 1);
  ExpectError();
}

TEST_F(AdversityTest, AQuitThatCannotSaveFailsAndKeepsTheSaveBefore) {
  GetDriver().Finish();
  {
    Game game(options);
    game.Start();
    Engine::Current().RunFor(5);
    Services::Common().ChangeItemAmount(ItemType::IntensifyStone, 1);
    // The temporary lives to the end of the full expression, so the disk is full during Finish and
    // free again on the next line.
    const int exitCode = (FullDisk(), game.Finish());
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(game.Failure(), Optional(HasSubstr("could not be saved")));
  }
  // StartFailure expects Savings, not Savings + 1: the amount comes from the save before.
  EXPECT_EQ(StartFailure(), "");
  Log::TakeErrors();
}

TEST_F(AdversityTest, PlayGoesOnWhateverTheServerDoes) {
  using Fault = TestWebServer::Fault;
  GetDriver().Finish();
  // 50 milliseconds keep the servers that never answer from holding up the test.
  const auto impatient = [] { SetNetworkPatience(std::chrono::milliseconds(50)); };
  const TestWebServer::Reply replies[] = {{.fault = Fault::NeverAnswer},
                                          {.body = "{\"code\":0}", .fault = Fault::HangUpHalfway},
                                          {.body = "<html>\xff\xfe"},
                                          {.body = "[1,2]"},
                                          {.body = R"({"code":0,"data":7,"Status":[],"Data":{"":null}})"},
                                          {.status = 500}};
  for (const bool tv : {false, true}) {
    options.tv = tv;
    options.server = TestWebServer::DeadUrl();
    EXPECT_EQ(StartFailure(impatient), "");
    for (const TestWebServer::Reply& reply : replies) {
      TestWebServer server;
      server.ServeTheRest(reply);
      options.server = server.Url();
      EXPECT_EQ(StartFailure(impatient), "") << reply.body;
    }
  }
  Log::TakeErrors();
}

TEST_F(AdversityTest, TheShopSaysSoWhenItsStoreCannotBeReached) {
  using Fault = TestWebServer::Fault;
  GetDriver().Finish();
  const auto shopOn = [this](const std::string& server) {
    options.server = server;
    Driver driver(options, [](Game& game) {
      // Fixed, because the texts are compared with an English sentence.
      Device::Current().language = "en";
      SetNetworkPatience(std::chrono::milliseconds(50));
      game.Start();
    });
    for (const char* command : {"board", "tap MainBoard.ShowShopDialog", "wait 1"}) {
      EXPECT_TRUE(driver.Run(command)["ok"].AsBool()) << command;
    }
    const JObject state = driver.Run("state");
    return std::pair(state["texts"].AsArray().ToList(&JToken::AsString),
                     state["buttons"].AsArray().ToList(&JToken::AsString));
  };
  const std::string unreachable = "The store cannot be reached right now.";
  const auto expectUnreachable = [&](const std::string& server) {
    const auto [texts, buttons] = shopOn(server);
    EXPECT_THAT(texts, Contains(unreachable)) << server;
    // The diamond offer paid for by a video stays; the one bought through the store loses its
    // button.
    EXPECT_THAT(buttons, AllOf(Contains("ShopDiamondItem.OnAdClick"), Not(Contains("ShopDiamondItem.OnBuyClick"))));
  };
  expectUnreachable(TestWebServer::DeadUrl());
  for (const TestWebServer::Reply& reply : {TestWebServer::Reply{.fault = Fault::NeverAnswer}, {.body = "[1,2]"}}) {
    TestWebServer server;
    server.ServeTheRest(reply);
    expectUnreachable(server.Url());
  }
  const auto [texts, buttons] = shopOn("");
  EXPECT_THAT(texts, Not(Contains(unreachable)));
  EXPECT_THAT(buttons, Contains("ShopDiamondItem.OnBuyClick"));
  Log::TakeErrors();
}

TEST_F(AdversityTest, AClockPutRightAfterAYearAheadGivesNoDayAgainAndCoolsNoSkillForAYear) {
  const auto restartAfter = [this](int64_t seconds) {
    GetDriver().Restart(Driver::Ending::Quit, static_cast<double>(seconds));
    Do("board");
  };
  const auto skill = [] { return Services::Skill().SkillInfos().front(); };
  restartAfter(Year);
  Services::Sign().SignIn();
  Services::Today().SetValue(TodayType::ShopFreeRefresh, false);
  Services::Shop().RefreshCard();
  // Once the clock is put right, this stamp lies about a year ahead.
  skill()->CdStamp = TimeUtil::Timestamp() + skill()->Data.Cd();
  TimeBreak::SetBreakThroughTime();

  restartAfter(-Year);
  EXPECT_EQ(Stones(), Savings);
  EXPECT_TRUE(skill()->IsCoolDown());
  EXPECT_FALSE(Services::Sign().CheckSign());
  EXPECT_GT(TimeBreak::Remaining(), TimeBreak::TimeSpan());
  EXPECT_GT(Services::Shop().GetSurplusTime(), ShopService::CardDuration);

  restartAfter(OneDay);
  // By its stamp the skill would cool for almost a year more; it must be free after a day.
  EXPECT_FALSE(skill()->IsCoolDown());
  EXPECT_FALSE(Services::Sign().CheckSign());
  EXPECT_FALSE(Services::Today().GetValue(TodayType::ShopFreeRefresh, true));
  // The remainder is 0 when the reset falls on the start of a day, whichever side of today it
  // lies.
  EXPECT_EQ((Services::Passport().PassportResetTime - TimeUtil::TodayStamp()) % OneDay, 0);
}

TEST_F(AdversityTest, AClockSetBackAndPutRightOffersNoVideoBeforeItsTime) {
  const auto savedVideoTimes = [] {
    return std::vector<int64_t>{PlayerPrefsAES::GetLong(Defines::PackageExtendByAd), Services::Shop().ShopAdTime,
                                PlayerPrefsAES::GetLong(AddChallengeTimesButton::WatchAdTime)};
  };
  // Opens each offer once, as the opening itself must not rewrite its time.
  const auto visitTheOffers = [this] {
    PackageExtendByAd::Show();
    Do("wait 1");
    EXPECT_THAT(Views(), Not(Contains("UI/PackageExtendByAd")));
    Do("board");
    ShopDialog::Show(ShopDialog::DiamondTab);
    Do("wait 1");
    Do("board");
    DungeonsDialog::Show();
    Do("wait 1");
    Do("board");
  };
  GetDriver();
  PlayerPrefsAES::SetLong(Defines::PackageExtendByAd, TimeUtil::Timestamp() + OneDay);
  Services::Shop().ShopAdTime = TimeUtil::Timestamp() + 1800;
  PlayerPrefsAES::SetLong(AddChallengeTimesButton::WatchAdTime, TimeUtil::Timestamp());
  const std::vector<int64_t> watched = savedVideoTimes();

  // Seen from a day back, the three times lie about a day ahead or more.
  GetDriver().Restart(Driver::Ending::Quit, -static_cast<double>(OneDay));
  Do("board");
  visitTheOffers();
  // The extra 60 seconds bring the clock a minute past where it was, still before the first two
  // times.
  GetDriver().Restart(Driver::Ending::Quit, static_cast<double>(OneDay + 60));
  Do("board");
  visitTheOffers();
  EXPECT_EQ(savedVideoTimes(), watched);
}

TEST_F(AdversityTest, TheClockMayJumpAYearEitherWayInMidPlay) {
  // Ahead a year, then a year behind, then back: the jumps add up to 0, so the last round is
  // played at the right time.
  for (const int64_t jump : {Year, -2 * Year, Year}) {
    Engine::Current().SkipTime(static_cast<double>(jump));
    Do("wait 2");
    Do("pause 1");
    Do("monkey 30");
    Do("board");
  }
}

}  // namespace
}  // namespace barricade
