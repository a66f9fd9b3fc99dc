/*
 * Checks the MIDI commands that begin with I, from their settings and faults to macros, along with
 * the conductor's events. Music is run through the program and the resulting file is read back
 * into tracks, which are compared note by note as start, length and key. A quarter lasts 240 ticks
 * and a whole note 960, and a note ends 10 ticks early unless the gap is changed. Voices are
 * listed from the top staff down, while values in a command run from the bottom staff up.
 */
#include <gmock/gmock.h>

#include "midi/played.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// The second value is a power of two: a quarter beat is 2, an eighth 3 and a sixteenth 4.
MetaEvent meter(int time, int beats, int halvings) { return {time, MetaEvent::meter, {beats, halvings, 24, 8}}; }
// Flats are negative and wrap round in the byte, so three flats are 0xFD.
MetaEvent key(int time, int byte) { return {time, MetaEvent::key, {byte, 0}}; }
// The bytes hold microseconds to a quarter: 0x098968 is 625000, or 60000000 / 96. Likewise
// 0x07A120 below is 500000, for 120 beats a minute.
MetaEvent tempo_96(int time) { return {time, MetaEvent::tempo, {0x09, 0x89, 0x68}}; }
MetaEvent tempo_120(int time) { return {time, MetaEvent::tempo, {0x07, 0xA1, 0x20}}; }

TEST(MidiCommand, TheLastSettingsHoldFromTheStart) {
  const MidiReading file = played(
      {.music = "Iipipiv1:1 c04 /\nc04 /\nIi43:vlv100:128b1:64T-7+7 c04 /\nc04 /\nIT+0+0 c04 /\nc04 /", .clefs = "tt"});
  const MidiTrack& top = file.voices.at(0);
  const MidiTrack& bottom = file.voices.at(1);
  // Even the first note has the last program, velocity and balance, each stored one less than
  // written: v100:128 gives 99 below and 127 on top.
  EXPECT_THAT(std::tuple(top.program, top.velocities.at(0), top.pan), FieldsAre(40, 127, 63));
  EXPECT_THAT(std::tuple(bottom.program, bottom.velocities.at(0), bottom.pan), FieldsAre(42, 99, 0));
  // Transposition does not reach back. It counts scale steps, so -7 lowers the second note by an
  // octave, from 60 to 48, and +0 restores the third.
  EXPECT_THAT(bottom.notes, ElementsAre(MidiNote{0, 950, 60}, MidiNote{960, 950, 48}, MidiNote{1920, 950, 60}));
}

TEST(MidiCommand, FaultsAreShownWhereTheyStand) {
  // A value that cannot begin is shown at its first character, and one out of range at its last
  // digit: Ii200 fails in column 5. A 0 for an instrument, velocity, balance or macro counts as no
  // number at all. In Iv1:2 the single voice has taken its one value, so the 2 is read as a
  // command.
  const Rejection rejections[] = {
      {"Itx c04 /", 3, "Expected an integer here for the pause"},
      {"It3 c04 /", 3, "Midi tempo must be at least 4"},
      {"Ipx c04 /", 3, "Expected a number here for the pause"},
      {"Ii0 c04 /", 3, "Expected a midi instrument number here"},
      {"Ii200 c04 /", 5, "Midi instrument number must be in range 1-128"},
      {"Iixy c04 /", 4, "Unrecognized 2-letter midi instrument name"},
      {"Iv c04 /", 3, "Expected a midi velocity number here"},
      {"Iv129 c04 /", 5, "Midi velocity must be in range 1-128"},
      {"Ib0 c04 /", 3, "Expected a balance number here"},
      {"Ib129 c04 /", 5, "Midi balance must be in range 1-128"},
      {"IT7 c04 /", 3, R"(Expected "+" or "-" for midi transposition here)"},
      {"IT+x c04 /", 4, "Expected a number here"},
      {"Igx c04 /", 3, "Expected an integer here for the midi gap"},
      {"Iv1:2 c04 /", 5, "Illegal character in MIDI input data"},
      {"IMR0 c04 /", 4, "Expected MidiMacro ID number here"},
      {"IM1 c04 /", 3, "Illegal character in MidiMacro sub-command"},
      {"IM c04 /", 2, "You tried to end a MidiMacro before starting one"},
      {"IMR1MR2 c04 /", 6, "You tried to record a MidiMacro while already recording"},
      {"IMR1MP1 c04 /", 6, "You tried to play a MidiMacro before ending recording"},
      {"IMR21 c04 /", 5, "MidiMacro ID cannot exceed 20"},
      {"IMP21 c04 /", 5, "MidiMacro ID cannot exceed 20"},
      {"IMR1 c04 /\nIMMP2 c04 /", 5, "Cannot play a MIDI macro before recording it"},
  };
  expect_rejections(rejections);
}

TEST(MidiCommand, AGapShortensTheNotesFromWhereItIsSet) {
  // Quarters of 240 ticks sound for 230 at the usual gap and for 210 once it is 30.
  const std::vector<MidiNote> wider = {{0, 230, 60},   {240, 230, 62},  {480, 230, 64},  {720, 230, 65},
                                       {960, 210, 60}, {1200, 210, 62}, {1440, 210, 64}, {1680, 210, 65}};
  const Performance performances[] = {
      {"It120g10 c44 d e f /\nIg30 c44 d e f /", wider},
      {"It120 c44 d e f /\nIg30 c44 d e f /", wider},
      {"Ig30 c24 d /\nIg10 c24 d /", {{0, 450, 60}, {480, 450, 62}, {960, 470, 60}, {1440, 470, 62}}},
      {"Ig30 c04 /\nIg10MR1 d04 /\nIM IMP1 e04 /", {{0, 930, 60}, {960, 950, 62}, {1920, 950, 62}, {2880, 950, 64}}},
  };
  expect_performances(performances);
}

TEST(MidiCommand, ATranspositionHoldsFromWhereItIsSet) {
  const Performance performances[] = {
      {"It120 c24 d /\nIT+2 c24 d /", {{0, 470, 60}, {480, 470, 62}, {960, 470, 64}, {1440, 470, 65}}},
  };
  expect_performances(performances);
}

TEST(MidiConductor, SendsTempoMeterAndKeyAtTheirTimes) {
  const struct {
    Piece piece;
    std::vector<MetaEvent> events;
  } cases[] = {
      {{"I c04 /\nIg5 c04 /\nIt120 c04 /"}, {meter(0, 4, 2), tempo_96(0), tempo_120(1920)}},
      {{"It120 c04 /\nm6868 c24d /\nm3/16/3/16/ c84d /"},
       {meter(0, 4, 2), tempo_120(0), meter(960, 6, 3), meter(1680, 3, 4)}},
      {{"I c04 | c2 K+0-3 c /"}, {meter(0, 4, 2), tempo_96(0), key(1440, 0xFD)}},
      {{"K+1+2 I c04 /"}, {meter(0, 4, 2), key(0, 2), tempo_96(0)}},
      {{"I m3434 K+0+2 c44 d e /"}, {meter(0, 4, 2), tempo_96(0), meter(0, 3, 2), key(0, 2)}},
      {{.music = "I c04 /\nK+0+1 c04 /", .key = 2}, {meter(0, 4, 2), key(0, 2), tempo_96(0), key(960, 1)}},
      {{.music = "I c44d | c0 /", .pickup = "1.5"}, {meter(0, 3, 3), tempo_96(0), meter(360, 4, 2)}},
      {{"Ip2 c04 /"}, {meter(0, 4, 2), meter(0, 8, 4), meter(480, 4, 2), tempo_96(480)}},
      {{.music = "Ip64 c04 /", .meter = "1 0 1 1"}, {meter(0, 1, 0), meter(15360, 1, 0), tempo_96(15360)}},
  };
  for (const auto& [piece, events] : cases) EXPECT_EQ(played(piece).conductor.meta, events) << piece.music;
}

TEST(MidiMacros, PlayAPassageAgainOnEveryTrack) {
  // The macro spans one bar on both staves, from 960 to 1920. Its replay fills the next bar, so
  // the g at 1440 returns at 2400, and the bar after that starts at 2880. The conductor replays
  // too: the 120 recorded inside the macro is sent again at 1920.
  const MidiReading file =
      played({.music = "I c04 /\nrp /\nIMR3t120 d24 r /\nr2 g24 /\nIM IMP3t96 e04 /\na04 /", .clefs = "tt"});
  EXPECT_THAT(file.voices.at(0).notes,
              ElementsAre(MidiNote{1440, 470, 67}, MidiNote{2400, 470, 67}, MidiNote{2880, 950, 69}));
  EXPECT_THAT(file.voices.at(1).notes, ElementsAre(MidiNote{0, 950, 60}, MidiNote{960, 470, 62},
                                                   MidiNote{1920, 470, 62}, MidiNote{2880, 950, 64}));
  EXPECT_THAT(file.conductor.meta,
              ElementsAre(meter(0, 4, 2), tempo_96(0), tempo_120(960), tempo_120(1920), tempo_96(2880)));
}

TEST(MidiMacros, StartWhereTheyArePlayed) {
  // Recording starts at 0 and takes in two bars of 480 ticks, so each recorded note returns 960
  // later, and the closing notes start at 1920.
  const MidiReading file =
      played({.music = "It100ivcvlv90:110MR1\nRl c43 e | g g- /\ne85 d c e | d2 /\nIM IMP1\nRr c2 /\nc25 /",
              .clefs = "bt",
              .meter = "2 4 2 4"});
  EXPECT_THAT(
      file.voices.at(0).notes,
      ElementsAre(MidiNote{0, 110, 76}, MidiNote{120, 110, 74}, MidiNote{240, 110, 72}, MidiNote{360, 110, 76},
                  MidiNote{480, 470, 74}, MidiNote{960, 110, 76}, MidiNote{1080, 110, 74}, MidiNote{1200, 110, 72},
                  MidiNote{1320, 110, 76}, MidiNote{1440, 470, 74}, MidiNote{1920, 470, 72}));
  EXPECT_THAT(file.voices.at(1).notes,
              ElementsAre(MidiNote{0, 230, 48}, MidiNote{240, 230, 52}, MidiNote{480, 230, 55}, MidiNote{720, 230, 43},
                          MidiNote{960, 230, 48}, MidiNote{1200, 230, 52}, MidiNote{1440, 230, 55},
                          MidiNote{1680, 230, 43}, MidiNote{1920, 470, 48}));
  // Two plays in one command follow each other, so the new note waits until 2880.
  EXPECT_THAT(
      played({"IMR1 c04 /\nIM IMP1MP1 d04 /"}).voices.at(0).notes,
      ElementsAre(MidiNote{0, 950, 60}, MidiNote{960, 950, 60}, MidiNote{1920, 950, 60}, MidiNote{2880, 950, 62}));
}

TEST(MidiMacros, CutTiesAtTheirEndsAndMayBeLeftOpen) {
  // Were the ties held across the edges of the macro, the first row would be a single note of 3830
  // ticks. The second row never ends its recording, and its note is still played.
  const Performance performances[] = {
      {"I c04 s /\nIMR1 c04 s s /\nIMMP1 c04 s /", {{0, 950, 60}, {960, 950, 60}, {1920, 950, 60}, {2880, 950, 60}}},
      {"IMR1 c04 /", {{0, 950, 60}}},
  };
  expect_performances(performances);
}

TEST(MidiCommand, TooManyValuesGetAHint) {
  EXPECT_THAT(run_text(Piece{"Ib1:2 c04 /"}.text()).log,
              HasSubstr("^\nMay be too many args to i,v,b, or T. As of Ver. 2.7, should be noinst, not nv\n"));
}

}  // namespace
}  // namespace tov::test
