#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error = errno) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

bool WriteToDisk(int descriptor, std::string_view bytes) {
  const File file(fdopen(descriptor, "wb"), fclose);
  return file && (bytes.empty() || fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) && fflush(file.get()) == 0 &&
         fsync(descriptor) == 0;
}

// A new file beside `path`, with the mode that new files get (0666 less the umask) so that any user may read what the
// build and the updates write. The thread's id keeps the name its own while it lives; drafts left by a crash are
// passed over.
int OpenDraft(const std::filesystem::path& path, std::string& draft) {
  constexpr int Attempts = 100;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    draft = path.parent_path() / fmt::format(".draft-{}-{}", gettid(), attempt);
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const File file(fopen(path.c_str(), "rbe"), fclose);
  if (!file) Fail("Cannot open the file", path);
  std::string bytes;
  std::array<char, 16384> chunk;
  while (const size_t count = fread(chunk.data(), 1, chunk.size(), file.get())) bytes.append(chunk.data(), count);
  if (ferror(file.get())) Fail("Cannot read the file", path);
  return bytes;
}

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
  try {
    return ReadFile(path);
  } catch (const std::filesystem::filesystem_error&) {
    return std::nullopt;
  }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::string draft;
  const int descriptor = OpenDraft(path, draft);
  if (descriptor < 0) Fail("Cannot write the file", path);
  if (WriteToDisk(descriptor, bytes) && rename(draft.c_str(), path.c_str()) == 0) return;
  const int error = errno;
  unlink(draft.c_str());
  Fail("Cannot write the file", path, error);
}

}  // namespace engine
