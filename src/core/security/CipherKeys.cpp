/*
 * Hands out cipher keys and vectors by resource name, reading the shipped XML on the first request
 * and answering later ones from memory.
 */
#include "core/security/CipherKeys.h"

#include <map>
#include <pugixml.hpp>

#include "core/Prelude.h"
#include "core/security/CipherError.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"

namespace barricade {
namespace {

// Every stored value that is read or written needs a key, so each file is read only once.
template <class Kind>
const CipherKey& LoadKey(std::string_view keyName) {
  // A local struct is a separate type for each `Kind`, so AES and DES keys of the same name do not
  // share an entry.
  struct Loaded : std::map<std::string, CipherKey, std::less<>> {};
  Loaded& loaded = Global<Loaded>();
  if (const auto found = loaded.find(keyName); found != loaded.end()) return found->second;
  const std::string name(keyName);
  const std::optional<std::string> xml = Resources::ReadShipped(name, ".xml");
  if (!xml) throw CipherError("The key resource " + name + " is missing");
  // The right side runs first, so a Parse that throws leaves no entry and the next request reads
  // the file again. Map entries do not move, so returned references outlast later additions.
  return loaded[name] = CipherKey::Parse(*xml, Kind::DEFAULT_NAME);
}

}  // namespace

CipherKey CipherKey::Parse(std::string_view xml, std::string_view root) {
  const std::string rootName(root);
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  const pugi::xml_node element = document.child(rootName.c_str());
  // A missing element is a null node in pugixml, whose attributes are null too, so it also ends
  // here. Empty values pass, and are left to the length checks in RunCipher.
  if (!element.attribute("key") || !element.attribute("iv")) {
    throw CipherError("A key resource must be one " + rootName + " element with key and iv");
  }
  return {element.attribute("key").value(), element.attribute("iv").value()};
}

std::string AESKey::Key(std::string_view keyName) { return LoadKey<AESKey>(keyName).key; }
std::string AESKey::IV(std::string_view keyName) { return LoadKey<AESKey>(keyName).iv; }
std::string DESKey::Key(std::string_view keyName) { return LoadKey<DESKey>(keyName).key; }
std::string DESKey::IV(std::string_view keyName) { return LoadKey<DESKey>(keyName).iv; }

}  // namespace barricade
