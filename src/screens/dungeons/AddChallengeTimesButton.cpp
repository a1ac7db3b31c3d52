#include "screens/dungeons/AddChallengeTimesButton.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Dungeons.h"
#include "model/progress/DungeonsService.h"
#include "model/services/PendingRow.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Countdown.h"

namespace barricade {
namespace {

// When the last video for a longer run was watched: saved with the extension it gave.
struct WatchRow : PendingRow<int64_t> {
  WatchRow() : PendingRow(AddChallengeTimesButton::WatchAdTime, 0) {}
};

}  // namespace

REGISTER_COMPONENT(AddChallengeTimesButton);

void AddChallengeTimesButton::Describe(Type<AddChallengeTimesButton>& type) {
  type.Field("time", &AddChallengeTimesButton::time).Method("AdBtnClick", &AddChallengeTimesButton::AdBtnClick);
}

void AddChallengeTimesButton::OnStart() {
  // The save keeps the moment as it was, so a clock set back and put right changes nothing.
  _watchTime = TimeUtil::CooldownEnd(Global<WatchRow>().Get() + M3, M3) - M3;
  if (IsCoolingDown()) ShowCooldown();
}

bool AddChallengeTimesButton::IsCoolingDown() const { return TimeUtil::Timestamp() < _watchTime + M3; }

void AddChallengeTimesButton::ShowCooldown() {
  const Ref<SceneObject> cover = time->Object().Parent();
  cover->SetActive(true);
  StartRoutine(CountDown(time, _watchTime + M3, [cover] { cover->SetActive(false); }));
}

void AddChallengeTimesButton::AdBtnClick() {
  if (IsCoolingDown()) return;
  if (!Services::Dungeons().CheckCanAddExtensionTime()) return Toast(LString::Dungeon_Extensions_Full);
  OfferVideo(this, {}, [this] {
    AdFinish();
    StatEvent::Dungeons.Trigger({{"AddTime", 1}});
  });
}

void AddChallengeTimesButton::AdFinish() {
  _watchTime = TimeUtil::Timestamp();
  Global<WatchRow>().Set(_watchTime);
  Services::Dungeons().AddExtensionTimeTimes();
  Services::SaveWithFrame();
  ShowCooldown();
}

}  // namespace barricade
