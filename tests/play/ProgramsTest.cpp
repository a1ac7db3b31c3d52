/*
 * Runs the built programs as child processes through the shell and checks their exit codes, their
 * output and what they leave on disk.
 */
#include "drive/Subprocess.h"
#include "play/PlayTest.h"

namespace barricade {
namespace {

using namespace ::testing;

class ProgramsTest : public Test {
 protected:
  // A shell command for one of the programs beside this one, with no display.
  std::string Command(const char* program) const {
    // On Linux this link leads to the running test program, whose file name is swapped for that of
    // its neighbour.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='{0}' '{1}' --data-dir '{0}/save'",
                       folder.Path().string(), path.string());
  }

  TempFolder folder;
};

TEST_F(ProgramsTest, BadOptionsGetTheUsage) {
  for (const char* options :
       {"--fast", "--size 540", "--size 0x960", "--size 540x960x2", "--server here", "--seed 1"}) {
    const ProgramResult result = RunShell(fmt::format("{} {} 2>&1", Command("barricade"), options));
    EXPECT_EQ(result.exitCode, 2) << options;
    EXPECT_THAT(result.output, HasSubstr("Usage:")) << options;
  }
}

TEST_F(ProgramsTest, AnEmptyDataFolderGetsTheUsageFromEveryProgram) {
  const std::pair<const char*, const char*> programs[] = {
      {"barricade", ""}, {"barricade-drive", "--seed 1"}, {"barricade-server", "--port 0"}};
  for (const auto& [program, others] : programs) {
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // With the home inside the empty folder, a save put in a default place would show up there.
    // The timeout ends a program that starts after all, with a code other than 2.
    const ProgramResult result =
        RunShell(fmt::format("HOME='{}' XDG_DATA_HOME= timeout 20 '{}' {} --data-dir '' "
                             "</dev/null 2>&1",
                             folder.Path().string(), path.string(), others));
    EXPECT_EQ(result.exitCode, 2) << program << ": " << result.output;
    EXPECT_THAT(result.output, HasSubstr("--data-dir")) << program;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << program;
  }
}

TEST_F(ProgramsTest, GameRefusesToRunUnseenAndTouchesNoSave) {
  // SDL's offscreen driver could start without a display, so the program itself has to refuse.
  const ProgramResult result = RunShell("SDL_VIDEODRIVER=offscreen " + Command("barricade") + " 2>&1");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.output, AllOf(HasSubstr("no display"), HasSubstr("barricade-drive")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save"));
}

TEST_F(ProgramsTest, DriverAnswersAFailedCommandWithOneLineAndFails) {
  // A pipeline exits with the code of its last command, here the driver's.
  const ProgramResult result = RunShell("echo dance | " + Command("barricade-drive") + " --seed 1 --now 0 2>/dev/null");
  EXPECT_EQ(result.exitCode, 1);
  // The pattern must match the whole output; its final dot stands for the line break.
  EXPECT_THAT(result.output, MatchesRegex(R"(\{"ok":false,"error":"[[:print:]]+"\}.)"));
}

}  // namespace
}  // namespace barricade
