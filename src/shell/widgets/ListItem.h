// The base of the cells of a `SimpleList`.
#pragma once

#include <any>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class ListItem : public Component {
 public:
  // Draws the cell again from the data that it has.
  virtual void RefreshData() = 0;
  // Binds and draws. `data` holds an element of the list, of exactly its type: `std::any_cast<Row*>(data)`.
  virtual void SetData(const std::any& data, int index) = 0;
};

}  // namespace barricade
