// Hands the rows that a service keeps to a list's cells, which then see their changes.
#pragma once

#include <ranges>
#include <vector>

namespace barricade {

template <class Rows>
auto AddressesOf(const Rows& rows) {
  std::vector<const std::ranges::range_value_t<Rows>*> addresses;
  addresses.reserve(std::ranges::size(rows));
  for (const auto& row : rows) addresses.push_back(&row);
  return addresses;
}

}  // namespace barricade
