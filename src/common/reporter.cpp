#include "common/reporter.h"

#include "common/text.h"

namespace tov {

void Reporter::message(std::string_view text) {
  remark(text);
  log(text);
}

void Reporter::remark(std::string_view text) { console(concat(' ', text)); }

void Reporter::fail(std::string_view text) {
  message(text);
  throw Fatal{};
}

void Reporter::fail_on_console(std::string_view text) {
  remark(text);
  throw Fatal{};
}

void Reporter::console(std::string_view text) {
  host_.print(concat(text, '\n'));
  ++console_lines_;
}

void Reporter::log(std::string_view text) { append(log_, text, '\n'); }

void Reporter::both(std::string_view text) {
  console(text);
  log(text);
}

void Reporter::continue_line(std::string_view text) {
  host_.print(text);
  log_ += text;
}

}  // namespace tov
