// What can hang on a note: ornaments, slurs and ties, dynamics, grace notes and bar-line symbols.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/spot.h"
#include "music/pitch.h"

namespace tov::music {

/// Which side of its stem a note head is moved to.
enum class HeadShift : std::uint8_t { none, left, right };

/// In the order in which several ornaments on one head are written.
enum class OrnamentKind : std::uint8_t {
  coda,               // oC
  small_segno,        // oG
  doubtful_sharp,     // oes?
  doubtful_flat,      // oef?
  doubtful_natural,   // oen?
  question_mark,      // oe?
  strong_accent,      // o^
  accent,             // o>
  editorial_natural,  // oen
  editorial_flat,     // oef
  editorial_sharp,    // oes
  wavy_line,          // oTt
  fermata_below,      // ofd
  right_parenthesis,  // o)
  tenuto,             // o_
  staccato,           // o.
  fermata,            // of
  strong_pizzicato,   // op
  pizzicato,          // ou
  trill,              // oT
  plus,               // o+
  cross,              // ox
  mordent,            // om
  shake,              // ot
  long_shake,         // os
  left_parenthesis,   // o(
};

struct Ornament {
  OrnamentKind kind;
  std::optional<int> raise_levels = std::nullopt;
  std::optional<float> shift_noteheads = std::nullopt;  // only together with a raise
  float trill_noteheads = 1;                            // length of the wavy line
};

struct Breath {
  bool caesura = false;
  int raise_levels = 0;
  std::optional<int> shift_tenths;  // of a notehead width
};

/// How far the user moves one end of a slur.
struct SlurShift {
  int levels = 0;
  int tenths = 0;  // of a notehead width
};

/// Switches the automatic adjustment of one PostScript slur or tie. Of several, the first in this order holds.
enum class SlurAdjustment : std::uint8_t { slur_on, slur_off, tie_on, tie_off };

/// The start or the end of a slur or tie.
struct SlurItem {
  static constexpr char unnamed = ' ';
  static constexpr char plain_tie = 't';  // the symbol "t" without a name

  char id = unnamed;  // an end closes the open start of its voice that has the same id
  bool starts = false;
  bool marked_as_tie = false;  // "{", "}", the option "t", or a "t" with a name
  bool dotted = false;
  bool at_stem_end = false;
  std::optional<Stem> forced_side;
  SlurShift shift;
  std::optional<int> height;  // of the middle, or a letter's code: f 1, n 2, h 4, H 5, HH 6
  std::optional<std::array<int, 2>> curve;
  std::optional<SlurAdjustment> adjustment;
  SlurShift before_break;  // of the piece that ends a system
  SlurShift after_break;   // of the piece that starts the next

  std::optional<int> level;  // of the head that carries it; none on a rest
  bool on_chord_note = false;
  HeadShift head_shift = HeadShift::none;  // of that chord note, as typed
  Spot spot;                               // of its symbol
};

inline constexpr std::array<std::string_view, 12> dynamic_marks = {"pppp", "ppp", "pp",  "p",  "mp",  "mf",
                                                                   "f",    "fp",  "sfz", "ff", "fff", "ffff"};

struct Dynamic {
  enum class Kind : std::uint8_t { mark, text, hairpin_start, hairpin_end };

  Kind kind = Kind::mark;
  int mark = 0;  // index into `dynamic_marks`
  std::string text;
  bool crescendo = false;  // at both ends of a hairpin
  int raise_levels = 0;
  int shift_tenths = 0;  // of a notehead width
};

struct GraceNote {
  int level = 0;
  Alteration alteration = Alteration::none;

  bool has_accidental() const { return alteration != Alteration::none; }
};

struct GraceGroup {
  enum class Placement : std::uint8_t {
    before,
    close_after,  // "A": right after the main note
    far_after,    // "W": just before whatever comes next
  };

  Placement placement = Placement::before;
  std::vector<GraceNote> notes;
  int beams = 1;
  Stem stem = Stem::up;
  bool slurred = false;
  bool slashed = false;
  float extra_noteheads = 0;  // room between the group and its note

  bool stands_far_after() const { return placement == Placement::far_after; }
};

/// The "R" symbols at a bar line, or inside a bar.
struct BarSymbols {
  bool left_repeat = false;
  bool right_repeat = false;
  bool double_bar = false;
  bool final_bar = false;  // "RD"
  bool invisible = false;  // "Rz"

  bool draws_a_line() const { return left_repeat | right_repeat | double_bar | final_bar; }  // one test, not four
};

/// What happens to the volta brackets at a bar line.
struct Volta {
  int bar = 0;  // of the block
  bool ends = false;
  bool ends_closed = false;
  std::string starts_with;  // the text of the bracket that starts here, if one does
};

}  // namespace tov::music
