/*
 * Reads one MIDI command, a run of sub-commands that each start with a letter, up to the blank
 * that ends it. Tempos, pauses and macro steps are collected in the order written and returned,
 * each with its spot in the input; everything else goes straight into the caller's settings.
 * Whether a macro is being recorded is also kept there, so a recording can start in one command
 * and end in a later one.
 */
#include "midi/command.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/text.h"
#include "midi/track.h"

namespace tov::midi {
namespace {

/// The quarter of a slower tempo has more microseconds than the file can hold.
constexpr int slowest_tempo = 4;

struct Sound {
  std::string_view name;
  int program;  // General MIDI's number, from 1
};

constexpr std::array<Sound, 26> sounds = {{
    {"pi", 1},  {"rh", 5},  {"ha", 7},  {"ct", 8},  {"ma", 13}, {"or", 20},  // keyboards and marimba
    {"gu", 25}, {"ab", 33}, {"vl", 41}, {"va", 42}, {"vc", 43}, {"cb", 44},  // strings
    {"vo", 55},                                                              // voice
    {"tr", 57}, {"tb", 58}, {"tu", 59}, {"fr", 61},                          // brass
    {"so", 65}, {"al", 66}, {"te", 67}, {"bs", 68},                          // saxophones
    {"ob", 69}, {"ba", 71}, {"cl", 72}, {"fl", 74}, {"re", 75},              // woodwind
}};

class CommandReader {
 public:
  // Only the first `instruments` entries are filled in, so there must be at least that many. The
  // span views the caller's settings and copies nothing.
  CommandReader(input::Cursor& cursor, int instruments, Settings& settings)
      : cursor_(cursor), settings_(settings), instruments_(std::span(settings.instruments).first(instruments)) {}

  Command read() {
    // Each sub-command must leave the cursor just behind its last character, because the next one
    // taken is read as a letter.
    for (char letter = cursor_.take(); letter != ' '; letter = cursor_.take()) read_sub_command(letter);
    return command_;
  }

 private:
  void read_sub_command(char letter) {
    switch (letter) {
      case 't': read_tempo(); break;
      case 'p': read_pause(); break;
      case 'i': read_programs(); break;
      case 'v': read_velocities(); break;
      case 'b': read_balances(); break;
      case 'T': read_transpositions(); break;
      case 'g': settings_.gap_ticks = integer(input::digits, "Expected an integer here for the midi gap!"); break;
      case 'd': settings_.dump = true; break;
      case 'M': read_macro(); break;
      default:
        cursor_.report("Illegal character in MIDI input data!");
        // A surplus value ends up here: with two instruments, "i1:2:3" uses up 1 and 2 with their
        // colons, and the 3 is then taken for a sub-command.
        cursor_.reporter().fail("May be too many args to i,v,b, or T. As of Ver. 2.7, should be noinst, not nv");
    }
  }

  void read_tempo() {
    const int tempo = integer(input::digits, "Expected an integer here for the pause!");
    // A quarter lasts 60,000,000 / tempo microseconds, held in three bytes, so at most 16,777,215.
    // A tempo of 4 gives 15,000,000; 3 would give 20,000,000.
    if (tempo < slowest_tempo) cursor_.fail(concat("Midi tempo must be at least ", slowest_tempo, '!'));
    add(Action::Kind::tempo, static_cast<float>(tempo));
  }

  void read_pause() {
    cursor_.expect(input::digits_and_point, "Expected a number here for the pause!");
    add(Action::Kind::pause, cursor_.number_only().value);
  }

  void read_programs() {
    for (InstrumentSettings& instrument : instruments_) {
      // A look at one character tells a name from a number, and it is given back for whichever
      // reader follows. The two can be mixed: "itr25" gives programs 56 and 24. No colon is taken
      // after a name.
      const bool named = cursor_.take() >= 'a';
      cursor_.give_back();
      instrument.program = named ? named_program()
                                 : data_byte("Expected a midi instrument number here!",
                                             "Midi instrument number must be in range 1-128!");
    }
  }

  int named_program() {
    // The braces guarantee that the two characters are taken from left to right.
    const std::array name = {cursor_.take(), cursor_.take()};
    const auto* sound = std::ranges::find(sounds, std::string_view(name.data(), name.size()), &Sound::name);
    // This relies on fail not returning, since the end of the table holds no sound to read.
    if (sound == sounds.end()) cursor_.fail("Unrecognized 2-letter midi instrument name!");
    return sound->program - 1;
  }

  void read_velocities() {
    for (InstrumentSettings& instrument : instruments_) {
      instrument.velocity = data_byte("Expected a midi velocity number here!", "Midi velocity must be in range 1-128!");
    }
  }

  void read_balances() {
    for (InstrumentSettings& instrument : instruments_) {
      instrument.balance = data_byte("Expected a balance number here!", "Midi balance must be in range 1-128!");
    }
  }

  void read_transpositions() {
    for (InstrumentSettings& instrument : instruments_) {
      // The sign is required, even before 0, and also separates the values: "T+0-12" serves two
      // instruments. No colon is taken here.
      const char sign = cursor_.expect(input::signs, R"(Expected "+" or "-" for midi transposition here!)");
      instrument.transposition = sign_value(sign) * integer(input::digits, "Expected a number here!");
    }
  }

  void read_macro() {
    const char letter = cursor_.take();
    if (letter == 'R') {
      if (settings_.recording_macro) cursor_.fail("You tried to record a MidiMacro while already recording!");
      add(Action::Kind::record_macro, macro_number());
    } else if (letter == 'P') {
      if (settings_.recording_macro) cursor_.fail("You tried to play a MidiMacro before ending recording!");
      add(Action::Kind::play_macro, macro_number());
    } else {
      // Neither R nor P, so this ends the recording. The character belongs to what follows,
      // another sub-command or the closing blank, and is given back so that read still sees it.
      if (is_nonzero_digit(letter)) cursor_.fail("Illegal character in MidiMacro sub-command!");
      if (!settings_.recording_macro) cursor_.fail("You tried to end a MidiMacro before starting one!", -1);
      cursor_.give_back();
      add(Action::Kind::end_macro, 0);
    }
    // True after R alone. P gets this far only when nothing is being recorded, so it changes
    // nothing.
    settings_.recording_macro = letter == 'R';
  }

  float macro_number() {
    cursor_.expect(input::nonzero_digits, "Expected MidiMacro ID number here!");
    return cursor_.number_only().value;
  }

  /// The user counts from 1 to 128 what the file counts from 0. A colon may follow.
  int data_byte(std::string_view missing, std::string_view out_of_range) {
    // The first digit can't be 0, so the result doesn't fall below 0: 1 becomes 0, and 128 becomes
    // 127.
    const int byte = integer(input::nonzero_digits, missing) - 1;
    if (byte > highest_data_byte) cursor_.fail(out_of_range);
    cursor_.take_if(':');
    return byte;
  }

  int integer(std::string_view first_characters, std::string_view missing) {
    cursor_.expect(first_characters, missing);
    return cursor_.number_only().rounded();
  }

  void add(Action::Kind kind, float value) { command_.push_back({kind, value, cursor_.spot()}); }

  input::Cursor& cursor_;
  Settings& settings_;
  std::span<InstrumentSettings> instruments_;
  Command command_;
};

}  // namespace

Command read_command(input::Cursor& cursor, int instruments, Settings& settings) {
  return CommandReader(cursor, instruments, settings).read();
}

}  // namespace tov::midi
