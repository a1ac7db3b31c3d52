/*
 * Edits one line of text held as code points, and shows as much of it as fits in the label. A
 * global reference names the field being edited, so there is one at a time. Typing, keys and
 * SetText go through Replace, which filters the input, moves the caret and raises onValueChanged;
 * MoveCaret in turn calls Show. The label holds only the visible part, so its character positions
 * are offset from those in the text by firstShown_.
 */
#include "engine/toolkit/InputField.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace engine {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkPeriod = 1;
constexpr char32_t PasswordDot = U'\u2022';

Ref<InputField>& ActiveField() { return Global<Ref<InputField>>(); }

}  // namespace

// Setting the text property skips the filter, the limit, the event and the redrawing that SetText
// brings; OnCreate shows the text.
void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>()
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("password", &InputField::password)
      .Field("digitsOnly", &InputField::digitsOnly)
      .Field("characterLimit", &InputField::characterLimit)
      .Property("text", &InputField::GetText,
                [](InputField& f, const std::string& text) { f.text_ = DecodeUtf8(text); })
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit);
}
REGISTER_COMPONENT(InputField);

Ref<InputField> InputField::Active() { return ActiveField(); }

std::string InputField::GetText() const { return EncodeUtf8(text_); }

void InputField::SetText(std::string_view text) {
  if (const std::u32string codes = DecodeUtf8(text); codes != text_) Replace(0, text_.size(), codes);
}

void InputField::BeginEditing() {
  if (IsEditing() || !IsUsable()) return;
  // The other field must end while it is still the active one: afterwards its EndEditing would
  // return at once and not raise onEndEdit.
  if (const Ref<InputField> other = Active()) other->EndEditing();
  ActiveField() = this;
  beganInFrame_ = Time::FrameCount();
  Input::SetTextEntry(true);
  MoveCaret(text_.size());
}

void InputField::EndEditing() {
  if (!IsEditing()) return;
  // Cleared before Show, which then returns to the start of the text and hides the caret, and
  // before the event, so that a handler calling EndEditing again does nothing.
  ActiveField() = nullptr;
  Input::SetTextEntry(false);
  Show();
  onEndEdit.Raise(GetText());
}

void InputField::Insert(std::string_view text) { Replace(caret_, 0, DecodeUtf8(text)); }

void InputField::OnPointerClick(const PointerEvent& event) {
  const bool wasEditing = IsEditing();
  BeginEditing();
  // The click that begins the editing leaves the caret at the end; only a later one places it.
  if (!wasEditing || !event.hit || !label) return;
  const float x = label->Frame().ScreenToLocal(event.position).x;
  int index = 0;
  // Passes a character when the click is beyond its middle. With edges at 10 and 20, x = 16 gives
  // 30 < 32 and goes past, x = 14 stays before it.
  while (index < label->CharacterCount() && label->CaretAt(index).min.x + label->CaretAt(index + 1).min.x < 2 * x) {
    ++index;
  }
  MoveCaret(firstShown_ + index);
}

void InputField::OnCreate() {
  if (label) {
    label->Frame().OnResized.Subscribe(this, &InputField::Show);
    // Without tags and wrapping, a place in the label stands for one character of the text, as the
    // caret needs.
    label->SetTags(false);
    label->SetWrap(false);
    label->SetMinSize(label->FontSize());
  }
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::OnUpdate() {
  // The key that began the editing must not also end it.
  if (!IsEditing() || Time::FrameCount() == beganInFrame_) return;
  if (!IsUsable()) return EndEditing();
  if (!Input::TypedText().empty()) Insert(Input::TypedText());
  ReadKeys();
  ShowCaret();
}

void InputField::ReadKeys() {
  // At 0 the unsigned caret would wrap round, hence the test; moving right needs none, as
  // MoveCaret stops at the end.
  if (Input::KeyTyped(Key::Backspace) && caret_ > 0) Replace(caret_ - 1, 1, U"");
  if (Input::KeyTyped(Key::Delete) && caret_ < text_.size()) Replace(caret_, 1, U"");
  if (Input::KeyTyped(Key::Left) && caret_ > 0) MoveCaret(caret_ - 1);
  if (Input::KeyTyped(Key::Right)) MoveCaret(caret_ + 1);
  if (Input::KeyDown(Key::Home)) MoveCaret(0);
  if (Input::KeyDown(Key::End)) MoveCaret(text_.size());
  if (Input::KeyDown(Key::Escape)) EndEditing();
  if (Input::KeyDown(Key::Return)) {
    // Return therefore raises onEndEdit before onSubmit.
    EndEditing();
    onSubmit.Raise(GetText());
  }
}

void InputField::Replace(size_t from, size_t count, std::u32string_view text) {
  const std::u32string before = text_;
  // Erased first, to make room under the limit. With digitsOnly, a limit of 4 and "12", inserting
  // "3a45" at the end drops the a, has no room for the 5, and leaves "1234".
  text_.erase(from, count);
  for (const char32_t code : text) {
    const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
    const bool hasRoom = characterLimit <= 0 || std::ssize(text_) < characterLimit;
    if (allowed && hasRoom) text_.insert(from++, 1, code);
  }
  // Comes before the event, so that a handler finds the caret and the label up to date.
  MoveCaret(from);
  if (text_ != before) onValueChanged.Raise(GetText());
}

void InputField::MoveCaret(size_t to) {
  caret_ = std::min(to, text_.size());
  // Restarts the blinking, so the caret stays visible while it moves.
  caretMovedAt_ = Time::RealNow();
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text_.empty());
  if (label) ShowVisiblePart();
  ShowCaret();
}

// A text longer than the label is shown from its start, or while editing from wherever keeps the caret in view.
void InputField::ShowVisiblePart() {
  const std::u32string shown = password ? std::u32string(text_.size(), PasswordDot) : text_;
  // The whole text goes in first so that its edges can be measured; the part that fits replaces it
  // below.
  label->SetText(EncodeUtf8(shown));
  const float room = label->Frame().Size().x > 0 ? label->Frame().Size().x : Unbounded;
  const auto edge = [this](size_t index) { return label->CaretAt(static_cast<int>(index)).min.x; };
  const auto fits = [&](size_t from, size_t to) { return edge(to) - edge(from) <= room; };

  const size_t focus = IsEditing() ? caret_ : 0;
  // With characters 10 wide, room for 50 and the caret after the last of 8, the start moves on to
  // 3. The second loop moves it back when text was deleted, so that no room is wasted at the end.
  firstShown_ = std::min(firstShown_, focus);
  while (!fits(firstShown_, focus)) ++firstShown_;
  while (firstShown_ > 0 && fits(firstShown_ - 1, shown.size())) --firstShown_;
  size_t end = focus;
  while (end < shown.size() && fits(firstShown_, end + 1)) ++end;
  label->SetText(EncodeUtf8(shown.substr(firstShown_, end - firstShown_)));
}

void InputField::ShowCaret() {
  // Hidden first, so that the return below leaves no caret behind.
  if (caretImage_) caretImage_->SetEnabled(false);
  if (!IsEditing() || !label) return;
  if (!caretImage_) {
    caretImage_ = AnchoredRect::Create("Caret", label->Object())->Object().Add<Image>();
    caretImage_->raycastTarget = false;
  }
  // While editing, ShowVisiblePart keeps firstShown_ at or before the caret, so the difference
  // does not wrap.
  const Rect line = label->CaretAt(static_cast<int>(caret_ - firstShown_));
  caretImage_->Frame().SetSize({CaretWidth, line.size.y});
  caretImage_->Object().SetLocalPosition({line.Center(), 0});
  caretImage_->SetColor(label->GetColor());
  // Visible in the first half of each period: 2.3 seconds after a move leaves 0.3 and shows it,
  // 2.7 leaves 0.7 and hides it.
  caretImage_->SetEnabled(std::fmod(Time::RealNow() - caretMovedAt_, BlinkPeriod) < BlinkPeriod / 2);
}

}  // namespace engine
