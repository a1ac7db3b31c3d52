// A table of sprites by name: UResources::Load<Atlas>("UI")->GetSprite("Coin").
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace barricade {

// The build packs each folder of content/art into one, and the engine reads it.
using Atlas = SpriteAtlas;

}  // namespace barricade
