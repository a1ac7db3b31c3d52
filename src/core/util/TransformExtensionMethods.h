// Short ways to change one part of an object's transform, and to look among its children.
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace barricade {

void SetPositionX(SceneObject& transform, float x);
void SetPositionY(SceneObject& transform, float y);
void SetPositionZ(SceneObject& transform, float z);
void SetLocalPositionX(SceneObject& transform, float x);
void SetLocalPositionY(SceneObject& transform, float y);
void SetLocalPositionZ(SceneObject& transform, float z);
void SetEulerAngleX(SceneObject& transform, float x);
void SetEulerAngleY(SceneObject& transform, float y);
void SetEulerAngleZ(SceneObject& transform, float z);
void SetLocalEulerAngleX(SceneObject& transform, float x);
void SetLocalEulerAngleY(SceneObject& transform, float y);
void SetLocalEulerAngleZ(SceneObject& transform, float z);
void SetLocalScaleX(SceneObject& transform, float x);
void SetLocalScaleY(SceneObject& transform, float y);
void SetLocalScaleZ(SceneObject& transform, float z);
void SetUniformLocalScale(SceneObject& transform, float uniformScale);
void ResetLocal(SceneObject& transform);

// `scale` divided by the scale of every ancestor.
Vec3 CounteractLocalScaleRecursion(const SceneObject& transform, Vec3 scale);
// Gives the object a scale of 1 in the world, and answers the local scale that takes.
Vec3 CounteractLocalScale(SceneObject& transform);

// Where the main camera shows the object: in pixels, and from 0 to 1.
Vec2 ScreenPos(const SceneObject& transform);
Vec2 ScreenPosRate(const SceneObject& transform);

// The first active object, depth first from `transform` itself, whose name is or (fuzzy) contains `name`.
Ref<SceneObject> FindInAllChild(SceneObject& transform, std::string_view name);
Ref<SceneObject> FindInAllChildFuzzy(SceneObject& transform, std::string_view name);
Ref<SceneObject> FindOrCreate(SceneObject& transform, std::string_view name);
// At the end of the frame.
void DestroyAllChildren(SceneObject& transform);

}  // namespace barricade
