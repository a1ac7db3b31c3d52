// Owns the focus of key, remote and game-pad navigation: which item has it, and where keys and views move it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/focus/FocusHeir.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/KeyTargets.h"

namespace barricade {

// The registered items of one scope, in the order they came.
struct FocusContainer {
  Ref<FocusRoot> Root;
  FocusItems Items;
};

// Does nothing until `SetEnable(true)`, which must come before views are shown.
class FocusManager : public Component {
 public:
  // Made on first use, together with the key listener; it outlives scene changes.
  static Ref<FocusManager> Ins();
  // Makes none: for hooks that also run while the engine ends.
  static Ref<FocusManager> Existing();

  bool Enable() const { return _Enable; }
  void SetEnable(bool enable);

  void Register(Ref<FocusRoot> root, Ref<FocusItem> item, const std::function<void()>& onDone = {});
  void UnRegister(Ref<FocusRoot> root, Ref<FocusItem> item);
  // From its enabling until the frame after it registered, when the focus may already have moved to it.
  void Arrive(Ref<FocusItem> item);
  void Arrived(const FocusItem& item);
  // An item is hidden or destroyed. If it has the focus or holds its scope's first focus, its place is kept for the
  // heir that stands in for it.
  void Leave(FocusItem& item);
  // A view is still coming in that may take the focus from the current scope. Until it has, the confirm and arrow keys
  // do nothing, or they would act on the view beneath it.
  bool Settling();

  // Empty clears the focus.
  void Focus(Ref<FocusItem> item);
  // Four frames later, unless the focus is in another scope by then.
  void FocusDelayed(Ref<FocusItem> item) { StartRoutine(FocusLater(std::move(item))); }

  // The item now holds the first focus of its scope, in place of any that held it before: it was pressed.
  void Held(FocusItem& item);
  // The focus has moved on from the item by an arrow, so it holds its scope's first focus no more.
  void Released(const FocusItem& item);

  // The holders that the next instance of their view finds again by the encode string of a `TraceFirstFocus` item.
  // They are part of the one record of holders, oldest first, each string once.
  std::vector<std::string> FirstFocusItems() const;
  // A holder known only by its encode string, until an item of that string registers in a scope without a holder.
  void AddFirstFocus(const std::string& text);
  void RemoveFirstFocus(const std::string& text);
  bool ContainsFirstFocus(const std::string& text) const;

  // Where the arrow keys can go from the focused item.
  FocusItems CurrentFocusItems() const;
  // The active scope, or null; valid until an item registers or leaves.
  const FocusContainer* LastFocusContainer();
  // What the first focus is picked from.
  FocusItems LastFocusItems();
  // What the back key would click now, if anything.
  Ref<FocusCancelItem> BackTarget();

  Event<> OnLoseFocus;
  Event<Ref<FocusItem>> OnGetFocus;
  // In the order they were enabled; a key goes to the last.
  std::vector<Ref<FocusCancelItem>> CancelItems;
  std::vector<Ref<FocusShieldCancelItem>> ShieldCancelItems;
  std::vector<Ref<FocusMenuItem>> MenuItems;
  std::vector<Ref<FocusHomeItem>> HomeItems;
  Ref<FocusItem> CurrentFocusItem;
  bool ClickEnable = false;
  bool BackEnable = false;
  // Off while a view's items are still registering, so that the first focus is picked among all of them.
  bool CanUpdate = false;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void InitFocus();
  void WireKeys();
  void Move(FocusDirType dir);

  Routine UpdateList();
  void OnUpdateList() { _needUpdate = CanUpdate; }
  Routine FocusLater(Ref<FocusItem> item);

  // The item of a scope that the focus goes back to when the scope becomes active again: the one pressed last, or the
  // one that had the focus when another view took it.
  struct Holder {
    Ref<FocusRoot> root;
    Ref<FocusItem> item;
    // Where the item stood when it went, and its heir, which has the focus in its stead until it comes back.
    FocusPlace place;
    Ref<FocusItem> standIn;
    // With the item's `TraceFirstFocus`, its encode string, by which the next instance of its view finds it.
    std::string trace;
  };

  Ref<FocusItem> Pick(const FocusItems& candidates);
  Holder* HolderOf(const Ref<FocusRoot>& root);
  // The latest holder of a scope among the candidates'.
  Holder* HolderAmong(const FocusItems& candidates);
  Holder& Hold(FocusItem& item);
  // The first that the file of the view names and that can take the focus, unless it is a purchase.
  static Ref<FocusItem> FirstInOrder(const FocusItems& candidates);
  FocusItems ItemsAround(const FocusRoot& root, bool wholeLayer) const;

  std::vector<FocusContainer> Containers;
  FocusItems arriving_;
  // One for each scope that has one, the latest last.
  std::vector<Holder> holders_;
  bool _needUpdate = false;
  bool _Enable = false;  // NOLINT(bugprone-reserved-identifier): the name the focus switch is known by
  bool keysWired_ = false;
};

}  // namespace barricade
