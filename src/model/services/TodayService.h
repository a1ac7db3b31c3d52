// Values that hold for one day: the first start on a later local day clears them.
#pragma once

#include <map>

#include "core/json/Json.h"
#include "model/Types.h"
#include "model/services/IService.h"

namespace barricade {

class TodayService : public IService {
 public:
  void Load() override;
  void Start() override;
  void Save() const override;

  // `T` is a JSON scalar. Without a value for today, `def` becomes it.
  template <class T>
  T GetValue(TodayType type, T def) {
    if (!_todayValues.contains(type) || !std::holds_alternative<T>(_todayValues.at(type))) SetValue(type, def);
    return std::get<T>(_todayValues.at(type));
  }
  template <class T>
  void SetValue(TodayType type, T val) {
    _todayValues[type] = std::move(val);
  }

  void CheckRefresh();

  Event<> OnTodayChange;

 private:
  std::map<TodayType, JValue> _todayValues;
  int64_t refreshTime_ = 0;
};

}  // namespace barricade
