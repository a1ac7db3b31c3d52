/*
 * Follows upgrades from the call that makes them to what comes of it: a changed value, a note in
 * the recording ports or an event. Some tests overwrite gear values or provide a small table of
 * their own, so the sums they expect do not hang on the shipped numbers. Order matters: the table
 * is provided between Restart and StartModel, and the listener subscribes after a Reopen.
 * Cooldowns and the timer follow the engine's clock, which a test skips or runs.
 */
#include "engine/assets/Resources.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"
#include "model/progress/TimeBreak.h"

namespace barricade {
namespace {

using testing::ElementsAre;

class UpgradesTest : public ModelTest {
 protected:
  static SkillInfo& Bomb() { return Services::Skill().GetSkillInfo(SkillType::Bomb); }

  void ListenToBomb() {
    Bomb().OnSkillChange.Subscribe(listener, [this](bool cooling) { changes.push_back(cooling); });
  }

  Tracked listener;
  // True for a cooldown that starts, false for one that ends, in the order heard.
  std::vector<bool> changes;
};

TEST_F(UpgradesTest, ResearchIsStoredAtOnceAndRebuildsTheBarrier) {
  const int boost = MiscConfig::DoubleAttackTime();
  Services::Research().GetInfo(ResearchType::DoubleAttackTime).Unlock();
  EXPECT_GT(MiscConfig::DoubleAttackTime(), boost);
  Services::Research().GetInfo(ResearchType::Obstacle).Unlock();
  // One note for two unlocks: of these lines, just the obstacle touches the barrier.
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("UpdateBarrierLevel"));

  KillAndReopen();
  const ResearchInfo& barrier = Services::Research().GetInfo(ResearchType::Obstacle);
  EXPECT_TRUE(barrier.IsUnlock);
  EXPECT_EQ(barrier.ValueDes() + " " + barrier.NextValueDes(), "1 2");
  EXPECT_EQ(ResearchInfo::GetValueDes(ResearchType::ShopRefreshTime, 5400), "1.50h");
  EXPECT_EQ(ResearchInfo::GetValueDes(ResearchType::AddAttack, 12.5f), "12.5%");
}

TEST_F(UpgradesTest, ATeamSkillCoolsDownThroughItsLastSecond) {
  EXPECT_EQ(Bomb().OpenSkill(), SkillState::NotUnlock);
  Services::Common().SetMaxLevel(Bomb().Data.Unlock);
  const int plain = Bomb().Data.Cd();
  EquipInfo& radio = Gear(EquipGainType::Skill1Cold);
  radio.Data.Value = -4.5f;
  radio.Amount = 1;
  EXPECT_EQ(Bomb().OpenSkill(), SkillState::CanOpen);

  engine->SkipTime(plain - 4);
  // With 4.5 seconds cut off, the skill still cools at plain - 4 and opens at plain - 3. The
  // refused try leaves no note, hence two notes in the end.
  EXPECT_EQ(Bomb().OpenSkill(), SkillState::InCoolDown);
  engine->SkipTime(1);
  EXPECT_EQ(Bomb().OpenSkill(), SkillState::CanOpen);
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("UseSkill Bomb", "UseSkill Bomb"));
}

TEST_F(UpgradesTest, TheEndOfACooldownIsAnnouncedOnTimeAfterAQuitOrAPause) {
  Services::Common().SetMaxLevel(Bomb().Data.Unlock);
  Bomb().OpenSkill();
  Reopen(Bomb().Data.Cd() - 3);
  ListenToBomb();
  // 3 seconds are left: nothing is heard after 2.5, and one end by 4.5.
  RunFor(2.5);
  EXPECT_TRUE(changes.empty());
  RunFor(2);
  EXPECT_THAT(changes, ElementsAre(false));

  Bomb().OpenSkill();
  engine->SetPaused(true);
  engine->SkipTime(Bomb().Data.Cd() + 5);
  // The cooldown ran out 5 seconds before the resume, which is when its end is told.
  engine->SetPaused(false);
  EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(UpgradesTest, GainsAddUpByKindAndRole) {
  const EquipService& equip = Services::Equip();
  for (EquipInfo* kind : equip.EquipInfos()) {
    if (kind->Data.GainType != EquipGainType::Attack) continue;
    // 0.125 is exact in binary, so the sums can be compared with EXPECT_EQ. The kind without a
    // role gives 4 * 0.125 = 0.5 and each of the five roles 0.25; the flag adds a base of 1, which
    // makes 1.25 for a mage and 2.75 for all together.
    kind->Data.Value = 0.125f;
    kind->Amount = kind->Data.RoleType == RoleType::None ? 4 : 2;
  }
  EXPECT_EQ(equip.GetGainValue(EquipGainType::Attack, RoleType::Mage, true), 1.25f);
  EXPECT_EQ(equip.GetGainValue(EquipGainType::Attack, RoleType::None, false), 0.5f);
  EXPECT_EQ(equip.GetGainValue(EquipGainType::Attack, true), 2.75f);
  EXPECT_EQ(equip.GetGainValue(EquipGainType::AutoMergeTime, true), 1);
  EXPECT_EQ(equip.CapacityText(), "6/37");
  EXPECT_EQ(equip.EquipInfos().front()->TotalDesc(), "Squad attack +50.0%");
  EXPECT_THAT(Gear(EquipGainType::Skill2Cold).MaxDesc(),
              testing::MatchesRegex(R"(Live Wire cooldown -[0-9]+s \(max\))"));
}

TEST_F(UpgradesTest, DrawsAddPiecesUpToTheLimitAndMoveTheSrBonus) {
  Restart();
  // One row per kind of draw makes the grade certain: 5 for the low draw, 0 for the advanced.
  Resources::Provide("EquipDrawData.json", R"([{"LowOrAdvance":0,"EquipLevel":5,"Weight":1},
                                               {"LowOrAdvance":1,"EquipLevel":0,"Weight":1}])");
  StartModel();
  EquipService& equip = Services::Equip();
  const float step = MiscConfig::Get().SRProbAddEachTime;
  EXPECT_FALSE(equip.AdvanceExtraDraw(true).at(0)->IsOwn());
  EXPECT_EQ(equip.SRAppendProb, step);

  int surplus = -1;
  EXPECT_TRUE(equip.AdvanceDraw(false, surplus).at(4)->IsOwn());
  EXPECT_EQ(surplus, 0);
  EXPECT_FLOAT_EQ(equip.SRAppendProb, 6 * step);
  for (int draw = 0; draw < 100; ++draw) equip.AdvanceDraw(false, surplus);
  // Some 500 pieces have been drawn by now, so all five of a draw are surplus and the bonus has
  // stopped at 1.
  EXPECT_EQ(surplus, 5);
  EXPECT_EQ(equip.SRAppendProb, 1);
  // The bonus of 1 doubles the weight of this grade: 7 * (1 + 1).
  EXPECT_EQ(EquipDrawData(JObject{{"LowOrAdvance", 1}, {"EquipLevel", 5}, {"Weight", 7}}).Weight(), 14);

  EXPECT_EQ(equip.LowExtraDraw(false).size(), 2u);
  EXPECT_EQ(equip.SRAppendProb, step);
}

TEST_F(UpgradesTest, TheBreakthroughTimerCountsDownToZeroAndStops) {
  std::vector<int64_t> heard;
  TimeBreak::OnTimeBreakTimeChanged().Subscribe(listener, [&](int64_t seconds) { heard.push_back(seconds); });
  const Ref<TimeBreak> timer = SceneObject::Create("Timer")->Add<TimeBreak>();
  TimeBreak::SetBreakThroughTime();
  engine->SkipTime(static_cast<double>(TimeBreak::TimeSpan() - 2));
  timer->StartTimer();
  RunFor(5);
  timer->StartTimer();
  // The 2 seconds left are told as 2, 1, 0, then nothing more; a start with no time left tells 0
  // once.
  EXPECT_THAT(heard, ElementsAre(2, 1, 0, 0));
}

}  // namespace
}  // namespace barricade
