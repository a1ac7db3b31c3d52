/*
 * Opens registered exhibits one after another, each in its own copy of one sample save, then
 * photographs and checks them. The EXHIBIT macro fills a shared map during static initialisation.
 * ShootGallery picks names from it by prefix and gives VisitExhibits a callback, which runs once
 * an exhibit is open and has settled. VisitExhibits prepares the sample save first and returns to
 * the player's own save last.
 */
#include "drive/gallery/Gallery.h"

#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "drive/RemoteCheck.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/base/Time.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

constexpr double SettleSeconds = 1;

// Filled before `main`, and only read after.
std::map<std::string, void (*)()>& Exhibits() {
  // A local static is built on first use, so exhibits can register from other source files in
  // whatever order those are initialised.
  static std::map<std::string, void (*)()> exhibits;
  return exhibits;
}

void SaveSamplePlayer(Driver& driver, const fs::path& save) {
  driver.RestartIn(save, WallClock::UnixSeconds());
  BecomeSamplePlayer(driver);
  // A save is only whole on the disk once its game has let go of it.
  driver.RestartIn(save.parent_path() / "idle", WallClock::UnixSeconds());
}

// Every exhibit starts at the moment of the sample save, so that none finds the player has been away.
void OpenExhibit(Driver& driver, const std::string& name, const fs::path& sampleSave, int64_t time) {
  const fs::path save = sampleSave.parent_path() / name;
  fs::copy(sampleSave, save, fs::copy_options::recursive);
  driver.RestartIn(save, time);
  AwaitClearBoard();
  Exhibits().at(name)();
  hands::Wait(SettleSeconds);
}

// The names come in the map's alphabetical order, and an empty prefix matches them all.
// "ShopDiamonds" gives ShopDiamonds and ShopDiamondsUnreachable.
std::vector<std::string> NamesBeginningWith(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& exhibit : Exhibits()) {
    if (exhibit.first.starts_with(prefix)) names.push_back(exhibit.first);
  }
  if (names.empty()) throw CommandError(fmt::format("no exhibit begins with '{}'", prefix));
  return names;
}

}  // namespace

void VisitExhibits(Driver& driver, const std::vector<std::string>& names, const fs::path& folder,
                   const std::function<void(const std::string&)>& look) {
  // This must be read before the first restart, which moves the game to another save.
  const fs::path ownSave = Engine::Current().DataDir();
  const fs::path saves = folder / "saves.tmp";
  const int64_t begun = WallClock::UnixSeconds();
  // Leftovers of an interrupted run would make the copying in OpenExhibit fail, as it does not
  // overwrite files.
  fs::remove_all(saves);
  SaveSamplePlayer(driver, saves / "sample");
  const int64_t time = WallClock::UnixSeconds();
  for (const std::string& name : names) {
    // An exhibit that throws, while opening or in `look`, is logged and skipped, so the rest still
    // run and the player's game is still restored.
    try {
      OpenExhibit(driver, name, saves / "sample", time);
      look(name);
    } catch (const std::exception& error) {
      Log::Error("The exhibit {} failed: {}", name, error.what());
    }
  }
  // Restarting at the time the visit began keeps the minutes spent here from counting as absence.
  driver.RestartIn(ownSave, begun);
  fs::remove_all(saves);
}

JObject ShootGallery(Driver& driver, const fs::path& folder, std::string_view prefix) {
  int pictures = 0;
  std::set<std::string> seen;
  const JArray clipped;
  const JArray remote;
  VisitExhibits(driver, NamesBeginningWith(prefix), folder, [&](const std::string& name) {
    driver.SaveScreenshot(folder / (name + ".png"));
    ++pictures;
    for (const Ref<Text>& label : ClippedTexts()) {
      // The set spans the whole gallery: a text clipped in three views is listed once, under the
      // first.
      if (seen.insert(label->PlainText()).second) clipped.Add(fmt::format("{}: {}", name, label->PlainText()));
    }
    // The remote check comes after the picture because its key presses change the screen. It needs
    // focus navigation, so it is skipped where that is off.
    if (!FocusManager::Ins()->Enable()) return;
    for (const std::string& fault : FindRemoteFaults()) remote.Add(fmt::format("{}: {}", name, fault));
  });
  return {{"pictures", pictures}, {"clipped", clipped}, {"remote", remote}};
}

bool RegisterExhibit(std::string name, void (*open)()) {
  // A duplicate name throws during static initialisation, which ends the program before `main`.
  // The result only gives the macro's static constant something to be initialised with.
  if (!Exhibits().emplace(name, open).second) throw std::logic_error("Two exhibits are named " + name);
  return true;
}

}  // namespace barricade
