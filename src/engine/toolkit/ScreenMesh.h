// A graphic's mesh as the renderer takes it, with what it was made from.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/toolkit/ScreenMapping.h"
#include "engine/toolkit/WidgetMesh.h"

namespace engine {

struct ScreenMesh {
  ScreenMesh(WidgetMesh mesh, const ScreenMapping& mapping, Color tint, const Rect& clip);

  ScreenMapping mapping;
  Color tint;
  Rect clip;

  // In pixels, three for each triangle.
  std::vector<FlatVertex> vertices;
  Rect bounds;
};

}  // namespace engine
