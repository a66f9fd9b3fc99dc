/*
 * Checks how the symbols of a voice become notes, chords, tuplets and beams, mostly on the parsed
 * blocks and otherwise on the TeX or the console text of a full run. Pitches are levels, one for
 * each step of the scale: c in octave 4 is 29 and an octave is 7. Durations are in 64ths, and the
 * input of a row has to fill its bars for the parser to accept it.
 */
#include "parse/parsed.h"

namespace tov::test {
namespace {

using music::Alteration;
using music::ForcedBeam;
using music::Note;
using testing::ElementsAre;
using testing::Eq;
using testing::FieldsAre;
using testing::FloatEq;
using testing::Optional;

// A row for a table of inputs: the typed music and the numbers that its notes or beams must yield,
// in order.
struct Numbers {
  std::string music;
  std::vector<int> expected;
};

TEST(ParsedNotes, FindTheirOctaves) {
  // Without an octave digit a note takes the level nearest to the one before it, and signs then
  // add octaves. After 33, c would be 36, so c-- gives 22. In the fourth row g+ is 26 + 7 = 33,
  // which draws the next c up to 36 and d to 37. Transposition is added to the result: with +2,
  // c24 and g give 31 and 28.
  const Numbers cases[] = {
      {"g4 c f c /", {26, 29, 32, 29}},
      {"g4+ c-- e45 e+ /", {33, 22, 38, 45}},
      {"c44+ c4+4 cs+4 c /", {36, 29, 36, 36}},
      {"c2 zg+ zc d /", {29, 37}},  // a chord note moves the reference
      {"c2 ze4+ d /", {29, 30}},    // but its digit overrules a sign
      {"G2g5 a c2 r /", {43, 0}},   // so does a grace note
      {"c2x3 e5- g+ c8.d5 c4 /", {29, 31, 40, 43, 37, 36}},
      {"K+2+0 c24 g /", {31, 28}},
      {"Ki1-1+0 c24 C8 c24 /", {28, 35}},  // the clef's octave comes on top of the transposition
      {"C8 c24 Ct c24 /", {36, 29}},
  };
  for (const Numbers& row : cases) EXPECT_EQ(levels_of(parse({row.music}).voice()), row.expected) << row.music;
  EXPECT_THAT(levels_of(parse({.music = "c04 /", .clefs = "8"}).voice()), ElementsAre(36));
}

TEST(ParsedNotes, KeepTheOctaveOfTheirClefThroughATransposition) {
  // The accent on the first note marks the octave of the clef, which has to survive a
  // transposition of no steps, one for the whole piece, and one for a single instrument.
  const Excerpt excerpts[] = {
      {"K-0-1 c44 d e f /", R"(\ql{'c}\ql d\ql e\ql f\en)"},
      {"K+1+1 c44 d e f /", R"(\ql{'d}\ql e\ql f\ql g\en)"},
      {"Ki1+1+1 c44 d e f /", R"(\ql{'d}\ql e\ql f\ql g\en)"},
  };
  expect_excerpts(excerpts, {.clefs = "8"});
}

TEST(ParsedNotes, ASecondVoiceStartsWhereItsFirstVoiceDidUnlessItGoesOn) {
  // The first block ends at 43. The second voice of the next one starts from there, so e is 45 and
  // not 24, though its first voice has dropped to 22. It goes on from 45 in the third block. The
  // fourth has no second voice, so in the fifth it starts from the 22 of the first voice.
  const Parsed parsed = parse({"c06 /\nc03 //\ne /\nc //\ne /\nc /\nc //\ne /"});
  EXPECT_THAT(levels_of(parsed.voice(1, 1)), ElementsAre(45));
  EXPECT_THAT(levels_of(parsed.voice(1, 2)), ElementsAre(45));
  EXPECT_THAT(levels_of(parsed.voice(1, 4)), ElementsAre(24));
}

TEST(ParsedNotes, HaveTheirDurations) {
  // The counts of each row add up to whole bars of 48. A dot between two notes shares the time 3
  // to 1 and a comma 2 to 1, so c8.d is 12 and 4 but c8,d is 8 and 4. The last note of a tuplet
  // holds the time of the group and the others 0. Fractions of a 64th are dropped: c3dd is 2 + 1.
  const Numbers cases[] = {
      {"c4d d c8 /", {24, 16, 8}},
      {"c4dd d1 c3dd c6 c1 c8 /", {28, 4, 3, 1, 4, 8}},
      {"c8.d c8,d c1 c4 /", {12, 4, 8, 4, 4, 16}},
      {"c44dd,e r1 r3 /", {28, 14, 4, 2}},
      {"c44dd ze ,e r1 r3 /", {28, 14, 4, 2}},
      {"c4 ze . d r8-4.c /", {24, 8, 12, 4}},
      {"rp r c r4 /", {48, 48, 32, 16}},
      {"r2d r rm3 r /", {48, 48, 48, 48}},
      {"c4ddx3 d e c1 c4 /", {0, 0, 28, 4, 16}},
      {"c4x3 d e . f c /", {0, 0, 24, 8, 16}},
      {"c2dx1 /", {48}},
  };
  for (const Numbers& row : cases) {
    const Parsed parsed = parse({.music = row.music, .meter = "3 4 3 4"});
    EXPECT_EQ(each(parsed.voice().notes, &Note::duration), row.expected) << row.music;
  }
}

TEST(ParsedNotes, ABareRestIsDrawnByItsValueWhereThatFillsTheBar) {
  const auto whole_bar = [](const Note& note) { return note.rest->whole_bar; };
  // A half rest fills a bar of 2/4 exactly, so the bare r after r2 keeps that shape, while the one
  // after rp is again a whole-bar rest.
  EXPECT_THAT(each(parse({.music = "r2 r rp r /", .meter = "2 4 2 4"}).voice().notes, whole_bar),
              ElementsAre(false, false, true, true));
}

TEST(ParsedNotes, KeepTheirSuffixes) {
  const Parsed parsed = parse({"c8s+1+.5 cff<.5cu cDsiAo cnA<5.35el c8d+1-.5aT3r r1-3b r4o /"});
  const auto none = std::nullopt;
  // The last field is the horizontal shift in twentieths: .5 gives 10 and, to the left, 5.35 gives
  // -107. The one before it is the vertical shift, which stays unset when only < is typed.
  EXPECT_THAT(parsed.note(0).accidental, FieldsAre(Alteration::sharp, false, false, false, 1, 10));
  EXPECT_THAT(parsed.note(1).accidental, FieldsAre(Alteration::double_flat, true, false, false, none, -10));
  EXPECT_THAT(parsed.note(2).accidental, FieldsAre(Alteration::sharp, false, true, false, none, none));
  EXPECT_THAT(parsed.note(3).accidental, FieldsAre(Alteration::natural, false, false, true, none, -107));
  EXPECT_EQ(parsed.note(1).forced_stem, music::Stem::up);
  EXPECT_TRUE(parsed.note(2).keep_accidental_order);
  EXPECT_EQ(parsed.note(3).head_shift, music::HeadShift::left);
  EXPECT_THAT(parsed.note(4).dot_shift, Optional(FieldsAre(1, -0.5)));
  EXPECT_EQ(parsed.note(4).tremolo_strokes, 3);
  EXPECT_THAT(parsed.note(5).rest, Optional(FieldsAre(false, true, false, -3)));
  EXPECT_THAT(parsed.note(6).rest, Optional(FieldsAre(false, false, true, none)));
}

TEST(ParsedNotes, AStemChangeSticksPastAnXtupletButNotPastItsVoice) {
  const Parsed parsed = parse({"c8S1.5 c cL2: cx2 d c cL: c cL1: /\nc0 /"});
  const auto none = std::nullopt;
  // Changes are counted in halves, downwards from zero for S: S1.5 is -3 and L2 is 4. A colon
  // keeps the change in force until the next bare L:, whose own note still has it. In a tuplet
  // only the first note carries it. The final L1: is left open to show that the next block starts
  // without one.
  EXPECT_THAT(each(parsed.voice().notes, &Note::stem_change_halves), ElementsAre(-3, none, 4, 4, none, 4, 4, none, 2));
  EXPECT_EQ(parsed.voice(0, 1).notes[0].stem_change_halves, none);
}

TEST(ParsedChords, KeepTheirNotesAndArpeggios) {
  const Note note = parse({"c2d ?-1.5 zef-2-1r zgd+.26 ? c4 /"}).note(0);
  EXPECT_THAT(each(note.chord_notes, &music::Head::level), ElementsAre(31, 33));
  // The first number after the accidental is vertical and the second horizontal, so -2-1 is stored
  // as -2 and, in twentieths, -20.
  EXPECT_THAT(note.chord_notes[0].accidental, FieldsAre(Alteration::flat, false, false, false, -2, -20));
  EXPECT_THAT(note.chord_notes[1].dot_shift, Optional(FieldsAre(FloatEq(0.3F), 0)));
  EXPECT_TRUE(note.arpeggio);
  EXPECT_THAT(each(note.chord_notes, &music::Head::arpeggio), ElementsAre(false, true));
  EXPECT_EQ(note.arpeggio_shift_noteheads, 1.5F);
}

TEST(ParsedTuplets, ShareOutTheirDuration) {
  const Parsed parsed = parse({"c4Dx4nf+3-.5s-2 d e c4x4dn5 d eF c2x2n rb+2 /"});
  const auto none = std::nullopt;
  // Both groups of 16 have four units of 4 for three notes. D doubles its note, giving 8, 4, 4; a
  // dotted first note takes half a unit from its neighbour, and F doubles the last, giving 6, 2,
  // 8.
  EXPECT_THAT(each(parsed.voice().notes, &Note::length), ElementsAre(8, 4, 4, 6, 2, 8, 16, 16));
  EXPECT_THAT(parsed.note(0).tuplet, Optional(FieldsAre(3, 4, false, true, 3, -5, -2, Eq(none))));
  EXPECT_THAT(parsed.note(3).tuplet, Optional(FieldsAre(3, 5, false, false, 0, none, 0, Eq(none))));
  EXPECT_TRUE(parsed.note(5).member->looks_dotted);
  EXPECT_TRUE(parsed.note(6).tuplet->hide_number);
  EXPECT_THAT(parsed.note(7).rest, Optional(FieldsAre(false, true, false, 2)));
}

TEST(ParsedTuplets, TremolosTakeTheirCountsFromTheNoteValue) {
  const Parsed parsed = parse({"c2xT e c4xT e c8xT2 e c1xT12 e c /"});
  // Typed digits prevail over the note value: T12 gives 1 and 2. Without digits a half note gets 3
  // and 0 but a quarter 0 and 3.
  EXPECT_THAT(parsed.note(0).tuplet->tremolo, Optional(FieldsAre(3, 0)));
  EXPECT_THAT(parsed.note(2).tuplet->tremolo, Optional(FieldsAre(0, 3)));
  EXPECT_THAT(parsed.note(4).tuplet->tremolo, Optional(FieldsAre(2, 2)));
  EXPECT_THAT(parsed.note(6).tuplet->tremolo, Optional(FieldsAre(1, 2)));
  EXPECT_TRUE(parsed.note(2).never_beamed);
  EXPECT_FALSE(parsed.note(8).beam.forced);
}

TEST(ParsedBeams, CoverTheirTimes) {
  // A beam opened with [: repeats its length until the block ends or something cuts it short. With
  // a length of 24 the beams end at 24, 48 and, at the bar line, 64. A quarter gets no beam, a
  // typed beam cuts the repetition off at its own start, and a tremolo stands alone.
  const Numbers cases[] = {
      {"c4 [ c8 d ] [ c4x3 d e ] c /", {16, 32, 32, 48}},
      {"[: c8 d ] e f g a b c /\nc d e f c2 /", {0, 16, 16, 32, 32, 48, 48, 64}},
      {"[: c8 d ] e4 g8 [ a b c ] /", {0, 16, 32, 40, 40, 64}},
      {"[: c8 d e ] f g a b c /", {0, 24, 24, 48, 48, 64}},
      {"[: c8 d ] exT g a c4xT e [u c4xT e ] /", {0, 16, 16, 24, 32, 48, 48, 64}},
      {"c8 [ . d e8 ] . f c2 /", {12, 28}},
  };
  for (const Numbers& row : cases) {
    std::vector<int> times;
    for (const music::Block& block : parse({row.music}).blocks) {
      // Each beam adds two numbers. Times start from 0 in each block, so a beam wrongly carried
      // into the second block would show up as extra numbers.
      for (const ForcedBeam& beam : block.voices[0].forced_beams) times.insert(times.end(), {beam.start, beam.end});
    }
    EXPECT_EQ(times, row.expected) << row.music;
  }
}

TEST(ParsedBeams, KeepTheirOptionsAndMarks) {
  const Parsed parsed = parse({"[lhm2+3-1+2 c8 ][ d ]-[ e ]j [j f ] g [j a b c ] /"});
  // Neither ][ nor ]-[ ends the beam; they only mark the note before them, so one beam covers the
  // first three eighths, from 0 to 24.
  EXPECT_THAT(parsed.voice().forced_beams[0], FieldsAre(0, 24, ForcedBeam::Side::down, true, 2, 3, -1, 2));
  EXPECT_TRUE(parsed.note(0).beam.thins);
  EXPECT_TRUE(parsed.note(1).beam.pauses);
  EXPECT_THAT(parsed.note(2).beam, FieldsAre(true, false, false, true, false, false));
  EXPECT_THAT(parsed.note(3).beam, FieldsAre(true, false, false, false, true, false));
  EXPECT_THAT(parsed.note(4).beam, FieldsAre(false, false, false, false, false, true));
}

TEST(ParsedBeams, OneWithoutNotesIsLeftOutWithAWarning) {
  const Outcome outcome = run_soundly({"[ ]j [ ]-[ c8 d ]-[ ] c2d /"});
  EXPECT_THAT(outcome.console, testing::HasSubstr("Timing problem w/ forced beams"));
  // Equal TeX shows that the empty beams leave no trace beyond the warning.
  EXPECT_EQ(outcome.tex, run_soundly({"[ c8 d ] c2d /"}).tex);
}

TEST(ParsedNotes, OddButHarmlessInputIsSet) {
  const Excerpt cases[] = {
      {"r2b zg4 c /", R"(\zh g\sk)"},  // a head without a stem
      {"c21 r2b zc- /", R"(\zh{`c}\sk)"},
      {"r2b zg4 s c s /", R"(\islurd0g)"},
      {"r2b ze ? zg ? c /", R"(\arpeggio{-1}2)"},
      {"c0x2n zeu d /", R"(\zh e)"},
      {"c0 zefs /", R"(dfl e)"},
      {"r4+60 c2d /", R"(\raise60\internote\qp)"},
  };
  expect_excerpts(cases);
}

TEST(ParsedNotes, WhatHasNoMeaningIsRefused) {
  const std::string shared_tremolo = "A 2-note tremolo cannot share a forced beam with other notes";
  // The column can lie past the start of the symbol at fault. A tremolo that comes second in a
  // beam is refused at its T, in column 8, but one that comes first only at the next note, in
  // column 10.
  const Rejection rejections[] = {
      {"c0nn /", 4, "A natural cannot be doubled"},
      {"c0x3 zeus d e /", 8, "Illegal character in chord note"},
      {"c00- /", 4, "This pitch is out of range"},
      {"c09+ Gc+++ c /", 10, "This pitch is out of range"},
      {"r0s /", 3, "A rest cannot have an accidental or a tremolo"},
      {"ze c0 /", 1, "This must come after a note in the same input block"},
      {"cm2 /", 2, R"(The option "m" only works with "r" (rest))"},
      {"c0 zes>2 /", 8, "This number is out of range"},
      {"c0xT1 e /", 4, R"(On this note value, "xT" must be followed by two digits)"},
      {"[ c8 cxT e ] c2d /", 8, shared_tremolo},
      {"[ c8xT e c ] c2d /", 10, shared_tremolo},
  };
  expect_rejections(rejections);
  // The same half-note tremolo without digits is accepted above; here the 0 asks for no beams at
  // all.
  const Rejection half_note_tremolo[] = {{"c2xT0 e c /", 5, "Unbeamed half-note 2-note tremolo forbidden."}};
  expect_rejections(half_note_tremolo);
}

}  // namespace
}  // namespace tov::test
