// Notes and rests with their suffixes and durations: alone, in pairs and in x-tuplets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "input/cursor.h"
#include "music/block.h"
#include "parse/attachments.h"
#include "parse/forced_beams.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class NoteReader {
 public:
  NoteReader(input::Cursor& cursor, VoiceBuilder& voice, ForcedBeams& beams, Attachments& attachments,
             music::Block& block)
      : cursor_(cursor), voice_(voice), beams_(beams), attachments_(attachments), block_(block) {}

  /// With the cursor on the first letter, which has just been taken. Reads a whole pair or x-tuplet, and whatever
  /// notes follow it with a single blank between.
  void read(char letter) { read_notes(letter, std::nullopt); }
  /// With the cursor on a "." or "," that stands apart from the pair's first note.
  void read_rest_of_pair();
  void end_voice() { stem_change_sticks_ = false; }

 private:
  enum class Ending : std::uint8_t { blank, dotted_pair, halved_pair, tuplet, multibar_rest };

  /// What the suffixes say that is not kept with the note.
  struct Symbol {
    TypedPitch pitch;
    int digits = 0;
    int dots = 0;
    music::Member share{};
    Ending ending = Ending::blank;
  };

  void read_notes(char letter, std::optional<int> second_duration);
  std::optional<music::Pair> read_note(char letter, std::optional<int> second_duration);
  music::Note& add_note(char letter);
  bool repeats_whole_bar_rest(char letter);
  void settle_level(music::Note& note, const TypedPitch& pitch);
  int written_duration(music::Note& note, const Symbol& symbol);
  void end_note(int duration);
  void set_duration(int duration);

  // In note_suffixes.cpp.
  void read_suffixes(music::Note& note, Symbol& symbol);
  void read_suffix(music::Note& note, Symbol& symbol, char suffix);
  bool read_member_suffix(music::Note& note, Symbol& symbol);
  bool read_rest_suffix(music::Rest& rest);
  void read_digit(Symbol& symbol, int digit);
  std::string where_in_voice() const;
  void read_stem_change(music::Note& note);
  void read_multibar_rest();

  // In tuplets.cpp.
  void read_tuplet(const Symbol& first, int duration);
  music::Tremolo read_tremolo();
  void read_items_before_member();
  void read_member();
  /// Gives the members of the x-tuplet that ends with the last note their lengths.
  void share_out(int duration);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  ForcedBeams& beams_;
  Attachments& attachments_;
  music::Block& block_;

  int value_digit_ = 0;  // holds until a note gives another
  int stem_change_halves_ = 0;
  bool stem_change_sticks_ = false;
};

}  // namespace tov::parse
