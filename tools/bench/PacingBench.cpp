// How the game unfolds for the reference player, for one who does nothing, and for a strong squad far into the game.

#include <future>

#include "Bench.h"
#include "battle/flow/GameManager.h"
#include "drive/Driver.h"
#include "drive/GuideFollower.h"
#include "drive/Hands.h"
#include "drive/Subprocess.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/storage/Files.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

// PlayThrough gets the seeds 1 to 5, each in a process and a folder of its own.
constexpr int Seeds = 5;
constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double LongestPlay = 10 * Hour;
// Also the resolution of every figure taken from a History: a milestone is seen up to 30 seconds
// of play after it was reached.
constexpr double Stretch = 30;
constexpr int LastDungeonLevel = 301;

// One reply to the driver's `state` command. The level can fall from one moment to the next, so
// progress is judged by maxLevel.
struct Moment {
  double seconds;
  int level, maxLevel, defeats;
  bool tutorialDone;
};

using History = std::vector<Moment>;

// In a process of its own, since a process has one engine.
History PlayThrough(int seed, const fs::path& folder) {
  // The whole script is written beforehand: 36,000 seconds in stretches of 30 make 1,200 pairs of
  // `play` and `state`.
  std::string script;
  for (double planned = 0; planned < LongestPlay; planned += Stretch)
    script += fmt::format("play {}\nstate\n", Stretch);
  ReplaceFile(folder / "script", script);
  BackgroundProgram game(fmt::format(
      "'{0}' --data-dir '{1}/data' --seed {2} --now 1736942400 < '{1}/script' 2>/dev/null",
      (fs::read_symlink("/proc/self/exe").parent_path() / "barricade-drive").string(), folder.string(), seed));
  History history;
  // Ends at ten hours of play or at level 301, whichever comes first, so part of the script may go
  // unread. The body runs at least once or throws, so a returned history is not empty; First and
  // LongestStall rely on that.
  while (history.empty() || (history.back().seconds < LongestPlay && history.back().maxLevel < LastDungeonLevel)) {
    // Drops the reply to `play`; the next line answers `state`. Each pair of commands must yield
    // two lines, or the reader falls out of step.
    game.ReadLine();
    const JToken state = JToken::Parse(game.ReadLine());
    // Thrown on the thread of std::async, so it is kept in the future and comes out of get() in
    // the pacing measurement.
    if (state["errors"].AsInt() > 0) throw std::runtime_error(fmt::format("seed {} logged an error", seed));
    history.push_back({state["seconds"].AsDouble(), state["level"].AsInt(), state["maxLevel"].AsInt(),
                       state["defeats"].AsInt(), state["guide"].AsString() == "Complete"});
  }
  return history;
}

// The last one when there is none.
Moment First(const History& history, const std::function<bool(const Moment&)>& holds) {
  // A milestone that was not reached takes the time of the last moment. A run of ten hours without
  // level 11 thus reports 600 minutes and misses its limit of 12.
  const auto found = std::ranges::find_if(history, holds);
  return found == history.end() ? history.back() : *found;
}

double LongestStall(const History& history) {
  double longest = 0;
  const Moment* record = &history.front();
  for (const Moment& moment : history) {
    // Measured before the record moves on, so the time up to the new highest level counts. With
    // highest levels 5, 5 and 6 at 30, 60 and 90 seconds, the stall is 60. A stall that lasts to
    // the end of the history counts as well.
    longest = std::max(longest, moment.seconds - record->seconds);
    if (moment.maxLevel > record->maxLevel) record = &moment;
  }
  return longest;
}

// Leaves out the stretches with a defeat, a dungeon or a jump in them.
double SecondsPerLevel(const History& history) {
  double seconds = 0, levels = 0;
  for (size_t i = 1; i < history.size(); ++i) {
    const int gained = history[i].level - history[i - 1].level;
    const double taken = history[i].seconds - history[i - 1].seconds;
    // A stretch that gains no level stays in, since slow winning is still winning. With two
    // stretches of 30 seconds that gain 2 and 0 levels, and one of 30 with a defeat, the answer is
    // 60 / 2 = 30 seconds.
    if (gained < 0 || gained > 5 || taken > 2 * Stretch || history[i].defeats != history[i - 1].defeats) continue;
    seconds += taken;
    levels += gained;
  }
  return seconds / levels;
}

void ReportBetween(Bench& bench, const std::string& what, double value, std::string_view unit, double least,
                   double most) {
  // One line is printed, for the bound that matters. Between 12 and 30, a value of 8 is reported
  // against at least 12 and misses; 20 is reported against at most 30 and meets it.
  value < least ? bench.ReportAtLeast(what, value, unit, least) : bench.ReportAtMost(what, value, unit, most);
}

void ReportSeed(Bench& bench, int seed, const History& history) {
  const auto label = [&](std::string_view what) { return fmt::format("seed {}: {}", seed, what); };
  const Moment tutorial = First(history, &Moment::tutorialDone);
  const Moment eleventh = First(history, [](const Moment& moment) { return moment.maxLevel >= 11; });
  // Compared with the count at the end of the tutorial, so that a defeat during the tutorial is
  // not taken for the first one.
  const Moment defeat = First(history, [&](const Moment& moment) { return moment.defeats > tutorial.defeats; });
  bench.ReportAtMost(label("tutorial complete"), tutorial.seconds / Minute, "min", 8);
  bench.ReportAtMost(label("level 11"), eleventh.seconds / Minute, "min", 12);
  ReportBetween(bench, label("a level, while winning"), SecondsPerLevel(history), "s", 12, 30);
  ReportBetween(bench, label("first defeat, at level"), defeat.maxLevel, "", 30, 100);
  bench.ReportAtMost(label("longest time without a new highest level"), LongestStall(history) / Minute, "min", 90);
  // The label names the level that was reached, because a run may use up its time before level
  // 301.
  ReportBetween(bench, label(fmt::format("level {}", history.back().maxLevel)), history.back().seconds / Hour, "h", 3,
                10);
}

Options NewPlayer(Bench& bench) {
  Options options;
  options.engine = bench.FreshEngine();
  return options;
}

bool HasLost() { return GameManager::Ins()->GameState == GameState::Lose; }

// Does what the guide asks until it is complete, then only waits. The limit of an hour ends the
// wait when no defeat comes.
void NeverUpgrading(Bench& bench) {
  Driver driver(NewPlayer(bench));
  while (AwaitGuide() && Services::Plot().CurrentGuide != GuideType::Complete) FollowGuide();
  while (!HasLost() && Time::RealNow() < Hour) hands::Wait(1);
  bench.ReportAtMost("a player who never upgrades is stopped at level", Services::Common().MaxLevel(), "", 39);
}

// The sample player's five, at a quarter of the level and with all their stars and gear, play the area up to its boss.
void LateGame(Bench& bench, int bossLevel) {
  Driver driver(NewPlayer(bench));
  BecomeSamplePlayer(driver);
  // For a boss at level 1000 the highest level becomes 1001, the heroes get level 250 and play
  // starts at 991.
  Services::Common().SetMaxLevel(bossLevel + 1);
  for (EquipInfo* kind : Services::Equip().EquipInfos()) kind->Amount = kind->Data.MaxCount;
  for (const HeroPtr& hero : Services::Team().CurPlaceHero()) {
    hero->Level = std::min(bossLevel / 4, HeroInfo::MaxLevel);
    while (!hero->IsMaxStarLevel()) hero->UpStar();
    // Comes after the level and the stars are set, so that the refresh sees both.
    hero->RefreshData();
  }
  GameManager::Ins()->ImmediateSetLevel(bossLevel - 9, 1);
  // Counts from the starting level: with a boss at 1000, the challenge level has to move from 991
  // to 1001 for ten, which takes in the boss itself.
  const auto passed = [&] { return Services::Common().ChallengeLevel() - (bossLevel - 9); };
  while (!HasLost() && passed() < 10 && Time::RealNow() < Hour) hands::Wait(1);
  bench.ReportAtLeast(fmt::format("levels won by a well-built squad, up to {}", bossLevel), passed(), "", 10);
}

}  // namespace

// The seeds play in processes of their own while this one goes through the other parts. Those run
// one after another, because each has its Driver in this process and must give it up before the
// next begins.
LONG_BENCHMARK(pacing) {
  std::vector<std::future<History>> runs;
  for (int seed = 1; seed <= Seeds; ++seed)
    runs.push_back(std::async(std::launch::async, PlayThrough, seed, bench.NewFolder()));
  // Runs on this thread while the seeds play. The folders were already made here too, as arguments
  // evaluated before each launch, so the threads do not touch bench.
  NeverUpgrading(bench);
  for (const int bossLevel : {1000, 2000, 3000, 4000}) LateGame(bench, bossLevel);
  // get() waits for the seed and hands its history over once. The lines come out in the order of
  // the seeds, whichever finishes first.
  for (int seed = 1; seed <= Seeds; ++seed) ReportSeed(bench, seed, runs[seed - 1].get());
}

}  // namespace barricade
