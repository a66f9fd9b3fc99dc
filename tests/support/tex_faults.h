// The faults that the TeX reader finds, each with the line on which it stands.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tov::test {

class TexFaults {
 public:
  explicit TexFaults(std::string_view file) : file_(file) {}

  /// `where` is the piece of the file that is at fault.
  void add(std::string_view where, std::string_view complaint) {
    if (messages_.size() == most_faults) return;
    const auto line = 1 + std::count(file_.data(), where.data(), '\n');
    messages_.push_back("line " + std::to_string(line) + ": \"" + std::string(where.substr(0, longest_quote)) + "\" " +
                        std::string(complaint));
  }

  std::vector<std::string> take() { return std::move(messages_); }

 private:
  static constexpr std::size_t most_faults = 20;    // later ones mostly follow from the first
  static constexpr std::size_t longest_quote = 40;  // characters

  std::string_view file_;
  std::vector<std::string> messages_;
};

}  // namespace tov::test
