/*
 * Runs a throwaway engine, sets out clones of the templates in rows, and draws the scene once for
 * each requested time. The pictures are read back, joined into one strip and written as a PNG. The
 * camera and the rows turn by the same yaw, so the layout looks the same from any side.
 */
#include "Preview.h"

#include <unistd.h>

#include <fstream>

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Engine.h"
#include "engine/render/BakedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screen.h"
#include "engine/render/model/Shapes.h"

namespace barricade {
namespace {

// The engine insists on a data folder of its own.
struct ScratchFolder {
  // The process id keeps previews that run at the same time out of each other's folders.
  std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("barricade-preview-{}", getpid());

  ~ScratchFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

void AddCamera(const PreviewOptions& options) {
  const Ref<SceneObject> object = SceneObject::Create("Camera");
  object->SetEuler({options.pitch, options.yaw + 180, 0});
  // Stepping back from the target along the view direction keeps the target in the middle of the
  // picture, so the rotation has to be set first.
  object->SetPosition(Vec3(options.target[0], options.target[1], options.target[2]) -
                      object->Forward() * options.distance);
  const Ref<Camera> camera = object->Add<Camera>();
  camera->fieldOfView = options.fieldOfView;
  camera->backgroundColor = colors::Well;
  camera->depth = std::numeric_limits<float>::max();
}

void AddFloor() {
  const Ref<MeshRenderer> floor = SceneObject::Create("Floor")->Add<MeshRenderer>();
  floor->mesh = std::make_shared<Mesh>(shapes::Quad({200, 200}));
  floor->color = Color::Hex(0x5a5a70);
}

// Also raises the flags that lead to the clip, or the animator would leave it at once.
void HoldClip(Animator& animator, const std::string& name) {
  // An animator without this clip is left as it is, so one clip name can serve a mixed set of
  // templates.
  const std::optional<size_t> clip = animator.clips ? animator.clips->FindClip(name) : std::nullopt;
  if (!clip) return;
  animator.Play(name);
  for (const AnimationTransition& transition : animator.clips->Transitions()) {
    if (transition.to != *clip) continue;
    for (const AnimationCondition& condition : transition.conditions) {
      const AnimationParameter& parameter = animator.clips->Parameters()[condition.parameter];
      // Only Bool parameters are set. Where two transitions into the clip want opposite values,
      // the later one wins.
      if (parameter.type == ParameterType::Bool) animator.SetBool(parameter.name, condition.above);
    }
  }
}

void PlayClip(SceneObject& object, const std::string& name) {
  for (const Ref<Animator>& animator : object.GetAllInChildren<Animator>()) HoldClip(*animator, name);
  for (const Ref<BakedMeshRenderer>& renderer : object.GetAllInChildren<BakedMeshRenderer>()) {
    PropertyBlock range;
    for (const BakedClip& clip : renderer->BakedClips()) {
      if (clip.name == name) clip.Select(range);
    }
    renderer->SetPropertyBlock(range);
  }
}

// In rows that run across the picture, whatever the yaw, the first at the back.
void AddTemplates(const PreviewOptions& options) {
  const int count = static_cast<int>(options.templates.size());
  // A row is no wider than the number of templates, so that a few still stand centred. There must
  // be at least one template, since columns divides below.
  const int columns = std::min(options.columns, count);
  const Vec3 middle = Vec3(columns - 1, 0, (count - 1) / columns) / 2.0f;
  for (int i = 0; i < count; ++i) {
    // With 7 templates in 5 columns, middle is (2, 0, 0.5). At spacing 2, template 0 gets (-4, 0,
    // 1) and template 6 gets (-2, 0, -1) before the turn.
    const Vec3 cell = (Vec3(i % columns, 0, i / columns) - middle) * Vec3(1, 0, -1) * options.spacing;
    const Ref<SceneObject> stand = SceneObject::Create("Stand");
    // Only the position turns with the yaw. The stand keeps its own rotation, so the camera sees
    // the templates from the chosen side.
    stand->SetPosition(FromEuler({0, options.yaw + 180, 0}) * cell);
    PlayClip(*RequireTemplate(options.templates[i])->Clone(stand), options.clip);
  }
}

// Needs at least one picture, and all of one size. Rows are interleaved: three pictures of 960x540
// give a strip 2880 wide, built from runs of 3840 bytes.
Bitmap SideBySide(const std::vector<Bitmap>& pictures) {
  Bitmap strip{pictures[0].width * static_cast<int>(pictures.size()), pictures[0].height};
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * pictures[0].width;
  for (int y = 0; y < strip.height; ++y) {
    for (const Bitmap& picture : pictures) {
      std::copy_n(picture.bytes.begin() + y * rowBytes, rowBytes, std::back_inserter(strip.bytes));
    }
  }
  return strip;
}

}  // namespace

void WritePreview(const PreviewOptions& options) {
  // Declared before the engine, so the folder is removed only after the engine is gone.
  const ScratchFolder folder;
  Engine engine({.dataDir = folder.path, .seed = 1, .virtualStart = 0});
  Screen::SetSize(options.size[0], options.size[1]);
  const OffscreenContext context;
  FrameRenderer renderer(Smoothing::Always);
  if (!options.ownCamera) AddCamera(options);
  if (!options.ownCamera && !options.noFloor) AddFloor();
  AddTemplates(options);

  std::vector<Bitmap> pictures;
  for (double time : options.times) {
    // Times count from the start, so each run covers just the remainder: 0.1 and then 0.5 runs
    // about 0.4 more. They should be given in rising order.
    engine.RunFor(time - Time::RealNow());
    const FrameStats stats = renderer.Draw();
    fmt::print("{} s: {} draw calls, {} triangles\n", time, stats.drawCalls, stats.triangles);
    pictures.push_back(renderer.ReadBack());
  }
  std::ofstream file(options.output, std::ios::binary);
  // The flush comes before the test, so that a write failing late, as on a full disk, is noticed
  // too.
  if (!(file << SideBySide(pictures).EncodePng() << std::flush))
    throw std::runtime_error("Cannot write " + options.output);
}

}  // namespace barricade
