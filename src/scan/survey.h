// What the first pass learns about a piece: all that the layout needs, and the options that hold from its start.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "input/setup.h"
#include "midi/command.h"
#include "music/ensemble.h"
#include "music/slices.h"

namespace tov::scan {

/// The width of a notehead in units of the music size.
inline constexpr float notehead_per_size = 0.3F;

struct SurveyedBar {
  int length = 0;          // in 64ths
  music::TimeOrder notes;  // by which the bar is measured, and which the second pass spaces again
  bool changes_meter = false;
  float user_space_points = 0;
  std::optional<float> minimum_gap_noteheads;  // "W", from this bar on
};

struct KeyChange {
  /// The number of bars that have begun before it. So a change at a bar line counts with the bar that ends there.
  int bars_begun = 0;
  bool inside_bar = false;
  int key = 0;
};

/// Systems, pages and bars count from 0; a pickup or a multibar rest is one bar.
struct ForcedBreak {
  int bar = 0;
  int system = 0;
  std::optional<int> page;
  std::optional<float> movement_indentation;  // when a movement starts here
  int staves = 0;                             // from here on
};

/// In points.
struct PageSize {
  float width = 524;
  float height = 740;
  float left_offset = 0;
  float top_offset = 0;
};

enum class StaffSize : std::uint8_t { normal, small, tiny };

/// Which lines the title block has.
struct TitleLines {
  bool instrument = false;
  bool title = false;
  bool composer = false;
};

struct Survey {
  input::Setup setup;  // with the pages, systems and music size that an "S" command gave
  std::vector<SurveyedBar> bars;
  int opening_key = 0;  // after any transposition
  // Typed before the first note, so the page opens with them, as though the setup data had given them.
  std::optional<int> key_before_music;
  std::optional<music::Meter> meter_before_music;
  std::vector<KeyChange> key_changes;
  std::vector<ForcedBreak> forced_breaks;  // in order of their systems

  PageSize page_size;
  float bar_line_elemskips = 1;            // "Aa"
  std::optional<float> first_page_factor;  // "Ai", on the staff distance
  float page_factor = 1;                   // "AI"
  TitleLines title_lines;
  bool has_header = false;
  bool has_figures = false;
  bool needs_figure_font = false;

  std::array<StaffSize, music::max_voices> staff_sizes{};     // of the instruments
  std::vector<music::InstrumentKey> opening_instrument_keys;  // the last "Ki" list of the first block
  bool postscript_slurs = false;                              // "Ap"
  bool first_page_may_shrink = true;                          // "Av"
  bool tuplet_macros = false;                                 // "AT"
  bool large_ensemble = false;                                // "Ae" on eight staves or more
  bool optimise = false;                                      // "-o" or "Ao"

  std::optional<midi::Settings> midi;               // when the piece has an "I" command
  std::bitset<music::max_voices> two_voice_staves;  // those that have a second voice anywhere

  float notehead_points() const { return static_cast<float>(setup.music_size) * notehead_per_size; }
  int printed_opening_key() const { return key_before_music.value_or(opening_key); }
  const music::Meter& printed_opening_meter() const { return meter_before_music ? *meter_before_music : setup.meter; }
};

}  // namespace tov::scan
