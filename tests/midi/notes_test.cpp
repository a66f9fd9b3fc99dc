/*
 * Checks which notes are heard: their times, their pitches and the ties that join them. Small
 * pieces are played through the whole program and read back from the MIDI file, then compared as
 * full notes or, where only pitch matters, as a list of keys. A quarter lasts 240 ticks, and a
 * note ends 10 ticks early by default. Pitch depends on the key, the accidentals still in force
 * and the transposition, while ties may carry a pitch past the point where these change.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "midi/played.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<int> keys_of(const MidiTrack& track) {
  std::vector<int> keys;
  for (const MidiNote& note : track.notes) keys.push_back(note.key);
  return keys;
}

TEST(MidiNotes, EndAGapEarlyAndWaitForRests) {
  // Rests move the next start without making a note, and grace notes are left out. In c44dd,e the
  // c takes 240 + 120 + 60 = 420 ticks and the e half of that, 210. Ip70 puts the first note at 70
  // × 240 = 16800, past the 16383 that two groups of seven bits can hold, and Ip9000 puts it past
  // the 2097151 of three.
  const Performance performances[] = {
      {"I c44 d8 e f2 /", {{0, 230, 60}, {240, 110, 62}, {360, 110, 64}, {480, 470, 65}}},
      {"I r4 r8 c84 rb4 d | rp | e0 /", {{360, 110, 60}, {720, 230, 62}, {1920, 950, 64}}},
      {"Ig0 c24d d4 /", {{0, 720, 60}, {720, 240, 62}}},
      {"I c24x3 d e f2 /", {{0, 150, 60}, {160, 150, 62}, {320, 150, 64}, {480, 470, 65}}},
      {"I c44dd,e r4 r1 r3 | c04 /", {{0, 410, 60}, {420, 200, 64}, {960, 950, 60}}},
      {"I Ge4 c04 ze zg /", {{0, 950, 60}, {0, 950, 64}, {0, 950, 67}}},
      {"I rm5 | c04 /", {{960, 950, 60}}},
      {"c04 /\nIp1.5 d04 /", {{0, 950, 60}, {1320, 950, 62}}},
      {"Ip70 c04 /", {{16800, 950, 60}}},      // a delta time of three groups
      {"Ip9000 c04 /", {{2160000, 950, 60}}},  // and of four
  };
  expect_performances(performances);
}

TEST(MidiNotes, SeptupletsFillTheirTime) {
  // A seventh of 480 is no whole number of ticks, so four notes take 69 and three take 68, and the
  // next group starts at exactly 480. In the quarter after it, five take 34 and two take 35.
  const MidiTrack track = played({"I c24x7 d e f g a b c4x7 b a g f e d c4 /"}).voices.at(0);
  std::vector<int> starts;
  for (const MidiNote& note : track.notes) starts.push_back(note.start);
  EXPECT_THAT(starts, ElementsAre(0, 69, 138, 207, 276, 344, 412, 480, 514, 548, 582, 616, 650, 685, 720));
}

TEST(MidiNotes, PitchFollowsTheSignatureAndTheAccidentals) {
  // An accidental holds to the end of its bar and in its own octave: after fss in the fourth
  // octave, f45 follows the signature again. With Ar the signs count from the signature, so in one
  // sharp fs is 67 and fn is 66. A tie carries an accidental over the bar line for the tied note
  // alone, while a slur to another note does not. Transposition moves by scale steps within the
  // key: IT-8 takes c from 60 to 47 and g from 55 to 42.
  const struct {
    int key;
    std::string music;
    std::vector<int> keys;
  } cases[] = {
      {3, "I c84 d e f g a b c /", {61, 62, 64, 66, 68, 69, 71, 73}},
      {-4, "I c84 d e f g a b c /", {60, 61, 63, 65, 67, 68, 70, 72}},
      {1, "I f44n f fss f45 /", {65, 65, 67, 78}},
      {1, "Ar I f44s f fn ff /", {67, 67, 66, 65}},
      {0, "I f44si f fn f /", {66, 66, 65, 65}},
      {0, "I c24 zef e /", {60, 63, 63}},
      {0, "I f04s | f /", {66, 65}},
      {0, "I ( f04s ) | f /", {66, 65}},
      {0, "I f24s f t | f t g /", {66, 66, 67}},
      {0, "I f04s s1 /\nf44 s1 f g f /", {66, 65, 67, 65}},
      {0, "I f04s s1 | f s1 | f /", {66, 65}},
      {0, "I f04s s1 | f s1 s2 | f s2 f /", {66, 65}},
      {0, "It120 c44 d e fs s | f s f g a | f2 f2 /", {60, 62, 64, 66, 65, 67, 69, 65, 65}},
      {0, "I ( f04s | f44 g ) r2 /", {66, 65, 67}},
      {0, "I f04s s1 zcs | f04 s1 zc /", {61, 66, 60}},
      {0, "I f24s s f s | f f /", {66, 65, 65}},
      {0, "Ap I f24s ( r | f g ) /", {66, 65, 67}},
      {1, "IT-8 c24 g /", {47, 42}},
      {0, "K+1+2 I e24 b /", {66, 61}},
      // A bar line drawn inside a bar ends the accidentals, as one at its end does; a tie carries one over it.
      {0, "I c44 f4s Rl f4 g4 /", {60, 66, 65, 67}},
      {0, "I f44s Rd f f Rr f /", {66, 65, 65, 65}},
      {0, "I ( f44s Rd f ) f g /", {66, 65, 67}},
      {0, "I f44s Rz f f g /", {66, 66, 66, 67}},
  };
  for (const auto& [key, music, keys] : cases) {
    EXPECT_EQ(keys_of(played({.music = music, .key = key}).voices.at(0)), keys) << music;
  }
}

TEST(MidiNotes, AKeyChangeSoundsFromItsOwnTimeInEveryVoice) {
  // The key changes at 1440, half way through the second bar. The upper voice has no command of
  // its own, yet its triplets before that time stay at 65 and the half note that starts there is
  // 66.
  const MidiReading file = played({.music = "I f04 | f2 K+0+1 f /\nf04 | f2x3 f f f2 /\nf04 /\nf04 /", .clefs = "tt"});
  EXPECT_THAT(keys_of(file.voices.at(0)), ElementsAre(65, 65, 65, 65, 66, 66));
  EXPECT_THAT(keys_of(file.voices.at(1)), ElementsAre(65, 65, 66, 66));
}

TEST(MidiNotes, ABarLineInsideABarEndsTheAccidentalsOfEveryVoice) {
  // The line is drawn at 480 in the lower voice. The upper voice's third quarter starts just there
  // and has lost the sharp.
  const MidiReading file = played({"I c24 Rl c2 //\nf44s f f f /"});
  EXPECT_THAT(keys_of(file.voices.at(0)), ElementsAre(66, 66, 65, 65));
  // A note that sounds across the line keeps its pitch; the next one does not.
  const MidiReading held = played({"I c24 Rl c2 //\nf44s f2 f4 /"});
  EXPECT_THAT(keys_of(held.voices.at(0)), ElementsAre(66, 66, 65));
}

TEST(MidiNotes, ATransposedInstrumentSoundsInTheKeyOfItsStaff) {
  // The list for instrument 2 gives steps and then sharps. One step up with one sharp turns d e f
  // g into e, f sharp, g, a; when the piece moves to two sharps the staff has three, so its g is
  // raised as well. In the second case the list waits for K+0+0, and until then the upper staff
  // plays without the sharp.
  const struct {
    std::string music;
    std::vector<int> upper_keys;
    std::vector<int> lower_keys;
  } cases[] = {
      // One sharp more on the upper staff, from the start, and again after a change of the piece's key.
      {"Ki2+1+1 d44 e f g /\nd44 e f g /\nK+0+2 d44 e f g /\nd44 e f g /",
       {64, 66, 67, 69, 64, 66, 68, 69},
       {62, 64, 65, 67, 62, 64, 66, 67}},
      // A later list holds from the key change that prints it.
      {"d44 e f g /\nd44 e f g /\nKi2+0+1 d44 e f g /\nd44 e f g /\nK+0+0 d44 e f g /\nd44 e f g /",
       {62, 64, 65, 67, 62, 64, 65, 67, 62, 64, 66, 67},
       {62, 64, 65, 67, 62, 64, 65, 67, 62, 64, 65, 67}},
  };
  for (const auto& [music, upper_keys, lower_keys] : cases) {
    const MidiReading file = played({.music = "I " + music, .clefs = "tt"});
    EXPECT_EQ(keys_of(file.voices.at(0)), upper_keys) << music;
    EXPECT_EQ(keys_of(file.voices.at(1)), lower_keys) << music;
  }
}

TEST(MidiTies, JoinNeighboursOnOneLevel) {
  // Tied notes become one, with a single gap at the end: three whole notes last 3 × 960 - 10 =
  // 2870. The second note takes its pitch from the first, even across a key change that would
  // raise it. In a chord a tie belongs to the head it follows, so the e of c ze s is held while
  // the c is struck again. Where two heads share a pitch, one may be held while the other ends.
  const Performance performances[] = {
      {"I c24 s c s /", {{0, 950, 60}}},
      {"I f04s s | f s s /\nf04 s /", {{0, 2870, 66}}},
      {"IT+7 f04s s | f s s | f s /", {{0, 2870, 78}}},
      {"I { f04 | K+0+1 f } /", {{0, 1910, 65}}},
      {"Ap I c24 t c t /", {{0, 950, 60}}},
      {"Ap I ( c44 d t d t e ) /", {{0, 230, 60}, {240, 470, 62}, {720, 230, 64}}},
      // Labelled or not, in either style, inside a slur or not: what is drawn as a tie is held.
      {"I c24 t c t /", {{0, 950, 60}}},
      {"I c24 s1 c s1 /", {{0, 950, 60}}},
      {"I {B c44 c }B d e /", {{0, 470, 60}, {480, 230, 62}, {720, 230, 64}}},
      {"Ap I c24 tA c tA /", {{0, 950, 60}}},
      {"I ( c44 d t d t e ) /", {{0, 230, 60}, {240, 470, 62}, {720, 230, 64}}},
      {"I (A c44 { d d } e )A /", {{0, 230, 60}, {240, 470, 62}, {720, 230, 64}}},
      {"I c24 ze s c ze s /", {{0, 470, 60}, {0, 950, 64}, {480, 470, 60}}},
      {"I c44 s ze c s ze s e2 s /", {{0, 230, 64}, {0, 470, 60}, {240, 710, 64}}},
      {"I c04 zef s | c zef s /", {{0, 950, 60}, {0, 1910, 63}, {960, 950, 60}}},
      {"I c24 ze s cs ze s /", {{0, 470, 60}, {0, 950, 64}, {480, 470, 61}}},
      {"I c24 s zc c s /", {{0, 470, 60}, {0, 950, 60}}},
  };
  expect_performances(performances);
}

TEST(MidiTies, LeaveOtherNotesApart) {
  // A tie joins a note only to the very next one on the same level. A rest or another note between
  // the two keeps them apart, and so does an accidental written on the second, even if it leaves
  // the pitch as it was.
  const Performance performances[] = {
      {"I c24 s cn s /", {{0, 470, 60}, {480, 470, 60}}},
      {"I c24 s1 cn s1 /", {{0, 470, 60}, {480, 470, 60}}},
      {"I c24 ze s c zef s /", {{0, 470, 60}, {0, 470, 64}, {480, 470, 60}, {480, 470, 63}}},
      {"I c44 s c c2 s /", {{0, 230, 60}, {240, 230, 60}, {480, 470, 60}}},
      {"I c44 s r s c2 /", {{0, 230, 60}, {480, 470, 60}}},
      {"It120 ( c44 r c ) e /", {{0, 230, 60}, {480, 230, 60}, {720, 230, 64}}},
  };
  expect_performances(performances);
}

TEST(MidiNotes, ThoseThatTheFileCannotHoldAreRefused) {
  // 35 steps are five octaves, or 60 semitones: the a at 69 would become 129, over the limit of
  // 127, while c and d still fit. 36 steps down take c from 60 to -1. A gap of 121 leaves nothing
  // of an eighth of 120 ticks, so the fault is shown at the d and not at the longer c.
  const Rejection rejections[] = {
      {"IT+35 c44 d2d za+ /", 16, "This note is outside the midi range"},
      {"IT-36 c04 /", 7, "This note is outside the midi range"},
      {"Ig121 c24d d8 e /", 12, R"(This note is shorter than the midi gap, set by "Ig")"},
  };
  for (const auto& [music, column, message] : rejections) {
    const Outcome outcome = run_text(Piece{music}.text());
    expect_error(outcome, column, message);
    // A refused piece leaves no MIDI output, not even the notes before the fault.
    EXPECT_EQ(outcome.midi, "");
  }

  // The letters go on from the c, so each head lies one step above the last, and 21 of them climb
  // three octaves. At three characters each after the first five, the last one ends in column 5 +
  // 63 = 68, where the fault is shown.
  std::string chord = "I c01";
  for (int head = 0; head < 21; ++head) append(chord, " z", "defgabc"[head % 7]);
  const Outcome outcome = run_text(Piece{chord + " /"}.text());
  EXPECT_EQ(outcome.status, 1);
  expect_error(outcome, 68, "21 chord notes is too many for midi processor");
}

}  // namespace
}  // namespace tov::test
