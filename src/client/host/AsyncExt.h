// A loop whose steps say themselves when they are done.
#pragma once

#include <functional>
#include <ranges>

namespace barricade::AsyncExt {

// Runs `block(item, next)` for each item, going on only when `next` is called, and `cb` after the last. The list must
// outlive the loop and stay as it is.
template <std::ranges::borrowed_range List, class Block>
void ForEachAsync(List&& list, Block block, std::function<void()> cb) {
  const std::ranges::subrange rest(list);
  if (rest.empty()) return cb();
  block(rest.front(), std::function<void()>([rest, block, cb] { ForEachAsync(rest.next(), block, cb); }));
}

}  // namespace barricade::AsyncExt
