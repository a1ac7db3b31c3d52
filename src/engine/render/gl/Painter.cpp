/*
 * Draws a list in three steps: merge neighbouring items into calls, stream the vertices, instances
 * and indices to the GPU, then set state, uniforms and attribute pointers for each call and issue
 * it. The calls hold ranges into the instance and index arrays that merging fills, so the upload
 * must follow the merge and precede the first draw. They also point at the list's items, so the
 * list must stay unchanged until painting ends. One vertex array, bound by the constructor, serves
 * every call, and the depth, stencil and winding rules set there are relied on from then on.
 * Shader values are found by name in a chain of property blocks.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using Item = DrawList::Item;
using Property = PropertyBlock::Property;

// As declared in Prelude.inc.
enum Attribute : GLuint { Position, VertexColor, Uv, Extra, Normal, ToWorld, Tint = ToWorld + 4, Floats, Age, Count };

// The order of `blocks` is the precedence: the first block that has the name wins, and null blocks
// are skipped.
const Property* FindProperty(std::string_view name, std::initializer_list<const PropertyBlock*> blocks) {
  for (const PropertyBlock* block : blocks) {
    if (const Property* found = block ? block->Find(name) : nullptr) return found;
  }
  return nullptr;
}

// Looks only at what belongs to the item, its material, mesh and shader. Environment and globals
// are left out here, though SetUniforms does consult them.
Vec4 OwnValue(const Item& item, std::string_view name, Vec4 otherwise) {
  const Property* found =
      FindProperty(name, {item.properties, item.material, item.meshValues, &item.material->shader->Defaults()});
  return found ? found->value : otherwise;
}

// Tells whether the item has values that an instance cannot carry. Bones are uniforms, and so is
// any property other than `_Color` and the shader's instanced floats. An item that sets just
// `_Color` can still be instanced; one that also sets a name outside that list cannot.
bool NeedsOwnUniforms(const Item& item) {
  if (!item.bones.empty()) return true;
  if (!item.properties) return false;
  const std::vector<std::string>& instanced = item.material->shader->InstancedFloats();
  return std::ranges::any_of(item.properties->Properties(), [&](const Property& property) {
    return property.name != "_Color" && std::ranges::find(instanced, property.name) == instanced.end();
  });
}

bool CanShareCall(const Item& a, const Item& b) {
  if (a.material != b.material || a.mesh != b.mesh || a.meshValues != b.meshValues) return false;
  // Properties may differ between instances of a mesh, as long as the differing values travel in
  // the instance data and not in uniforms.
  if (a.mesh) return !NeedsOwnUniforms(a) && !NeedsOwnUniforms(b);
  // A batch has a single instance and one set of uniforms, so its items must agree on matrix,
  // clip, texture and property block.
  return a.texture == b.texture && a.clip == b.clip && a.toWorld == b.toWorld && a.properties == b.properties;
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): no pointer is made from it
}

// GL records the buffer that is bound to GL_ARRAY_BUFFER at this moment, so the right one must be
// bound before each call.
template <class Record>
void PointAt(GLuint attribute, int floats, size_t offset) {
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Record), BufferOffset(offset));
}

template <class Vertex>
void PointAtSharedMembers() {
  PointAt<Vertex>(Position, 3, offsetof(Vertex, position));
  PointAt<Vertex>(VertexColor, 4, offsetof(Vertex, color));
  PointAt<Vertex>(Uv, 2, offsetof(Vertex, uv));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sets every switch both ways, so nothing leaks from the shader of the previous call.
// Premultiplied colour is added as it is, other colour is first scaled by its alpha, and Add keeps
// the whole of what lies beneath.
void SetState(const Shader& shader) {
  Switch(GL_CULL_FACE, shader.Cull() == CullMode::Back);
  Switch(GL_DEPTH_TEST, shader.Depth() != DepthMode::Off);
  glDepthMask(shader.Depth() == DepthMode::Write);
  // With the stencil rules of the constructor, the first fragment to pass at a pixel raises its
  // stencil from 0 to 1, and later ones fail the test for 0. Overlapping triangles thus blend once
  // until the stencil is cleared.
  Switch(GL_STENCIL_TEST, shader.Depth() == DepthMode::Once);
  Switch(GL_BLEND, shader.Blend() != BlendMode::Off);
  // The frame's own alpha stays 1.
  glBlendFuncSeparate(shader.Blend() == BlendMode::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      shader.Blend() == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SetClip(const std::optional<Rect>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // Clamping comes before the conversion to int, which is undefined for floats out of range, such
  // as those of a huge clip.
  constexpr float Limit = 1 << 15;
  const glm::ivec2 low = glm::round(glm::clamp(clip->min, 0.0f, Limit));
  const glm::ivec2 high = glm::round(glm::clamp(clip->Max(), 0.0f, Limit));
  // The size comes from the rounded edges, so clips that share an edge meet without gap or
  // overlap: 10.4 to 20.6 becomes 10 to 21, a width of 11. GL rejects a negative size, hence the
  // floor of 0.
  glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

// GL demands the call that matches the uniform's declared type. Shorter vectors take the leading
// components of `value`, and a type not named here is left unset.
void SetValue(const GlProgram::Uniform& uniform, const Vec4& value) {
  if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &value.x);
}

void SetMatrices(const GlProgram::Uniform& uniform, std::span<const Mat4> matrices) {
  // An empty span has no first matrix to point at. The uniform then keeps what it held.
  if (matrices.empty()) return;
  glUniformMatrix4fv(uniform.location, static_cast<GLsizei>(matrices.size()), GL_FALSE, glm::value_ptr(matrices[0]));
}

}  // namespace

Painter::Painter() {
  white_.SetPixel(0, 0, colors::White);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glStencilFunc(GL_EQUAL, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glDisable(GL_DITHER);
  glBindVertexArray(vertexArray_);
  for (GLuint attribute = 0; attribute < Count; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // Attributes from ToWorld on advance once per instance, the others once per vertex. The matrix
    // fills four locations, 5 to 8, which puts Tint at 9 and Age at 11.
    glVertexAttribDivisor(attribute, attribute >= ToWorld ? 1 : 0);
  }
}

void Painter::Paint(const DrawList& list, const PropertyBlock& environment, FrameStats& stats) {
  Merge(list);
  Upload(list);
  for (const Call& call : calls_) {
    SetState(*call.item->material->shader);
    SetClip(call.item->clip);
    SetUniforms(*call.item, list.ViewProjection(), environment);
    BindGeometry(call);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(call.firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(call.instanceCount));
    ++stats.drawCalls;
    // A call with 36 indices and 10 instances counts as 36 / 3 * 10 = 120 triangles.
    stats.triangles += static_cast<int>(call.indexCount / 3 * call.instanceCount);
  }
  // Clearing and copying obey these two.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

void Painter::DropOrphans() {
  textures_.DropOrphans();
  meshes_.DropOrphans();
  programs_.DropOrphans();
}

Painter::Instance Painter::InstanceOf(const Item& item) {
  const Vec4 color = OwnValue(item, "_Color", Vec4(1));
  Instance instance{item.toWorld, item.tint * Color{color.r, color.g, color.b, color.a}, Vec4(0), item.age};
  int slot = 0;
  // Slots follow the order of InstancedFloats, and `floats` has room for four names at most.
  for (const std::string& name : item.material->shader->InstancedFloats()) {
    instance.floats[slot++] = OwnValue(item, name, Vec4(0)).x;
  }
  return instance;
}

// Compares each item only with the call before it, so the drawing order is kept. Three like meshes
// of 36 indices give one call with 3 instances and 36 indices; three like batch items of 6 indices
// give one with 1 instance and 18 indices.
void Painter::Merge(const DrawList& list) {
  calls_.clear();
  instances_.clear();
  indices_.clear();
  for (const Item* item : list.InDrawingOrder()) {
    if (calls_.empty() || !CanShareCall(*calls_.back().item, *item)) {
      // A mesh is drawn whole from its own index buffer, so its range starts at 0. A batch starts
      // at the present end of `indices_` and grows below.
      calls_.push_back({item, instances_.size(), 0, item->mesh ? 0 : indices_.size(),
                        item->mesh ? item->mesh->Shape().triangles.size() : 0});
    }
    Call& call = calls_.back();
    if (item->mesh || call.instanceCount == 0) {
      instances_.push_back(InstanceOf(*item));
      ++call.instanceCount;
    }
    // Items of one batch may lie apart in the list's indices; copying makes them contiguous, as
    // one draw needs. A mesh item must have an empty range here, or its call would count too many.
    const auto indices = std::span(list.Indices()).subspan(item->firstIndex, item->indexCount);
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    call.indexCount += indices.size();
  }
}

void Painter::Upload(const DrawList& list) {
  Stream(GL_ARRAY_BUFFER, vertexBuffer_, list.Vertices());
  Stream(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
  Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
}

void Painter::BindGeometry(const Call& call) {
  if (call.item->mesh) {
    const GlMesh& mesh = meshes_.Get(*call.item->mesh);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    PointAtSharedMembers<MeshVertex>();
    // Two floats are read starting at `bone`, so the member that follows it in MeshVertex is part
    // of this attribute.
    PointAt<MeshVertex>(Extra, 2, offsetof(MeshVertex, bone));
    PointAt<MeshVertex>(Normal, 3, offsetof(MeshVertex, normal));
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    PointAtSharedMembers<FlatVertex>();
    PointAt<FlatVertex>(Extra, 4, offsetof(FlatVertex, extra));
    // Every attribute is enabled, so Normal needs a source here too. It shares the first three
    // floats of `extra`.
    PointAt<FlatVertex>(Normal, 3, offsetof(FlatVertex, extra));
  }
  // OpenGL ES 3.0 has no draw call with a base instance, so the pointers themselves start at the
  // call's first instance.
  const size_t first = call.firstInstance * sizeof(Instance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint column = 0; column < 4; ++column) PointAt<Instance>(ToWorld + column, 4, first + column * sizeof(Vec4));
  PointAt<Instance>(Tint, 4, first + offsetof(Instance, tint));
  PointAt<Instance>(Floats, 4, first + offsetof(Instance, floats));
  PointAt<Instance>(Age, 1, first + offsetof(Instance, age));
}

void Painter::SetUniforms(const Item& item, const Mat4& viewProjection, const PropertyBlock& environment) {
  const Shader& shader = *item.material->shader;
  const GlProgram& program = programs_.Get(shader);
  glUseProgram(program.name);
  GLint unit = 0;
  for (const GlProgram::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_FLOAT_MAT4) {
      SetMatrices(uniform, uniform.name == "uViewProjection" ? std::span(&viewProjection, 1) : item.bones);
      continue;
    }
    // From the most specific to the most general: the shader's defaults come last, so environment
    // and globals override them.
    const Property* property = FindProperty(uniform.name, {item.properties, item.material, item.meshValues,
                                                           &environment, &Shader::Globals(), &shader.Defaults()});
    if (uniform.type != GL_SAMPLER_2D && uniform.type != GL_UNSIGNED_INT_SAMPLER_2D) {
      SetValue(uniform, property ? property->value : Vec4(0));
      continue;
    }
    const Texture* texture = property && property->texture ? property->texture.get() : &white_;
    // The item's own texture beats `_MainTex` from any block. Samplers without a texture get the
    // white pixel, which leaves a multiplied colour as it is.
    if (item.texture && uniform.name == "_MainTex") texture = item.texture;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(*texture).name);
    glUniform1i(uniform.location, unit++);
  }
}

}  // namespace engine
