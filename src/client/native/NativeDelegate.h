// Routes what the host sends back: one-shot answers by their ids, and named events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "engine/scene/Component.h"

namespace barricade {

// Gets nothing when what the host sent is not a JSON object.
using HostCallback = std::function<void(const std::optional<JObject>&)>;

class NativeDelegate : public Tracked {
 public:
  static constexpr int NoCallback = -1;

  // Answers that are not yet delivered end with `runner`.
  explicit NativeDelegate(Component& runner) : runner_(runner) {}

  int WrapCallback(HostCallback cb);
  // Delivers in the next frame, and only the first answer to an id.
  void OnCallback(int id, const std::string& content);

  void RegisterEvent(const std::string& evt, Owner owner, HostCallback cb);
  void RemoveEvent(const std::string& evt, const Owner& owner);
  // Delivers at once.
  void OnEvent(const std::string& evt, const std::string& content);

 private:
  Ref<Component> runner_;
  std::map<std::string, Event<const std::optional<JObject>&>> evtList;
  std::map<int, HostCallback> cbList;
  int cbID = 0;
};

}  // namespace barricade
