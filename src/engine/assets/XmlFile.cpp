/*
 * Reads an XML file into a tree of elements in which each element and attribute knows its line.
 * Reader notes the line ends when it is made, Read parses the text in place, and Convert copies
 * the nodes recursively. Parsing overwrites the text, so the line ends must be noted first, and a
 * Reader can read only once.
 */
#include "engine/assets/XmlFile.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr int MaxDepth = 64;

class Reader {
 public:
  Reader(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {
    for (size_t at = 0; (at = text_.find('\n', at)) != text_.npos; ++at) lineEnds_.push_back(at);
  }

  Element Read() {
    pugi::xml_document document;
    // Parsed in place, the names point into the text, which gives every attribute its own line.
    const auto result =
        document.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) PlaceOf(result.offset).Fail(result.description());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
      PlaceOf(second.offset_debug()).Fail("a file has only one top element");
    }
    return Convert(document.document_element(), 0);
  }

 private:
  SourcePlace PlaceOf(size_t offset) const {
    return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
  }

  Element Convert(pugi::xml_node node, int depth) const {
    Element element{.name = node.name(), .place = PlaceOf(node.offset_debug())};
    if (depth > MaxDepth) element.place.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // This subtraction needs the name to lie inside text_, which parsing in place as UTF-8
      // ensures.
      const SourcePlace place = PlaceOf(attribute.name() - text_.data());
      if (element.Find(attribute.name())) place.Fail(std::string("\"") + attribute.name() + "\" is given twice");
      element.attributes.push_back({attribute.name(), attribute.value(), place});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
      // Child elements have an empty value, so this joins the pieces of text around them.
      element.text += child.value();
    }
    element.text = std::string(Trim(element.text));
    return element;
  }

  std::string file_;
  std::string text_;
  std::vector<size_t> lineEnds_;
};

}  // namespace

std::shared_ptr<XmlFile> XmlFile::Load(const std::string& path) {
  std::optional<std::string> text = Resources::Read(path, ".xml");
  return text ? std::make_shared<XmlFile>(XmlFile{Reader(path + ".xml", std::move(*text)).Read()}) : nullptr;
}

}  // namespace engine
