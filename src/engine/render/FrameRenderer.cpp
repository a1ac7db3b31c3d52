#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/render/QuadList.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/model/Shapes.h"

namespace engine {
namespace {

constexpr int Samples = 4;
// Shaders' clocks wrap, because a float cannot count the frames of a long game.
constexpr double ClockPeriod = 3600;

// What one core of a software renderer smooths in a battle's frame while keeping to 60 of them a second.
constexpr double SmoothPixelsPerCore = 80'000;

double MostSmoothPixels(Smoothing smoothing) {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool isSoftware = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
  if (!isSoftware || smoothing == Smoothing::Always) return std::numeric_limits<double>::infinity();
  return SmoothPixelsPerCore * std::thread::hardware_concurrency();
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

class FrameRenderer::Pipeline {
 public:
  Pipeline(Smoothing smoothing, FrameBuffer buffer)
      : frame(buffer == FrameBuffer::Window ? RenderTarget::Window() : RenderTarget(0)),
        mostSmoothPixels_(MostSmoothPixels(smoothing)),
        smooth_(Samples, frame.HasAlpha()) {}

  FrameStats Draw() {
    // Not in the first frame: the first warm-up is also the first texture with smaller levels, and a software renderer
    // takes about as long to get ready to make them as the rest of the start.
    if (!coldShaders_.empty() && std::exchange(hasDrawn_, true)) WarmUpNextShader();
    stats_ = {};
    environment_.SetVector("_Time",
                           {std::fmod(Time::Now(), ClockPeriod), std::fmod(Time::RealNow(), ClockPeriod), 0, 0});
    const std::vector<Camera*> cameras = Camera::All();
    // Nothing shows of the cameras before the last one that clears the colour.
    auto first = cameras.end();
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
      if ((*camera)->clear == CameraClear::Color) first = camera;
    }
    DrawBackground(first == cameras.end() ? nullptr : *first);
    for (const Camera* camera : std::span(first == cameras.end() ? cameras.begin() : first + 1, cameras.end())) {
      DrawOnTop(camera);
    }
    DrawOnTop(nullptr);
    painter_.DropOrphans();
    return stats_;
  }

  RenderTarget frame;

 private:
  static void Bind(RenderTarget& target) { target.Bind(Screen::Width(), Screen::Height()); }

  bool CanSmooth() const { return Screen::Size().x * Screen::Size().y <= mostSmoothPixels_; }

  // Drivers finish compiling only at a shader's first use on each kind of target, which would be felt in the game. One
  // a frame gets it over behind the loading board without holding up the start.
  void WarmUpNextShader() {
    const Material material(std::move(coldShaders_.back()));
    coldShaders_.pop_back();
    Texture atlas(12, 12);
    atlas.filter = TextureFilter::Mipmapped;
    QuadList quad;
    quad.Add({}, axis::Right, axis::Up, {});
    const Mesh box(shapes::Box(Vec3(4), 0));
    list_.Begin(nullptr);
    list_.Add(TriangleBatch{quad.vertices, quad.indices, &atlas, &material});
    list_.Add(MeshDraw{&box, &material});
    for (RenderTarget* target : {&smooth_, &frame}) {
      if (target == &smooth_ && !CanSmooth()) continue;
      Bind(*target);
      painter_.Paint(list_, environment_, stats_);
    }
    // The compiler's own tables are megabytes. Making them again costs a few milliseconds, which the loading board
    // hides, and keeping them would add them to the most memory that the start needs.
    glReleaseShaderCompiler();
  }

  void DrawBackground(const Camera* camera) {
    const bool isSmooth = camera && camera->antiAliasing && CanSmooth();
    Bind(frame);
    if (isSmooth) Bind(smooth_);
    Clear(camera ? camera->backgroundColor : colors::Black);
    if (camera && Collect(camera)) Paint(camera);
    if (isSmooth) smooth_.CopyTo(frame);
  }

  void DrawOnTop(const Camera* camera) {
    if (!Collect(camera)) return;
    Bind(frame);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Paint(camera);
  }

  // False when there is nothing to draw.
  bool Collect(const Camera* camera) {
    list_.Begin(camera);
    for (Drawable* drawable : Drawable::All()) {
      if (drawable->IsSeenBy(camera)) Guarded([&] { drawable->Draw(list_); });
    }
    return !list_.Empty();
  }

  void Paint(const Camera* camera) {
    SetLightingValues(environment_, camera);
    painter_.Paint(list_, environment_, stats_);
  }

  double mostSmoothPixels_;
  bool hasDrawn_ = false;
  std::vector<ShaderPtr> coldShaders_ = Shader::AllShipped();
  // Copied into `frame`, whose format it must have.
  RenderTarget smooth_;
  Painter painter_;
  DrawList list_;
  PropertyBlock environment_;
  FrameStats stats_;
};

FrameRenderer::FrameRenderer(Smoothing smoothing, FrameBuffer buffer)
    : pipeline_(std::make_unique<Pipeline>(smoothing, buffer)) {}

FrameRenderer::~FrameRenderer() = default;

FrameStats FrameRenderer::Draw() { return pipeline_->Draw(); }

void FrameRenderer::Finish() { glFinish(); }

Bitmap FrameRenderer::ReadBack() { return pipeline_->frame.Read(); }

}  // namespace engine
