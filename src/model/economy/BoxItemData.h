// A reward of the tables "LevelBoxData" and "NewbieGiftData".
#pragma once

#include "core/json/Json.h"
#include "model/Types.h"

namespace barricade {

struct BoxItemData {
  explicit BoxItemData(const JToken& row)
      : ID(row["ID"].AsInt()), ItemType(row["ItemType"].AsEnum<barricade::ItemType>()), Val(row["Val"].AsInt()) {}

  // A level box's position in the cycle, or the highest level that a newbie gift needs.
  int ID;
  barricade::ItemType ItemType;
  // A level box's coins are a number of kills.
  int Val;
};

}  // namespace barricade
