// What an update check costs for the length of the server's list, and what refusing a bomb costs in memory.
#include <fstream>

#include "Bench.h"
#include "core/json/Json.h"
#include "core/security/MD5Util.h"
#include "core/update/UpdateManager.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/net/WebForm.h"
#include "engine/storage/Database.h"
#include "server/HttpServer.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

constexpr double Megabyte = 1024 * 1024;

// Hears only the end of a check, and takes every patch offered.
class Taker : public Tracked, public IUpdateListener {
 public:
  void OnPassUpdate() override { passed = true; }
  void OnFindMainUpdate(const std::string&) override {}
  void OnFindPatchUpdate(const std::string&, float) override { UpdateManager::Ins()->GotoPatchUpdate(); }
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override {}
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  void OnError(const std::string&) override { passed = true; }

  bool passed = false;
};

// What the server answers: a list of `deletions` patches to delete and one to fetch until the client has the level,
// and the same list with "nothing new" after. It is made before the clock starts, since the bench measures the
// game's side of a check.
struct Replies {
  std::string offer;
  std::string noNews;
  std::string bundle = Bundle::Pack({{"Fetched.txt", "fetched"}});
};

Replies MakeReplies(const std::string& origin, int deletions) {
  Replies replies;
  JObject patches;
  for (int i = 0; i < deletions; ++i) patches.Add(fmt::format("Gone{}", i), JObject{{"Version", 1}, {"MD5", ""}});
  patches.Add("Fetched", JObject{{"Version", 1}, {"Size", 1}, {"MD5", MD5Util::GetMD5(replies.bundle)}});
  const JObject offer{{"PatchVersion", 1}, {"URL", origin + "/{0}-{1}"}, {"Patches", patches}};
  for (const auto& [type, reply] : {std::pair{2, &replies.offer}, std::pair{0, &replies.noNews}}) {
    offer.Set("Type", type);
    *reply = JObject{{"P", offer}}.ToString();
  }
  return replies;
}

ServerReply Answer(const ServerRequest& request, const Replies& replies) {
  if (request.path != "/check") return {200, "application/octet-stream", replies.bundle};
  const JObject client = JObject::OptParse(WebForm::Decode(request.body).Find("P").value_or(""));
  return {200, "application/json", client["patchVersion"].OptInt() < 1 ? replies.offer : replies.noNews};
}

// The middle of five checks, each by a new game on a new data folder.
double CheckMilliseconds(Bench& bench, int deletions) {
  Replies replies;
  HttpServer server(0, [&replies](const ServerRequest& request) { return Answer(request, replies); });
  replies = MakeReplies(server.Origin(), deletions);
  std::vector<double> times(5);
  std::ranges::generate(times, [&] {
    Engine engine(bench.FreshEngine());
    Taker taker;
    return Bench::Milliseconds([&] {
      UpdateManager::Ins()->Init(100);
      UpdateManager::Ins()->CheckUpdate(server.Origin() + "/check", {}, taker);
      while (!taker.passed) engine.Step();
    });
  });
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// A new game's first dialog may lie over it.
bool BoardIsUp() {
  const Ref<MainBoard> board = MainBoard::Ins();
  return board && board->Object().IsActive();
}

// The middle of five starts, from nothing to the main board, of a game that has already been told of `deletions`
// deleted patches by the local server, which lists them at every check. Unlike the check above, this counts the
// server's building of the list too.
double StartMilliseconds(Bench& bench, int deletions) {
  const Options options{.engine = bench.FreshEngine()};
  const auto start = [&options] {
    Driver driver(options);
    while (!BoardIsUp()) driver.Run("wait 0.05");
    driver.Finish();
  };
  start();
  {
    Database server(options.engine.dataDir / "server" / "server.db");
    server.Transaction([&] {
      for (int i = 0; i < deletions; ++i) {
        server.Run("INSERT INTO patches VALUES(?, 1, '0', '')", {fmt::format("Gone{}", i)});
      }
    });
  }
  start();
  std::vector<double> times(5);
  std::ranges::generate(times, [&] { return Bench::Milliseconds(start); });
  std::ranges::sort(times);
  return times[times.size() / 2];
}

size_t StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoul(line.substr(field.size()));
  }
  return 0;
}

// How far the resident memory rose above where it stood while `work` ran.
double PeakRiseMegabytes(const std::function<void()>& work) {
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const size_t before = StatusKilobytes("VmRSS:");
  try {
    work();
  } catch (const std::exception&) {
  }
  return static_cast<double>(StatusKilobytes("VmHWM:") - before) * 1024 / Megabyte;
}

std::string DoublingTemplate() {
  std::string text = "<Template p0='0123456789abcdef'";
  for (int i = 1; i <= 40; ++i) text += fmt::format(" p{}='$p{}$p{}'", i, i - 1, i - 1);
  return text + "><Object name='$p40'/></Template>";
}

}  // namespace

BENCHMARK(update) {
  const double small = CheckMilliseconds(bench, 2'000);
  const double large = CheckMilliseconds(bench, 20'000);
  bench.Report("check that deletes 2,000 patches and fetches one", small, "ms");
  bench.Report("check that deletes 20,000 patches and fetches one", large, "ms");
  // The list is read twice, in the offer and in the check after the download; an entry that asks for no work costs
  // only that reading.
  bench.ReportAtMost("cost of ten times the entries", large / small, "times", 12);
  bench.ReportAtMost("cost of each further entry", (large - small) * 1000 / 18'000, "µs", 12);

  const double smallStart = StartMilliseconds(bench, 2'000);
  const double largeStart = StartMilliseconds(bench, 20'000);
  bench.Report("start to the main board, the server listing 2,000 deleted patches", smallStart, "ms");
  bench.Report("start to the main board, the server listing 20,000 deleted patches", largeStart, "ms");
  bench.ReportAtMost("start with ten times the entries", largeStart / smallStart, "times", 1.3);

  // A gigabyte would take as long to pack here as the rest together; a quarter shows the same.
  const std::string bomb = Bundle::Pack({{"Bomb.xml", std::string(256 << 20, '\0')}});
  bench.ReportAtMost("memory to refuse a zip that unpacks to 256 MB", PeakRiseMegabytes([&] { Bundle{bomb}; }), "MB",
                     8);
  Engine engine(bench.FreshEngine());
  Resources::Provide("Bomb.xml", DoublingTemplate());
  bench.ReportAtMost("memory to refuse a template of forty doubling parameters",
                     PeakRiseMegabytes([] { RequireTemplate("Bomb"); }), "MB", 8);
}

}  // namespace barricade
