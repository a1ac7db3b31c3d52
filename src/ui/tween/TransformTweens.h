// The tween components that move, turn, scale and size their object.
//
//   <TweenScale from="1" to="1.15" duration="0.5" style="PingPong" easeType="easeInOutSine"/>
//   <TweenRotation to="0 0 -360" duration="8" style="Loop"/>
#pragma once

#include <optional>

#include "engine/toolkit/AnchoredRect.h"
#include "ui/tween/ValueTweener.h"

namespace barricade {

// The anchored position of a widget, or else the local one.
class TweenPosition : public ValueTweener<Vec3> {
 public:
  static void Describe(Type<TweenPosition>& type);
  static Ref<TweenPosition> Begin(SceneObject& go, float duration, Vec3 pos, bool isWorldSpace = false);
  // What a tween that is not in world space reads from that object.
  static Vec3 LocalValueOf(const SceneObject& object);

  TweenPosition() : ValueTweener(Vec3(0)) {}
  Vec3 value() const override;
  void SetValue(Vec3 position) override;

  bool worldSpace = false;
  // Moves the local position even on a widget.
  bool notQuib = false;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(OpenBlend(from, to, factor)); }
};

// Blends each Euler angle by itself, so 0 to 360 is a full turn.
class TweenRotation : public ValueTweener<Vec3> {
 public:
  static void Describe(Type<TweenRotation>& type);
  static Ref<TweenRotation> Begin(SceneObject& go, float duration, Quat rot, bool isWorldSpace = false);

  TweenRotation() : ValueTweener(Vec3(0)) {}
  Vec3 value() const override { return worldSpace ? Object().Euler() : Object().LocalEuler(); }
  void SetValue(Vec3 degrees) override { worldSpace ? Object().SetEuler(degrees) : Object().SetLocalEuler(degrees); }

  bool worldSpace = false;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
};

class TweenScale : public ValueTweener<Vec3> {
 public:
  static void Describe(Type<TweenScale>& type);
  static Ref<TweenScale> Begin(SceneObject& go, float duration, Vec3 scale);

  TweenScale() : ValueTweener(Vec3(1)) {}
  Vec3 value() const override { return Object().LocalScale(); }
  void SetValue(Vec3 scale) override { Object().SetLocalScale(scale); }

  // Kept with template data, without effect.
  bool updateTable = false;

 private:
  void OnSample(float factor, bool /*isFinished*/) override { SetValue(OpenBlend(from, to, factor)); }
};

// One side of a widget's size delta, in whole units.
class TweenLength : public ValueTweener<int> {
 public:
  static void Describe(Type<TweenLength>& type);

  int value() const override;
  void SetValue(int length) override;

  // Kept with template data, without effect.
  bool updateTable = false;

 protected:
  explicit TweenLength(int axis) : ValueTweener(100), axis_(axis) {}

 private:
  void OnSample(float factor, bool /*isFinished*/) override {
    SetValue(RoundToInt(OpenBlend<float>(from, to, factor)));
  }

  int axis_;
};

class TweenWidth : public TweenLength {
 public:
  static void Describe(Type<TweenWidth>& type);
  static Ref<TweenWidth> Begin(AnchoredRect& rect, float duration, int width);

  TweenWidth() : TweenLength(0) {}
};

class TweenHeight : public TweenLength {
 public:
  static void Describe(Type<TweenHeight>& type);
  static Ref<TweenHeight> Begin(AnchoredRect& rect, float duration, int height);

  TweenHeight() : TweenLength(1) {}
};

// Position, rotation and scale together, from one object's to another's.
class TweenTransform : public UITweener {
 public:
  static void Describe(Type<TweenTransform>& type);
  static Ref<TweenTransform> Begin(SceneObject& go, float duration, Ref<SceneObject> to);
  static Ref<TweenTransform> Begin(SceneObject& go, float duration, Ref<SceneObject> from, Ref<SceneObject> to);

  // When empty, the object's own pose at the first step.
  Ref<SceneObject> from;
  Ref<SceneObject> to;
  bool parentWhenFinished = false;

 private:
  struct Pose {
    explicit Pose(const SceneObject& of) : position(of.Position()), rotation(of.Rotation()), scale(of.LocalScale()) {}

    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void OnSample(float factor, bool isFinished) override;

  std::optional<Pose> ownPose_;
};

}  // namespace barricade
