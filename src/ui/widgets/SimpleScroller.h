// The recycling grid list of the screens, and the base of its cells. Kit/Grid is its template.
//
//   scroller->SetDatas(heroes_);                                        // a std::vector<HeroPtr>, lent
//   void HeroCell::UpdateCell(SimpleViewHolder&, const std::any& data) { Draw(std::any_cast<HeroPtr>(data)); }
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/toolkit/GridAdapter.h"

namespace barricade {

using SimpleViewHolder = CellHolder;

// Only the first such component on a cell's root is updated.
class ISimpleCellView {
 public:
  virtual ~ISimpleCellView() = default;

  // `data` holds a copy of the list's element, with exactly the element's type.
  virtual void UpdateCell(SimpleViewHolder& holder, const std::any& data) = 0;
};

class SimpleCellView : public Component, public ISimpleCellView {
 public:
  void UpdateCell(SimpleViewHolder& /*holder*/, const std::any& /*data*/) override {}
};

// Ready for `SetDatas` as soon as it is created. `Refresh`, `ScrollTo` and `SmoothScrollTo` are the adapter's.
class SimpleScroller : public GridAdapter {
 public:
  // A list of any element type.
  struct List {
    std::function<int()> count = [] { return 0; };
    std::function<std::any(int index)> at;
    std::function<void()> clear = [] {};
  };

  static void Describe(Type<SimpleScroller>& type);

  // Shows the caller's own list, which must outlive the scroller or the next call. Changed elements show after a
  // `Refresh`; a changed length needs this call again.
  template <class T>
  void SetDatas(std::vector<T>& datas) {
    SetDatas(std::shared_ptr<std::vector<T>>(std::shared_ptr<void>(), &datas));
  }

  // Keeps the list alive itself.
  template <class T>
  void SetDatas(std::shared_ptr<std::vector<T>> datas) {
    Data = {[datas] { return static_cast<int>(datas->size()); }, [datas](int i) { return std::any(datas->at(i)); },
            [datas] { datas->clear(); }};
    ResetItems(Data.count());
  }

  // A temporary, or a list that may not be changed, is copied.
  template <class T>
  void SetDatas(const std::vector<T>& datas) {
    SetDatas(std::make_shared<std::vector<T>>(datas));
  }

  // Empties the caller's list too.
  void ClearActive();

  List Data;

 protected:
  void OnCreate() override;
  void UpdateCellViewsHolder(SimpleViewHolder& holder) override;

 private:
  // Sizes the cells as the cell template is, scale included, whatever its LayoutItem says.
  bool autoItemSize_ = true;
};

}  // namespace barricade
