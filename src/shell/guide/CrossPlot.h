// Captain Mara's tip after a rebirth. After the very first, she goes on to point at the breakthrough button.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class CrossPlot : public UIBehaviour {
 public:
  static void Describe(Type<CrossPlot>& type);
  static void Show(bool crossGuide);

  void OnUIShowArgs(bool crossGuide);
  void OnBackClick();

 private:
  Ref<Text> content;
  bool _crossGuide = false;
};

}  // namespace barricade
