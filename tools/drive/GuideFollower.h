// Does what the guide shows, as a new player would: by taps, or by keys alone while focus navigation is on.
#pragma once

namespace barricade {

// Whether a step, a pointer or one of the guide's own dialogs waits for the player.
bool GuideAsks();

// Makes the one press that is asked for; false when none is. Throws CommandError when the hand or the remote's focus
// is not on the button.
bool FollowGuide();

// Waits until the guide asks for something and its view has come to rest. False when it has not by then.
bool AwaitGuide(double seconds = 60);

}  // namespace barricade
