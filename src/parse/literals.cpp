/*
 * Sends the user's TeX to the next note, the preamble or the body, according to its opening
 * backslashes. Lyrics are wrapped in a macro and go to the next note too, so both share one string
 * there, merged in the order of reading and limited in length.
 */
#include "parse/literals.h"

#include <utility>

#include "common/text.h"
#include "input/texts.h"

namespace tov::parse {
namespace {

constexpr int max_merged_length = 128;
/// Of a line with a "~" in a lyric, counting each link so far at its full length.
constexpr int max_lyric_line_length = 116;

constexpr std::string_view lyric_link = "\\lk ";

}  // namespace

void Literals::read_tex() {
  const auto [backslashes, tex] = input::read_literal_tex(cursor_);
  if (backslashes == 1) {
    put_before_next_note(tex);
  } else {
    document_.line_in(backslashes == 2 ? tex::Section::user_preamble : tex::Section::body, tex, '%');
  }
}

void Literals::read_lyric() {
  // The exchange returns the old flag, so the macros are loaded once, ahead of the first lyric.
  if (!std::exchange(lyric_macros_loaded_, true)) document_.line_in(tex::Section::user_preamble, "\\input musixlyr %");
  const input::Lyric lyric = input::read_lyric(cursor_);
  std::string tex = concat("\\tovlyr{", with_links(lyric.words), '}');
  if (!lyric.placing.empty()) append(tex, "\\at{", lyric.placing, '}');
  put_before_next_note(tex);
}

std::string Literals::with_links(std::string_view lyric) const {
  std::string text;
  // Starts from the whole input line, not just the lyric. With 115 characters the first "~" passes
  // and adds 3, and a second one then fails at 118.
  int line_length = count_of(without_trailing_blanks(cursor_.line()));
  for (const char c : lyric) {
    if (c == '~' && line_length > max_lyric_line_length) {
      cursor_.fail("Sorry, lyric string is too long, stopping");
    }
    if (c == '~' && !text.ends_with('\\')) {
      text += lyric_link;
      line_length += count_of(lyric_link) - 1;
    } else {
      text += c;
    }
  }
  return text;
}

void Literals::put_before_next_note(std::string_view tex) {
  std::string& all = voice_.next().literal_tex;
  // The limit concerns merging alone: a first string may have any length, while 100 characters
  // take 28 more but not 29.
  if (!all.empty() && count_of(all) + count_of(tex) > max_merged_length) {
    cursor_.fail("Merged type-1 TeX strings longer than 128 characters");
  }
  all += tex;
}

}  // namespace tov::parse
