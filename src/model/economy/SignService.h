// The seven-day sign-in. A sign-in is saved, with all the rest, the moment it is made.
#pragma once

#include <vector>

#include "model/economy/Item.h"
#include "model/services/IService.h"

namespace barricade {

// A day of the table "SignData".
struct SignData {
  explicit SignData(const JToken& row);

  // From 1.
  int Day;
  std::vector<Item> Items;
};

class SignService : public IService {
 public:
  static constexpr int CycleDays = 7;

  void Load() override;
  void Start() override;
  void Save() const override;

  // Whether today can still be signed. After a missed day or a full week it also sets `SignedCount` back to 0.
  bool CheckSign();
  // Pays nothing.
  void SignIn();
  // Asks for the save that keeps the sign-in, with all the rest.
  static void SaveStatus();
  // Queues the sign-in and task dialogs, where they have something to claim.
  void CheckSignDialog();

  // 0 for never.
  int64_t LastSignTime() const { return _lastSignTime; }

  int SignedCount = 0;

 private:
  int64_t _lastSignTime = 0;
};

}  // namespace barricade
