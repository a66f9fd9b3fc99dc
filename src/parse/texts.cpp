/*
 * Reads the commands that carry text, and the page number command, from the cursor. Header, lower
 * text and titles are cut to a fixed length and stored in the block, while a page number is
 * written straight to the TeX document. An instrument title also sets the running head, which a
 * later page number command prints when it brings no text of its own.
 */
#include "parse/texts.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "input/texts.h"
#include "parse/reading.h"
#include "tex/numbers.h"

namespace tov::parse {
namespace {

constexpr int max_text_length = 80;
constexpr int max_title_length = 120;
constexpr int max_running_head_length = 60;
constexpr Range page_numbers = {0, 99999};

}  // namespace

void Texts::read_header() {
  if (skip_page_dimension()) return;
  const int raise = whole_part(read_if_signed(cursor_).value_or(0));
  block_.header = {std::string(cut_to(cursor_.take_text_line(), max_text_length)), raise};
}

void Texts::read_lower_text() {
  if (!skip_page_dimension()) block_.lower_text = cut_to(cursor_.take_text_line(), max_text_length);
}

/// With a number, "h" and "l" give the size of the page, which the layout has already used.
bool Texts::skip_page_dimension() {
  if (!is_digit_or_point(cursor_.peek())) return false;
  cursor_.skip_to_blank();
  return true;
}

void Texts::read_title() {
  using Kind = music::TitleLine::Kind;
  const char letter = cursor_.take();
  music::TitleLine line;
  // Whatever is neither "i" nor "t" counts as a composer line, so the caller must have checked the
  // letter.
  line.kind = letter == 'i' ? Kind::instrument : letter == 't' ? Kind::title : Kind::composer;
  if (line.kind == Kind::title) {
    // Only a title takes a number: with or without a sign, and 0 if there is none.
    line.raise_levels = nearest(is_digit(cursor_.peek()) ? read_number(cursor_) : read_if_signed(cursor_).value_or(0));
  }
  line.text = cut_to(cursor_.take_text_line(), max_title_length);
  if (line.kind == Kind::instrument) running_head_ = cut_to(line.text, max_running_head_length);
  block_.titles.push_back(std::move(line));
}

void Texts::read_page_number() {
  // Stays 0 when no digit comes, and then counts as page 1 below.
  int number = 0;
  bool sides_swapped = false;  // odd numbers normally stand at the right
  char c = cursor_.take();
  // A side letter is judged against the digits read so far. In "12r" the number is 12 when "r"
  // comes, and an even page at the right sets the swap, as does "7l". In "12l" nothing changes. A
  // letter ahead of the digits is judged as for page 1.
  for (; is_digit(c) || is_one_of(c, "lr"); c = cursor_.take()) {
    if (is_digit(c)) {
      number = within(page_numbers, 10 * number + digit_value(c), cursor_);
    } else if (is_odd(std::max(number, 1)) == (c == 'l')) {
      sides_swapped = true;
    }
  }
  const std::string head = c == 'c' ? read_running_head() : "";
  document_.line("\\def\\atnextline{\\toppageno", tex::arg(std::max(number, 1)), sides_swapped ? '1' : '0', '{', head,
                 "}}%");
}

/// Without a text of its own it is the last one given, or the instrument line of the title.
std::string Texts::read_running_head() {
  if (cursor_.peek() == ' ') return running_head_;
  const std::string_view text = input::read_running_head(cursor_);
  if (cursor_.column() >= input::line_columns) cursor_.fail("Awww, cmon, should not be here.");
  // Kept for later page numbers that give no text.
  running_head_ = cut_to(text, max_running_head_length);
  return std::string(text.substr(0, max_running_head_length));
}

}  // namespace tov::parse
