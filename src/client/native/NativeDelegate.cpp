/*
 * Holds each callback under a number until the host's answer takes it out, and passes named events
 * to their subscribers.
 */
#include "client/native/NativeDelegate.h"

namespace barricade {
namespace {

// Takes both by value, because the routine goes on after the caller's arguments are gone.
Routine DeliverNextFrame(HostCallback cb, std::string content) {
  co_await NextFrame();
  cb(JObject::OptParse(content, std::nullopt));
}

}  // namespace

int NativeDelegate::WrapCallback(HostCallback cb) {
  // Real ids count up from 1, so no stored callback ever has this one.
  if (!cb) return NoCallback;
  cbList[++cbID] = std::move(cb);
  return cbID;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
  // Taking the entry out first leaves a second answer nothing to find.
  auto pending = cbList.extract(id);
  if (pending && runner_) runner_->StartRoutine(DeliverNextFrame(std::move(pending.mapped()), content));
}

void NativeDelegate::RegisterEvent(const std::string& evt, Owner owner, HostCallback cb) {
  evtList[evt].Subscribe(std::move(owner), std::move(cb));
}

void NativeDelegate::RemoveEvent(const std::string& evt, const Owner& owner) { evtList[evt].Unsubscribe(owner); }

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
  const auto listeners = evtList.find(evt);
  if (listeners != evtList.end()) listeners->second.Raise(JObject::OptParse(content, std::nullopt));
}

}  // namespace barricade
