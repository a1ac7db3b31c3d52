/*
 * Puts a recorder in place of the device's browser hook to see which addresses OpenUrl passes on,
 * and checks how locale names become language tags.
 */
#include "engine/platform/Device.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  Device::Current().browser = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  // Just the last one gets through, with its space turned into %20. A line break rejects the
  // address outright, even though it starts with http.
  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:1", "http://a/\nb", "https://a/b c?d=1"}) {
    Device::Current().OpenUrl(url);
  }
  EXPECT_THAT(opened, ::testing::ElementsAre("https://a/b%20c?d=1"));
}

TEST_F(DeviceTest, ReadsTheLanguageOfALocale) {
  // C and POSIX name no language, so they give "en", as an empty locale does.
  const std::pair<const char*, const char*> cases[] = {{"zh_TW.UTF-8", "zh-TW"}, {"de_DE@euro", "de-DE"}, {"fr", "fr"},
                                                       {"C.UTF-8", "en"},        {"POSIX", "en"},         {"", "en"}};
  for (const auto& [locale, tag] : cases) EXPECT_EQ(Device::LanguageTag(locale), tag);
}

}  // namespace
}  // namespace engine
