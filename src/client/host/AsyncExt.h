// A loop whose steps say themselves when they are done.
#pragma once

#include <functional>
#include <ranges>

namespace barricade::AsyncExt {

// Runs `block(item, next)` for each item, going on only when `next` is called, and `cb` after the last. The list must
// outlive the loop and stay as it is.
template <std::input_iterator Iterator, class Block>
void ForEachAsync(Iterator first, Iterator last, Block block, std::function<void()> cb) {
  if (first == last) return cb();
  block(*first, std::function<void()>([first, last, block, cb] { ForEachAsync(std::next(first), last, block, cb); }));
}

template <std::ranges::borrowed_range List, class Block>
void ForEachAsync(List&& list, Block block, std::function<void()> cb) {
  ForEachAsync(std::ranges::begin(list), std::ranges::end(list), std::move(block), std::move(cb));
}

}  // namespace barricade::AsyncExt
