// The ways of showing a picture or an amount that many views share.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/toolkit/Image.h"

namespace barricade {

class Item;

// The image takes the sprite's size.
void ShowAtOwnSize(Image& image, SpritePtr sprite);

// Coins in their short form, anything else in full.
std::string AmountText(const Item& item);
// "owned/needed", the first in green or red.
std::string CostText(const Item& price);

}  // namespace barricade
