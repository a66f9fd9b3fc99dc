// An input block: the same few bars for every voice, and the commands that came with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "music/ensemble.h"
#include "music/meter.h"
#include "music/voice.h"

namespace tov::music {

/// The options in force. One given anywhere in a block holds from the start of that block.
struct Style {
  bool bass_middle_up = true;         // "B"
  bool small_accidentals = false;     // "As"
  bool big_accidentals = false;       // "Ab"
  bool relative_accidentals = false;  // "Ar"
  bool lower_dots = false;            // "Ad"
  bool keyboard_rests = false;        // "AK"
  bool equal_spacing = false;         // "Ae"
  bool may_shrink = true;             // "Av"
  bool break_slurs = false;           // "Apl"
  bool postscript_header = false;     // "Aph"
  bool omit_naturals = false;         // "Kn"
  float staff_distance_factor = 1;    // "AI"
};

struct BarTime {
  int start = 0;  // in 64ths from the start of the block
  int length = 0;
  int number = 0;  // as the user sees it: a pickup is 0, and a multibar rest counts all its bars
  bool pickup = false;
};

struct MultibarRest {
  int bar = 0;  // of the block
  int count = 0;
};

struct KeyChange {
  int time = 0;  // in 64ths from the start of the block
  int key = 0;   // sharps, or flats when negative
};

struct HeaderText {
  std::string text;
  int raise_levels = 0;
};

struct TitleLine {
  enum class Kind : std::uint8_t { instrument, title, composer };

  Kind kind = Kind::title;
  std::string text;
  int raise_levels = 0;
};

/// A new movement.
struct Movement {
  int system = 0;  // that it starts with
  int gap_internotes = 0;
  std::optional<float> indentation;  // as a fraction of the width
  bool continue_bar_numbers = false;
  std::vector<std::string> name_settings;  // TeX, written as it starts, unless it is the first of its block
};

/// Extra room around the next page break, in internotes.
struct PageSkips {
  float before = 0;
  float after = 0;
};

struct Block {
  std::vector<Voice> voices;  // from the bottom staff up, a staff's first voice before its second
  std::vector<BarTime> bars;
  std::vector<std::vector<float>> inner_bar_lines;  // of each bar, as `music::inner_bar_lines` finds them
  Ensemble ensemble;
  Style style;

  Meter meter;
  bool changes_meter = false;
  int key = 0;                                 // in force at the end of the block
  std::optional<KeyChange> key_change;         // the bottom voice's note at that time carries it too
  std::vector<InstrumentKey> instrument_keys;  // new ones, which are printed with the next key change

  std::optional<MultibarRest> multibar_rest;
  std::vector<Volta> voltas;
  std::optional<char> closing_symbol;  // the letter of an "R" that stood after the bottom voice's last note
  Spot closing_spot;                   // of that letter

  std::optional<HeaderText> header;
  std::optional<std::string> lower_text;
  std::vector<TitleLine> titles;
  std::vector<Movement> movements;  // in the order of their systems
  std::optional<PageSkips> page_skips;
  std::optional<float> next_page_factor;  // on the staff distance

  bool is_multibar_rest(int bar) const { return multibar_rest && multibar_rest->bar == bar; }
  /// Whether the key change holds at `time`, in 64ths from the start of the bar.
  bool has_changed_key(int bar, float time) const {
    return key_change && time + tolerance > static_cast<float>(key_change->time - bars[bar].start);
  }
};

}  // namespace tov::music
