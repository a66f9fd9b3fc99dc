#include <gmock/gmock.h>

#include "midi/played.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

std::vector<int> keys_of(const MidiTrack& track) {
  std::vector<int> keys;
  for (const MidiNote& note : track.notes) keys.push_back(note.key);
  return keys;
}

/// What the page shows, and what the MIDI file plays in the staff's upper voice (or its only one) and its lower one.
struct Reading {
  std::string music;
  std::string tex;
  std::vector<int> upper;
  std::vector<int> lower = {};
  int key = 0;
};

void expect_readings(std::span<const Reading> readings) {
  for (const Reading& reading : readings) {
    const Piece piece = {.music = reading.music, .key = reading.key};
    EXPECT_THAT(typeset(piece), HasSubstr(reading.tex)) << reading.music;
    const MidiReading file = read_midi(run_soundly(piece).midi);
    EXPECT_EQ(keys_of(file.voices.at(0)), reading.upper) << reading.music;
    if (!reading.lower.empty()) {
      EXPECT_EQ(keys_of(file.voices.at(1)), reading.lower) << reading.music;
    }
  }
}

// Each voice plays by its own accidentals; on the page they hold for the whole staff, so the other voice's note is
// given the sign of what it plays.
TEST(PageAccidentals, AnAccidentalOfOneVoiceIsAnsweredInTheOther) {
  const Reading readings[] = {
      {"I c45 f4s r2b | c05 //\nr2b f45 g4 | c04 /",
       R"(\nextvoice\sk\sk\bigna{'f}\qu f\qu g)",
       {77, 79, 60},
       {72, 78, 72}},
      {"I c45 f4n r2b | c05 //\nr2b f45 g4 | c04 /",
       R"(\nextvoice\sk\sk\bigsh{'f}\qu f\qu g)",
       {78, 79, 60},
       {72, 77, 72},
       1},
      // Heard and not printed: the page already reads it so.
      {"I c45 f4s r2b | c05 //\nr2b f45si g4 | c04 /", R"(\nextvoice\sk\sk\qu{'f}\qu g)", {78, 79, 60}},
      // A bar line inside the bar ends the sharp on the page and in the sound.
      {"I c45 f4s Rl r2b | c05 //\nr2b f45 g4 | c04 /", R"(\nextvoice\qu{'f}\qu g)", {77, 79, 60}, {72, 78, 72}},
      // A tied note keeps the pitch of the note that it continues.
      {"I f24s s f s | c05 //\nr4b f4n r2b | c04 /", R"(\pnotes{4.00}\ts0f{-.8}\hl f\nextvoice)", {65, 60}, {66, 72}},
  };
  expect_readings(readings);
}

TEST(PageAccidentals, AGraceNotesAccidentalHoldsOnThePage) {
  const Reading readings[] = {
      {"I c45 Gm1f5s g4 f4 r4 | c05 /", R"(\ql g\bigna f\ql f\qp)", {72, 79, 77, 72}},
      {"I c45 Gm1f5s g4 f4s r4 | c05 /", R"(\ql g\bigsh f\ql f\qp)", {72, 79, 78, 72}},
  };
  expect_readings(readings);
}

// The upper voice's head goes to the right, as at a second; the lower voice's sign gives way to the upper one's.
TEST(PageAccidentals, TwoVoicesInDifferentKeysOnOneLevelHaveAHeadEach) {
  const Reading readings[] = {
      {"I b44 a4 b4 r4 | c05 //\nb44s r4b r2b | c04 /",
       R"(\loffset{.85}{\bigna{'b}}\ql b\ql a\bigna b\ql b\lower4\internote\qp\nextvoice\bigsh{'b}\roff{\qu b}\sk\sk)",
       {72, 60},
       {71, 69, 71, 72}},
      {"I f44s ( f2 ) f4 | c05 //\nf44 r4b r2b | c04 /",
       R"(\loffset{.85}{\bigsh f}\ql f\islurd0f\ts0f{-.8}\bigsh f\hl f\nextvoice\bigna f\roff{\qu f}\sk)",
       {65, 60},
       {66, 66, 66, 72}},
      // One key is one head.
      {"I b44 a4 b4 r4 | c05 //\nb44 r4b r2b | c04 /",
       R"(\ql{'b}\ql a\ql b\lower4\internote\qp\nextvoice\qu{'b}\sk)",
       {71, 60},
       {71, 69, 71, 72}},
  };
  expect_readings(readings);
}

}  // namespace
}  // namespace tov::test
