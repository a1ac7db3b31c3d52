// barricade-preview: draws templates to a PNG, for looking at figures, scenery and effects while making them.
#include <CLI/CLI.hpp>

#include "Preview.h"
#include "engine/base/Log.h"

// Fills the options from the command line, where whatever is not given keeps the default of
// PreviewOptions. A parse error or a call for help returns before any engine starts.
int main(int argc, char** argv) {
  barricade::PreviewOptions options;
  CLI::App app("Draws templates side by side to a PNG.", "barricade-preview");
  // Options take over these defaults when they are added, so this must come first for the help to
  // show the values.
  app.option_defaults()->always_capture_default();
  app.add_option("templates", options.templates, "Resource paths, such as Figures/Hero1")->required();
  app.add_option("-o,--output", options.output, "The PNG to write");
  app.add_option("--size", options.size, "Of one picture, in pixels")->delimiter('x');
  app.add_option("-t,--time", options.times, "Seconds after the start; several make a strip")->delimiter(',');
  app.add_option("--clip", options.clip, "The clip that figures play");
  // AddTemplates divides by the number of columns, so zero must be turned away here.
  app.add_option("--columns", options.columns, "Templates in a row")->check(CLI::PositiveNumber);
  app.add_option("--spacing", options.spacing, "Between the templates; 0 puts them all at the origin");
  app.add_option("--yaw", options.yaw, "0 looks at the front (+Z) of things, 90 from +X as the battle does");
  app.add_option("--pitch", options.pitch, "How steeply the camera looks down");
  app.add_option("--distance", options.distance, "From the camera to its target");
  app.add_option("--target", options.target, "X,Y,Z")->delimiter(',');
  app.add_option("--fov", options.fieldOfView, "Degrees from bottom to top");
  app.add_flag("--own-camera", options.ownCamera, "Looks through the templates' cameras, and adds no floor");
  app.add_flag("--no-floor", options.noFloor);
  CLI11_PARSE(app, argc, argv);

  engine::Guarded([&] { barricade::WritePreview(options); });
  // The exit code follows the log, so an error that was logged without an exception also fails the
  // run, even if the PNG was written.
  return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
