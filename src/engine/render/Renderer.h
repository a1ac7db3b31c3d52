// What the components that draw a mesh, a sprite or particles have in common.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

class Renderer : public Drawable {
 public:
  static void Describe(Type<Renderer>& type);

  // What it draws with, which other renderers may use too. Until one is set, the usual one for its kind.
  const MaterialPtr& SharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  // Changes to this affect no other renderer: the first call swaps the shared material for a copy.
  Material& OwnMaterial();

  // Values that this renderer alone draws with, on top of its material.
  const PropertyBlock& GetPropertyBlock() const { return properties_; }
  virtual void SetPropertyBlock(const PropertyBlock& properties) { properties_ = properties; }

  Color color;  // multiplies all that it draws
  int sortingLayer = 0;
  int sortingOrder = 0;

 protected:
  virtual std::string DefaultMaterial() const = 0;

  // With this renderer's material, values and order; a mesh is also placed at its object.
  MeshDraw DrawOf(const Mesh& mesh) const;
  TriangleBatch BatchOf(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                        const DrawList& list) const;
  // `bounds` is in the object's space.
  bool IsInView(const DrawList& list, const BoundingSphere& bounds) const;

 private:
  mutable MaterialPtr material_;
  bool ownsMaterial_ = false;
  PropertyBlock properties_;
};

}  // namespace engine
