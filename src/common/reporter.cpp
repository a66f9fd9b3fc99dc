/*
 * Sends texts to the console at once and gathers the log in memory. Each text passes through
 * `append_visible` on its way, and both ways to fail show their message before they throw `Fatal`.
 */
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
  std::string shown;
  append_visible(shown, text);
  host_.print(concat(shown, '\n'));
  // Counts calls: line feeds inside the text add nothing, nor does `continue_line`.
  ++console_lines_;
}

void Reporter::log(std::string_view text) {
  append_visible(log_, text);
  log_ += '\n';
}

void Reporter::both(std::string_view text) {
  console(text);
  log(text);
}

void Reporter::continue_line(std::string_view text) {
  std::string shown;
  append_visible(shown, text);
  host_.print(shown);
  log_ += shown;
}

}  // namespace tov
