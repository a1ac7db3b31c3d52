#include "drive/gallery/Gallery.h"

#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/base/Time.h"
#include "engine/toolkit/ScreenSurvey.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

constexpr double SettleSeconds = 1;

// Filled before `main`, and only read after.
std::map<std::string, void (*)()>& Exhibits() {
  static std::map<std::string, void (*)()> exhibits;
  return exhibits;
}

class Shoot {
 public:
  Shoot(Driver& driver, fs::path folder) : driver_(driver), folder_(std::move(folder)), saves_(folder_ / "saves.tmp") {}

  void Begin() {
    fs::remove_all(saves_);
    driver_.RestartIn(SampleSave(), begun_);
    BecomeSamplePlayer(driver_);
    saved_ = WallClock::UnixSeconds();
    // A save is only whole on the disk once its game has let go of it.
    driver_.RestartIn(saves_ / "idle", saved_);
  }

  void Take(const std::string& name, void (*open)()) {
    try {
      fs::copy(SampleSave(), saves_ / name, fs::copy_options::recursive);
      driver_.RestartIn(saves_ / name, saved_);
      AwaitClearBoard();
      open();
      hands::Wait(SettleSeconds);
      driver_.SaveScreenshot(folder_ / (name + ".png"));
      ++pictures_;
      NoteClipped(name);
    } catch (const std::exception& error) {
      Log::Error("The exhibit {} failed: {}", name, error.what());
    }
  }

  JObject End(const fs::path& ownSave) {
    driver_.RestartIn(ownSave, begun_);
    fs::remove_all(saves_);
    return {{"pictures", pictures_}, {"clipped", clipped_}};
  }

 private:
  fs::path SampleSave() const { return saves_ / "sample"; }

  void NoteClipped(const std::string& name) {
    for (const Ref<Text>& label : ClippedTexts()) {
      if (seen_.insert(label->PlainText()).second) clipped_.Add(fmt::format("{}: {}", name, label->PlainText()));
    }
  }

  Driver& driver_;
  fs::path folder_;
  fs::path saves_;
  const int64_t begun_ = WallClock::UnixSeconds();
  // Every exhibit starts at the moment of the sample save, so that none finds the player has been away.
  int64_t saved_ = 0;
  int pictures_ = 0;
  JArray clipped_;
  std::set<std::string> seen_;
};

}  // namespace

JObject ShootGallery(Driver& driver, const fs::path& folder, std::string_view prefix) {
  const auto wanted = [&](const auto& exhibit) { return exhibit.first.starts_with(prefix); };
  if (std::ranges::none_of(Exhibits(), wanted)) throw CommandError(fmt::format("no exhibit begins with '{}'", prefix));

  const fs::path ownSave = Engine::Current().DataDir();
  Shoot shoot(driver, folder);
  shoot.Begin();
  for (const auto& exhibit : Exhibits()) {
    if (wanted(exhibit)) shoot.Take(exhibit.first, exhibit.second);
  }
  return shoot.End(ownSave);
}

bool RegisterExhibit(std::string name, void (*open)()) {
  if (!Exhibits().emplace(name, open).second) throw std::logic_error("Two exhibits are named " + name);
  return true;
}

}  // namespace barricade
