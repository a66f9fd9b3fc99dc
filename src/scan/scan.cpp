/*
 * Runs the first pass: reads the setup, splices in the global include file, then takes the music
 * one symbol at a time and fills the survey. The first character of a symbol decides who reads the
 * rest: the note scanner, the attachments or a command. A slash moves the scan on to a second
 * voice, the next staff or the next block. The helpers share one cursor, voice order, bar counter
 * and set of switches, so each must leave the cursor where the next symbol can be found.
 */
#include "scan/scan.h"

#include <optional>
#include <utility>

#include "input/commands.h"
#include "input/include_files.h"
#include "input/symbols.h"
#include "scan/attachments.h"
#include "scan/bar_counter.h"
#include "scan/commands.h"
#include "scan/forced_beams.h"
#include "scan/forced_breaks.h"
#include "scan/note_options.h"
#include "scan/notes.h"
#include "scan/options.h"
#include "scan/page_commands.h"

namespace tov::scan {
namespace {

/// The last symbol may be longer than one character.
char last_character(const input::LineStore& store) {
  for (int index = store.size() - 1; index >= 0; --index) {
    const std::string_view text = without_trailing_blanks(store[index].text);
    if (!text.empty()) return text.back();
  }
  return ' ';
}

void warn_about_missing_slash(Reporter& reporter, char last) {
  reporter.both();
  reporter.remark("WARNING:");
  reporter.message(concat("Last non-blank character is \"", last, R"(", not "/,%")"));
  show_character_code(reporter, last);
  // A plain `char` may be signed, so without the cast a code above 127 could print as negative.
  reporter.log(concat("ASCII code:  ", Padded{static_cast<unsigned char>(last), 3}));
  reporter.message("appending <blank>/");
}

[[noreturn]] void refuse_symbol(const Cursor& cursor) {
  show_character_code(cursor.reporter(), cursor.current());
  cursor.report("This character is not allowed here!");
  show_character_code(cursor.reporter(), cursor.current());
  throw Fatal{};
}

/// Reads the music symbol by symbol, and sees to the ends of voices and blocks.
class Scanner {
 public:
  Scanner(input::LineStore& store, Reporter& reporter, Survey& survey)
      : store_(store), survey_(survey), cursor_(store, reporter, survey.setup.first_music_line) {}

  void run() {
    while (next_symbol()) scan_symbol(last_symbol_);
    if (bars_.block_has_notes()) {
      cursor_.reporter().both();
      cursor_.reporter().message("WARNING: Input ended in the middle of a block, which is left out");
    }
    bars_.end_piece();
  }

 private:
  /// Takes the first character of the next symbol into `last_symbol_`. Returns false at the end of the music.
  bool next_symbol() {
    while (const std::optional<char> first = cursor_.take_non_blank()) {
      // Stored even for a comment line, so input that ends in a comment counts as finished below.
      last_symbol_ = *first;
      if (*first != '%' || cursor_.column() != 1) return true;
      cursor_.skip_line();
    }
    if (is_one_of(last_symbol_, "/%")) return false;
    warn_about_missing_slash(cursor_.reporter(), last_character(store_));
    store_.supply_final_slash();
    // The supplied slash is now the next symbol. Once it has been scanned, `last_symbol_` is "/",
    // so the following call ends the music without another warning.
    return next_symbol();
  }

  void scan_symbol(char first) {
    // A pair mark holds for the very next symbol only, so it is taken out before anything is
    // dispatched. Comment lines between the two are skipped earlier and do not clear it.
    const std::optional<music::Pair> pair = std::exchange(open_pair_, std::nullopt);
    if (input::starts_note(first)) return notes_.scan(first, pair);
    switch (first) {
      case '.':
      case ',': open_pair_ = notes_.scan_pair_mark(); break;
      case 'z': check_chord_note(cursor_); break;
      case '[': check_beam_start(cursor_, switches_); break;
      case ']': check_beam_end(cursor_, switches_); break;
      case '|': check_bar_line(); break;
      case '/': end_voice(); break;
      default:
        // The attachments are asked before the commands; a letter becomes a command only when they
        // do not claim it.
        if (!attachments_.check(first, Setting::plain)) scan_command(first);
    }
  }

  void scan_command(char letter) {
    switch (letter) {
      case 'A': return options_.scan(voices_.staves(), bars_.in_first_block());
      case 'B': return;
      case 'F': return attachments_.ignore_figures();
      case 'I': return commands_.scan_midi();
      case 'K': return commands_.scan_key();
      case 'L': return scan_forced_break(cursor_, voices_, bars_, survey_);
      case 'M': return input::read_macro_command(cursor_, !voices_.in_bottom_voice());
      case 'P': return commands_.scan_page_number();
      case 'R': return commands_.scan_bar_symbol();
      case 'S': return scan_system_count(cursor_, bars_.in_first_block(), survey_.setup);
      case 'T': return scan_title_line(cursor_, survey_.title_lines);
      case 'V': return commands_.scan_volta();
      case 'W': return commands_.scan_minimum_gap();
      case 'm': return commands_.scan_meter();
      case 'h':
      case 'l':
      case 'w': return scan_dimension_or_text(cursor_, bars_.in_first_block(), survey_);
      default: refuse_symbol(cursor_);
    }
  }

  void check_bar_line() const {
    if (!bars_.at_bar_line()) cursor_.fail("Bar line marker out of place!");
    switches_.pass_bar_line(cursor_);
  }

  /// Every voice begins on a new line.
  void end_voice() {
    bars_.reach_end();
    // Clears every switch, so it must come before the next voice is read. It fails if a beam or
    // group shift is still open.
    switches_.end_voice(cursor_);
    bars_.end_voice();
    if (input::opens_second_voice(cursor_)) {
      open_second_voice();
    } else if (!voices_.on_top_staff()) {
      voices_.next_staff();
    } else {
      end_block();
    }
    cursor_.skip_line();
  }

  void open_second_voice() {
    cursor_.take();
    voices_.open_second_voice(cursor_);
    survey_.two_voice_staves.set(voices_.original_staff());
    commands_.check_midi_channels();
  }

  void end_block() {
    // Reached after the last voice of the top staff. Notes and bars close the old block before the
    // voices, attachments and commands start the new one.
    notes_.end_block();
    bars_.end_block();
    voices_.start_block();
    attachments_.start_block();
    commands_.start_block();
  }

  // Members are initialised in this order. `voices_` needs the setup in `survey_`, and the
  // scanners below are given objects declared above them, so moving a line up could hand out an
  // object not yet built.
  input::LineStore& store_;
  Survey& survey_;
  Cursor cursor_;
  VoiceOrder voices_{survey_.setup.ensemble.staves()};
  BarCounter bars_{cursor_, survey_};
  Switches switches_;
  Attachments attachments_{cursor_, voices_, bars_, switches_, survey_};
  NoteScanner notes_{cursor_, voices_, bars_, switches_, attachments_};
  CommandScanner commands_{cursor_, voices_, bars_, survey_};
  OptionScanner options_{cursor_, store_, survey_};

  char last_symbol_ = ' ';                // its first character
  std::optional<music::Pair> open_pair_;  // when the last symbol was a pair's mark
};

}  // namespace

Survey scan(input::LineStore& store, Reporter& reporter, ScanMode mode) {
  Survey survey = {.setup = input::read_setup(store, reporter), .optimise = mode.optimising};
  survey.opening_key = survey.setup.key;
  // Tested on the setup data alone: "S" commands, which may change the page count, have not been
  // read yet.
  if (mode.optimising && survey.setup.pages == 0) {
    reporter.fail_on_console("Sorry, must have npages>0 for optimization.");
  }
  const int included_lines = input::include_global_file(store, survey.setup.first_music_line, reporter);
  if (mode.repeated && included_lines > 0) {
    reporter.fail_on_console("Sorry, cannot optimize if there is a tov.mod file");
  }
  Scanner(store, reporter, survey).run();
  return survey;
}

}  // namespace tov::scan
