// An ".xml" resource as it is written, before anything in it is expanded.
#pragma once

#include "engine/assets/Markup.h"

namespace engine {

struct XmlFile {
  static std::shared_ptr<XmlFile> Load(const std::string& path);

  Element root;
};

}  // namespace engine
