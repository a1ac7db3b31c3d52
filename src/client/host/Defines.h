// The client's fixed names: host events, share keys and the keys that progress is saved under.
#pragma once

#include <string>

namespace barricade {

struct Defines {
  // The game's identifier on the game-service platform, from the build settings.
  static const std::string& ZUNO_GAME_CENTER_APPID();
  static constexpr const char* ZUNO_GAME_SHARE_URL = "";

  static constexpr const char* SettingUDID = "UDID";

  static constexpr const char* LogoutEvent = "User.Logout";
  static constexpr const char* IAPUpdateEvent = "IAP.Update";
  static constexpr const char* IAPResultEvent = "IAP.Result";
  static constexpr const char* ConfigUpdateEvent = "Config.Update";

  static constexpr const char* ShareAssetsImage = "AssetImage";
  static constexpr const char* ShareMacketUrl = "MarketURL";

  // Save keys. Players' saves hold these texts, so even the misspelt ones must stay as they are.
  static constexpr const char* CommonInfo = "CommonInfo";
  static constexpr const char* BloodyMode = "BloodyMode";
  static constexpr const char* SharkMode = "SharkMode";
  static constexpr const char* Coin = "Coin";
  static constexpr const char* MaxLevel = "PlayLevel";
  static constexpr const char* ChallengeLevel = "ChallengeLevel";
  static constexpr const char* QuitTime = "QuitTime";
  static constexpr const char* OnlineBuffIndex = "OnlineBuffIndex";
  static constexpr const char* OfflineBuffIndex = "OfflineBuffIndex";
  static constexpr const char* GrantedOrders = "GrantedOrders";
  static constexpr const char* TodayInfo = "TodayInfo";
  static constexpr const char* TodayRefreshTime = "TodayRefreshTime";
  static constexpr const char* CurrentRewardLevel = "CurrntRewardLevel";
  static constexpr const char* ResearchInfo = "ResearchInfo";
  static constexpr const char* DrawCardInfos = "DrawCardInfos";
  static constexpr const char* ShopInfo = "ShopInfo";
  static constexpr const char* ShopRefreshCount = "ShopRefreshCount";
  static constexpr const char* LastRefreshTime = "LastRefreshTime";
  static constexpr const char* RandomAllTime = "RandomAllTime";
  static constexpr const char* RandomAllCount = "RandomAllCount";
  static constexpr const char* TaskInfo = "TaskInfo";
  static constexpr const char* FlushTask = "FlushTask";
  static constexpr const char* AchievementInfo = "AchievementInfo";
  static constexpr const char* HeroInfo = "HeroInfo";
  static constexpr const char* HeroPackageInfo = "HeroPackageInfo";
  static constexpr const char* PackageCount = "PackageCount";
  static constexpr const char* PackageHeroIndex = "PackageHeroIndex";
  static constexpr const char* LastSignTime = "LastSignTime";
  static constexpr const char* SignedCount = "SignedCount";
  static constexpr const char* DoubleAttackSurplusTime = "DoubleAttackSurplusTime";
  static constexpr const char* SkillInfo = "SkillInfo";
  static constexpr const char* TeamInfo = "TeamInfo";
  static constexpr const char* CurrentActiveTeam = "CurrentActiveTeam";
  static constexpr const char* EquipInfo = "EquipInfo";
  static constexpr const char* SRAppendProb = "SRAppendProb";
  static constexpr const char* PassPortState = "PassPortState";
  static constexpr const char* PassPortResetTime = "PassPortResetTime";
  static constexpr const char* PassPortKeys = "PassPortKeys";
  static constexpr const char* AutoMergeSurplusTime = "AutoMergeSurplusTime";
  static constexpr const char* AwardBox = "AwardBox";
  static constexpr const char* PackageExtendByAd = "PackageExtendByAd";

  // Reserved: a save may hold these, so they must not be given another meaning.
  static constexpr const char* IsGuideDone = "IsGuideDone";
  static constexpr const char* DataJson = "DataJson";
  static constexpr const char* PlayerLevel = "PlayerLevel";
  static constexpr const char* MergeToSSR = "MergeToSSR";
  static constexpr const char* CurrentStep = "CurrentStep";
  static constexpr const char* GuideInfo = "GuideInfo";
  static constexpr const char* GuideBuyCount = "GuideBuyCount";
  static constexpr const char* HeroUpgradeCount = "HeroUpgradeCount";
  static constexpr const char* FirstFailGuide = "FirstFailGuide";
  static constexpr const char* BreakThoughGuide = "BreakThoughGuide";
  static constexpr const char* ParkInfo = "ParkInfo";
  static constexpr const char* UnlockParkCount = "UnlockParkCount";
  static constexpr const char* AutoUnlockCount = "AutoUnlockCount";
  static constexpr const char* AdUnlockCount = "AdUnlockCount";
  static constexpr const char* DiamondUnlockCount = "DiamondUnlockCount";
  static constexpr const char* LastFreeTime = "LastFreeTime";
  static constexpr const char* LastChallengeData = "LastChallengeData";
  static constexpr const char* ChallengeTimes = "ChallengeTimes";
  static constexpr const char* WorldRoundCount = "WorldRoundCount";
};

}  // namespace barricade
