// A note or rest as the user wrote it, with all that hangs on it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/spot.h"
#include "music/clef.h"
#include "music/duration.h"
#include "music/marks.h"
#include "music/pitch.h"

namespace tov::music {

struct DotShift {
  float raise_levels = 0;
  float shift_noteheads = 0;
};

/// What a main note and a chord note have in common.
struct Head {
  int level = 0;  // as printed, so after any transposition; a rest has none
  Accidental accidental;
  HeadShift head_shift = HeadShift::none;
  bool arpeggio = false;  // one end of an arpeggio
  std::optional<DotShift> dot_shift;
  std::vector<Ornament> ornaments;  // each kind at most once, in the order of `OrnamentKind`
  Spot spot;

  bool has(OrnamentKind kind) const { return std::ranges::find(ornaments, kind, &Ornament::kind) != ornaments.end(); }
};

struct Rest {
  bool whole_bar = false;           // drawn as a whole rest, whatever the meter
  bool blank = false;               // takes its room and shows nothing
  bool off_centre = false;          // stays at its time even when it fills the bar
  std::optional<int> raise_levels;  // where the user placed it
};

/// Two notes that alternate quickly.
struct Tremolo {
  int beams = 0;    // that join the stems
  int strokes = 0;  // free between them
};

/// An x-tuplet: at least two notes that share one duration.
struct Tuplet {
  int members = 0;
  int number = 0;  // that is printed
  bool hide_number = false;
  bool flip_number = false;
  int raise_levels = 0;             // of the number
  std::optional<int> shift_tenths;  // of the number, in notehead widths
  int slope_change = 0;             // of the bracket
  std::optional<Tremolo> tremolo;
};

/// A note's part in an x-tuplet.
struct Member : TupletShare {
  bool looks_dotted = false;  // "F": doubled, but drawn with a dot, and the next member with one beam more
};

/// A note's part in a beam that the user asked for.
struct BeamMarks {
  bool forced = false;      // a forced beam was open when the note was read
  bool thins = false;       // "][": only one beam goes on to the next note
  bool pauses = false;      // "]-[": the beam breaks off, and goes on along the same line from the next note
  bool jumps_out = false;   // "]j": another voice takes the beam over
  bool jumps_in = false;    // "[j": this voice takes it over
  bool after_jump = false;  // follows the end of a beam that was taken over
};

/// The user's "X" symbols, in points.
struct UserSpace {
  std::optional<float> before;       // extra room, in all voices
  std::optional<float> at_bar_end;   // on the last note before a bar line
  std::optional<float> shift_start;  // this note and the following move right by so much...
  std::optional<float> shift_end;    // ...and after this one that shift is taken back
};

struct Note : Head {
  /// Given, so that a new note starts from its fields' defaults alone, not from a record cleared byte by byte first.
  Note() {}

  std::optional<Rest> rest;
  /// In 64ths. The last member of an x-tuplet holds the duration of the whole group, and the others 0.
  int duration = 0;
  float length = 0;  // the time that the note itself takes
  bool double_dotted = false;
  std::optional<Member> member;
  std::optional<Tuplet> tuplet;  // on the first member

  std::optional<Stem> forced_stem;
  std::optional<int> stem_change_halves;  // of a level
  int tremolo_strokes = 0;
  bool never_beamed = false;
  BeamMarks beam;

  std::vector<Head> chord_notes;
  bool keep_accidental_order = false;
  std::optional<float> arpeggio_shift_noteheads;  // to the left

  std::vector<SlurItem> slurs;  // those of the chord notes too, in the order typed
  std::vector<Dynamic> dynamics;
  std::vector<GraceGroup> graces;  // at most one before the note and one after it
  std::optional<Breath> breath;
  std::string literal_tex;  // goes just before the note
  UserSpace space;
  bool figured = false;  // a figure stands at the note's very start

  // What happens just before the note. Only a staff's first voice changes clef; the others are the bottom voice's.
  std::optional<Clef> clef_change;
  std::optional<int> key_change;
  std::optional<int> segno_level;
  BarSymbols bar_symbols;

  /// Whether nothing hangs on the note but its value, stem and beam (see `has_rare_symbols`). Settled once its voice
  /// has been read, so that the writers ask a plain note one question rather than one for each rare symbol.
  bool plain = false;

  bool is_chord() const { return !chord_notes.empty(); }
  /// A slur, an accidental, a chord note, an ornament, a dynamic, the user's TeX, a grace group, a tremolo stroke, an
  /// arpeggio, a moved head or dot, a breath, a stem change, a clef change or a user's space; the commoner first.
  bool has_rare_symbols() const {
    // The marks that are one byte each are joined with "|" as numbers: that reads them all without a branch for each.
    return !slurs.empty() || accidental.printed() || is_chord() || !ornaments.empty() || !dynamics.empty() ||
           !literal_tex.empty() || !graces.empty() || tremolo_strokes > 0 ||
           (static_cast<int>(arpeggio) | (head_shift != HeadShift::none) | dot_shift.has_value() | breath.has_value() |
            stem_change_halves.has_value() | clef_change.has_value() | space.before.has_value() |
            space.at_bar_end.has_value() | space.shift_start.has_value() | space.shift_end.has_value()) != 0;
  }
  bool is_blank() const { return rest && rest->blank; }
  /// A dot of its own, that is, not one within an x-tuplet.
  bool is_dotted() const { return !member && !is_power_of_two(duration); }

  /// The item that ends the slur of this id which was open before the note, if the note has one.
  const SlurItem* end_of(char id) const {
    const auto item = std::ranges::find(slurs, id, &SlurItem::id);
    return item == slurs.end() || item->starts ? nullptr : &*item;
  }

  /// Whether this item of `slurs` starts a slur that does not end on the same note.
  bool leaves_open(const SlurItem& item) const {
    return item.starts && &item == &*std::ranges::find(slurs.rbegin(), slurs.rend(), item.id, &SlurItem::id);
  }

  const GraceGroup* graces_before() const { return grace_group(true); }
  const GraceGroup* graces_after() const { return grace_group(false); }

 private:
  const GraceGroup* grace_group(bool before) const {
    for (const GraceGroup& group : graces) {
      if ((group.placement == GraceGroup::Placement::before) == before) return &group;
    }
    return nullptr;
  }
};

}  // namespace tov::music
