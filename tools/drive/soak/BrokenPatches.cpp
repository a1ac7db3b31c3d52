/*
 * Serves the game damaged patches, one case at a time, and checks that it recovers from each.
 * Every case gets a data folder and a driver of its own: the first start meets the broken file,
 * the second must run without it, and a third must still accept a good patch. Any unmet
 * expectation throws with the label of its case, which ends the whole run. RestyledTip makes the
 * good patch and RestyledTipArrived recognises it, so the two have to agree on the colour.
 */
#include "drive/soak/BrokenPatches.h"

#include "core/security/DESUtil.h"
#include "core/update/PatchIndex.h"
#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Environment.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/toolkit/Image.h"
#include "ui/stack/UIMod.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

// Long enough for a failed trial, by its bound of time, and for the search that follows.
constexpr const char* TrialWait = "wait 45";
// Together with the fixed seed, this gives every case the same start.
constexpr int64_t StartTime = 1736942400;

// One file of one patch, with the contents that are tried in it in turn.
struct Kind {
  std::string patch;
  std::string file;
  std::vector<std::string> ways;
};

// One trial: the patch's name, all the files packed into it, and the words that name it in an
// error.
struct Case {
  std::string patch;
  Bundle::Files files;
  std::string label;
};

// A sound of the game's format, without a single sample.
std::string BareWaveHeader() {
  // Writes the lowest byte first, as the format demands: 44100 is 0xAC44 and becomes 44 AC 00 00.
  const auto word = [](uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return text;
  };
  // The size of 36 is what follows it without samples: 4 bytes for WAVE, 24 for the format block
  // and 8 for the data block's head. Two channels of 16 bits make 4 bytes a frame, hence the 44100
  // * 4 bytes a second.
  return "RIFF" + word(36, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(2, 2) + word(44100, 4) +
         word(44100 * 4, 4) + word(4, 2) + word(16, 2) + "data" + word(0, 4);
}

std::vector<Kind> Kinds() {
  const std::vector<std::string> markup = {"", R"(<Object name="x"/>)",
                                           R"(<Template><Use template="Nope/Nothing"/></Template>)", "<Scene/>"};
  const std::vector<std::string> tables = {"", "{}", R"([{"Nope": 1}])", "[1, 2, 3]"};
  const std::vector<std::string> bytes = {"", "<Object/>", std::string(300, '\x7f')};
  std::vector<std::string> sounds = bytes;
  sounds.push_back(BareWaveHeader());
  const std::vector<std::string> shaders = {"", "void main() { int wrong = 1.5; }", "#pragma blend sideways\n",
                                            "#include \"Nope\"\n"};
  // The guide step and the dialog are not reached by the start, nor is the sound played in it, and a start without a
  // window draws nothing with the shaders.
  return {{"UI_!_MainBoard", "MainBoard.xml", markup},
          {"Kit_!_Label", "Label.xml", markup},
          {"Plot_!_AllHeroFight1", "AllHeroFight1.xml", markup},
          {"UI_!_ShopDialog", "ShopDialog.xml", markup},
          {"Game", "Game.xml", markup},
          {"TaskData", "TaskData.json", tables},
          {"LevelData", "LevelData.json", tables},
          {"UIPrefabText", "UIPrefabText.json", tables},
          {"UI", "UI.png", bytes},
          {"UI", "UI.atlas", bytes},
          {"Audio_!_Coin", "Coin.wav", sounds},
          {"Shaders_!_UI_!_Default", "Default.glsl", shaders},
          {"Shaders_!_Sprite", "Sprite.inc", shaders}};
}

// An atlas stands with its picture: only one of the two is broken.
Case MakeCase(const Kind& kind, const std::string& broken, const fs::path& shipped) {
  // The label quotes at most 60 bytes, so that the filler of 300 does not swamp the message.
  Case made{kind.patch, {{kind.file, broken}}, fmt::format("{} holding '{}'", kind.file, broken.substr(0, 60))};
  if (kind.patch == "UI") {
    const std::string other = kind.file == "UI.png" ? "UI.atlas" : "UI.png";
    made.files.emplace(other, ReadFile(shipped / other));
  }
  return made;
}

std::vector<Case> Cases(BrokenWays ways, const fs::path& shipped) {
  std::vector<Case> cases;
  size_t number = 0;
  for (const Kind& kind : Kinds()) {
    for (size_t way = 0; way < kind.ways.size(); ++way) {
      // Unless every way is wanted, each kind gets one, chosen by its position, so that neighbours
      // are broken differently: TaskData is number 5 with four ways, and 5 % 4 picks its second,
      // the empty object. That makes 13 cases instead of 50.
      if (ways == BrokenWays::Every || way == number % kind.ways.size()) {
        cases.push_back(MakeCase(kind, kind.ways[way], shipped));
      }
    }
    ++number;
  }
  return cases;
}

void Expect(bool holds, const Case& given, std::string_view what) {
  if (!holds) throw CommandError(fmt::format("{}: {}", given.label, what));
}

// A patch counts as gone only when both its entry in the index and its file in the update folder
// are gone.
bool Kept(const fs::path& data, const std::string& patch) {
  const PatchIndex index =
      PatchIndex::FromJson(JObject::Parse(DESFileUtil::DefaultRead(data / "Update/.patchIndex")).value(), 0);
  const bool listed = std::ranges::any_of(index.Patches, [&](const auto& entry) { return entry.first == patch; });
  return listed || fs::exists(data / "Update" / patch);
}

bool Contains(const JToken& list, std::string_view wanted) {
  const JArray array = list.OptArray();
  return std::ranges::any_of(array, [&](const JToken& item) { return item.OptString() == wanted; });
}

// The game has to run for a while before its state is read, so that the board and the first
// zombies are there. The error count covers the second start alone, because Try has already taken
// the errors of the first.
void ExpectStanding(Driver& driver, const Case& given) {
  Expect(driver.Run("wait 10")["ok"].OptBool(), given, "the second start does not run");
  const JObject state = driver.Run("state");
  Expect(Contains(state["views"], "UI/MainBoard") && Contains(state["texts"], "Shop"), given, "no main board");
  Expect(state["zombies"].OptInt() > 0, given, "no battle");
  Expect(driver.ErrorCount() == 0, given, "an error in the second start");
}

void Try(const Case& given, const fs::path& data) {
  // The broken patch must lie in the server's folder before the driver starts the game, or the
  // first start would not meet it.
  ReplaceFile(data / "server/patches" / given.patch, Bundle::Pack(given.files));
  Options options;
  options.engine = {.dataDir = data, .seed = 1, .virtualStart = StartTime};
  Driver driver(options);
  driver.Run(TrialWait);
  // What the trial of the broken file logged is what failed it.
  driver.TakeErrors();
  driver.Restart();
  ExpectStanding(driver, given);
  Expect(!Kept(data, given.patch), given, "the file is still there");
  // This patch has another name than the broken one, and it needs a restart of its own to be
  // fetched and tried.
  ReplaceFile(data / "server/patches/UI_!_CommonTip", Bundle::Pack(RestyledTip()));
  driver.Restart();
  driver.Run(TrialWait);
  Expect(RestyledTipArrived(), given, "a good patch does not arrive after it");
  Expect(driver.Finish() == 0, given, "the game ends with an error");
}

}  // namespace

Bundle::Files RestyledTip() {
  const std::string shipped = ReadFile(DataFolder::Shipped() / "UI/CommonTip.xml");
  const std::string restyled = ReplaceAll(shipped, R"(sprite="UI/toast")", R"(sprite="UI/toast" color="#2f7d4a")");
  // If the shipped template no longer holds that text, nothing is replaced, and every case would
  // fail later for want of the colour. This stops it at the cause.
  if (restyled == shipped) throw CommandError("The toast has no sprite to colour");
  return {{"CommonTip.xml", restyled}};
}

bool RestyledTipArrived() {
  // Looks the template up in the game that is running, so it has to be asked before the driver
  // finishes. A missing template or image counts as not arrived.
  const Ref<SceneObject> tip = UIMod::FindTemplate("UI/CommonTip");
  const Ref<Image> image = tip ? tip->Get<Image>() : nullptr;
  return image && image->GetColor() == Color::Hex(0x2f7d4a);
}

int RunBrokenPatches(const fs::path& folder, BrokenWays ways) {
  const std::vector<Case> cases = Cases(ways, DataFolder::Shipped());
  // The numbered folders keep the cases apart, so that no patch or index of one is carried into
  // the next.
  for (size_t number = 0; number < cases.size(); ++number) Try(cases[number], folder / std::to_string(number));
  return static_cast<int>(cases.size());
}

}  // namespace barricade
