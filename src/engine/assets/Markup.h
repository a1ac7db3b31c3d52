// The XML that templates, models and other content are written in, with its means of reuse worked out.
//
// Parameters. A file may wrap its content in <Template>, whose attributes are parameters with their defaults:
//   <Template label="" width="320"> <Object size="$width 110"> … <Slot/> </Object> </Template>
// In attribute values, $name and ${name} give a parameter, $(width / 2 - 10) a sum, and $$ a dollar sign. Sums know
// + - * / % < > == ( ), sin and cos in degrees, floor, abs, min, max, and rand(n), a fixed scatter of n over 0 to 1.
// An attribute that is nothing but an empty parameter is left out.
//
// <Use template="Kit/Button" label="Ok" at="0 40"> stands for that file's content:
//   - an attribute sets the parameter of its name, or else that attribute of the content's root; a mistake in a
//     value given to a parameter is reported at the line that gave it, then at each template line that passed it on;
//   - child elements go where the content has <Slot/>, or else at the end of its root;
//   - but on an <Object>, a child that is not itself an <Object> is a component: it joins the root, or, if the root
//     has one of that class, sets attributes on that one;
//   - <Edit name="Label" at="0 8"> … </Edit> does all the same to the descendant of that name.
// A <Template> with several elements is pasted as it is. <Define name="Tree" height="3"> … </Define> is a <Template>
// that only the rest of its own file can use.
//
// <Repeat count="7" as="i"> … </Repeat> counts from 0; <Repeat each="a, b, c" as="x" index="i"> takes a list.
// Any element with if="…" is dropped when that is empty, "false" or "0"; unless="…" is the opposite.
//
// An expansion may take 100,000 steps and make 32 MB, and one value may be 64 kB long; what would pass that is refused
// at the line that would, before it is made. The largest shipped view is far within: 4,658 steps and 2 MB.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

struct SourcePlace {
  std::string file;
  int line = 0;
  // For a value given to a template: the lines of templates that passed it on, in the order they did.
  std::vector<std::string> through;

  // "file:line", then ", through other:line" for each template line.
  std::string Where() const;
  // This place, as passed on by the template line `next`.
  SourcePlace Through(const SourcePlace& next) const;
  // Throws a `ContentError` that reads "file:line: problem", or "file:line, through other:line: problem".
  [[noreturn]] void Fail(std::string_view problem) const;
  // Runs `work`, and puts this place in front of the text of whatever it throws.
  void Blame(const std::function<void()>& work) const;
};

struct Attribute {
  std::string name;
  std::string value;
  SourcePlace place;
};

struct Element {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  // What stands between its tags, trimmed.
  std::string text;
  SourcePlace place;

  const Attribute* Find(std::string_view attribute) const;
  // Empty when absent.
  std::string_view Value(std::string_view attribute) const;
  // Fails when absent.
  const Attribute& Require(std::string_view attribute) const;
  // Fails on an attribute that is not among the words of `known`.
  void AllowOnly(std::string_view known) const;
};

// An ".xml" resource with every Use, Repeat, condition and parameter expanded. reflect/Type.h reads its elements into
// values and records.
struct Markup {
  static std::shared_ptr<Markup> Load(const std::string& path);

  Element root;
};

}  // namespace engine
