/*
 * A whole update is played between UpdateManager and a small web server. Publish adds to the
 * server's list of patches, Check restarts the game and asks for that list, and the Listener
 * accepts what is offered and writes the calls it gets into a story that the tests compare. The
 * list and its level grow through a test and the Update folder outlasts the restarts, so a second
 * Check shows what a later start of the game does. One test leaves the server out and compares two
 * ways of reading a reply.
 */
#include "core/resources/UResources.h"
#include "core/security/DESUtil.h"
#include "core/security/MD5Util.h"
#include "core/update/UpdateManager.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace barricade {
namespace {

using namespace std::string_literals;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes down what it hears and, as the game does, takes whatever is offered.
class Listener : public Tracked, public IUpdateListener {
 public:
  void OnPassUpdate() override { story += "pass"; }
  void OnFindMainUpdate(const std::string& info) override {
    story += "package " + info;
    // The answer is given from within the call, so the manager has to cope with being called back
    // before its own call returns.
    UpdateManager::Ins()->GoToMainUpdate();
  }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    story += fmt::format("{} {}, ", info, size);
    UpdateManager::Ins()->GotoPatchUpdate();
  }
  void OnPatchDownloadProgress(const std::string& name, float progress, int current, int total) override {
    // Only the last report for a file is written down, so the list has one entry for each finished
    // file, as in "A 1/2 ".
    if (progress == 1) files += fmt::format("{} {}/{} ", name, current, total);
  }
  void OnPatchDownloadFail(const std::string& error) override {
    story += "failed, ";
    failures.push_back(error);
  }
  void OnPatchDownloadFinish() override { story += "finished, "; }
  void OnVerifyStart() override { story += "verify, "; }
  void OnVerifyFail() override { story += "damaged, "; }
  void OnVerifySuccess() override { story += "intact, "; }
  void OnError(const std::string& error) override { story += "error " + error; }

  std::string story;
  std::string files;
  std::vector<std::string> failures;
};

class Updates : public EngineTest {
 protected:
  // The end of the story when patches were handled: after the downloads the files are verified
  // once more before the game goes on.
  static constexpr const char* Applied = "finished, verify, intact, pass";

  // Adds a file to the server's next patch level; without text it is a deletion.
  void Publish(const std::string& name, int version, const std::string& text, const std::string& extension = ".txt") {
    const std::string bytes = Bundle::Pack({{name + extension, text}});
    // The digest is sent in capitals, and an empty one marks a deletion. Each entry claims 10
    // bytes whatever its real length, which makes the sizes in the stories easy to add up.
    patches.Set(
        name,
        JObject{{"Version", version}, {"Size", 10}, {"MD5", text.empty() ? "" : ToUpper(MD5Util::GetMD5(bytes))}});
    server.Serve(fmt::format("/{}-{}", name, version), {bytes});
    // The offer gets a copy of the list, so that later changes to it reach the game only with the
    // next Publish. In the URL {0} is the name and {1} the version, which matches the address
    // served above.
    const JObject offer{
        {"PatchVersion", ++level}, {"Info", "news"}, {"URL", server.Url("/{0}-{1}")}, {"Patches", patches.Copy()}};
    server.Handle("/check", [offer, newest = level](const TestWebServer::Request& request) {
      const JObject client = JObject::OptParse(WebForm::Decode(request.body).Find("P").value());
      // Type 2 offers patches and type 0 says that there is nothing new; the level that the game
      // sends decides between them.
      offer.Set("Type", client["patchVersion"].AsInt() < newest ? 2 : 0);
      return TestWebServer::Reply{JObject{{"P", offer}}.ToString()};
    });
  }

  // Starts the game anew and lets a check run to its end; `meanwhile` runs while the server is asked.
  std::string Check(int versionCode = 100, const std::function<void()>& meanwhile = nullptr) {
    // The restart comes first, as the resources, the browser and the manager set up below belong
    // to the new run.
    Restart();
    Resources::Provide("A.txt", "built in");
    Resources::Provide("Table.json", "[]");
    // The address is noted and the comma makes the answer true, as if the browser had opened it.
    Device::Current().browser = [this](const std::string& url) { return opened.emplace_back(url), true; };
    listener.story = listener.files = "";
    listener.failures.clear();
    UpdateManager::Ins()->Init(versionCode);
    UpdateManager::Ins()->CheckUpdate(server.Url("/check"), {{"udid", "me"}}, listener);
    // The request is out, but no frame has passed in which its reply could be handled.
    if (meanwhile) meanwhile();
    Step(10);
    return listener.story;
  }

  static std::string TextOf(const std::string& path) {
    const std::shared_ptr<TextAsset> asset = UResources::Load<TextAsset>(path);
    return asset ? asset->text : "missing";
  }

  std::filesystem::path Downloaded(const std::string& name) const { return folder.Path() / "Update" / name; }

  // Reads the manifest as the game left it on disk, deciphered with the default DES key; it throws
  // if that gives no JSON object.
  PatchIndex Manifest() const {
    return PatchIndex::FromJson(JObject::Parse(DESFileUtil::DefaultRead(Downloaded(".patchIndex"))).value(), 0);
  }

  std::vector<std::string> ManifestNames() const {
    std::vector<std::string> names;
    for (const auto& [name, patch] : Manifest().Patches) names.push_back(name);
    return names;
  }

  TestWebServer server;
  // The whole list so far, not just the last change, since each offer carries all of it.
  JObject patches;
  int level = 0;
  Listener listener;
  std::vector<std::string> opened;
};

TEST_F(Updates, OnlyWhatIsNewIsFetchedAndItWins) {
  Publish("A", 1, "one");
  Publish("B", 1, "two");
  EXPECT_EQ(Check(), "news 20, "s + Applied);
  EXPECT_EQ(listener.files, "A 1/2 B 2/2 ");
  EXPECT_EQ(TextOf("A"), "one");
  // The last request is a second check, sent after the downloads; it already reports the new level
  // 2 and is answered with nothing new.
  EXPECT_EQ(WebForm::Decode(server.Requests().back().body).Find("P"),
            R"({"version":100,"patchVersion":2,"udid":"me"})");
  EXPECT_EQ(Check(), "verify, intact, pass");

  Publish("B", 2, "");
  Publish("C", 1, "three");
  // The size counts the whole list without its deletions, here A and C with 10 each, although only
  // B and C are handled.
  EXPECT_EQ(Check(), "news 20, "s + Applied);
  EXPECT_EQ(listener.files, "B 1/2 C 2/2 ");
  EXPECT_EQ(TextOf("A") + TextOf("B") + TextOf("C"), "onemissingthree");
  // Four calls of Publish have raised the level to 4.
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 4);
}

TEST_F(Updates, ADamagedFileAloneIsFetchedAgain) {
  Publish("A", 1, "one");
  Publish("B", 1, "two");
  Check();
  ReplaceFile(Downloaded("A"), "scratched");
  // The server has nothing new, yet verifying finds the damage. The repair is offered with the
  // size of the damaged file alone, and its download ends after the report of damage.
  EXPECT_EQ(Check(), "verify, news 10, damaged, "s + Applied);
  EXPECT_EQ(listener.files, "A 1/1 ");
  EXPECT_EQ(TextOf("A"), "one");
}

// A server error, a download cut off halfway, a wrong digest: each is named, and the files after it still come.
TEST_F(Updates, AFileThatCannotBeTakenIsNamedAndTheOthersStillCome) {
  Publish("A", 1, "one");
  Publish("B", 1, "two");
  // Publish has just served the proper bytes at this address, so the fault must be set after it.
  // The same goes for the two below.
  server.Serve("/B-1", {"", 500});
  Publish("C", 1, "three");
  server.Serve("/C-1", {.body = "bytes", .fault = TestWebServer::Fault::HangUpHalfway});
  Publish("D", 1, "four");
  server.Serve("/D-1", {"forged"});
  Publish("E", 1, "five");
  EXPECT_EQ(Check(), "news 50, failed, failed, failed, "s + Applied);
  EXPECT_THAT(listener.failures, ElementsAre(HasSubstr("\"B\" is not taken: HTTP 500"), HasSubstr("\"C\" is not taken"),
                                             HasSubstr("\"D\" is not taken: its MD5 differs")));
  EXPECT_EQ(TextOf("A") + TextOf("B") + TextOf("D") + TextOf("E"), "onemissingmissingfive");

  // What failed is asked for again at the next start, and arrives once the server has mended it.
  Publish("B", 2, "mended");
  // C and D are still broken and fail again, while B arrives. The size is again that of all five
  // files, 5 * 10 = 50.
  EXPECT_EQ(Check(), "news 50, failed, failed, "s + Applied);
  EXPECT_EQ(TextOf("B"), "mended");
}

TEST_F(Updates, AWrongDownloadLeavesTheOlderFile) {
  Publish("A", 1, "one");
  Check();
  Publish("A", 2, "two");
  server.Serve("/A-2", {"forged"});
  // The forged bytes fail the digest, so they must not replace the file that is already there.
  EXPECT_EQ(Check(), "news 10, failed, "s + Applied);
  EXPECT_EQ(TextOf("A"), "one");
}

TEST_F(Updates, AnUnsafeNameIsRefusedAndTouchesNothing) {
  // This file lies beside the Update folder, just where the name "../save" would lead.
  ReplaceFile(folder.Path() / "save", "mine");
  // The s suffix keeps the zero byte inside its name, where a plain literal would end. The
  // manifest's own name is refused as well, since such a patch would touch the manifest itself.
  const std::string names[] = {""s, "."s, ".."s, "../save"s, "a\\b"s, "a\0b"s, ".patchIndex"s};
  // They are published as deletions, so a name that got through could delete something.
  for (const std::string& name : names) Publish(name, 1, "");
  Publish("A", 1, "one");
  EXPECT_EQ(Check(), "news 10, failed, failed, failed, failed, failed, failed, failed, "s + Applied);
  EXPECT_THAT(listener.failures, Each(HasSubstr("is not taken: it is no name for a patch")));
  // Refused names count in the total, which makes A the eighth of eight.
  EXPECT_EQ(listener.files, "A 8/8 ");
  EXPECT_EQ(ReadFile(folder.Path() / "save"), "mine");
  EXPECT_EQ(TextOf("A"), "one");
}

TEST_F(Updates, AnotherAppVersionOrAnUnreadableManifestDropsAllPatches) {
  Publish("A", 1, "one");
  Check();
  // Patches belong to one app version, so Init with another drops them at once, before the server
  // is asked.
  UpdateManager::Ins()->Init(101);
  EXPECT_EQ(TextOf("A"), "built in");
  // Check starts version 100 again and fetches A anew, so that the manifest has a patch to lose.
  Check();
  ReplaceFile(Downloaded(".patchIndex"), "nonsense");
  UpdateManager::Ins()->Init(100);
  EXPECT_EQ(TextOf("A"), "built in");
  // At level 0 the next check will be offered everything again.
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);
}

TEST_F(Updates, APatchSetAsideIsNeitherRepairedNorPassedOverWhenMended) {
  Publish("A", 1, "one");
  Publish("Table", 1, R"([{"ID": 1, )", ".json");
  Check();
  std::string table;
  // Loading the table during the check fails on the cut JSON and sets the patch aside. Verifying
  // must not take the file that is now gone for damage and fetch the broken one again.
  EXPECT_EQ(Check(100, [&] { table = TextOf("Table"); }), "verify, intact, pass");
  EXPECT_EQ(table, "[]");
  EXPECT_TRUE(UpdateManager::Ins()->PatchSetAsideSinceCheck());
  EXPECT_EQ(Check(), "verify, intact, pass");
  EXPECT_EQ(TextOf("A"), "one");

  // The version is still 1, so only the new digest tells that the patch was mended.
  Publish("Table", 1, R"([{"ID": 1}])", ".json");
  // A and the table count 10 each in the size, but only the table is fetched.
  EXPECT_EQ(Check(), "news 20, "s + Applied);
  EXPECT_EQ(listener.files, "Table 1/1 ");
  EXPECT_EQ(TextOf("Table"), R"([{"ID": 1}])");
}

TEST_F(Updates, AnOfferOfNothingNewPassesAtTheFirstCheck) {
  Publish("A", 1, "one");
  Check();
  const std::string known = JObject{{"A", patches["A"]}}.ToString();
  // An empty list, one with the file that is already there, and a deletion, having no digest, of a
  // file that is not there.
  for (const std::string& listed : {"{}"s, known, R"({"B": {"Version": 1}})"s}) {
    // Doubled braces are single ones in the result, and {} takes the list.
    server.Serve("/check", {fmt::format(R"({{"P": {{"Type": 2, "PatchVersion": 1, "Patches": {}}}}})", listed)});
    const size_t asked = server.Requests().size();
    EXPECT_EQ(Check(), "verify, intact, pass") << listed;
    // One request means that no second check followed, as it does after patches are handled.
    EXPECT_EQ(server.Requests().size(), asked + 1) << listed;
  }
  EXPECT_EQ(TextOf("A"), "one");
}

TEST_F(Updates, EachKindOfReplyReachesTheListener) {
  // An empty object passes like type 0, and an unknown type brings no call at all. For a package,
  // only the https address may reach the browser. A patch address that is a local file, or that
  // has a hole nobody fills, fails for that file alone.
  const std::pair<TestWebServer::Reply, std::string> cases[] = {
      {{"{}"}, "verify, intact, pass"},
      {{R"({"P":{"Type":9}})"}, ""},
      {{R"({"E":"closed"})"}, "error closed"},
      {{"", 500}, "error HTTP 500"},
      {{"<html>"}, "error The update server's reply is not a JSON object"},
      {{R"({"P":{"Type":1,"Info":"new","URL":"https://example.org/app"}})"}, "package new"},
      {{R"({"P":{"Type":1,"URL":"file:///bin/sh"}})"}, "package "},
      {{R"({"P":{"Type":2,"URL":"file:///etc/{0}","Patches":{"hostname":{"MD5":"0"}}}})"}, " 0, failed, "s + Applied},
      {{R"({"P":{"Type":2,"URL":"http://{5}","Patches":{"A":{"MD5":"0"}}}})"}, " 0, failed, "s + Applied},
  };
  for (const auto& [reply, story] : cases) {
    server.Serve("/check", reply);
    EXPECT_EQ(Check(), story) << reply.body;
  }
  // The list is not cleared between checks, so it shows that none of the other replies opened
  // anything.
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/app"));
}

// Of twenty thousand deletions, only those of files that are there are handled, counted and recorded; the others
// cost no look at the disk, no report and no room in the manifest.
TEST_F(Updates, AHugeListCostsOnlyWhatItChanges) {
  Publish("A", 1, "one");
  Check();
  // Set before the calls of Publish below, because an offer takes its copy of the list when it is
  // published.
  for (int i = 0; i < 20'000; ++i) patches.Set(fmt::format("Gone{}", i), JObject{{"Version", 1}, {"MD5", ""}});
  ReplaceFile(Downloaded("Gone7"), "old");
  Publish("A", 2, "");
  Publish("B", 1, "two");
  // Deletions add nothing to the size, so the 10 is that of B alone.
  EXPECT_EQ(Check(), "news 10, "s + Applied);
  // Of more than twenty thousand entries three are handled: A and Gone7 are deleted, B is fetched.
  EXPECT_EQ(listener.files, "A 1/3 Gone7 2/3 B 3/3 ");
  EXPECT_FALSE(std::filesystem::exists(Downloaded("Gone7")));
  // With its patch deleted A falls back to the built-in text.
  EXPECT_EQ(TextOf("A") + TextOf("B"), "built intwo");
  // The manifest must not be written once for each entry of the list, as that would be thousands
  // of writes.
  EXPECT_EQ(UpdateManager::Ins()->ManifestWrites(), 3);
  EXPECT_THAT(ManifestNames(), ElementsAre("B"));
  EXPECT_EQ(Check(), "verify, intact, pass");

  // A file that the list deletes and that has come back goes at a check that brings nothing new.
  ReplaceFile(Downloaded("Gone9"), "back");
  // Nothing new is offered, but verifying finds the file that should be gone. Its deletion has the
  // size 0 and runs as a repair.
  EXPECT_EQ(Check(), "verify, news 0, finished, damaged, verify, intact, pass");
  EXPECT_FALSE(std::filesystem::exists(Downloaded("Gone9")));
}

// The reply is read entry by entry, which must come to what a tree of the same text says, whatever the text holds.
TEST(CheckReplyReading, AgreesWithATreeOfTheText) {
  // The yardstick: it parses the whole text, turns the patches into a map and takes them and "P"
  // out, so that the rest can be compared with the parts of a CheckReply. Text that cannot be
  // parsed gives nullopt.
  const auto asTree = [](std::string_view text) -> std::optional<std::string> {
    const std::optional<JObject> tree = JObject::OptParse(text, std::nullopt);
    if (!tree) return std::nullopt;
    // Copied, so that taking out the patches below leaves the parsed tree alone.
    const JObject announcement = (*tree)["P"].OptObject().Copy();
    const PatchMap patches = Patch::CreateDicFromJObj(announcement["Patches"].OptObject());
    const JObject body = tree->Copy();
    body.Remove("P");
    announcement.Remove("Patches");
    return body.ToString() + announcement.ToString() + Patch::DicToJObj(patches).ToString() +
           std::to_string(patches.size());
  };
  // Must put the same parts together in the same order as asTree, or equal readings would differ
  // as text.
  const auto streamed = [](std::string_view text) -> std::optional<std::string> {
    const std::optional<CheckReply> reply = CheckReply::Read(text);
    if (!reply) return std::nullopt;
    return reply->body.ToString() + reply->announcement.ToString() + Patch::DicToJObj(reply->patches).ToString() +
           std::to_string(reply->patches.size());
  };
  // Among them are names given twice, lists where objects belong, numbers as text, a number too
  // large for a float, text after the end, a bracket that does not match and no text at all.
  const std::vector<std::string> replies{
      R"({"P":{"Type":2,"Patches":{"a":{"Version":1,"MD5":"x"},"b":{"Version":"2","Size":"3.5","MD5":7}}}})",
      R"({"P":{"Patches":{"a":{"Version":1},"b":2,"a":{"MD5":"y","MD5":"z"},"c":[1,{"Version":3}]},"Info":"i"}})",
      R"({"E":"no","P":{"Patches":{"a":{}},"Patches":[1,2]},"Q":{"Patches":{"q":{}}}})",
      R"({"P":{"Patches":{"a":{"Version":1}}},"P":{"Type":0},"X":[{"P":1}]})",
      R"({"P":[{"Patches":{}}],"P2":{"Patches":{"b":{}}}})",
      R"({"P":{"Patches":{"a":{"Version":1,"Size":1e39,"MD5":null}}}} {"later":1})",
      R"([{"P":{}}])",
      R"({"P":{"Patches":{"a":{"Version":1}}} ] )",
      "",
  };
  for (const std::string& reply : replies) EXPECT_EQ(streamed(reply), asTree(reply)) << reply;
  // The fixed seed makes each run try the same texts, so a failure can be repeated.
  RandomSource random(3);
  const std::string seed = replies[1];
  const auto place = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size())); };
  for (int round = 0; round < 20'000; ++round) {
    std::string text = seed;
    // Up to four characters are replaced, with characters of the reply itself, so that brackets,
    // quotes and commas often land in wrong places. Every seventh text is also cut short.
    for (int edits = round % 5; edits > 0; --edits) text[place(text)] = seed[place(seed)];
    if (round % 7 == 0) text.resize(place(text));
    ASSERT_EQ(streamed(text), asTree(text)) << text;
  }
}

// A manifest that lists every deletion ever made is still read; those of files that are gone leave it, and a file
// listed as deleted that is there after all is deleted.
TEST_F(Updates, AManifestOfManyDeletionsIsReadAndShrinks) {
  Publish("A", 1, "one");
  Check();
  PatchIndex manifest = Manifest();
  PatchMap deletions;
  // Without a digest the entry is a deletion.
  for (int i = 0; i < 20'000; ++i) deletions.emplace_back(fmt::format("Gone{}", i), Patch{.Version = 1});
  manifest.UpdatePatches(deletions);
  // Must be the version that Check starts with, or Init would drop the patches together with the
  // manifest.
  manifest.Version = 100;
  manifest.WriteToFile();
  ReplaceFile(Downloaded("Gone7"), "old");
  // Deleting asks for no download, so it ends before the check says that something was amiss.
  EXPECT_EQ(Check(), "verify, news 0, finished, damaged, verify, intact, pass");
  EXPECT_FALSE(std::filesystem::exists(Downloaded("Gone7")));
  // The deletions have left the manifest, Gone7 included once its file was deleted.
  EXPECT_THAT(ManifestNames(), ElementsAre("A"));
  EXPECT_EQ(TextOf("A"), "one");
  EXPECT_EQ(Check(), "verify, intact, pass");
}

// The folder's bound counts what it holds already; a reply that would pass it is cut off at once.
TEST_F(Updates, WhatWouldPassTheFolderBoundIsNotTaken) {
  std::string noise(3000, ' ');
  // Packing can do little with such noise: 3000 characters out of 90 still need about 2400 bytes,
  // more than the bound of 2000 below. Unsigned overflow wraps around, so the text is the same in
  // every run.
  for (uint32_t i = 0, seed = 1; i < noise.size(); ++i)
    noise[i] = static_cast<char>(' ' + (seed = seed * 69069 + 1) % 90);
  Publish("A", 1, "one");
  Publish("B", 1, noise);
  Publish("C", 1, "three");
  // The bound is set while the check is under way, because Check starts with a restart and would
  // set up the manager after any earlier change.
  EXPECT_EQ(Check(100, [] { UpdateManager::Ins()->MaxFolderBytes = 2000; }), "news 30, failed, "s + Applied);
  EXPECT_THAT(listener.failures, ElementsAre(HasSubstr("\"B\" is not taken: The reply is longer than")));
  // C comes after the refused file and still fits, so B has used up none of the room.
  EXPECT_EQ(TextOf("A") + TextOf("C"), "onethree");

  Publish("D", 1, "four");
  // What the folder holds from the first check already reaches 500 bytes, so neither B, asked for
  // again, nor the small D is taken.
  EXPECT_EQ(Check(100, [] { UpdateManager::Ins()->MaxFolderBytes = 500; }), "news 40, failed, failed, "s + Applied);
  EXPECT_THAT(listener.failures, Each(HasSubstr("is not taken: Update holds its 500 bytes")));
}

}  // namespace
}  // namespace barricade
