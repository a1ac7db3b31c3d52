// One line of text that the player types. With the attributes of Control.h:
//
//   <InputField label="#Label" placeholder="#Hint" text="" password="false" digitsOnly="false" characterLimit="0"
//               onValueChanged="Login.Check" onEndEdit="Login.Keep" onSubmit="Login.Send"/>
//
// `label` is a Text (align it left), of which the field takes charge. A click starts the editing; Return, Escape or a
// press elsewhere ends it, and only Return submits.
#pragma once

#include <string>

#include "engine/reflect/Handlers.h"
#include "engine/toolkit/Control.h"

namespace engine {

class Image;
class Text;

class InputField : public Control, public ClickHandler {
 public:
  static void Describe(Type<InputField>& type);
  // The one being edited, if any.
  static Ref<InputField> Active();

  std::string GetText() const;
  void SetText(std::string_view text);

  bool IsEditing() const { return Active() == this; }
  void BeginEditing();
  void EndEditing();
  // Puts text in at the caret, as typing does.
  void Insert(std::string_view text);

  const Handlers& BoundHandlers() const override { return onValueChanged.handlers; }
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Text> label;
  // Active while the field is empty.
  Ref<SceneObject> placeholder;
  bool password = false;
  bool digitsOnly = false;
  int characterLimit = 0;  // 0 is none
  BoundEvent<std::string> onValueChanged;
  BoundEvent<std::string> onEndEdit;
  BoundEvent<std::string> onSubmit;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void ReadKeys();
  void Replace(size_t from, size_t count, std::u32string_view text);
  void MoveCaret(size_t to);
  void Show();
  void ShowVisiblePart();
  void ShowCaret();

  std::u32string text_;
  size_t caret_ = 0;
  size_t firstShown_ = 0;
  Ref<Image> caretImage_;
  double caretMovedAt_ = 0;
  int64_t beganInFrame_ = 0;
};

}  // namespace engine
