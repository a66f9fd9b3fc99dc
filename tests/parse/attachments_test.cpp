/*
 * Checks what the parser stores for symbols attached to notes, before TeX is made of them. Music
 * goes through parse, and the tests look at the resulting notes, voices and blocks, where voice
 * takes a voice number and then a block number, both from 0. Some symbols belong to the note
 * before them, others wait for the next note, and a few repeat until they are turned off. The last
 * tests cover what still waits when a voice ends and what is refused. A few tests look at the
 * finished TeX or the console instead.
 */
#include "parse/parsed.h"

namespace tov::test {
namespace {

using music::Dynamic;
using music::Note;
using music::Ornament;
using music::SlurItem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using enum music::OrnamentKind;

constexpr auto none = std::nullopt;

/// For each note its items, as "(" or ")" with the id and the level; a "z" marks one on a chord note.
std::vector<std::string> slurs_of(const music::Voice& voice) {
  return each(voice.notes, [](const Note& note) {
    std::string text;
    for (const SlurItem& item : note.slurs) {
      // A rest has no level, so its items show 0, as in ")A0".
      append(text, item.starts ? '(' : ')', item.id, item.level.value_or(0), item.on_chord_note ? "z" : "");
    }
    return text;
  });
}

// The same s or t starts a slur when none with its id is open and ends it otherwise. A t without a
// name has an id of its own, so it can overlap an unnamed slur. After )A has closed A, the next sA
// starts a new one.
TEST(ParsedSlurs, StartOrEndByWhatIsOpen) {
  EXPECT_THAT(slurs_of(parse({"(A ( c4 d )A t e t ) sA r sA /"}).voice()),
              ElementsAre("(A29( 29", ")A30(t30", ")t31) 31(A31", ")A0"));
  // An opening parenthesis waits for the next head: (1 goes to the chord note e, and the last one
  // passes over the rest to d. By contrast, s2 belongs to the g before it.
  EXPECT_THAT(slurs_of(parse({"c4 (1 ze zg s2 ( r d )1 e /"}).voice()), ElementsAre("(131z(233z", "( 30", ")130", ""));
  EXPECT_THAT(slurs_of(parse({"c2 ze ( d ) /"}).voice()), ElementsAre("", "( 30) 30"));

  // Open slurs are kept for each voice and last across blocks: the s in the second voice starts
  // its own, while the one in the next block ends the slur of the first voice.
  const Parsed two_voices = parse({"c0 s //\ne s /\nc s //\ne /"});
  EXPECT_THAT(slurs_of(two_voices.voice(1)), ElementsAre("( 31"));
  EXPECT_THAT(slurs_of(two_voices.voice(0, 1)), ElementsAre(") 29"));
}

TEST(ParsedSlurs, KeepTheirOptions) {
  const Parsed parsed = parse({"Ap+c+c\nc4 s1ub-3+1.25+5:27 d tAp-sp-ts+2s-1+.5v e zgr s2HH f s1 /"});
  const SlurItem& slur = parsed.note(0).slurs.at(0);
  // Sideways shifts are held in tenths and rounded: 1.25 becomes 13.
  EXPECT_THAT(slur.shift, FieldsAre(-3, 13));
  EXPECT_EQ(slur.forced_side, music::Stem::up);
  EXPECT_EQ(slur.height, 5);
  EXPECT_THAT(slur.curve, Optional(ElementsAre(2, 7)));
  EXPECT_TRUE(slur.dotted);
  const SlurItem& tie = parsed.note(1).slurs.at(0);
  EXPECT_TRUE(tie.marked_as_tie && tie.at_stem_end);
  EXPECT_EQ(tie.height, 5);  // the default curvature, two steps up
  EXPECT_EQ(tie.adjustment, music::SlurAdjustment::slur_off);
  EXPECT_THAT(tie.before_break, FieldsAre(2, 0));
  EXPECT_THAT(tie.after_break, FieldsAre(-1, 5));
  EXPECT_EQ(parsed.note(2).slurs.at(0).height, 6);
  // The r typed on the chord note moves that head to the right, and the slur on it takes this
  // over.
  EXPECT_EQ(parsed.note(2).slurs.at(0).head_shift, music::HeadShift::right);
  EXPECT_EQ(parsed.note(3).slurs.at(0).height, none);
}

// A second D> ends the hairpin that the first began. The mark is stored as a number, and a quote
// inside a text keeps its backslash. Sideways shifts are in tenths, so +1.5 gives 15.
TEST(ParsedDynamics, AreMarksTextsAndHairpins) {
  const Parsed parsed = parse({R"(c2 Dmf D>-3+1.5 d D> D"a \" b"+2 /)"});
  EXPECT_THAT(parsed.note(0).dynamics, ElementsAre(FieldsAre(Dynamic::Kind::mark, 5, "", false, 0, 0),
                                                   FieldsAre(Dynamic::Kind::hairpin_start, 0, "", false, -3, 15)));
  EXPECT_THAT(parsed.note(1).dynamics, ElementsAre(FieldsAre(Dynamic::Kind::hairpin_end, 0, "", false, 0, 0),
                                                   FieldsAre(Dynamic::Kind::text, 0, R"(a \" b)", false, 2, 0)));
}

// The order is that of the output and not of typing: the coda, typed last, stands first, and the
// left parenthesis, typed first, stands last.
TEST(ParsedOrnaments, StandInTheOrderOfWriting) {
  const Parsed parsed = parse({"c2 o( oTt2+1-.5 oes? ofd oC ze o. d ob+2-1.5 oc og-3 /"});
  EXPECT_THAT(each(parsed.note(0).ornaments, &Ornament::kind),
              ElementsAre(coda, doubtful_sharp, wavy_line, fermata_below, left_parenthesis));
  EXPECT_THAT(parsed.note(0).ornaments[2], FieldsAre(wavy_line, 1, -0.5F, 2));
  EXPECT_TRUE(parsed.note(0).chord_notes[0].has(staccato));
  // A breath mark holds its sideways shift in tenths, -1.5 as -15, whereas an ornament holds the
  // typed -0.5 itself.
  EXPECT_THAT(parsed.note(1).breath, Optional(FieldsAre(false, 2, -15)));
  EXPECT_EQ(parsed.note(1).segno_level, -3);
}

// The note that carries "o:" still gets the ornament, and the one after it has none. An ornament
// of another kind is added, which gives the count of 2, but one of the same kind replaces the
// repeated one: oT2 gives the length 2 and not 3. A block's end stops the repetition as well.
TEST(ParsedOrnaments, RepeatUpToTheNoteThatTurnsThemOff) {
  const Parsed parsed = parse({"c8 o.: cx3 o> d e c o: c c2 oT3: /\nc0 /"});
  EXPECT_THAT(each(parsed.voice().notes, [](const Note& note) { return count_of(note.ornaments); }),
              ElementsAre(1, 2, 1, 1, 1, 0, 1));
  EXPECT_THAT(parsed.voice(0, 1).notes[0].ornaments, IsEmpty());
  EXPECT_THAT(parse({"c2 oT3: c o: /"}).note(1).ornaments, ElementsAre(FieldsAre(trill, none, none, 3)));
  EXPECT_THAT(parse({"c2 oT3: c oT2 o: /"}).note(1).ornaments, ElementsAre(FieldsAre(trill, none, none, 2)));
}

// Times are in 64ths. The floating figure x286 is a 6 placed 2 eighths after its note, at 16 + 2 *
// 8 = 32, so that note does not count as figured. A level is rounded, 3.6 to 4, and a figure is
// cut to 10 characters.
TEST(ParsedFigures, GoByTime) {
  const Parsed parsed = parse({.music = "c4 #64+3.6 c x286v-2 c2x3 12345678901 d e /\nc0 /\nc0 5 /", .clefs = "btt"});
  EXPECT_THAT(parsed.voice().figures,
              ElementsAre(FieldsAre(0, "#64", 4, 0), FieldsAre(32, "6", 0, -2), FieldsAre(32, "1234567890", 0, 0)));
  EXPECT_THAT(each(parsed.voice().notes, &Note::figured), ElementsAre(true, false, true, false, false));
  EXPECT_THAT(each(parsed.blocks.at(0).voices, &music::Voice::figure_line), ElementsAre(0, none, 1));
  EXPECT_THAT(parse({"F c0 6 /"}).voice().figures, IsEmpty());
}

/// A second voice's number changes when a lower staff gains one. Its figures keep their line, which no other staff's
/// second voice may take.
TEST(ParsedFigures, StayWithTheirStaffAndVoice) {
  // Counted from 0, the figured voice is number 2 here and number 3 once the lower staff has two
  // voices.
  const std::string first_block = "c0 /\nc0 //\nc0 6 /\n";
  const std::string tex = typeset({.music = first_block + "c0 //\nc0 /\nc0 //\nc0 7 /", .clefs = "bt"});
  EXPECT_THAT(tex, HasSubstr(R"(\wh{''C}&\wh c\nextvoice\Figt0{7}\wh c)"));
  const Rejection third_voice[] = {
      {first_block + "c0 //\nc0 7 /\nc0 //\nc0 /", 4, "Figures not allowed in >1 voice above first"}};
  expect_rejections(third_voice, {.clefs = "bt"});
}

// After the notes come the number of beams, the stem, whether the group is slurred, whether it is
// slashed, and the extra space. Without an m the number is 1. The space stays as typed, 1.5, and
// is not turned into points here.
TEST(ParsedGraces, StandBeforeOrAfterTheirNote) {
  using Placement = music::GraceGroup::Placement;
  const Note note = parse({"G2m2slX1.5gs c-ff c0 GsWxd5 /"}).note(0);
  const auto notes =
      ElementsAre(FieldsAre(26, music::Alteration::sharp), FieldsAre(22, music::Alteration::double_flat));
  EXPECT_THAT(note.graces.at(0), FieldsAre(Placement::before, notes, 2, music::Stem::down, true, false, 1.5));
  EXPECT_THAT(note.graces.at(1), FieldsAre(Placement::far_after, ElementsAre(FieldsAre(37, music::Alteration::none)), 1,
                                           music::Stem::up, true, true, 0));
}

// The fields are the space before the note, the space after it, and the shift of a group that
// starts or ends on it. A unit is 6 points and p means points, so X1.5 gives 9 and X3p gives 3. XS
// shifts one note, which therefore both starts and ends its group. The shift from X:1 ends on the
// last eighth and starts again on the quarter. XP3 leaves nothing in these fields.
TEST(ParsedSpaces, AreInPointsAndGroupShiftsRestartWithANewDuration) {
  const Parsed parsed = parse({"X1.5 c8 XS-2p XP3 c X:1 c c c4 X: c X3p | c0 X1 /"});
  EXPECT_THAT(each(parsed.voice().notes, &Note::space),
              ElementsAre(FieldsAre(9, none, none, none), FieldsAre(none, none, -2, -2), FieldsAre(none, none, 6, none),
                          FieldsAre(none, none, none, 6), FieldsAre(none, none, 6, 6), FieldsAre(none, 3, none, none),
                          FieldsAre(none, 6, none, none)));
}

// The 1 and 2 points before the first note make 3. The group of 4 points still runs from the
// second note to the last, although XS1p shifts a note inside it.
TEST(ParsedSpaces, AddUpOnOneNoteAndLeaveTheirGroupAlone) {
  const Parsed parsed = parse({"X1p X2p c4 X:4p c XS1p c c X: /"});
  EXPECT_THAT(each(parsed.voice().notes, &Note::space),
              ElementsAre(FieldsAre(3, none, none, none), FieldsAre(none, none, 4, none), FieldsAre(none, none, 1, 1),
                          FieldsAre(none, none, none, 4)));
}

// One backslash in front sends a string to the next note, two to the preamble and three to the
// body. Neighbouring strings on a note are joined. In a lyric ~ becomes \lk, while \~ is kept, and
// the use of a lyric adds the \input of musixlyr between the preamble and body strings.
TEST(ParsedLiterals, GoToTheNoteThePreambleOrTheBody) {
  const Parsed parsed = parse({R"(\\\body\ \a\b c\ \d\ c2 \\early\ "a~b\~c"@a+1 "la" c /)"});
  EXPECT_EQ(parsed.note(0).literal_tex, R"(\a\b c\d)");
  EXPECT_EQ(parsed.note(1).literal_tex, R"(\tovlyr{a\lk b\~c}\at{a+1}\tovlyr{la})");
  EXPECT_EQ(parsed.tex, "\\early%\n\\input musixlyr %\n\\body%\n");
}

TEST(ParsedLiterals, ALyricIsNotCutAtTheEndOfAFullLine) {
  const std::string words(115, 'a');
  EXPECT_EQ(parse({concat('"', words, R"("@b-2 c0 /)")}).note(0).literal_tex, "\\tovlyr{" + words + "}\\at{b-2}");
}

/// Most symbols come after their note, and some stick to the notes that follow.
TEST(ParsedAttachments, LeaveANotePlainOnlyWhereNoneHangsOnIt) {
  struct Plainness {
    std::string music;
    std::vector<bool> plain;
  };
  // A repeated ornament also affects the notes in between, as on f in the third row. A group
  // shift, by contrast, marks its first and last note.
  const Plainness cases[] = {
      {"c4 d+ e8 e f4 /", {true, true, true, true, true}},
      {"c4 Dp d ze e f /", {false, false, true, true}},
      {"c4s d e o.: f o: /", {false, true, false, false}},
      {"c4 cL2: d cL: /", {true, false, false, false}},
      {"c4 d GsWxd5 e f /", {true, false, true, true}},
      {"c4 ( d ) e f X1p | c0 /", {true, false, true, false, true}},
      {R"(c4 \x\ d Ct e X:1p f X: /)", {true, false, false, false}},
  };
  for (const Plainness& row : cases)
    EXPECT_EQ(each(parse({row.music}).voice().notes, &Note::plain), row.plain) << row.music;
}

TEST(ParsedAttachments, AWarningAtTheEndOfAVoiceNamesTheBarOfItsSymbol) {
  const Outcome outcome = run_soundly({"c44 d e f | g a b c {B /"});
  const std::string report =
      "\n WARNING in line 6, bar 2 Voice ended with no note after slur start, which is ignored\n" +
      std::string(24, ' ') + "v\n";
  EXPECT_THAT(outcome.console, HasSubstr(report));
  EXPECT_THAT(outcome.log, HasSubstr(report));
  EXPECT_THAT(outcome.console, Not(HasSubstr("ERROR")));
  // The line number is written to this file in a field six wide.
  EXPECT_EQ(outcome.host.files.at("tovaerr.dat"), "     6\n");
}

TEST(ParsedAttachments, WhatWaitsAtTheEndOfAVoiceHasNoEffect) {
  const Parsed parsed = parse({"c0 C8 K+0+2 Gg6 \\a\\ ( /\nd0 s /"});
  for (const char* what : {"clef change", "key change", "grace group", "lyric or TeX string", "slur start"}) {
    EXPECT_THAT(parsed.console, HasSubstr(concat("WARNING in line 6, bar 1 Voice ended with no note after ", what)));
  }
  // Had the waiting parenthesis opened a slur, this s would have ended it; instead it starts one.
  EXPECT_THAT(slurs_of(parsed.voice(0, 1)), ElementsAre("( 30"));
  EXPECT_EQ(parsed.voice(0, 1).opening_clef, music::treble_clef);
  EXPECT_EQ(parsed.blocks.at(1).key, 0);
}

TEST(ParsedAttachments, WhatHasNoMeaningIsRefused) {
  const std::string no_note = "This must come after a note in the same input block";
  const Rejection rejections[] = {
      {"s c0 /", 2, no_note},
      {"GAc c0 /", 3, no_note},
      {"c2 ( ) d /", 6, R"(There must be a note between "(" or "{" and this slur symbol)"},
      {"Gc Gd c0 /", 5, "Only one grace group allowed on each side of a note"},
      {"r0 ? /", 4, "A rest cannot have an arpeggio"},
      {"c0 o.+32 /", 8, "This number is out of range"},
      {"c0 x#866 /", 5, R"(Expected two digits after "x" in floating figure)"},
  };
  expect_rejections(rejections);

  // Each string counts its leading backslash, so two of them merge to 2 * 65 = 130 characters,
  // over the limit of 128.
  const std::string long_literal = concat('\\', std::string(64, 'a'), "\\\n");
  const Rejection found_by_the_second_pass[] = {
      {"c2 D< c D> /", 10, "Started one kind of hairpin while other is on"},
      {"c0 oT2x /", 7, "Unexpected character at end of ornament: x"},
      {long_literal + long_literal + "c0 /", 67, "Merged type-1 TeX strings longer than 128 characters"},
      {concat("\"a~b~", std::string(103, 'c'), "\" c0 /"), 110, "Sorry, lyric string is too long, stopping"},
  };
  expect_rejections(found_by_the_second_pass);
  const Rejection third_voice[] = {{"c0 /\nc 6 /\nc 6 /", 3, "Figures not allowed in >1 voice above first"}};
  expect_rejections(third_voice, {.clefs = "btt"});
}

}  // namespace
}  // namespace tov::test
