/*
 * Reads and writes zips in memory through libzip, with its handles in unique pointers so that a
 * throw frees them too. The constructor unpacks each entry once without keeping the bytes, and
 * notes its index by name; Read opens the kept zip again and unpacks one entry by that index.
 * Declared sizes are held to the limits first, then compared with what really comes out. Pack goes
 * the other way, building a zip in a buffer that it reads back.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <memory>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Entries that declare no more than this, 1 MiB, skip the ratio test however tightly they are
// packed.
constexpr zip_uint64_t RatioFloor = 1 << 20;

void Check(bool ok, std::string_view problem) {
  if (!ok) throw ContentError(fmt::format("The bundle {}", problem));
}

Source SourceOver(std::string_view bytes) {
  // The 0 tells libzip not to free the bytes. They are not copied either, so they must outlive the
  // source.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Check(source != nullptr, "does not fit in memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Check(archive != nullptr, "is not a zip file");
  // Has to follow the check, as a failed open takes no reference and one more would leak.
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

// Reads until the end, trusting no size that the zip declares, and stops past `limit`. Without `into` the bytes are
// only counted.
template <class Stream>
zip_uint64_t ReadAll(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), zip_uint64_t limit,
                     std::string* into, std::string_view what) {
  std::array<char, 16384> chunk;
  zip_uint64_t total = 0;
  // Ends at 0. An error is negative, so it enters the loop and is refused before it can be added
  // to the unsigned total.
  while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
    Check(count > 0, fmt::format("is damaged at {}", what));
    total += count;
    Check(total <= limit, fmt::format("holds more in {} than it says", what));
    if (into) into->append(chunk.data(), count);
  }
  return total;
}

// The size that the entry declares, once it is known to be within bounds.
zip_uint64_t DeclaredSize(zip_t* archive, zip_uint64_t index, const char* name) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  Check(zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
            (stat.valid & ZIP_STAT_COMP_SIZE),
        fmt::format("is damaged at {}", name));
  Check(stat.size <= Bundle::MaxFileSize, fmt::format("would unpack {} to {} bytes", name, stat.size));
  // Divides rather than multiplying the packed size, which could overflow. For 2,097,152 bytes the
  // quotient is 20,971, the least packed size accepted. The message is built even when the check
  // passes, hence its guard against dividing by 0.
  Check(
      stat.size <= RatioFloor || stat.size / Bundle::MaxRatio <= stat.comp_size,
      fmt::format("would unpack {} to {} times its size", name, stat.size / std::max<zip_uint64_t>(stat.comp_size, 1)));
  return stat.size;
}

// Unpacks the entry into `into`, or only checks it without. Answers its size.
zip_uint64_t Unpack(zip_t* archive, zip_uint64_t index, const char* name, std::string* into) {
  const zip_uint64_t size = DeclaredSize(archive, index, name);
  const Entry file(zip_fopen_index(archive, index, 0), zip_fclose);
  Check(file != nullptr, fmt::format("is damaged at {}", name));
  // The size is declared by the zip, but DeclaredSize has already held it to `MaxFileSize`.
  if (into) into->reserve(size);
  Check(ReadAll(file.get(), zip_fread, size, into, name) == size, fmt::format("holds less in {} than it says", name));
  return size;
}

}  // namespace

Bundle::Bundle(std::string zip) : zip_(std::move(zip)) {
  Check(!zip_.empty(), "is empty");
  const Source source = SourceOver(zip_);
  const Archive archive = Open(source, ZIP_RDONLY);
  size_t room = MaxSize;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    Check(name != nullptr, "is damaged");
    const zip_uint64_t size = Unpack(archive.get(), i, name, nullptr);
    // Must come before the subtraction, which would wrap around. Four entries of 16 MiB use up the
    // room, and a fifth with any content is refused.
    Check(size <= room, "would unpack to too much");
    room -= size;
    entries_[name] = i;
  }
}

std::string Bundle::Pack(const Files& files) {
  const Source target = SourceOver({});
  // Truncating makes libzip start a new archive instead of looking for one in the empty buffer.
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    const Source entry = SourceOver(bytes);
    Check(zip_file_add(archive.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8) >= 0, "cannot take a file");
    // Adding took over the reference that `entry` still frees, so this makes up for it.
    zip_source_keep(entry.get());
  }
  // The files' bytes are read only now, so `files` must still be there. After a failure the
  // archive is still open and its deleter discards it.
  Check(zip_close(archive.get()) == 0, "cannot be written");
  (void)archive.release();  // closing freed it
  // The buffer outlived the archive through the reference kept in Open, and now holds the finished
  // zip.
  Check(zip_source_open(target.get()) == 0, "cannot be written");
  std::string zip;
  ReadAll(target.get(), zip_source_read, MaxSize, &zip, "the whole");
  return zip;
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  const Source source = SourceOver(zip_);
  const Archive archive = Open(source, ZIP_RDONLY);
  std::string bytes;
  Unpack(archive.get(), found->second, found->first.c_str(), &bytes);
  return bytes;
}

}  // namespace engine
