// Components that make particle and mesh effects behave inside a view.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/render/Renderer.h"

namespace engine {
class Canvas;
}

namespace barricade {

// Sorts the renderers on and below its object, and its own canvas, relative to the canvas above it.
class UIEffectOrder : public Component {
 public:
  static void Describe(Type<UIEffectOrder>& type);

  int addSortingOrder = 1;
  // Sorts a single time, then disables itself.
  bool once = true;

 private:
  struct Sorted {
    Ref<Renderer> renderer;
    int originSortOrder;
  };

  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<Sorted> renderers;
  Ref<Canvas> selfCanvas;
  int selfCanvasOriginOrder = 0;
};

// Clips all that is drawn with its material, which uses "Particles/Clipped", to where its rectangle is at the start.
class ParticleMask : public Component {
 public:
  static void Describe(Type<ParticleMask>& type);

  MaterialPtr _Material;  // NOLINT(bugprone-reserved-identifier): the name templates give it

 private:
  void OnStart() override;
};

// Gives the particle system on its object a list of materials as the template is read. A system draws with the first.
class MulMatParticle : public Component {
 public:
  static void Describe(Type<MulMatParticle>& type);

  const std::vector<MaterialPtr>& Materials() const { return mats; }
  void SetMaterials(std::vector<MaterialPtr> materials);

 private:
  std::vector<MaterialPtr> mats;
};

}  // namespace barricade
