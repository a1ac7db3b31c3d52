// The events by which the game model tells the views what has changed.
#pragma once

#include "client/host/ClientEvent.h"
#include "engine/base/Global.h"

namespace barricade {

class EventManage {
 public:
  static const ClientEvent& MaxLevelChange() { return Global<EventManage>().maxLevelChange_; }
  static const ClientEvent& RebirthDone() { return Global<EventManage>().rebirthDone_; }
  static const ClientEvent& ChallengeLevelChange() { return Global<EventManage>().challengeLevelChange_; }
  // With the hero's index (int) and whether it is dead (bool).
  static const ClientEvent& HeroDeadOrRevival() { return Global<EventManage>().heroDeadOrRevival_; }
  static const ClientEvent& PassportKeysChanged() { return Global<EventManage>().passportKeysChanged_; }
  // With the hero's RoleType.
  static const ClientEvent& HeroTeamOrRemove() { return Global<EventManage>().heroTeamOrRemove_; }

 private:
  ClientEvent maxLevelChange_;
  ClientEvent rebirthDone_;
  ClientEvent challengeLevelChange_;
  ClientEvent heroDeadOrRevival_;
  ClientEvent passportKeysChanged_;
  ClientEvent heroTeamOrRemove_;
};

}  // namespace barricade
