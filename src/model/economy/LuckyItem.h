// A sector of the lucky spin, from the table "SpinData".
#pragma once

#include <string>

#include "core/json/Json.h"
#include "model/Types.h"

namespace barricade {

struct LuckyItem {
  explicit LuckyItem(const JToken& row)
      : Index(row["Index"].AsInt()),
        Name(row["Name"].AsString()),
        Type(row["Type"].AsEnum<LuckyRewardType>()),
        Amount(row["Amount"].AsInt()),
        Weight(row["Weight"].AsInt()) {}

  int Index;
  // A text key.
  std::string Name;
  LuckyRewardType Type;
  int Amount;
  int Weight;
};

}  // namespace barricade
