// The fixture of tests that need the services: a new player, the shipped tables and English texts, and a client on a
// scripted host.
#pragma once

#include "client/host/Client.h"
#include "core/localization/LocalizedDict.h"
#include "engine/storage/Preferences.h"
#include "model/RecordingPorts.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/TimeUtil.h"
#include "model/upgrades/EquipService.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace barricade {

class ModelTest : public EngineTest {
 protected:
  void SetUp() override { StartModel(); }

  virtual std::shared_ptr<RecordingPorts> MakePorts() { return std::make_shared<RecordingPorts>(); }

  void StartModel() {
    StartClient();
    Services::LoadServices();
  }

  // All that comes before the services.
  void StartClient() {
    LocalizedDict::Ins().Load("ScriptText");
    host = ScriptedHost::Install();
    Client::Create()->Init();
    ASSERT_TRUE(RunUntil(Client::IsInited));
    ports = MakePorts();
    ModelPorts::Install(ports);
  }

  // Quits, and plays again that many seconds later.
  void Reopen(int64_t secondsAway = 0) {
    Restart();
    engine->SkipTime(static_cast<double>(secondsAway));
    StartModel();
  }

  void ReopenAt(int64_t unixSeconds) { Reopen(unixSeconds - TimeUtil::Timestamp()); }

  // Saves every service now, as a pause would.
  static void SaveNow() {
    Services::SaveWithFrame();
    Global<Preferences>().Flush();
  }

  // Ends the frame, then the process, without a save.
  void KillAndReopen() {
    Step();
    RestartAfterKill();
    StartModel();
  }

  // A hero that is the same every time: it has no kills, and all its passives shorten its cooldown.
  static HeroPtr AddHero(int heroID = 1001, int level = 1, int star = 1, int skillID = 10001) {
    const JObject passive{{"SkillID", 20004}, {"Rank", 1}};
    const HeroPtr hero = std::make_shared<HeroInfo>(
        JObject{{"Index", FirstFixedHero + Services::Package().NowHeroCount()},
                {"HeroID", heroID},
                {"Level", level},
                {"StarLevel", star},
                {"ActionSkill", JObject{{"SkillID", skillID}, {"Rank", 1}}},
                {"PassiveSkill", JArray::From(std::vector<JToken>(HeroInfo::PassiveSlots, passive))}});
    Services::Package().AddHeroByInfo(hero, true);
    return hero;
  }

  // Opens that place, counted through all teams, and puts the hero there without sending it into battle.
  static HeroPtr Place(const HeroPtr& hero, int index) {
    TeamPlaceInfo& place = *Services::Team().AllPlace().at(index);
    place.Unlock();
    hero->SetTeam(place, true);
    return hero;
  }

  // The best kind of equipment that has this gain.
  static EquipInfo& Gear(EquipGainType gain) {
    for (EquipInfo* kind : Services::Equip().EquipInfos()) {
      if (kind->Data.GainType == gain) return *kind;
    }
    throw std::out_of_range("No equipment has the gain " + EnumName(gain));
  }

  // Clear of the indexes that drawn heroes get.
  static constexpr int FirstFixedHero = 1000;

  std::shared_ptr<ScriptedHost> host;
  std::shared_ptr<RecordingPorts> ports;
};

}  // namespace barricade
