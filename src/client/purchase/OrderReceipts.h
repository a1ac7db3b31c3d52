// Tells the platform which paid orders the game granted, once what it granted is safe in the save.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace barricade {

// The platform hands a paid order over until it is acknowledged. Acknowledged before the save that holds its goods
// reached the file, a kill would lose them; acknowledged after, a kill in between only has it handed over again, and
// the record of granted orders keeps it from being paid twice. Reach it as Global<OrderReceipts>().
class OrderReceipts : public Tracked {
 public:
  OrderReceipts();

  // Sent at the first commit that leaves every write made so far in the file, this frame's among them.
  void Acknowledge(const std::vector<std::string>& orderIds);

 private:
  void SendDue();

  std::vector<std::string> due_;
};

}  // namespace barricade
