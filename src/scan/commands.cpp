/*
 * Checks the commands that stand apart from single notes, such as keys, meters, repeats, voltas
 * and MIDI. Each one is refused where its place in the block or voice is wrong, and otherwise read
 * from the cursor, with lasting results kept in the survey or the bar counter. A second key change
 * in a block is an error and a second volta brings a warning, so start_block must clear both flags
 * for every block.
 */
#include "scan/commands.h"

#include <utility>

#include "input/commands.h"
#include "input/texts.h"
#include "midi/command.h"

namespace tov::scan {

void CommandScanner::scan_key() {
  // take_past gives the first character after any "n". An "i" there brings the keys of single
  // instruments, and anything else is an ordinary key command.
  if (take_past(cursor_, "n") == 'i') return read_instrument_keys();
  const input::KeyCommand command = input::read_key_command(cursor_);
  cursor_.take();
  if (command.transposes) return transpose(command.key);
  change_key(command.key);
}

void CommandScanner::read_instrument_keys() {
  std::vector<music::InstrumentKey> keys = input::read_instrument_keys(cursor_, survey_.setup.ensemble.instruments());
  // The keys are read in every block, to move the cursor past them, but kept only from the first.
  if (bars_.in_first_block()) survey_.opening_instrument_keys = std::move(keys);
}

void CommandScanner::transpose(int key) {
  if (!bars_.in_first_block()) cursor_.fail("Transposition must be at top of first input block!");
  // Key changes add this value, so a transposition affects only those that are read after it.
  survey_.opening_key = key;
}

void CommandScanner::change_key(int key) {
  if (has_key_change_) cursor_.fail("Only one key change allowed per input block!");
  has_key_change_ = true;
  const bool inside_bar = !bars_.at_bar_line();
  // Counts a bar that is under way as begun: after 4 full bars it is 4 at the bar line and 5
  // inside the next bar. The key is shifted by the transposition, so a typed 1 with an opening key
  // of 2 and a setup key of 0 gives 3.
  const KeyChange change = {.bars_begun = bars_.bar_in_piece() + (inside_bar ? 1 : 0),
                            .inside_bar = inside_bar,
                            .key = key + survey_.opening_key - survey_.setup.key};
  // At the very start of the piece there is nothing to change yet, so the key counts as the one
  // before the music.
  if (change.bars_begun == 0 && !change.inside_bar) {
    survey_.key_before_music = change.key;
  } else {
    survey_.key_changes.push_back(change);
  }
}

void CommandScanner::scan_meter() {
  if (!at_block_start()) {
    cursor_.report("Meter change only OK in voice 1, at start of block!");
    cursor_.reporter().fail_on_console(concat("voice number is ", voices_.voice_number()));
  }
  bars_.change_meter(input::read_meter(cursor_));
}

void CommandScanner::scan_bar_symbol() {
  if (!voices_.in_bottom_voice()) cursor_.fail("Repeats can only go in voice 1!");
  if (take_past(cursor_, "lrdDbz") != ' ') cursor_.fail(R"(Illegal character after "R" (repeat/double bar)!)");
}

void CommandScanner::scan_volta() {
  // Tests the staff, so a second voice on the bottom staff may have a volta too, unlike the
  // repeats above.
  if (voices_.staff() != 0) cursor_.fail("Voltas are only allowed in voice #1!");
  if (has_volta_) warn_about_second_volta();
  has_volta_ = true;
  // The text of the volta is passed over unchecked.
  cursor_.skip_to_blank();
}

void CommandScanner::warn_about_second_volta() const {
  Reporter& reporter = cursor_.reporter();
  reporter.both();
  reporter.message("*******WARNING********");
  cursor_.warn("There is more than one volta in this input block.!");
  reporter.message("This may work in a score, but WILL NOT work in parts.");
  reporter.message("Safest to have only 1 volta per block, at the start of the block");
}

void CommandScanner::scan_page_number() {
  if (!at_block_start()) cursor_.fail("Only allowed at beginning of block!");
  // Letters and digits may be mixed in any order. The character that ends them must be a blank, or
  // a "c" that leads on to a running head.
  const char end = take_past(cursor_, "lr0123456789");
  if (!is_one_of(end, "c ")) cursor_.fail(R"(Only "l","r","c" or digit allowed after "P"!)");
  if (end == 'c') input::read_running_head(cursor_);
}

void CommandScanner::scan_minimum_gap() {
  const Number gap = expect_number(cursor_, input::digits_and_point, "Expected a number to start here!");
  // A later gap in the same bar, even from another voice, replaces this one.
  bars_.bar().minimum_gap_noteheads = gap.value;
}

void CommandScanner::scan_midi() {
  if (!at_block_start()) cursor_.fail("MIDI stuff only allowed at start of block!");
  // Must come first, as the channel check does nothing without settings and read_command needs
  // them. Later commands go on with the same settings.
  if (!survey_.midi) survey_.midi = midi::Settings{};
  check_midi_channels();
  midi::read_command(cursor_, survey_.setup.ensemble.instruments(), *survey_.midi);
}

void CommandScanner::check_midi_channels() const {
  // One channel for each staff and one more for each staff with two voices: 12 staves, 3 of them
  // with two voices, make 15.
  const int channels = survey_.setup.ensemble.staves() + static_cast<int>(survey_.two_voice_staves.count());
  if (survey_.midi && channels > midi::max_channels) {
    cursor_.fail("Sorry but MIDI does not work with more than 15 voices!");
  }
}

void CommandScanner::start_block() {
  has_key_change_ = false;
  has_volta_ = false;
}

}  // namespace tov::scan
