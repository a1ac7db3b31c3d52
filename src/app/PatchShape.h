// What a downloaded file must keep of the shipped file that it stands for, where the game relies on it.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace barricade::PatchShape {

// Each throws a ContentError that tells what the replacement of the resource at `path` lacks. What a restyling may
// change (places, sizes, sprites, colours, decoration) is free.

// A view, kit part, guide step, scene or figure keeps the kind of its root, the game's own components on its root (or
// on the top objects of a scene), which code reaches, and every handler that the shipped one names, which code and the
// guide find buttons by.
void CheckTemplate(const std::string& path);
// Any other file of XML keeps the kind of its root, `shippedRoot`.
void CheckXml(const std::string& path, const std::string& shippedRoot);
// A table or a text table of JSON keeps the kind of its root, and an object every member, of the same kind, that the
// shipped one has: a text that a later dialog asks for is there. Plain text is free.
void CheckJson(const std::string& path, std::string_view extension);
// An atlas keeps every sprite that the shipped one has.
void CheckAtlas(const std::string& path);
// A sound holds some.
void CheckSound(const std::string& path);
// Loads as a picture.
void CheckPicture(const std::string& path);
// A shader, or every shader with a part that they include, reads and compiles as the GPU will compile it, where there
// is a context to compile in.
void CheckShader(const std::string& path);

}  // namespace barricade::PatchShape
