/*
 * Turns the parsed XML of a file into one plain tree of elements. Markup::Load gives the top
 * element to an Expander, whose methods call one another down through the children, repeats and
 * used templates; Merge lays what a user wrote over what its template produced. A Scope carries
 * the parameters down and is copied where they change, while one Expander counts depth, steps and
 * bytes for the whole load. Elements and attributes keep their source places, so that a failure
 * deep in a template can name the lines to blame.
 */
#include "engine/assets/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/Parameters.h"
#include "engine/assets/XmlFile.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using Elements = std::vector<Element>;

// A template that uses itself, or repeats without measure, is refused before it eats the stack or the memory. The
// largest shipped view takes under 5,000 steps and makes under 2 MB.
constexpr int MaxDepth = 128;
constexpr size_t MaxSteps = 100'000;
constexpr size_t MaxBytes = 32 << 20;

// `file` is a bare pointer, so whoever makes a scope must keep that file loaded until the
// expansion is over.
struct Scope {
  // The top element of the file being expanded, where its <Define>s are looked for.
  const Element* file;
  Parameters parameters;
  // Where the user of the template wrote each parameter that it gave.
  std::map<std::string, SourcePlace, std::less<>> given;
};

size_t SizeOf(const Parameters& parameters) {
  size_t size = 0;
  for (const auto& [name, value] : parameters) size += sizeof(value) + name.size() + value.size();
  return size;
}

// The steps that the children of `source` take when no condition drops one, with each literal count multiplied
// through the <Repeat>s within; what a <Use> brings is not foreseen. It saturates past `MaxSteps`.
size_t StepsWithin(const Element& source) {
  size_t steps = 0;
  for (const Element& child : source.children) {
    size_t own = 1 + StepsWithin(child);
    if (child.name == "Repeat" && !child.Find("each")) {
      // A count that is not yet a number, such as "$n", is taken as 1 here; ExpandRepeat weighs it
      // again once it is known.
      const size_t count = ParseNumber<size_t>(child.Value("count")).value_or(1);
      // Compares by division so that the product cannot overflow: with 3 steps a round, any count
      // above 33,333 saturates.
      own = count > MaxSteps / own ? MaxSteps + 1 : count * own;
    }
    steps = std::min(steps + own, MaxSteps + 1);
  }
  return steps;
}

// Searches breadth first, so of several matches the one nearest the root is found. The root itself
// is not tested.
template <class Tree, class Test>
Tree* FindDescendant(Tree& root, Test test) {
  std::vector<Tree*> queue{&root};
  // Goes by index, because adding to the queue may move its contents.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Tree& child : queue[i]->children) {
      if (test(child)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

bool IsSlot(const Element& element) { return element.name == "Slot"; }
bool HasSlotChild(const Element& element) { return std::ranges::any_of(element.children, IsSlot); }
// Answers the parent of the slot, since filling or closing a slot changes the parent's list.
Element* SlotHolder(Element& root) { return HasSlotChild(root) ? &root : FindDescendant(root, HasSlotChild); }

// The slot stays open for whoever uses the result in turn, unless the content brings one of its own.
void FillSlot(Element& root, Element content) {
  Element* holder = SlotHolder(root);
  Elements& list = (holder ? *holder : root).children;
  // Without a slot this is the end of the root's children, so the content is appended.
  auto slot = std::ranges::find_if(list, IsSlot);
  if (holder && SlotHolder(content)) slot = list.erase(slot);
  // Inserted before the slot, so content added later follows what came earlier.
  list.insert(slot, std::make_move_iterator(content.children.begin()), std::make_move_iterator(content.children.end()));
}

// Lays the attributes and children of a <Use>, an <Edit> or a repeated component over `target`.
void Merge(Element& target, Element changes) {
  for (Attribute& attribute : changes.attributes) {
    std::erase_if(target.attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    // The new attribute brings its own place, so a later complaint names the line that overrode
    // the value.
    target.attributes.push_back(std::move(attribute));
  }
  // Put in only at the end, so an <Edit> finds what the target had and not the content given
  // beside it.
  Element content;
  for (Element& child : changes.children) {
    if (child.name == "Edit") {
      const std::string name = child.Require("name").value;
      Element* edited = FindDescendant(target, [&](const Element& element) { return element.Value("name") == name; });
      if (!edited) child.place.Fail(fmt::format("there is no \"{}\" to edit", name));
      // The <Edit>'s own name goes along, and merely sets the name that the element has already.
      Merge(*edited, std::move(child));
    } else if (target.name != "Object" || child.name == "Object" || IsSlot(child)) {
      content.children.push_back(std::move(child));
    } else if (auto same = std::ranges::find(target.children, child.name, &Element::name);
               same != target.children.end()) {
      Merge(*same, std::move(child));
    } else {
      target.children.push_back(std::move(child));
    }
  }
  FillSlot(target, std::move(content));
}

// A value that came from the user of the template is blamed on the user first.
SourcePlace PassedOn(const SourcePlace& here, const std::vector<std::string_view>& read, const Scope& scope) {
  for (const std::string_view name : read) {
    if (const auto found = scope.given.find(name); found != scope.given.end()) return found->second.Through(here);
  }
  return here;
}

void RemoveSlots(Element& element) {
  std::erase_if(element.children, IsSlot);
  for (Element& child : element.children) RemoveSlots(child);
}

class Expander {
 public:
  // `definition` is a file's top element or a <Define>; `use` gives the parameters and the changes.
  Elements Instantiate(const Element& definition, Scope scope, Element use) {
    Elements content;
    // For these two the attributes are parameters and only the children are content. Any other top
    // element is content itself, and everything in `use` is laid over it.
    if (definition.name == "Template" || definition.name == "Define") {
      BindParameters(definition, scope, use);
      for (const Element& child : definition.children) Expand(child, scope, content);
    } else {
      Expand(definition, scope, content);
    }
    // Counted after expansion, so a <Template> whose conditions leave one element has a root that
    // can take changes.
    if (content.size() == 1) {
      Merge(content.front(), std::move(use));
    } else if (!use.attributes.empty() || !use.children.empty()) {
      use.place.Fail("what this uses has no single root, so it takes nothing but its parameters");
    }
    return content;
  }

 private:
  void BindParameters(const Element& definition, Scope& scope, Element& use) {
    for (const Attribute& parameter : definition.attributes) {
      // The name of a <Define> is not a parameter, so a `name` on the <Use> goes to the root of
      // the content.
      if (definition.name == "Define" && parameter.name == "name") continue;
      const Attribute* given = use.Find(parameter.name);
      // Defaults are worked out in order and may use parameters before them: width="320"
      // half="$(width / 2)" gives 160, or 100 when the user gives a width of 200. A given value is
      // taken as it is, having been worked out in the user's scope.
      std::string value = given ? given->value : Substitute(parameter.value, scope.parameters, parameter.place);
      Spend(sizeof(value) + value.size(), parameter.place);
      scope.parameters[parameter.name] = std::move(value);
      if (given) {
        scope.given[parameter.name] = given->place;
      } else {
        // The scope of a <Define> starts as a copy of its user's, which may hold a place for an
        // outer parameter of the same name.
        scope.given.erase(parameter.name);
      }
      // What stays in `use` is meant for the root. This comes last because `given` points into the
      // list.
      std::erase_if(use.attributes, [&](const Attribute& attribute) { return attribute.name == parameter.name; });
    }
  }

  void Expand(const Element& source, const Scope& scope, Elements& out) {
    if (++depth_ > MaxDepth) source.place.Fail("templates are nested too deeply; does one use itself?");
    CountSteps(source, 1);
    // Tested before anything below is expanded, so a dropped <Use> loads no file, and a template
    // that uses itself can end by a condition. A <Define> yields nothing where it stands;
    // ExpandUse looks it up.
    if (source.name != "Define" && Holds(source, "if", true, scope) && Holds(source, "unless", false, scope)) {
      ExpandHere(source, scope, out);
    }
    --depth_;
  }

  void ExpandHere(const Element& source, const Scope& scope, Elements& out) {
    Element element = WithValues(source, scope);
    // Leaves before the children are expanded, since they need the parameters of each round.
    if (source.name == "Repeat") return ExpandRepeat(source, element, scope, out);
    // The children of a <Use> are expanded here, with the parameters of the file that wrote them
    // and not those of the template.
    for (const Element& child : source.children) Expand(child, scope, element.children);
    if (source.name == "Use") return ExpandUse(std::move(element), scope, out);
    out.push_back(std::move(element));
  }

  void CountSteps(const Element& source, size_t steps) {
    // `steps_` never passes `MaxSteps`, so the subtraction cannot wrap, as a sum with a huge
    // `steps` could.
    if (steps > MaxSteps - steps_) source.place.Fail("this expands to too many elements");
    steps_ += steps;
  }

  // What an expansion makes is counted as it is made; no one value can be longer than `MaxValueLength`.
  void Spend(size_t bytes, const SourcePlace& place) {
    if (bytes > MaxBytes - made_) place.Fail("this expands to too much text");
    made_ += bytes;
  }

  Scope CopyOf(const Scope& scope, const SourcePlace& place) {
    // Charged before the copy is made, so long parameters handed down through many levels count
    // towards the limit.
    Spend(SizeOf(scope.parameters), place);
    return scope;
  }

  static bool Holds(const Element& source, std::string_view condition, bool wanted, const Scope& scope) {
    const Attribute* attribute = source.Find(condition);
    if (!attribute) return true;
    const std::string value = Substitute(attribute->value, scope.parameters, attribute->place);
    // The text is compared as it stands, so "0.0" or "False" counts as true. With unless="0" the
    // value is false, as wanted, and the element stays.
    return wanted == !(value.empty() || value == "false" || value == "0");
  }

  Element WithValues(const Element& source, const Scope& scope) {
    Element element{source.name, {}, {}, Substitute(source.text, scope.parameters, source.place), source.place};
    Spend(sizeof(Element) + element.text.size(), source.place);
    for (const Attribute& attribute : source.attributes) {
      if (attribute.name == "if" || attribute.name == "unless") continue;
      std::vector<std::string_view> read;
      std::string value = Substitute(attribute.value, scope.parameters, attribute.place, &read);
      // With an empty label, label="$label" is left out, so a template used here falls back on its
      // own default. An attribute written as "" is kept.
      if (value.empty() && !attribute.value.empty()) continue;
      Spend(sizeof(Attribute) + value.size(), attribute.place);
      element.attributes.push_back({attribute.name, std::move(value), PassedOn(attribute.place, read, scope)});
    }
    return element;
  }

  // The whole count is weighed against what is left before the first round is made.
  void ExpandRepeat(const Element& source, const Element& repeat, const Scope& outer, Elements& out) {
    // Asks `source`, because WithValues leaves out an `each` that came to nothing; `repeat` would
    // then seem to need a count. An empty list makes no rounds.
    const bool overList = source.Find("each") != nullptr;
    const std::string_view list = Trim(repeat.Value("each"));
    const std::vector<std::string_view> items = list.empty() ? std::vector<std::string_view>() : Split(list, ',');
    const std::optional<size_t> count = overList ? items.size() : ParseNumber<size_t>(repeat.Require("count").value);
    if (!count) source.place.Fail("the count is not a whole number");
    const size_t round = 1 + StepsWithin(source);
    // Divides to avoid overflow. With three plain children a round takes 4 steps, so from a fresh
    // start 25,000 rounds pass and 25,001 do not. What a <Use> inside adds is counted when it is
    // expanded.
    if (*count > (MaxSteps - steps_) / round) source.place.Fail("this expands to too many elements");
    // One copy serves all rounds, each overwriting the last, and `outer` stays as it was for what
    // follows the <Repeat>.
    Scope scope = CopyOf(outer, source.place);
    for (size_t i = 0; i < *count; ++i) {
      CountSteps(source, 1);
      scope.parameters[std::string(repeat.Value("index"))] = std::to_string(i);
      scope.parameters[std::string(repeat.Value("as"))] = overList ? std::string(Trim(items[i])) : std::to_string(i);
      for (const Element& child : source.children) Expand(child, scope, out);
    }
  }

  void ExpandUse(Element use, const Scope& scope, Elements& out) {
    const std::string path = use.Require("template").value;
    // Otherwise `template` would be laid over the root as an attribute.
    std::erase_if(use.attributes, [](const Attribute& attribute) { return attribute.name == "template"; });
    const Element* local = FindDescendant(
        *scope.file, [&](const Element& element) { return element.name == "Define" && element.Value("name") == path; });
    // Held here until the expansion is done, since the new scope points into the file. A <Define>
    // of the same name goes before a file.
    const std::shared_ptr<XmlFile> file = local ? nullptr : Resources::Load<XmlFile>(path);
    if (!local && !file) use.place.Fail(fmt::format("there is no template \"{}\"", path));
    // A <Define> sees its user's parameters, while another file starts with none and has its own
    // <Define>s searched.
    Scope inner = local ? CopyOf(scope, use.place) : Scope{.file = &file->root};
    Elements content = Instantiate(local ? *local : file->root, std::move(inner), std::move(use));
    std::ranges::move(content, std::back_inserter(out));
  }

  int depth_ = 0;
  size_t steps_ = 0;
  size_t made_ = 0;
};

}  // namespace

std::string SourcePlace::Where() const {
  std::string where = fmt::format("{}:{}", file, line);
  for (const std::string& next : through) where += ", through " + next;
  return where;
}

SourcePlace SourcePlace::Through(const SourcePlace& next) const {
  SourcePlace passed = *this;
  passed.through.push_back(next.Where());
  return passed;
}

void SourcePlace::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Where(), problem)); }

void SourcePlace::Blame(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception& error) {
    // An error that already starts with this place is passed on unchanged. The colon keeps
    // "a.xml:1" from matching "a.xml:12: ...".
    if (std::string_view(error.what()).starts_with(Where() + ":")) throw;
    Fail(error.what());
  }
}

const Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// Absent and empty look the same here, so use Find where that matters. The view lasts only as long
// as the attribute is unchanged.
std::string_view Element::Value(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  return found ? found->value : std::string_view();
}

void Element::AllowOnly(std::string_view known) const {
  const std::vector<std::string_view> names = SplitWords(known);
  for (const Attribute& attribute : attributes) {
    if (std::ranges::find(names, attribute.name) != names.end()) continue;
    attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", name, attribute.name));
  }
}

const Attribute& Element::Require(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  if (!found) place.Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
  return *found;
}

std::shared_ptr<Markup> Markup::Load(const std::string& path) {
  const std::shared_ptr<XmlFile> file = Resources::Load<XmlFile>(path);
  // A file that is not there answers null, while a mistake inside one throws.
  if (!file) return nullptr;
  Elements content = Expander().Instantiate(file->root, {&file->root}, {});
  if (content.size() != 1) file->root.place.Fail("this has no single root, so it can only be used by other files");
  // Only now, as the merges before this needed the open slots to place content.
  RemoveSlots(content.front());
  return std::make_shared<Markup>(Markup{std::move(content.front())});
}

}  // namespace engine
