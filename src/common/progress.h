// The running display of bar numbers on the console and in the log.
#pragma once

#include "common/reporter.h"

namespace tov {

class Progress {
 public:
  explicit Progress(Reporter& reporter) : reporter_(reporter) {}

  void bar(int number);
  void multibar_rest(int first_number, int bars);

 private:
  static constexpr int line_width = 79;

  Reporter& reporter_;
  int column_ = line_width;  // so that the first number starts a line
};

}  // namespace tov
