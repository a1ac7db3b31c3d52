// A short list that builds its cells once. It sits on the object that lays them out:
//
//   <Use template="Kit/List">
//     <Edit name="Content"> <SimpleList template="#Cell"/> </Edit>
//     <Use template="Kit/Card" name="Cell"> <ResearchItem …/> </Use>
//   </Use>
#pragma once

#include <vector>

#include "shell/widgets/ListItem.h"

namespace barricade {

class SimpleList : public Component {
 public:
  static void Describe(Type<SimpleList>& type);

  // Makes a cell for each element. Any later call is ignored.
  template <class List>
  void SetData(const List& list) {
    Build(std::vector<std::any>(list.begin(), list.end()));
  }
  // Gives the cells that exist new data; throws if there is too little.
  template <class List>
  void ResetItem(const List& list) {
    Rebind(std::vector<std::any>(list.begin(), list.end()));
  }
  void RefreshData();
  // Scrolls the scroll view above the list sideways, by that cell's share of the way.
  void ScrollXTo(int index);

  const std::vector<Ref<ListItem>>& Items() const { return _listItems; }

 private:
  void Build(const std::vector<std::any>& data);
  void Rebind(const std::vector<std::any>& data);

  Ref<ListItem> template_;
  std::vector<Ref<ListItem>> _listItems;
  bool built_ = false;
};

}  // namespace barricade
