/*
 * Turns the input into one block per call of next_block, which goes through the staves from 0 up
 * and reads each voice symbol by symbol to its "/". Each symbol is handed to the reader that knows
 * it, and all readers work on the same cursor and block. When the last staff is done, end_block
 * checks the bars against the survey, completes the block and leaves a fresh one in its place.
 */
#include "parse/parser.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/text.h"
#include "input/commands.h"
#include "input/symbols.h"
#include "music/inner_bar_lines.h"
#include "parse/agreement.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

constexpr std::string_view miscounted = "Cannot tell how long the notes of this block are!";

/// A block with only what holds on from the one before.
music::Block block_after(const music::Block& before) {
  music::Block block;
  block.style = before.style;
  block.meter = before.meter;
  block.key = before.key;
  block.voices.reserve(before.voices.size());
  return block;
}

}  // namespace

// Members are built in the order in which the class declares them, whatever the order here. The
// readers hold references to the cursor, grid, staves and voice, and options_ asks attachments_
// for its slurs, so those must stay declared first.
Parser::Parser(const input::LineStore& store, const scan::Survey& survey, tex::Document& document,
               midi::Recorder* recorder, Reporter& reporter)
    : survey_(survey),
      document_(document),
      recorder_(recorder),
      cursor_(store, reporter, survey.setup.first_music_line),
      grid_(survey.setup),
      staves_(survey),
      voice_(cursor_, grid_, staves_),
      beams_(cursor_, voice_),
      attachments_(cursor_, voice_, survey, document),
      notes_(cursor_, voice_, beams_, attachments_, block_),
      bar_lines_(cursor_, voice_, block_),
      signatures_(cursor_, voice_, block_, grid_, staves_, survey, recorder),
      texts_(cursor_, block_, document),
      movements_(cursor_, voice_, staves_, survey.setup, document),
      options_(cursor_, block_, staves_, attachments_.slurs(), survey.setup.ensemble.instruments(), document) {
  block_.meter = survey.setup.meter;
  block_.key = survey.opening_key;
}

// With two staves and a second voice on staff 0, the voices start as (0, false), (0, true), (1,
// false): the staff moves on only when no further voice opens on it.
std::optional<music::Block> Parser::next_block() {
  int staff = 0;
  bool upper = false;
  do {
    start_voice(staff, upper);
    if (!read_voice()) {
      // The input may end only after every surveyed bar: if 12 were surveyed, 12 before this block
      // is a proper end and 11 is a failure.
      if (grid_.bars_before_block() != count_of(survey_.bars)) cursor_.fail(miscounted);
      return std::nullopt;
    }
    upper = input::opens_second_voice(cursor_);
    if (!upper) ++staff;
    cursor_.skip_line();
  } while (staff < staves_.ensemble().staves());
  return end_block();
}

void Parser::start_voice(int staff, bool upper) {
  music::Voice voice;
  voice.number = staff;
  voice.staff = staff;
  voice.original_staff = staves_.original_staff(staff);
  voice.opening_clef = staves_.clef_of(staff);
  if (upper) {
    // Second voices are numbered after all the staves: with 3 staves and one second voice already
    // in the block, the next is 3 + 1 = 4. The last voice in the block is the lower one of this
    // staff; its opening clef is used because the staff's clef may have changed while it was read.
    const auto second_voices = std::ranges::count(block_.voices, true, &music::Voice::upper);
    voice.number = staves_.ensemble().staves() + static_cast<int>(second_voices);
    voice.opening_clef = block_.voices.back().opening_clef;
    voice.upper = voice.shared = block_.voices.back().shared = true;
  }
  voice_.start(std::move(voice));
}

/// Up to its "/". Returns false if the input ends first.
bool Parser::read_voice() {
  while (const std::optional<char> symbol = cursor_.take_non_blank()) {
    if (symbol == '/') {
      end_voice();
      return true;
    }
    read_symbol(*symbol);
  }
  return false;
}

void Parser::read_symbol(char symbol) {
  if (input::starts_note(symbol)) return notes_.read(symbol);
  switch (symbol) {
    case '.':
    case ',': return notes_.read_rest_of_pair();
    case '[': return beams_.read_start();
    case ']': return beams_.read_end();
    case '|': return attachments_.spaces().end_bar();
    case '%': return read_comment();
    default:
      if (!attachments_.read(false)) read_command(symbol);
  }
}

void Parser::read_command(char letter) {
  if (is_one_of(letter, "hlm")) require_block_start();
  switch (letter) {
    case 'h': return texts_.read_header();
    case 'l': return texts_.read_lower_text();
    case 'T': return texts_.read_title();
    case 'P': return texts_.read_page_number();
    case 'L': return movements_.read_line_break(block_);
    case 'm': return signatures_.read_meter();
    case 'K': return signatures_.read_key();
    case 'R': return bar_lines_.read_symbols();
    case 'V': return bar_lines_.read_volta();
    case 'A': return options_.read(grid_.in_first_block());
    case 'B': block_.style.bass_middle_up = !block_.style.bass_middle_up; return;
    case 'M': return input::read_macro_command(cursor_, false);
    // Without a recorder the command's text must still be skipped, or its letters would be read as
    // symbols.
    case 'I': return recorder_ != nullptr ? recorder_->perform_command(cursor_) : cursor_.skip_to_blank();
    // The rest have done their work in the first pass.
    case 'w':
    case 'S': return cursor_.skip_to_blank();
    case 'W':
      read_number(cursor_);
      cursor_.take();
      return;
    default: return;
  }
}

/// One that seems to name a bar is passed on, to help the user find the place in the TeX file.
void Parser::read_comment() {
  // "% 12" and "% Bar 3" are passed on, but "%12" is not.
  if (cursor_.column() == 1 && cursor_.at(2) == ' ' && (is_digit(cursor_.at(3)) || is_one_of(cursor_.at(3), "bB"))) {
    document_.line(cursor_.line());
  }
  cursor_.skip_line();
}

void Parser::require_block_start() const {
  if (voice_.at_block_start()) return;
  cursor_.fail(concat("You entered \"", cursor_.current(), "\" not at beginning of block"));
}

void Parser::end_voice() {
  voice_.reach_end();
  beams_.end_voice();
  attachments_.end_voice();
  notes_.end_voice();
  bar_lines_.end_voice();
  // Finishing hands the voice over to the block, so it comes after the readers have settled what
  // they left open.
  block_.voices.push_back(voice_.finish());
}

music::Block Parser::end_block() {
  // Taken before the grid ends the block, while the count still covers only earlier bars: after 8
  // of 20, the span begins at index 8.
  const auto surveyed = std::span(survey_.bars).subspan(grid_.bars_before_block());
  block_.bars = grid_.end_block(count_of(block_.voices.front().bar_ends), block_.multibar_rest);
  if (!agrees_with_survey(block_, surveyed)) cursor_.fail(miscounted);

  block_.inner_bar_lines.reserve(block_.bars.size());
  for (int bar = 0; bar < count_of(block_.bars); ++bar)
    block_.inner_bar_lines.push_back(music::inner_bar_lines(block_, bar));
  block_.ensemble = staves_.ensemble();
  for (music::Voice& voice : block_.voices) voice.size = staves_.size_of(block_.ensemble.instrument_of(voice.staff));
  // Must come before block_after, since a key change in the bottom voice reaches block_.key here
  // and the next block inherits that key.
  signatures_.end_block();
  beams_.end_block();
  attachments_.ornaments().end_block();
  // The argument is evaluated before the old block is moved out, so it still sees its style, meter
  // and key. block_ remains the same object, which keeps the readers' references valid.
  return std::exchange(block_, block_after(block_));
}

}  // namespace tov::parse
