#include "engine/assets/Bundle.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Check(bool ok, const char* problem) {
  if (!ok) throw ContentError(std::string("The bundle ") + problem);
}

Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Check(source != nullptr, "does not fit in memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Check(archive != nullptr, "is not a zip file");
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

// Reads until the end, trusting no size that the zip declares.
template <class Stream>
std::string ReadAll(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), size_t limit) {
  std::string bytes;
  std::array<char, 16384> chunk;
  while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
    Check(count > 0, "is damaged");
    bytes.append(chunk.data(), count);
    Check(bytes.size() <= limit, "is too large");
  }
  return bytes;
}

}  // namespace

Bundle::Bundle(std::string_view zip) {
  Check(!zip.empty(), "is empty");
  const Source source = SourceOver(zip);
  const Archive archive = Open(source, ZIP_RDONLY);
  size_t room = MaxSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
    Check(name && file, "is damaged");
    std::string bytes = ReadAll(file.get(), zip_fread, room);
    room -= bytes.size();
    files_[name] = std::move(bytes);
  }
}

std::string Bundle::Pack(const Files& files) {
  const Source target = SourceOver({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    const Source entry = SourceOver(bytes);
    Check(zip_file_add(archive.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8) >= 0, "cannot take a file");
    zip_source_keep(entry.get());
  }
  Check(zip_close(archive.get()) == 0, "cannot be written");
  (void)archive.release();  // closing freed it
  Check(zip_source_open(target.get()) == 0, "cannot be written");
  return ReadAll(target.get(), zip_source_read, MaxSize);
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
