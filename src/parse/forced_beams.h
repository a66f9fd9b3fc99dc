// The beams that the user asks for: "[" to "]", the repeats of such a beam, and those of two-note tremolos.
#pragma once

#include <cstdint>
#include <optional>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class ForcedBeams {
 public:
  ForcedBeams(input::Cursor& cursor, VoiceBuilder& voice) : cursor_(cursor), voice_(voice) {}

  void read_start();
  void read_end();

  /// Before the time of a new note or x-tuplet is counted.
  void start_note(music::Note& note);
  void add_member(music::Note& member) const { member.beam.forced = open_.has_value(); }
  /// The note that has just started is the first of a two-note tremolo.
  void start_tremolo();
  /// After the time of a note or x-tuplet has been counted.
  void end_note();
  /// After the last note has grown, from the time at which it used to end.
  void lengthen_note(int old_end);

  void end_voice();
  /// A repeating beam goes on in the block's later voices, but no further.
  void end_block() { pattern_.reset(); }

 private:
  enum class Origin : std::uint8_t { typed, repeated, tremolo };

  /// The voice's last forced beam, until it has its end.
  struct OpenBeam {
    Origin origin = Origin::typed;
    int first_note = 0;
    bool jumps_in = false;
    bool holds_tremolo = false;
  };

  struct Pattern {
    int start = 0;
    int length = 0;  // 0 until the first "]"
  };

  music::ForcedBeam& beam() { return voice_.voice().forced_beams.back(); }
  void open(Origin origin, int first_note);
  void read_option(char letter, int& numbers);
  void close();
  void close_repeat(int end_note);
  bool pattern_turns() const;

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  std::optional<OpenBeam> open_;
  std::optional<Pattern> pattern_;
};

}  // namespace tov::parse
