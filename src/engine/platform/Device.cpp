/*
 * Identifies the machine, checks its network and language, and hands web addresses to whatever
 * browser function is installed.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"

namespace engine {
namespace {

// The id keeps its line end, and UniqueIdentifier hashes it as it is; trimming it here would
// change the identifier of every machine.
std::string MachineName() {
  std::string id = TryReadFile("/etc/machine-id").value_or("");
  if (!Trim(id).empty()) return id;
  // The last byte is never offered to gethostname, so the name ends in a null even when cut short.
  std::array<char, 256> host{};
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

}  // namespace

Device& Device::Current() { return Global<Device>(); }

bool Device::OpenUrl(std::string_view url) {
  // As a signed char, the bytes of non-ASCII letters would be negative and count as control
  // characters.
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  if (!IsWebAddress(url) || std::ranges::any_of(url, isControl)) {
    Log::Warning("Refused to open something that is not a web address");
    return false;
  }
  return browser && browser(ReplaceAll(url, " ", "%20"));
}

std::string Device::UniqueIdentifier() const {
  const std::string seed = "barricade device " + MachineName();
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
  // Half of the 32-byte digest, at two digits a byte.
  return ToHex(std::string(digest.begin(), digest.begin() + 16));
}

bool Device::NetworkReachable() {
  // The answer is kept for five seconds, so callers may ask every frame.
  if (Time::RealNow() < nextNetworkCheck_) return reachable_;
  nextNetworkCheck_ = Time::RealNow() + NetworkCheckInterval;
  ifaddrs* first = nullptr;
  // Where the system will not say, a request is worth trying.
  reachable_ = getifaddrs(&first) != 0;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) reachable_ |= (entry->ifa_flags & IFF_UP) != 0;
  return reachable_;
}

std::string Device::LanguageTag(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR"; "C.UTF-8" is cut to "C" and becomes "en".
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX" ? "en" : ReplaceAll(name, "_", "-");
}

std::string_view Device::SystemLocale() {
  const char* locale = std::getenv("LANG");
  return locale ? locale : "";
}

}  // namespace engine
