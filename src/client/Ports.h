// What the client asks of the model and the shell, which lie above it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace barricade {

class UIMod;

class ClientPorts {
 public:
  virtual ~ClientPorts() = default;

  static void Install(std::shared_ptr<ClientPorts> ports);
  // Throws while none is installed. A client that starts, reports events and shows the host's ads needs none.
  static ClientPorts& Get();
  static bool IsInstalled();

  // The layer that the account views open on. A restart destroys the root object that it sits under.
  virtual Ref<UIMod> MenuLayer() = 0;
  virtual void ShowTip(const std::string& text) = 0;
  // Stays until it is hidden.
  virtual void ShowWaitTip() = 0;
  virtual void HideWaitTip() = 0;
  virtual void ShowTarloAdDialog(std::function<void(bool)> onReward) = 0;

  // Credits bought diamonds and tells the player with a toast.
  virtual void GrantDiamonds(int amount) = 0;
  // Whether the goods of this paid order were granted. The record is saved with the progress.
  virtual bool WasOrderGranted(const std::string& orderId) = 0;
  virtual void NoteOrderGranted(const std::string& orderId) = 0;
  // Saves all progress with the writes of this frame, when they are committed.
  virtual void SaveProgress() = 0;
  // True while a save asked for has not reached the store, or there is no progress to ask about yet.
  virtual bool IsProgressSaveDue() = 0;
};

}  // namespace barricade
