// The voice that is being read: its notes so far, the note that comes next, its time, and the level it has reached.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "input/bar_grid.h"
#include "input/cursor.h"
#include "music/voice.h"
#include "parse/staves.h"

namespace tov::parse {

struct TypedPitch {
  char letter = 'c';
  std::optional<int> octave = std::nullopt;
  int octaves_moved = 0;  // by "+" and "-"

  /// On a chord note or a grace note, an octave digit overrules every sign.
  TypedPitch digit_overruling() const { return {letter, octave, octave ? 0 : octaves_moved}; }
};

class VoiceBuilder {
 public:
  VoiceBuilder(input::Cursor& cursor, const input::BarGrid& grid, Staves& staves)
      : cursor_(cursor), grid_(grid), staves_(staves) {}

  /// Takes a voice that has no notes yet.
  void start(music::Voice voice);
  /// Keeps the room of voices that are done with, for the notes of the next.
  void reuse(std::vector<music::Voice>&& voices) { spent_ = std::move(voices); }
  /// Whatever still waits for a next note is dropped.
  music::Voice finish();

  /// Its last note is the one that `next` gives.
  music::Voice& voice() { return voice_; }
  bool is_bottom() const { return voice_.number == 0; }
  bool at_block_start() const { return is_bottom() && !has_notes(); }

  /// Whether a note has been read. The next one, which only collects what is typed before it, does not count.
  bool has_notes() const { return voice_.notes.size() > 1; }
  int count() const { return count_of(voice_.notes) - 1; }
  music::Note& note(int index) { return voice_.notes[index]; }
  /// Collects what is typed before its note.
  music::Note& next() { return voice_.notes.back(); }
  /// The note that a symbol is typed after; it is an input error if there is none.
  music::Note& last() {
    if (!has_notes()) refuse_missing_note();
    return before_next();
  }
  /// That note's last chord note, or else the note itself.
  music::Head& last_head();
  /// The last note alone, or all of the x-tuplet that ends with it.
  std::span<music::Note> last_group();
  /// Makes the next note the last one. References to notes do not outlast this.
  music::Note& add_note();

  /// The level of a note, chord note or grace note that has just been read. The next pitch counts from it.
  int resolve(const TypedPitch& pitch);
  int reference_level() const { return reference_; }
  /// Grace notes are about to be resolved that wait for the next note.
  void expect_graces_before_next() { reference_before_graces_ = reference_; }

  /// In 64ths from the start of the block. An x-tuplet counts only when it is complete.
  int time() const { return time_; }
  void advance(int duration);
  /// What the voice holds after its last bar line stands in its last bar.
  void reach_end();
  int bar() const { return count_of(voice_.bar_ends); }
  int bar_length() const { return grid_.length_of(bar()); }
  bool at_bar_line() const { return time_ == bar_start_; }

 private:
  music::Note& before_next() { return *(voice_.notes.end() - 2); }
  [[noreturn]] void refuse_missing_note() const;
  void take_spent_room();
  void save_reference();

  input::Cursor& cursor_;
  const input::BarGrid& grid_;
  Staves& staves_;

  music::Voice voice_;
  std::vector<music::Voice> spent_;
  int time_ = 0;
  int bar_start_ = 0;
  int most_notes_ = 0;  // that a voice has had, for which room is made at once

  int reference_ = music::middle_c;
  int reference_before_graces_ = music::middle_c;
  music::PerVoice<int> saved_references_{music::middle_c};
  std::array<bool, music::max_voices> second_voice_goes_on_{};  // of each staff, from the block before
};

}  // namespace tov::parse
