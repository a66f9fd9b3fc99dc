// MusiXTeX's 24 slur numbers, shared by slurs, ties and the slurs of grace notes.
#pragma once

#include <bitset>
#include <optional>

namespace tov::notation {

class SlurNumbers {
 public:
  static constexpr int count = 24;

  std::optional<int> lowest_free() const {
    for (int number = 0; number < count; ++number) {
      if (!taken_[number]) return number;
    }
    return std::nullopt;
  }

  void take(int number) { taken_.set(number); }
  void release(int number) { taken_.reset(number); }

 private:
  std::bitset<count> taken_;
};

}  // namespace tov::notation
