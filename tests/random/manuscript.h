// A random piece: the files that the program is given, and the music that they mean. Durations are in 64ths.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tov::test::random {

struct Head {
  int level = 0;                  // as printed; middle C is 29
  std::optional<int> accidental;  // in semitones
};

/// The start or the end of a slur or tie.
struct SlurTip {
  static constexpr char no_label = ' ';
  static constexpr char plain_tie = 't';

  char label = no_label;
  bool starts = false;
  int level = 0;  // of its head; 0 on a rest itself
};

struct Note {
  float time = 0;  // from the start of the block
  float length = 0;
  bool rest = false;
  std::vector<Head> heads;  // the main one first; a rest may have chord notes, which are silent
  std::vector<SlurTip> slur_tips;
  std::vector<int> grace_levels;
  bool has_late_graces = false;  // "W": they stand ahead of the next note or bar line
};

struct Voice {
  int staff = 0;
  bool upper = false;
  int original_staff = 0;  // in the setup data, which a movement that leaves instruments out prints elsewhere
  std::vector<std::vector<Note>> bars;
};

/// A part of a MIDI command that changes which notes are played, or when.
struct Cue {
  enum class Kind { gap, transposition, pause, start_passage, end_passage, replay_passage };

  Kind kind = Kind::gap;
  int value = 0;  // ticks, levels, 64ths, or the number of a passage
  int instrument = 0;
};

struct KeyChange {
  float time = 0;
  int key = 0;
};

struct Block {
  int length = 0;
  int key = 0;  // at its start
  std::optional<KeyChange> key_change;
  std::vector<float> inner_bar_lines;  // from the start of the block
  std::map<int, int> own_keys;         // by instrument: the sharps that its staves have beyond the key, from the start
  bool relative_accidentals = false;
  std::vector<Cue> cues;
  std::vector<Voice> voices;
};

struct Manuscript {
  std::map<std::string, std::string> files;  // "piece.tov", those that it includes, and perhaps "options/tov.mod"
  std::vector<int> instrument_of_staff;      // in the setup data
  bool postscript_slurs = false;
  bool makes_midi = false;
  std::vector<Block> blocks;
};

/// The same seed always gives the same piece.
Manuscript compose(unsigned seed);

}  // namespace tov::test::random
