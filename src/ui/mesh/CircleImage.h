// An image drawn as a disc or a ring, which catches the pointer only where it is drawn.
//
//   <CircleImage sprite="HeroIcon/1001" segements="40" fill="false" thickness="12" fillPercent="0.75"/>
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/toolkit/Image.h"

namespace barricade {

class CircleImage : public Image {
 public:
  static void Describe(Type<CircleImage>& type);

  // Drawn anticlockwise from the right.
  float FillPercent() const { return fillPercent; }
  void SetFillPercent(float percent) { Change(fillPercent, percent); }
  // A disc rather than a ring.
  bool IsDisc() const { return fill; }
  void SetDisc(bool disc) { Change(fill, disc); }
  // Kept within half the width.
  float Thickness() const { return thickness; }
  void SetThickness(float width) { Change(thickness, width); }
  // Of a whole circle.
  int Segments() const { return segements; }
  void SetSegments(int count) { Change(segements, count); }

  bool CatchesPointer(Vec2 point) const override;

 private:
  void OnUpdate() override;
  void BuildMesh(WidgetMesh& mesh) override;

  float Radius() const { return Frame().Size().x * Frame().Pivot().x; }
  std::vector<Vec2> Arc(float radius) const;
  WidgetVertex VertexAt(Vec2 point) const;

  float fillPercent = 1;
  bool fill = true;
  float thickness = 5;
  int segements = 20;
};

}  // namespace barricade
