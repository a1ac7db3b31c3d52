/*
 * Turns a line of text into one call. RunCommand splits off the name, looks it up in the Commands
 * table and hands the rest to that entry's function as Operands. The function checks its operands,
 * acts through the hands, the driver or another tool, and returns the extra members of the answer.
 * Malformed input leaves as a CommandError, which Driver::Run turns into an answer.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/FrameTiming.h"
#include "drive/GuideFollower.h"
#include "drive/Hands.h"
#include "drive/Monkey.h"
#include "drive/State.h"
#include "drive/gallery/Gallery.h"
#include "drive/gallery/SamplePlayer.h"
#include "drive/player/ReferencePlayer.h"
#include "drive/soak/WayHome.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"

namespace barricade {
namespace {

// Some thirty years: anything longer is a slip.
constexpr double LargestAmount = 1e9;

// What follows a command's name.
class Operands {
 public:
  // The operands only view the line and the table's usage text, so they must not outlive the call
  // of RunCommand.
  Operands(std::string_view text, std::string_view usage) : text_(text), words_(SplitWords(text)), usage_(usage) {}

  // Spaces and all.
  std::string Text() const {
    // RunCommand has trimmed the text, so a command followed by blanks alone is rejected too.
    if (text_.empty()) Reject();
    return std::string(text_);
  }

  size_t Count(size_t least, size_t most) const {
    if (words_.size() < least || words_.size() > most) Reject();
    return words_.size();
  }

  std::string_view Word(size_t index) const { return words_.at(index); }

  template <class Number>
  Number Amount(size_t index) const {
    const std::optional<Number> amount = ParseNumber<Number>(Word(index));
    // Written as a negated range so that a NaN, which fails both comparisons, is rejected.
    if (!amount || !(*amount >= 0 && *amount <= LargestAmount)) Reject();
    return *amount;
  }

  template <class Number>
  Number OnlyAmount() const {
    // The count comes first, since Word throws out_of_range, not the usage, for a missing word.
    Count(1, 1);
    return Amount<Number>(0);
  }

  [[noreturn]] void Reject() const { throw CommandError(fmt::format("usage: {}", usage_)); }

 private:
  std::string_view text_;
  std::vector<std::string_view> words_;
  std::string_view usage_;
};

JObject WaitCommand(Driver&, const Operands& operands) {
  hands::Wait(operands.OnlyAmount<double>());
  return {};
}

JObject TapCommand(Driver&, const Operands& operands) {
  const size_t count = operands.Count(1, 2);
  // A first word that is a number means a pixel: "tap 10 20" on a screen 720 high taps (10.5,
  // 699.5), the middle of that pixel, while "tap 10" is rejected. Otherwise the second word is an
  // index from 0.
  if (!ParseNumber<float>(operands.Word(0))) {
    hands::TapButton(operands.Word(0), count == 2 ? operands.Amount<int>(1) : 0);
    return {};
  }
  operands.Count(2, 2);
  // A screenshot counts its rows from the top.
  const Vec2 pixel = glm::floor(Vec2(operands.Amount<float>(0), operands.Amount<float>(1))) + 0.5f;
  hands::Tap({pixel.x, Screen::Size().y - pixel.y});
  return {};
}

JObject KeyCommand(Driver&, const Operands& operands) {
  operands.Count(1, 1);
  const std::optional<Key> key = ParseEnum<Key>(operands.Word(0));
  if (!key) operands.Reject();
  hands::PressKey(*key);
  return {};
}

JObject TypeCommand(Driver&, const Operands& operands) {
  hands::TypeText(operands.Text());
  return {};
}

JObject PauseCommand(Driver&, const Operands& operands) {
  hands::LeaveFor(operands.OnlyAmount<double>());
  return {};
}

JObject MonkeyCommand(Driver& driver, const Operands& operands) {
  return {{"restarts", RunMonkey(driver, operands.OnlyAmount<int>())}};
}

JObject BoardCommand(Driver& driver, const Operands& operands) {
  operands.Count(0, 0);
  ReturnToBoard(driver);
  return {};
}

JObject SampleCommand(Driver& driver, const Operands& operands) {
  operands.Count(0, 0);
  BecomeSamplePlayer(driver);
  return {};
}

JObject PlayCommand(Driver&, const Operands& operands) {
  PlayAsReference(operands.OnlyAmount<double>());
  return {};
}

JObject GuideCommand(Driver&, const Operands& operands) {
  operands.Count(0, 0);
  if (!AwaitGuide()) throw CommandError("the guide asks for nothing");
  // AwaitGuide has just seen a request, so the result is not needed. "asks" then tells whether
  // another press is wanted within ten seconds, so a caller can repeat the command until it is
  // false.
  FollowGuide();
  constexpr double LongestPause = 10;
  return {{"asks", AwaitGuide(LongestPause)}};
}

JObject StateCommand(Driver& driver, const Operands& operands) {
  operands.Count(0, 0);
  JObject state = DescribeState();
  state.Set("errors", driver.ErrorCount());
  return state;
}

JObject ShotCommand(Driver& driver, const Operands& operands) {
  driver.SaveScreenshot(std::filesystem::absolute(operands.Text()));
  return {};
}

JObject GalleryCommand(Driver& driver, const Operands& operands) {
  constexpr std::string_view Only = " only ";
  const std::string text = operands.Text();
  // The last " only " splits the text: "out only Shop" gives the folder "out" and the prefix
  // "Shop". Without one, substr(0, npos) keeps the whole text as the folder.
  const size_t only = text.rfind(Only);
  const std::string prefix = only == std::string::npos ? "" : text.substr(only + Only.size());
  return ShootGallery(driver, std::filesystem::absolute(text.substr(0, only)), prefix);
}

JObject BenchCommand(Driver& driver, const Operands& operands) {
  // Read before Renderer() is called, so that a bad amount creates no graphics.
  const auto seconds = operands.OnlyAmount<double>();
  return TimeFrames(driver.Renderer(), seconds);
}

struct Command {
  std::string_view name;
  std::string_view usage;
  JObject (*run)(Driver&, const Operands&);
};

// An unknown command is answered with these names in this order, a rejected one with its usage.
constexpr Command Commands[] = {
    {"wait", "wait SECONDS", WaitCommand},
    {"tap", "tap Class.Handler [N], or tap X Y", TapCommand},
    {"key", "key Left|Right|Up|Down|Return|Escape", KeyCommand},
    {"type", "type TEXT", TypeCommand},
    {"pause", "pause SECONDS", PauseCommand},
    {"monkey", "monkey COUNT", MonkeyCommand},
    {"board", "board", BoardCommand},
    {"sample", "sample", SampleCommand},
    {"play", "play SECONDS", PlayCommand},
    {"guide", "guide", GuideCommand},
    {"state", "state", StateCommand},
    {"shot", "shot FILE", ShotCommand},
    {"gallery", "gallery DIR [only PREFIX]", GalleryCommand},
    {"bench", "bench SECONDS", BenchCommand},
};

}  // namespace

JObject RunCommand(Driver& driver, std::string_view line) {
  line = Trim(line);
  // Without a blank the name is the whole line, and the operands are empty.
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  std::string known;
  for (const Command& command : Commands) {
    if (command.name == name) return command.run(driver, {Trim(line.substr(name.size())), command.usage});
    known += fmt::format(" {}", command.name);
  }
  throw CommandError(fmt::format("unknown command '{}'; there are:{}", name, known));
}

}  // namespace barricade
