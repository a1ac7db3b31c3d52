/*
 * Files downloaded into the Update folder are tested against the resources built into the game. A
 * download is a bundle named after the resource path, and ResManager has to read the folder before
 * UResources can prefer it to the built-in resource of that path. A bundle that cannot be loaded
 * is set aside, and the built-in resource takes its place. Further tests cover pictures saved from
 * the web, paths below a Resources folder, and the texts and culture of the chosen language, which
 * come through the same loads.
 */
#include "core/localization/LResources.h"
#include "core/localization/LocalizedDict.h"
#include "core/localization/LocalizedUtil.h"
#include "core/resources/PathUtil.h"
#include "core/security/CipherKeys.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Markup.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace barricade {
namespace {

using LocalizedUtil::T;

class PatchedResources : public EngineTest {
 protected:
  // Reading the folder again right after the write lets ResManager know the new file before the
  // next load.
  void Download(const std::string& name, const std::string& bytes) {
    ReplaceFile(folder.Path() / "Update" / name, bytes);
    ResManager::Ins()->ReadDownloadDir();
  }
};

TEST_F(PatchedResources, APatchWinsAlsoInsideAnotherTemplate) {
  Resources::Provide("UI/Page.xml", R"(<Object><Use template="UI/Part"/></Object>)");
  Resources::Provide("UI/Part.xml", R"(<Object name="Old"/>)");
  EXPECT_TRUE(UResources::Load<SceneObject>("UI/Page")->Find("Old"));
  // "_!_" stands for the slash of the path, so this file patches UI/Part. The page itself has no
  // patch and was loaded before, so the next load must not reuse what it was made of then.
  Download("UI_!_Part", Bundle::Pack({{"Part.xml", R"(<Object name="New"/>)"}}));
  EXPECT_TRUE(UResources::Load<SceneObject>("UI/Page")->Find("New"));
  EXPECT_FALSE(UResources::Load<SceneObject>("UI/Missing"));
}

// What a load with the shipped files alone makes, down to the templates it uses, stays out of the loads around it.
TEST_F(PatchedResources, ALoadWithTheShippedFilesAloneSeesNoPatchAndLeavesTheOthersAsTheyWere) {
  Resources::Provide("UI/Page.xml", R"(<Object><Use template="UI/Part"/></Object>)");
  Resources::Provide("UI/Part.xml", R"(<Object name="Old"/>)");
  Download("UI_!_Part", Bundle::Pack({{"Part.xml", R"(<Object name="New"/>)"}}));
  const auto part = [] { return Resources::Load<Markup>("UI/Page")->root.children.at(0).Value("name"); };
  EXPECT_EQ(part(), "New");
  Resources::WithShippedFiles([&] { EXPECT_EQ(part(), "Old"); });
  // Loading the old part in between must not leave it behind for ordinary loads.
  EXPECT_EQ(part(), "New");
  // The exception gets through, and the load after it shows that patches count again even when the
  // callback throws.
  EXPECT_THROW(Resources::WithShippedFiles([] { throw ContentError("x"); }), ContentError);
  EXPECT_EQ(UResources::Load<SceneObject>("UI/Page")->Child(0).name, "New");
}

TEST_F(PatchedResources, ADamagedPatchIsPassedOverAndAKeyIsNeverPatched) {
  Resources::Provide("Table.json", "built in");
  Download("Table", "no zip");
  // What is no bundle at all counts as no patch.
  EXPECT_EQ(UResources::Load<TextAsset>("Table")->text, "built in");
  Download("Table", Bundle::Pack({{"Other.json", ""}}));
  // This bundle opens well but holds no Table, and then the load gives nothing instead of the
  // built-in table.
  EXPECT_FALSE(UResources::Load<TextAsset>("Table"));
  // A bundle for the key resource itself must have no effect on the key in use.
  Download("DESKey", Bundle::Pack({{"DESKey.xml", R"(<DESKey key="attacker" iv="attacker"/>)"}}));
  EXPECT_NE(DESKey::DefaultKey(), "attacker");
}

// A patch that cannot be loaded, and what the resource looks like once loaded, to tell the built-in one from it.
struct Damage {
  const char* path;
  // The files to pack into the bundle; none stands for a download that is no bundle.
  Bundle::Files patch;
  // It must load the resource anew at each call, as it is asked before the damage, after it and
  // after the folder is read again.
  std::function<std::string()> look;
};

TEST_F(PatchedResources, APatchThatCannotBeLoadedGivesWayToTheBuiltInResourceForGood) {
  Resources::Provide("Table.json", R"([{"ID": 1}])");
  Resources::Provide("Texts.json", R"({"Hello": "Hi there"})");
  Resources::Provide("UI/Page.xml", R"(<Object><Use template="UI/Part"/></Object>)");
  Resources::Provide("UI/Part.xml", R"(<Object name="Old"/>)");
  const auto part = [] { return UResources::Load<SceneObject>("UI/Page")->Child(0).name; };
  // Its own list of sprites with a picture that does not decode: the atlas must not be made of both.
  const std::string smallCoin = ReplaceAll(*Resources::ReadShipped("Item", ".atlas"),
                                           R"("i_coin_more" rect="4 4 128 128")", R"("i_coin_more" rect="4 4 64 64")");
  // The kinds of damage are JSON cut short, markup left open, an unknown component, pictures and
  // sound that do not decode, and a file that is no bundle. The atlas patch lists the coin as 64
  // by 64 where the shipped list has 128 by 128, so a mixture of the two would show in the
  // sprite's width.
  const Damage cases[] = {
      {"Table", {{"Table.json", R"([{"ID": 1, )"}}, [] { return UResources::Load<TextAsset>("Table")->text; }},
      {"Texts",
       {{"Texts.json", R"({"Hello": )"}},
       [] {
         // The dictionary keeps its texts from one load to the next, so it is emptied first to
         // make the answer come from this load.
         LocalizedDict::Ins().UnLoad();
         LocalizedDict::Ins().Load("Texts");
         return T("Hello");
       }},
      {"UI/Part", {{"Part.xml", R"(<Object name="New">)"}}, part},
      {"UI/Part", {{"Part.xml", R"(<Object name="New"><Nonsense/></Object>)"}}, part},
      {"Loading",
       {{"Loading.png", "no picture"}},
       [] { return std::to_string(UResources::Load<Texture>("Loading")->Width()); }},
      {"Item",
       {{"Item.atlas", smallCoin}, {"Item.png", "no picture"}},
       [] { return std::to_string(Resources::Load<Sprite>("Item/i_coin_more")->Size().x); }},
      {"Audio/Coin",
       {{"Coin.wav", "RIFF nonsense"}},
       [] { return std::to_string(UResources::Load<AudioClip>("Audio/Coin")->Length()); }},
      {"UI/Part", {}, part},
  };
  for (const auto& [path, patch, look] : cases) {
    // Taken before the download, while the built-in resource is the only one.
    const std::string builtIn = look();
    const std::string name = ReplaceAll(path, "/", "_!_");
    Download(name, patch.empty() ? "no zip" : Bundle::Pack(patch));
    EXPECT_EQ(look(), builtIn) << name;
    EXPECT_FALSE(UResources::ReqFile(name)) << name;
    // The broken file is gone from the disk too, so reading the folder again cannot bring it back.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Update" / name)) << name;
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_EQ(look(), builtIn) << name;
  }
}

TEST_F(PatchedResources, AGoodPatchIsNotSetAsideWithTheBrokenOneThatUsedIt) {
  Resources::Provide("UI/Page.xml", R"(<Object><Use template="UI/Part"/></Object>)");
  Resources::Provide("UI/Part.xml", R"(<Object name="Old"/>)");
  Download("UI_!_Part", Bundle::Pack({{"Part.xml", R"(<Object name="New"/>)"}}));
  Download("UI_!_Page", Bundle::Pack({{"Page.xml", R"(<Object><Use template="UI/Part"/><Nonsense/></Object>)"}}));
  // The patched page fails on its unknown component after it has used the patched part. The
  // built-in page is loaded instead, and it still gets the good part.
  EXPECT_EQ(UResources::Load<SceneObject>("UI/Page")->Child(0).name, "New");
  EXPECT_FALSE(UResources::ReqFile("UI_!_Page"));
  EXPECT_TRUE(UResources::ReqFile("UI_!_Part"));
}

// The page is built in, and loads both parts well: it fails on what the broken one gave it, as soon as it is used, or
// only at its end, after the good one.
TEST_F(PatchedResources, OfThePatchesThatAFailedLoadHadFromItsOwnLoadsOnlyTheOneToBlameIsSetAside) {
  Resources::Provide("UI/Good.xml", R"(<Object name="Old"/>)");
  // The built-in frame declares a title and names its object after it. The broken patch is a plain
  // object called Oops, sound in itself, with neither the title nor the name.
  Resources::Provide("UI/Framed.xml", R"(<Template title="Frame"><Object name="$title"/></Template>)");
  // The first page hands over a title that the broken patch does not declare, so it fails at that
  // use. The second fails at its end, when "#Frame" finds no object because the patch named it
  // Oops.
  const std::pair<const char*, const char*> pages[] = {
      {R"(<Object><Use template="UI/Good"/><Use template="UI/Framed" title="Frame"/></Object>)", "title"},
      {R"(<Object><Use template="UI/Framed"/><Use template="UI/Good"/>
            <ShowByLang langs="zh" show="false" Targets="#Frame"/></Object>)",
       "reference"}};
  for (const auto& [page, failure] : pages) {
    SCOPED_TRACE(failure);
    Resources::Provide("UI/Page.xml", page);
    // Both are downloaded in each round, since the round before has set the frame aside.
    Download("UI_!_Good", Bundle::Pack({{"Good.xml", R"(<Object name="New"/>)"}}));
    Download("UI_!_Framed", Bundle::Pack({{"Framed.xml", R"(<Object name="Oops"/>)"}}));
    const Ref<SceneObject> loaded = UResources::Load<SceneObject>("UI/Page");
    EXPECT_TRUE(loaded->FindDescendant("New"));
    EXPECT_TRUE(loaded->FindDescendant("Frame"));
    EXPECT_TRUE(UResources::ReqFile("UI_!_Good"));
    EXPECT_FALSE(UResources::ReqFile("UI_!_Framed"));
  }
}

TEST_F(PatchedResources, ALoadedPatchIsKeptUntilTheSceneChanges) {
  Download("Table", Bundle::Pack({{"Table.txt", "patched"}}));
  Download("Bonus", Bundle::Pack({{"Bonus.xml", "<Scene/>"}}));
  std::vector<std::shared_ptr<TextAsset>> loaded;
  const auto load = [&] { UResources::LoadAsync<TextAsset>("Table", [&](auto asset) { loaded.push_back(asset); }); };
  load();
  load();
  EXPECT_TRUE(loaded.empty());
  // The first two loads are answered in a later frame, not within the call.
  Step(2);
  // No frame passes between this load and the check, so a patch that is already loaded is handed
  // over within the call.
  load();
  EXPECT_THAT(loaded, testing::AllOf(testing::SizeIs(3), testing::Each(UResources::Load<TextAsset>("Table"))));

  ASSERT_TRUE(UResources::ReqScene("Bonus"));
  World::Current().LoadScene("Bonus");
  Step(5);
  // The list still holds the old asset, so its address cannot have been used again and a different
  // pointer means a new load.
  EXPECT_NE(UResources::Load<TextAsset>("Table"), loaded.at(0));
}

TEST_F(PatchedResources, ASavedPictureIsNotFetchedAgain) {
  TestWebServer server;
  server.Serve("/ad.png", {"picture"});
  const std::string cache = folder.Path() / "ads/", url = server.Url("/ad.png");
  // Nothing is saved yet, so this load asks the server; its answer is then saved under the same
  // address.
  EXPECT_TRUE(UResources::SaveAsset(cache, url, *UResources::LoadAsset(cache, url)));

  // From here on the server's answer differs from the saved one, and the text tells which of them
  // was read.
  server.Serve("/ad.png", {"newer"});
  std::string bytes;
  UResources::LoadAssetAsync(cache, url, [&](const WebRequestPtr& request) { bytes = request->Text(); });
  Step(2);
  EXPECT_EQ(bytes, "picture");
  EXPECT_TRUE(UResources::RemoveAsset(cache, url));
  EXPECT_EQ(UResources::LoadAsset(cache, url)->Text(), "newer");
}

TEST(ResourcePaths, StartBelowTheNearestResourcesFolder) {
  // A folder whose name merely ends in Resources counts, the one nearest to the file wins, and
  // both kinds of slash separate folders. With false the extension is dropped.
  EXPECT_EQ(PathUtil::GetResourcePath("Resources/Art\\MyResources\\UI/Icon.png", false), "UI/Icon");
  EXPECT_EQ(PathUtil::GetResourcePath("Art/Resources/Icon.png", true), "Icon.png");
  // A name that only begins with Resources does not count.
  EXPECT_FALSE(PathUtil::GetResourcePath("Art/ResourcesOld/Icon.png", true));
}

using Languages = PatchedResources;

TEST_F(Languages, TextsComeFromTheLanguagesFolderInItsCulture) {
  Resources::Provide("Words.json", R"({"Rate": "plain", "Blank": ""})");
  Resources::Provide("de/Words.json", R"({"Rate": "Rate$$${0}", "Blank": ""})");
  Localization::Init(LanguageEnum::de);
  LocalizedDict::Ins().Load("Words");
  // "$$$" becomes a line break, and German writes 0.5 as 0,5.
  EXPECT_EQ(T("Rate", 0.5f), "Rate\r\n0,5");
  // Without values the hole stays in the text.
  EXPECT_EQ(T("Rate"), "Rate\r\n{0}");
  // An empty text and an unknown key both come back as the key itself, and the hole in an unknown
  // key is not filled.
  EXPECT_EQ(T("Blank") + T("No{0}", 1), "BlankNo{0}");
  ExpectError("没有找到相应的本地化字符串:");

  Localization::SetLanguage(LanguageEnum::fr);
  // French has no folder of its own, so the plain table is read. The German texts were not
  // unloaded, so the keys are reported as repeated, and the later text wins.
  LocalizedDict::Ins().Load("Words");
  EXPECT_EQ(T("Rate"), "plain");
  ExpectError("发现重复的key");
}

TEST_F(Languages, TheLanguageFileOverrulesTheSystem) {
  using enum LanguageEnum;
  // The region decides for zh-HK, which is traditional Chinese, and makes no difference for pt-BR
  // and ja-JP. A language without texts gives unkonwn.
  const std::pair<const char*, LanguageEnum> tags[] = {
      {"zh", zh}, {"zh-HK", zht}, {"pt-BR", pt}, {"ja-JP", jp}, {"sv", unkonwn}};
  for (const auto& [tag, language] : tags) {
    Device::Current().language = tag;
    EXPECT_EQ(Localization::SystemLang(), language) << tag;
  }
  // The file may hold a name, even with a line break after it, or a number. The device is still
  // set to "sv" from the loop above, so zht and de can only have come from the file.
  const std::pair<const char*, LanguageEnum> files[] = {{"zht\n", zht}, {"7000", de}, {"7", unkonwn}};
  for (const auto& [text, language] : files) {
    Download("language", text);
    EXPECT_EQ(Localization::SystemLang(), language) << text;
  }
}

// The tables that the build merged from content/text.
TEST_F(Languages, EveryLanguageHasEveryTextWithHolesThatCanBeFilled) {
  const auto load = [](LanguageEnum language) {
    Localization::SetLanguage(language);
    LocalizedDict::Ins().UnLoad();
    for (const char* table : {"ScriptText", "UIPrefabText"}) LocalizedDict::Ins().Load(table);
    // Returned by value, so the English table outlasts the unloading for the next language.
    return LocalizedDict::Ins().Dict;
  };
  const auto english = load(LanguageEnum::en);
  // Ten values fill the holes {0} to {9}; a text with a higher one would fail.
  const std::vector<FormatArg> values(10, 1);
  for (const LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht}) {
    load(language);
    // The keys are those of the English table, so a key that only another language has is not
    // looked at.
    for (const auto& [key, text] : english) EXPECT_NO_THROW(LocalizedUtil::ToLocalized(key, values)) << key;
  }
}

}  // namespace
}  // namespace barricade
