// Whatever code, tables and templates name is shipped, and every text is there in every language.
#include <regex>

#include "battle/stage/SoundManager.h"
#include "core/json/Json.h"
#include "core/localization/LocalizedDict.h"
#include "core/localization/LocalizedUtil.h"
#include "engine/assets/Markup.h"
#include "engine/assets/Template.h"
#include "engine/base/Environment.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/text/Font.h"
#include "model/GuideSteps.h"
#include "model/economy/Item.h"
#include "model/progress/DungeonsService.h"
#include "model/progress/PlotService.h"
#include "model/services/Utils.h"
#include "shell/layers/ModMenu.h"
#include "support/EngineTest.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

using Texts = decltype(LocalizedDict::Dict);
using Names = std::vector<std::string>;

// By path below the folder, without the extension.
std::multimap<std::string, std::string> SourcesIn(const std::string& folder) {
  const fs::path root = fs::path(SOURCE_DIR) / folder;
  std::multimap<std::string, std::string> sources;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
    if (!file.is_regular_file()) continue;
    // The key is relative and has no extension, so play/Board.h and play/Board.cpp would both be
    // play/Board. That is why this is a multimap: a plain map would drop one of the two.
    sources.emplace(file.path().lexically_relative(root).replace_extension().string(), ReadFile(file.path()));
  }
  return sources;
}

// What stands between each `before` and the next quotation mark.
Names QuotedAfter(const std::string& text, const std::string& before) {
  Names found;
  // The search goes on from the start of the value just taken, so an empty value is found too, as
  // an empty string. With no closing quotation mark the rest of the text is taken.
  for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
    at += before.size();
    found.push_back(text.substr(at, text.find('"', at) - at));
  }
  return found;
}

// Those that other templates use with parameters, and Widgets/TabBtn, which needs a row of tabs around it.
std::set<std::string> PartsIn(const std::multimap<std::string, std::string>& sources) {
  std::set<std::string> used{"Widgets/TabBtn"};
  for (const auto& [path, xml] : sources) {
    for (const std::string& part : QuotedAfter(xml, "template=\"")) used.insert(part);
  }
  std::set<std::string> parts;
  for (const auto& [path, xml] : sources) {
    // Both conditions count: a template that others use but that holds no <Template stays out of
    // the set, and is then checked by itself like the rest.
    if (used.contains(path) && xml.find("<Template") != std::string::npos) parts.insert(path);
  }
  return parts;
}

// Returns a copy, which outlasts the next switch, but leaves the language switched. The test of
// numbers relies on that when it formats right after this call.
Texts TextsOf(LanguageEnum language) {
  ModMenu::UseLanguage(language);
  return LocalizedDict::Ins().Dict;
}

// A multiset, as a translation may put its placeholders in another order but may not lose or
// repeat one. "<b>{0}</b> of {1}" gives {0}, {1}, <b> and </b>.
std::multiset<std::string> HolesAndTags(const std::string& text) {
  static const std::regex Pattern(R"(\{[^}]*\}|<[^>]*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), Pattern), std::sregex_token_iterator()};
}

// The checks are EXPECTs, so a missing name does not end the test and one run can report many.
class ContentTest : public EngineTest {
 protected:
  void ExpectText(const std::string& key) const { EXPECT_TRUE(english_.contains(key)) << "No text " << key; }

  void ExpectTextsOf(const Element& element) const {
    if (element.name == "TextHelper") ExpectText(std::string(element.Value("Key")));
    for (const Element& child : element.children) ExpectTextsOf(child);
  }

  // Tries the whole path as a file first, then splits it at the first slash into atlas and sprite:
  // UI/i_role_1 is looked up as i_role_1 in UI. The path must hold a slash, which Expect makes
  // sure of.
  static bool IsResource(const std::string& path) {
    const auto exists = [&](const char* extension) { return Resources::Read(path, extension).has_value(); };
    const size_t slash = path.find('/');
    return std::ranges::any_of(std::array{".xml", ".wav", ".png"}, exists) ||
           Utils::GetSpriteByAtlas(path.substr(0, slash), path.substr(slash + 1));
  }

  // A name with a slash is a resource or a sprite, any other a text key.
  void Expect(const std::string& name) const {
    if (name.find('/') == std::string::npos) return ExpectText(name);
    EXPECT_TRUE(IsResource(name)) << "No resource " << name;
  }

  // A new fixture is made for each test, so this is read again each time, and the switch to
  // English comes before the body of the test.
  Texts english_ = TextsOf(LanguageEnum::en);
};

// Loading refuses an unknown component, field, handler, reference or asset. A part is checked where it is used,
// and Widgets/TabBtn, which needs a row of tabs around it, by WidgetsTest.
TEST_F(ContentTest, EveryTemplateLoadsAndHasItsTexts) {
  auto sources = SourcesIn("content/views");
  // Merged before PartsIn looks, so that a part in one folder that is used from the other is
  // recognised. Both sets of paths are relative to their own folder, as template names are.
  sources.merge(SourcesIn("content/world"));
  const std::set<std::string> parts = PartsIn(sources);
  for (const auto& [path, xml] : sources) {
    if (parts.contains(path)) continue;
    SCOPED_TRACE(path);
    // A template that throws is reported under its path and the loop goes on to the next. A root
    // other than Object or Scene is parsed and searched for texts, but not built.
    EXPECT_NO_THROW({
      const Element& root = Resources::Require<Markup>(path)->root;
      if (root.name == "Object" || root.name == "Scene") RequireTemplate(path);
      ExpectTextsOf(root);
    });
  }
}

// Else its template could not bind `CloseThis`, nor a kit find it as a view.
TEST_F(ContentTest, EveryViewDescribesItsBase) {
  const auto sources = SourcesIn("content/views");
  const std::set<std::string> parts = PartsIn(sources);
  std::set<std::string> forgetful;
  for (const auto& [path, xml] : sources) {
    if (parts.contains(path) || Resources::Require<Markup>(path)->root.name != "Object") continue;
    for (const auto& view : RequireTemplate(path)->GetAllInChildren<UIBehaviour>(true)) {
      // GetAllInChildren selects by the C++ class, while IsA asks the type's own description. A
      // view that derives from UIBehaviour but does not say so in its description passes the first
      // and fails here.
      if (!view->GetType().IsA("UIBehaviour")) forgetful.insert(view->GetType().name);
    }
  }
  EXPECT_THAT(forgetful, IsEmpty());
}

// Text keys in code are generated constants, which the compiler checks.
TEST_F(ContentTest, EveryPathInTheCodeIsShipped) {
  // Matches a name that is complete. One that ends in an underscore or a slash, such as
  // Audio/Skill_, is a prefix that gets its number at run time, and the table test covers such
  // prefixes. One with a format hole in it fails to match as well.
  const std::regex whole(R"([\w/]*[A-Za-z0-9])");
  for (const auto& [file, code] : SourcesIn("src")) {
    // The layers that know nothing of this game name paths only as examples.
    if (file.starts_with("engine/") || file.starts_with("ui/")) continue;
    SCOPED_TRACE(file);
    // The opening quotation mark is part of the search, so a folder counts only at the start of a
    // literal: "UI/Foo" yields Foo, while "Widgets/UI/Foo" yields nothing for UI/.
    for (const std::string folder : {"App/", "Audio/", "Host/", "Hud/", "Plot/", "Prefabs/", "UI/"}) {
      for (const std::string& rest : QuotedAfter(code, '"' + folder)) {
        // A name that exists as a shader below Shaders/ is accepted here, since Expect knows
        // neither that folder nor the .glsl extension.
        if (std::regex_match(rest, whole) && !Resources::Read(fmt::format("Shaders/{}{}", folder, rest), ".glsl"))
          Expect(folder + rest);
      }
    }
    for (const std::string atlas : {"UI", "Item", "Shop"}) {
      // Finds calls whose two arguments are both literals, written with one space between them.
      // The second is taken as a whole name, without the test for prefixes above.
      for (const std::string& sprite : QuotedAfter(code, "GetSpriteByAtlas(\"" + atlas + "\", \""))
        Expect(fmt::format("{}/{}", atlas, sprite));
    }
  }
}

// Whoever may read the folder may start the game, not only whoever built it.
TEST_F(ContentTest, EveryShippedFileCanBeReadByWhoeverMayReadItsFolder) {
  const fs::path shipped = DataFolder::Shipped();
  // The read bits of the folder become the mask for all that lies in it: a folder with 0755 gives
  // 0444, and a file with 0640 then fails for want of the last bit.
  const fs::perms readers =
      fs::status(shipped).permissions() & (fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // With an empty mask the comparison below would hold for any file and prove nothing.
  EXPECT_NE(readers, fs::perms::none);
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(shipped)) {
    EXPECT_EQ(file.status().permissions() & readers, readers) << file.path();
  }
}

TEST_F(ContentTest, EveryTableRowHasItsTextsPicturesAndFigures) {
  struct Column {
    std::string table;
    std::string name;
    Names prefixes;
    // Added to the number in the row before the name is built. With -99, EquipID 100 asks for
    // picture 1 under EquipIcon/, while its name and description keep the number 100.
    int offset = 0;
  };
  const Column columns[] = {
      {"AchievementData", "Type", {"TaskDesc"}},
      {"ActionSkillData", "ID", {"ActionSkillName_", "ActionSkillDesc_", "SoliderSkills/", "Audio/Skill_"}},
      {"ActionSkillData", "ID", {"Prefabs/ActiveSkill/"}},
      {"AdvanceHeroData", "ID", {"HeroName", "HeroIcon/", "Prefabs/Solider/"}},
      {"EquipData", "EquipID", {"EquipName_", "EquipDesc_"}},
      {"EquipData", "EquipID", {"EquipIcon/"}, -99},
      {"EquipData", "EquipLevel", {"EquipQuality/i_quality_", "EquipQuality/i_quality_bg_"}},
      {"HeroRankData", "Level", {"Quality/lv_"}},
      {"HeroRoleData", "RoleType", {"UI/i_role_"}},
      {"PassiveSkillData", "ID", {"PassiveSkillName_", "PassiveSkillDesc_", "PassiveSkillIcon/"}},
      {"ResearchData", "ResearchType", {"ResearchDes", "ResearchIcon/i_research_"}},
      {"ShopTicket", "Index", {"Shop/i_card"}},
      {"SkillData", "Type", {"SkillName_", "SkillDesc_", "UI/i_skill_"}},
      {"TaskData", "Type", {"TaskDesc"}},
  };
  for (const auto& [table, name, prefixes, offset] : columns) {
    for (const JToken& row : Utils::GetLocalJson(table).AsArray()) {
      // The prefix decides what is looked for: HeroName has no slash and leads to a text key,
      // HeroIcon/ leads to a resource or sprite.
      for (const std::string& prefix : prefixes) Expect(Utils::Numbered(prefix, row[name].AsInt() + offset));
    }
  }
  for (const JToken& row : Utils::GetLocalJson("SpinData").AsArray()) Expect(row["Name"].AsString());
  for (const JToken& row : Utils::GetLocalJson("EnemyData").AsArray()) {
    const char* folder = row["EnemyType"].AsInt() == 0 ? "Prefabs/Zombies/Monster/" : "Prefabs/Zombies/Boss/";
    Expect(Utils::Numbered(folder, row["EnemyID"].AsInt()));
  }
}

TEST_F(ContentTest, EveryKindThatTheCodeListsHasItsOwn) {
  for (const ItemType type : EnumValues<ItemType>()) {
    for (const char* prefix : {"item_", "Item_Des_", "Item/i_item_"}) Expect(Utils::Numbered(prefix, type));
  }
  for (const DungeonsData& dungeon : DungeonsService::dungeonsDatas) {
    Expect(dungeon.MapText);
    for (const std::string folder : {"DungeonMaps/big/", "DungeonMaps/small/"}) Expect(folder + dungeon.MapIcon);
  }
  // The name of a role is itself the text key.
  for (const RoleType role : HeroRoles) Expect(EnumName(role));
  for (const MusicType sound : EnumValues<MusicType>()) Expect("Audio/" + EnumName(sound));
  for (int tip = 0; tip < PlotService::CrossTipCount; ++tip) Expect(Utils::Numbered("CrossTip_", tip));
}

TEST_F(ContentTest, BothKindsOfChineseHaveEveryKeyWithTheSamePlaceholders) {
  for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht}) {
    SCOPED_TRACE(EnumName(language));
    // Not const, because operator[] adds an empty text for a key that is missing, which the first
    // check then reports. The keys added so are English ones, so the reverse loop below does not
    // report them again.
    Texts chinese = TextsOf(language);
    for (const auto& [key, text] : english_) {
      EXPECT_THAT(chinese[key], Not(IsEmpty())) << key;
      EXPECT_EQ(HolesAndTags(chinese[key]), HolesAndTags(text)) << key;
    }
    for (const auto& entry : chinese) ExpectText(entry.first);
  }
}

// The gallery, which finds the other clipped texts, shows only a few of the guides' steps.
TEST_F(ContentTest, EverySpeechOfTheGuidesFitsItsBubble) {
  const auto canvas = Build("<Object><Canvas/></Object>");
  const auto steps = SourcesIn("content/views/Plot");
  for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht}) {
    ModMenu::UseLanguage(language);
    for (const auto& [step, xml] : steps) {
      // Steps without a say attribute have no speech to measure.
      if (step.starts_with("Parts/") || QuotedAfter(xml, "say=\"").empty()) continue;
      const auto speech = RequireTemplate("Plot/" + step)->FindDescendant("Speech")->Clone(canvas);
      // No frame passes between making the clone and asking whether its words are clipped, so the
      // layout has to be brought up to date here.
      Layout::Flush();
      const auto words = speech->FindDescendant("Words")->Get<Text>();
      // An empty text would never be clipped, so it has to be ruled out separately.
      EXPECT_TRUE(!words->GetText().empty() && !words->IsClipped()) << step << ": " << words->GetText();
      speech->Destroy();
    }
  }
}

// A guide ends at its last named step: each step before has its view, and a view after it would never be shown.
TEST_F(ContentTest, EveryCountedGuideStepHasAViewAndNoOtherHasOne) {
  for (const auto& [name, value] : EnumTable::Of<GuideType>().Entries()) {
    const int steps = StepCount(static_cast<GuideType>(value));
    // Goes one past the end: with three steps, views 1 to 3 must exist and view 4 must not. With
    // no steps, view 1 must not exist.
    for (int step = 1; step <= steps + 1; ++step) {
      const std::string view = fmt::format("Plot/{}{}", name, step);
      EXPECT_EQ(Resources::Read(view, ".xml").has_value(), step <= steps) << view;
    }
  }
}

// The content guide quotes what loading reports of a misspelt handler in one of the views, line numbers and all.
TEST_F(ContentTest, TheMistakeThatTheContentGuideQuotesIsReportedAsQuoted) {
  const std::string guide = ReadFile(fs::path(SOURCE_DIR) / "docs/CONTENT.md");
  std::smatch quote;
  // The view, and the lines indented as code that follow.
  ASSERT_TRUE(std::regex_search(guide, quote, std::regex(R"(`views/(\S+)\.xml` reads:\n\n((    .+\n)+))")));
  std::string message;
  std::istringstream lines(quote[2].str());
  // Cuts the four spaces of indentation and joins the lines with single spaces, as the guide may
  // wrap a message that is reported in one line.
  for (std::string line; std::getline(lines, line);) message += (message.empty() ? "" : " ") + line.substr(4);
  const std::string view = quote[1].str();
  const std::string xml = ReadFile(fs::path(SOURCE_DIR) / "content/views" / (view + ".xml"));
  // The closing quotation mark in the pattern keeps longer handler names from matching. The
  // replacement adds no line break, so the line numbers in the message remain those of the real
  // view.
  Resources::Provide(view + ".xml", std::regex_replace(xml, std::regex(R"(\.DiamondClick")"), ".DiamondClik\""));
  // Compares the beginning only, so the guide may leave off the end of the message.
  EXPECT_THAT([&] { RequireTemplate(view); }, ThrowsMessage<ContentError>(StartsWith(message)));
}

TEST_F(ContentTest, TheFontHasEveryCharacter) {
  Font font;
  std::set<char16_t> seen;
  for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht}) {
    for (const auto& [key, text] : TextsOf(language)) {
      for (const char16_t code : ToUtf16(text))
        EXPECT_TRUE(!seen.insert(code).second || code == '\n' || font.HasGlyph(code))
            << ToUtf8({&code, 1}) << " in " << key;
    }
  }
  // Shows that HasGlyph can say no; if it accepted anything, the loop above would pass with any
  // font.
  EXPECT_FALSE(font.HasGlyph(U'\U0001F9DF'));
}

TEST_F(ContentTest, TheOtherLanguagesReadEnglishWithTheirOwnNumbers) {
  Font font;
  for (const LanguageEnum language : EnumValues<LanguageEnum>()) {
    if (language == LanguageEnum::zh || language == LanguageEnum::zht) continue;
    EXPECT_TRUE(TextsOf(language) == english_) << EnumName(language);
    // Added after the comparison, which would otherwise find a key that english_ lacks.
    LocalizedDict::Ins().Dict["Number"] = "{0:N1}";
    // The number is negative and above a thousand, so that the sign, the group separator and the
    // decimal separator of the language all go through the glyph check.
    const std::string number = LocalizedUtil::T("Number", -1234.5);
    for (const char16_t code : ToUtf16(number)) EXPECT_TRUE(font.HasGlyph(code)) << number;
    const std::set pointed{LanguageEnum::unkonwn, LanguageEnum::en, LanguageEnum::jp, LanguageEnum::kr};
    // The ending leaves out the sign and the group separator, and so tests the decimal separator
    // alone.
    EXPECT_THAT(number, EndsWith(pointed.contains(language) ? "234.5" : "234,5")) << EnumName(language);
  }
}

}  // namespace
}  // namespace barricade
