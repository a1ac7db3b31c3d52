/*
 * Works through a list of letters and a list of templates, one entry of each per draw call, and
 * does nothing once both are used up. Letters are requested from the glyph pages, while the
 * graphics and baked figures of a template go into the draw list as invisible draws.
 */
#include "engine/toolkit/Preloader.h"

#include "engine/assets/Template.h"
#include "engine/base/Global.h"
#include "engine/reflect/Type.h"
#include "engine/render/BakedMeshRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/GlyphPage.h"

namespace engine {
namespace {

// Both draw something without area, which is enough to have it copied to the device.

void Upload(const Texture* texture, DrawList& list) {
  const FlatVertex point[1];
  // All three corners are vertex 0, so the triangle is degenerate.
  const uint32_t corners[3]{};
  list.Add(TriangleBatch{point, corners, texture});
}

void Upload(BakedMeshRenderer& figure, DrawList& list) {
  if (!figure.model || !figure.clips) return;
  // Sends every vertex to (0, 0, 0, 1). The 1 keeps w valid while the mesh shrinks to a point.
  Mat4 toPoint(0);
  toPoint[3][3] = 1;
  list.Add(MeshDraw{.mesh = figure.model->SkinnedMesh().get(),
                    .material = figure.SharedMaterial().get(),
                    .toWorld = toPoint,
                    .meshValues = &BakedAnimation::Of(figure.model, figure.clips)->ShaderValues()});
}

// Handles the whole template in one go, so a large one is not spread over several frames.
void PrepareTemplate(const std::string& path, DrawList& list) {
  const Ref<SceneObject> root = RequireTemplate(path);
  for (const Ref<Graphic>& graphic : root->GetAllInChildren<Graphic>(true)) Upload(graphic->MainTexture(), list);
  for (const Ref<BakedMeshRenderer>& figure : root->GetAllInChildren<BakedMeshRenderer>(true)) Upload(*figure, list);
}

}  // namespace

void Preloader::Describe(Type<Preloader>& type) {
  type.Field("letters", &Preloader::letters).Field("templates", &Preloader::templates);
}
REGISTER_COMPONENT(Preloader);

void Preloader::Draw(DrawList& list) {
  // Advanced before the work, so an entry that throws is not tried again. Three letters and five
  // templates take five calls.
  const size_t step = step_++;
  // Decoded first, so that a step is a whole code point and not a byte.
  if (const std::u32string codes = DecodeUtf8(letters); step < codes.size()) {
    GlyphPage::For(Global<Font>(), {{codes[step]}});
  }
  if (step < templates.size()) PrepareTemplate(templates[step], list);
}

}  // namespace engine
