#include "core/update/PatchIndex.h"

#include <algorithm>
#include <unordered_map>

#include "core/resources/DownloadFolder.h"
#include "core/resources/UResources.h"
#include "core/security/DESUtil.h"
#include "core/security/MD5Util.h"

namespace barricade {
namespace {

// The position of each entry, by name; the first of a name counts.
std::unordered_map<std::string, size_t> Positions(const PatchMap& patches) {
  std::unordered_map<std::string, size_t> positions;
  for (size_t i = 0; i < patches.size(); ++i) positions.emplace(patches[i].first, i);
  return positions;
}

bool IsInPlace(const std::string& name, const Patch& patch) {
  const std::optional<std::filesystem::path> file = UResources::ReqDownloadedFile(name);
  if (!file || patch.NeedDelete()) return !file && patch.NeedDelete();
  try {
    return MD5Util::EqualIgnoreCase(MD5Util::GetMD5ForFile(*file), patch.MD5);
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
}

// Calls `take` with the name of each member of the object that the reader has opened, the reader on the member's
// value, which `take` reads whole.
template <class Take>
void ForEachMember(JsonReader& reader, const Take& take) {
  while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
    const std::string name = std::get<std::string>(reader.Value());
    reader.Read();
    take(name);
  }
}

}  // namespace

PatchMap Patch::CreateDicFromJObj(const JObject& object) {
  PatchMap patches;
  for (const auto& [name, member] : object) patches.emplace_back(name, FromJObject(member.OptObject()));
  return patches;
}

// As a tree would hold them: a name listed again keeps its first place and takes the last entry.
PatchMap Patch::ReadDic(JsonReader& reader) {
  PatchMap patches;
  if (reader.Token() != JsonToken::ObjectStart) {
    JToken::ParseToken(reader);
    return patches;
  }
  std::unordered_map<std::string, size_t> positions;
  ForEachMember(reader, [&](const std::string& name) {
    Patch patch = FromJObject(JToken::ParseToken(reader).OptObject());
    const auto [place, added] = positions.try_emplace(name, patches.size());
    if (added) {
      patches.emplace_back(name, std::move(patch));
    } else {
      patches[place->second].second = std::move(patch);
    }
  });
  return patches;
}

std::optional<CheckReply> CheckReply::Read(std::string_view text) {
  try {
    JsonReader reader(text);
    if (!reader.Read() || reader.Token() != JsonToken::ObjectStart) return std::nullopt;
    CheckReply reply;
    ForEachMember(reader, [&](const std::string& name) {
      if (name != "P") return reply.body.Add(name, JToken::ParseToken(reader));
      reply.announcement = JObject();
      reply.patches.clear();
      if (reader.Token() != JsonToken::ObjectStart) {
        JToken::ParseToken(reader);
        return;
      }
      ForEachMember(reader, [&](const std::string& member) {
        if (member == "Patches") {
          reply.patches = Patch::ReadDic(reader);
        } else {
          reply.announcement.Add(member, JToken::ParseToken(reader));
        }
      });
    });
    return reply;
  } catch (const JsonException&) {
    return std::nullopt;
  }
}

Patch Patch::FromJObject(const JObject& entry) {
  return {entry["Version"].OptInt(), entry["Size"].OptFloat(), entry["MD5"].OptString()};
}

JObject Patch::DicToJObj(const PatchMap& patches) {
  JObject object;
  for (const auto& [name, patch] : patches) object.Add(name, patch.ToJObject());
  return object;
}

JObject Patch::ToJObject() const { return {{"Version", Version}, {"Size", Size}, {"MD5", MD5}}; }

PatchIndex PatchIndex::FromJson(const JObject& json, int defaultVersion) {
  return FromJson(json, defaultVersion, Patch::CreateDicFromJObj(json["Patches"].OptObject()));
}

PatchIndex PatchIndex::FromJson(const JObject& json, int defaultVersion, PatchMap patches) {
  PatchIndex index{json["Version"].OptInt(defaultVersion), json["PatchVersion"].OptInt(), json["URL"].OptString(),
                   json["Info"].OptString()};
  index.SetNewPatches(std::move(patches));
  return index;
}

PatchMap PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
  PatchMap wanted;
  const std::unordered_map<std::string, size_t> held = Positions(local.Patches);
  for (const auto& [name, patch] : server.Patches) {
    const auto found = held.find(name);
    const Patch* known = found == held.end() ? nullptr : &local.Patches[found->second].second;
    if (!known || known->NeedDelete() || known->Version < patch.Version) {
      wanted.emplace_back(name, patch);
    }
  }
  return wanted;
}

PatchMap PatchIndex::VerifyPatches() const {
  PatchMap faulty = Patches;
  std::erase_if(faulty, [](const auto& entry) { return IsInPlace(entry.first, entry.second); });
  return faulty;
}

void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) { UpdatePatches({{name, patch}}); }

void PatchIndex::UpdatePatches(const PatchMap& patches) {
  std::unordered_map<std::string, size_t> positions = Positions(Patches);
  for (const auto& [name, patch] : patches) {
    const auto [place, added] = positions.emplace(name, Patches.size());
    if (added) {
      Patches.emplace_back(name, patch);
    } else {
      Patches[place->second].second = patch;
    }
  }
}

void PatchIndex::SetNewPatches(PatchMap patches) {
  Patches = std::move(patches);
  CalcTotalSize();
}

void PatchIndex::CalcTotalSize() {
  TotalPatchSize = 0;
  for (const auto& [name, patch] : Patches) TotalPatchSize += patch.NeedDelete() ? 0 : patch.Size;
}

void PatchIndex::WriteToFile() const {
  const JObject json{{"Version", Version},
                     {"PatchVersion", PatchVersion},
                     {"PatchBaseURL", PatchBaseURL},
                     {"Patches", Patch::DicToJObj(Patches)}};
  DESFileUtil::DefaultWrite(DownloadFolder::FullDownloadDir() / INDEX_FILE_NAME, json.ToString());
}

}  // namespace barricade
