/*
 * Each enabling starts a coroutine that hides the text and then raises its visible character count
 * as time passes. Disabling stops it, so the next enabling starts over. The count last shown is
 * read back from the text component on each frame, not kept here.
 */
#include "ui/tween/Typewriter.h"

#include "engine/base/Random.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(Typewriter);

void Typewriter::Describe(Type<Typewriter>& type) {
  type.Requires<Text>()
      .Field("delayBetweenSymbols", &Typewriter::delayBetweenSymbols)
      .Field("typeSoundEffects", &Typewriter::typeSoundEffects)
      .Field("audioSourceForTypeEffect", &Typewriter::audioSourceForTypeEffect)
      .Field("_textComponent", &Typewriter::_textComponent);
}

void Typewriter::OnEnable() {
  if (!_textComponent) _textComponent = Object().Get<Text>();
  StartRoutine(Reveal());
}

Routine Typewriter::Reveal() {
  _textComponent->SetVisibleCharacters(0);
  for (float timer = 0;;) {
    co_await NextFrame();
    const int shown = _textComponent->VisibleCharacters();
    if (shown > _textComponent->CharacterCount()) break;
    timer += Time::Delta();
    // Worked out from the whole time so far, so a long frame reveals several symbols but plays one
    // sound. After half a second at 0.1 about 5 are due.
    const int due = Saturate(timer / delayBetweenSymbols);
    if (due != shown && audioSourceForTypeEffect && !typeSoundEffects.empty())
      audioSourceForTypeEffect->PlayOneShot(Random::Pick(typeSoundEffects));
    _textComponent->SetVisibleCharacters(due);
  }
  _textComponent->SetVisibleCharacters(_textComponent->CharacterCount());
}

}  // namespace barricade
