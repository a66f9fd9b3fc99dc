// Collects the MIDI events of a piece, block by block, and gives the file.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"
#include "common/reporter.h"
#include "input/cursor.h"
#include "input/line_store.h"
#include "input/setup.h"
#include "midi/channel.h"
#include "midi/command.h"
#include "midi/conductor.h"
#include "midi/tone_reader.h"
#include "music/block.h"
#include "music/instrument_keys.h"

namespace tov::midi {

class Recorder {
 public:
  /// Gives every staff a channel, and those in `two_voice_staves` a second one. Sends the opening meter.
  Recorder(const input::Setup& setup, const Settings& settings, std::bitset<music::max_voices> two_voice_staves,
           const input::LineStore& store, Reporter& reporter);

  // The commands at the start of a block, in the order in which they were typed.
  /// Reads an "I" command and carries it out.
  void perform_command(input::Cursor& cursor);
  void change_meter(const music::Meter& meter);
  /// The key that a transposition of the whole piece names.
  void transpose_to(int key);
  /// The sharps that each listed instrument has beyond the key of the piece. A list of the first block holds from the
  /// start; a later one from the next key change, where the page shows it.
  void set_instrument_keys(std::span<const music::InstrumentKey> keys, bool from_start);

  /// All notes and rests of a block that has been read, and its key change.
  void record(const music::Block& block);

  /// Ends the piece. Writes "<job>.mid", and "<job>.dbm" if it was asked for, with their messages.
  void write_files(const std::string& job, std::string_view version, OutputFiles& outputs);

 private:
  /// Plays one voice of one staff, in every block that has it.
  struct Player {
    int staff = 0;  // of the setup data
    bool upper = false;
    int instrument = 0;
    ToneReader reader;
    Channel channel;
  };

  void add_player(int staff, bool upper);

  void pause(float quarters);
  void perform_macro_action(const Action& action, int bar);
  void mark_macro_as_filled();

  void record_voice(Player& player, const music::Voice& voice, const music::Block& block);
  void record_note(Player& player, const music::Note& note, const Tuning& tuning, int bar);
  void conduct(const music::Block& block);

  void report_bytes_used();
  [[noreturn]] void fail(Spot spot, int bar, std::string_view message) const;

  const input::Setup& setup_;
  const input::LineStore& store_;
  Reporter& reporter_;
  Settings settings_;
  int key_signature_;
  music::InstrumentKeys instrument_keys_;
  std::vector<Player> players_;  // from the top down
  Conductor conductor_;
  std::optional<int> open_macro_;                        // the one being recorded
  std::bitset<highest_macro_number + 1> filled_macros_;  // those in which time has passed
};

}  // namespace tov::midi
