// What the game and every host application agree on: the functions' numbers, and how the host object is found.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine {

// The class "<package id>.AppActivity" has the static methods loadAll() and getV(int), which answers these two.
inline constexpr std::string_view HostActivitySuffix = ".AppActivity";
inline constexpr int HostNativeClassQuery = 2;
inline constexpr int HostCallbackInterfaceQuery = 3;

// The native class's static getFunc(id) names the method that serves a function; a host is free to name it otherwise.
struct HostFunction {
  std::string_view name;
  int id;
};

inline constexpr HostFunction funcIdMap[] = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
};

constexpr std::optional<int> HostFunctionId(std::string_view name) {
  const HostFunction* found = std::ranges::find(funcIdMap, name, &HostFunction::name);
  return found == std::end(funcIdMap) ? std::nullopt : std::optional(found->id);
}

// Empty for a number that no function has.
constexpr std::string_view HostFunctionName(int id) {
  const HostFunction* found = std::ranges::find(funcIdMap, id, &HostFunction::id);
  return found == std::end(funcIdMap) ? std::string_view() : found->name;
}

}  // namespace engine
