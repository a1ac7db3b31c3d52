// Draws a rigid mesh at its object. In a template: model="Path", or a <model> element of shapes.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  // Shows the model as it rests.
  void SetModel(ModelPtr model);

  void Draw(DrawList& list) override;

  MeshPtr mesh;
  // False keeps it out of static batches, for what moves or changes.
  bool isStatic = true;

 private:
  std::string DefaultMaterial() const override { return "Lit/Default"; }

  ModelPtr model_;
};

}  // namespace engine
