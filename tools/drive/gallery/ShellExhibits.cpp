// The banners, the toast, the question and the covers that any part of the game may show.
#include "battle/Ports.h"
#include "drive/gallery/Gallery.h"
#include "generated/text/Progress.h"
#include "shell/common/CommonTip.h"
#include "shell/common/WaitTip.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

EXHIBIT(ShellVictory) { BattlePorts::Get().ShowResult(ShowType::Win); }
EXHIBIT(ShellNextWave) { BattlePorts::Get().ShowResult(ShowType::Pass); }

EXHIBIT(ShellDefeat) {
  MainBoard::Ins()->ShowDeadTip(true);
  BattlePorts::Get().ShowResult(ShowType::Lose);
}

EXHIBIT(ShellQuestion) { MainBoard::Ins()->DiamondClick(); }
EXHIBIT(ShellToast) { Toast(LString::Video_Not_Complete); }
EXHIBIT(ShellWaiting) { WaitTip::Show(0); }

}  // namespace barricade
