/*
 * Forwards the calls of the lower subsystems to the layers, the audio player, the main board and
 * the saved services. Connect puts one shared object behind all four port interfaces, and from
 * then on a call made through them arrives here. Most view calls first look up a singleton and do
 * nothing when it is missing. The getters that return a reference or a volume have nothing to fall
 * back on, so their singletons must exist by then.
 */
#include "app/ports/GamePorts.h"

#include "battle/BattleModelPorts.h"
#include "model/economy/CommonService.h"
#include "model/economy/Item.h"
#include "model/services/Services.h"
#include "screens/rewards/BossDropDialog.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/CommonTip.h"
#include "shell/common/WaitTip.h"
#include "shell/layers/LoadingBoard.h"
#include "shell/layers/ModMenu.h"
#include "shell/layers/UIHUD.h"
#include "shell/mainboard/GameResult.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

// Installs WithBattle<GamePorts> and not a bare GamePorts, since the model's questions about the
// battle are answered in that template. The four Install calls share ownership of the one object.
void GamePorts::Connect() {
  const auto ports = std::make_shared<WithBattle<GamePorts>>();
  ClientPorts::Install(ports);
  ModelPorts::Install(ports);
  BattlePorts::Install(ports);
  ShellPorts::Install(ports);
}

Ref<UIMod> GamePorts::MenuLayer() { return ModMenu::Ins(); }

Event<>& GamePorts::OnLoadingFinish() { return LoadingBoard::OnFinish(); }

void GamePorts::ShowTip(const std::string& text) { CommonTip::Show(text); }

void GamePorts::ShowWaitTip(float autoHide) { WaitTip::Show(autoHide); }

void GamePorts::HideWaitTip() { WaitTip::Hide(); }

void GamePorts::GrantDiamonds(int amount) {
  const Item diamonds(ItemType::Diamond, amount);
  diamonds.GetThis();
  CommonTip::Show(diamonds.GetTip());
}

bool GamePorts::WasOrderGranted(const std::string& orderId) { return Services::Common().PaidOrders.Contains(orderId); }

void GamePorts::NoteOrderGranted(const std::string& orderId) { Services::Common().PaidOrders.Add(orderId); }

void GamePorts::SaveProgress() { Services::SaveWithFrame(); }

// Also true until the services are loaded. That test must come first, as it keeps IsSaveDue from
// being asked before then.
bool GamePorts::IsProgressSaveDue() { return !Services::IsLoaded() || Services::IsSaveDue(); }

void GamePorts::PauseMusic() {
  if (const Ref<AudioManager> audio = AudioManager::Ins()) audio->PauseMusic();
}

void GamePorts::UnPauseMusic() {
  if (const Ref<AudioManager> audio = AudioManager::Ins()) audio->UnPauseMusic();
}

// The namespace is spelled out because a bare PlaySfx would find this member and call itself
// without end.
void GamePorts::PlaySfx(const std::string& clipPath) { barricade::PlaySfx(clipPath); }

float GamePorts::SfxVolume() { return AudioManager::Ins()->sfxPlayer->Vol(); }

Camera& GamePorts::UiCamera() { return *UIHUD::Ins()->UiCamera; }

SceneObject& GamePorts::Hud() { return UIHUD::Ins()->Object(); }

void GamePorts::EnableUICamera(bool enable) {
  if (const Ref<UIHUD> hud = UIHUD::Ins()) hud->EnableUICamera(enable);
}

// Gives the position of the world button for FunctionButton::World and of the double-attack button
// for every other value. Without a main board the answer is the origin.
Vec3 GamePorts::ButtonPosition(FunctionButton button) {
  const Ref<MainBoard> board = MainBoard::Ins();
  if (!board) return Vec3(0);
  return (button == FunctionButton::World ? board->world : board->doubleAttack)->Position();
}

// Only the banner depends on the main board: on a win the boss drop is queued even when there is
// no board to show it on.
void GamePorts::ShowResult(ShowType type) {
  if (const Ref<MainBoard> board = MainBoard::Ins()) board->GameResult->Show(type);
  // The battle moves on to the next level only after this call.
  if (type == ShowType::Win) BossDropDialog::Queue(Services::Common().ChallengeLevel());
}

void GamePorts::ShowDeadTip(bool isShow) {
  if (const Ref<MainBoard> board = MainBoard::Ins()) board->ShowDeadTip(isShow);
}

}  // namespace barricade
