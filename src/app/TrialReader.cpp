/*
 * Queues a test reading for each use of the files on trial, and works the queue off a few readings
 * a frame. Begin plans by the kinds of shipped file that a path stands for; Read runs the plan and
 * logs each failure, which is how StartJudge learns of it. An XML file is also tried through the
 * templates built of it, found in an index of the shipped files that is made once and kept across
 * trials.
 */
#include "app/TrialReader.h"

#include "app/PatchShape.h"
#include "core/resources/DownloadFolder.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlFile.h"
#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

// The error code keeps a path that cannot be looked up from throwing; it counts as not shipped.
bool Ships(const std::string& path, std::string_view extension) {
  std::error_code error;
  return fs::is_regular_file(Engine::Current().ShippedDir() / (path + std::string(extension)), error);
}

// A file that the game loads as a template, not one that only other files paste from.
bool IsTemplate(const Element& root) {
  if (root.name == "Object" || root.name == "Scene" || root.name == "Use") return true;
  const auto content = [](const Element& child) { return child.name != "Define"; };
  // A Template with some Defines and one other child can be built. With Defines alone the count is
  // 0, and with two other children it is 2, so neither is taken for one.
  return root.name == "Template" && std::ranges::count_if(root.children, content) == 1;
}

// The root element of the shipped file as it is written. Nothing for one that does not read, which no patch is held to.
std::optional<Element> ShippedRoot(const std::string& path) {
  std::shared_ptr<XmlFile> file;
  try {
    Resources::WithShippedFiles([&] { file = Resources::Load<XmlFile>(path); });
  } catch (const ContentError&) {
    return std::nullopt;
  }
  return file ? std::optional(file->root) : std::nullopt;
}

// Built as a view is, and let go of at once.
void BuildOnce(const std::string& path) {
  const std::shared_ptr<Template> built = Template::Load(path);
  if (!built) Resources::ThrowMissing(typeid(Template), path);
  built->root->DestroyNow();
}

// Some templates are built only under a parent that code gives them, and fail alone whatever replaces them: a failure
// counts only where the shipped files alone build.
void Build(const std::string& path) {
  try {
    BuildOnce(path);
  } catch (const ContentError&) {
    // Keeps the patched failure while the shipped files are tried, so that it is the one reported
    // if they build. Exceptions other than ContentError skip this second try and go straight to
    // the caller.
    const std::exception_ptr failure = std::current_exception();
    try {
      Resources::WithShippedFiles([&] { BuildOnce(path); });
    } catch (const ContentError&) {
      return;
    }
    std::rethrow_exception(failure);
  }
}

// The values of attributes that look like resource paths, as template="Kit/Label" or model="Effects/Models/Shard".
template <class Visit>
void ForEachPathNamed(std::string_view text, Visit&& visit) {
  const auto isPathCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/';
  };
  // Scans plain text, with no parsing. In template="Kit/Label" size="3" the first value is visited
  // and the second is not, having no slash; "Kit/Label.png" is passed over too, as the scan stops
  // at the dot instead of the closing quote.
  for (size_t at = text.find("=\""); at != text.npos; at = text.find("=\"", at + 2)) {
    const size_t start = at + 2;
    size_t end = start;
    while (end < text.size() && isPathCharacter(text[end])) ++end;
    const std::string_view value = text.substr(start, end - start);
    if (end < text.size() && text[end] == '"' && value.find('/') != value.npos) visit(value);
  }
}

}  // namespace

void TrialReader::Begin(const std::vector<std::string>& files) {
  readings_.clear();
  // Cleared with the queue, or templates built in an earlier trial would be skipped in this one.
  planned_.clear();
  done_ = 0;
  for (const std::string& file : files) Plan(file);
}

bool TrialReader::Read() {
  // The cap spreads a long queue over many frames, so the game goes on running meanwhile. An empty
  // plan reports true at once.
  for (int count = 0; count < ReadingsPerFrame && !readings_.empty(); ++count) {
    const Reading reading = std::move(readings_.front());
    // Taken off the queue before it runs, so a reading that throws is counted and not tried again.
    readings_.pop_front();
    ++done_;
    try {
      reading.read();
    } catch (const std::exception& error) {
      // The failure travels through the log: the result of Read tells only whether the queue is
      // empty, and the caller compares error counts after it.
      Log::Error("The patch {} fails where the game reads {}: {}", reading.file, reading.what, error.what());
    }
  }
  return readings_.empty();
}

void TrialReader::Plan(const std::string& file) {
  const std::string path = ReplaceAll(file, DownloadFolder::DIR_SPLIT, "/");
  const auto plan = [&](std::string what, std::function<void()> read) {
    readings_.push_back({file, std::move(what), std::move(read)});
  };
  // A path with both an atlas and a picture gets the atlas check alone. The tests below are
  // independent, so one path can lead to several readings.
  if (Ships(path, ".atlas")) {
    plan("the atlas " + path, [path] { PatchShape::CheckAtlas(path); });
  } else if (Ships(path, ".png")) {
    plan("the picture " + path, [path] { PatchShape::CheckPicture(path); });
  }
  if (Ships(path, ".wav")) plan("the sound " + path, [path] { PatchShape::CheckSound(path); });
  if (Ships(path, ".glsl") || Ships(path, ".inc")) {
    plan("the shader " + path, [path] { PatchShape::CheckShader(path); });
  }
  for (const char* extension : {".json", ".txt"}) {
    if (Ships(path, extension)) plan(path + extension, [path, extension] { PatchShape::CheckJson(path, extension); });
  }
  if (Ships(path, ".xml")) PlanTemplate(file, path);
}

void TrialReader::PlanTemplate(const std::string& file, const std::string& path) {
  const std::optional<Element> shipped = ShippedRoot(path);
  if (!shipped) return;
  if (IsTemplate(*shipped)) {
    readings_.push_back({file, path, [path] { PatchShape::CheckTemplate(path); }});
  } else {
    // The root's name is copied into the closure, which runs in a later call, when `shipped` is
    // gone.
    readings_.push_back({file, path, [path, root = shipped->name] { PatchShape::CheckXml(path, root); }});
  }
  const std::vector<std::string> users = BuiltOf(path);
  // With users, the file is tried inside them and not alone, since a kit part may need what they
  // pass to it.
  if (users.empty() && IsTemplate(*shipped)) PlanBuild(file, path, path);
  for (const std::string& user : users) {
    const std::optional<Element> root = ShippedRoot(user);
    if (root && IsTemplate(*root)) PlanBuild(file, user, fmt::format("{}, which is built of {}", user, path));
  }
}

void TrialReader::PlanBuild(const std::string& file, const std::string& path, const std::string& what) {
  // When two files on trial serve the same view, it is built once, and a failure is logged under
  // the file planned first.
  if (planned_.insert(path).second) readings_.push_back({file, what, [path] { Build(path); }});
}

// Climbs from a file to the topmost files that use it. If Button names Label and Shop names
// Button, Label gives Shop alone: Button has a user itself. The file asked about is left out, so
// one without users gives an empty list.
std::vector<std::string> TrialReader::BuiltOf(const std::string& path) {
  const Users& users = ShippedUsers();
  std::vector<std::string> tops;
  std::set<std::string> seen{path};
  std::vector<std::string> next{path};
  while (!next.empty()) {
    const std::string at = std::move(next.back());
    next.pop_back();
    const auto found = users.find(at);
    if (found == users.end()) {
      if (at != path) tops.push_back(at);
      continue;
    }
    for (const std::string& user : found->second) {
      // Each path is queued once, which also ends the climb when files name each other in a
      // circle.
      if (seen.insert(user).second) next.push_back(user);
    }
  }
  // Sorted so that the order of building does not hang on the order in which the folder was
  // listed.
  std::ranges::sort(tops);
  return tops;
}

const TrialReader::Users& TrialReader::ShippedUsers() {
  if (users_) return *users_;
  users_.emplace();
  const fs::path shipped = Engine::Current().ShippedDir();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped, error)) {
    if (entry.path().extension() != ".xml") continue;
    // Brought to the form that attributes use: Views/Shop.xml in the shipped folder becomes
    // "Views/Shop", whatever the platform's separator.
    const std::string user = fs::relative(entry.path(), shipped).replace_extension().generic_string();
    std::string text;
    if (!Guarded([&] { text = ReadFile(entry.path()); })) continue;
    ForEachPathNamed(text, [&](std::string_view named) {
      std::vector<std::string>& list = (*users_)[std::string(named)];
      // A file's names are gathered in one go, so if it is already in a list it is the last entry,
      // and looking at the back is enough to avoid repeats.
      if (list.empty() || list.back() != user) list.push_back(user);
    });
  }
  return *users_;
}

}  // namespace barricade
