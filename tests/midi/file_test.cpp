/*
 * Checks the MIDI file itself: its bytes, track names, channels and the optional dump. Some tests
 * compare the raw output, and the others read it back and look at the tracks. They also follow
 * voices that come and go between blocks and movements, where a track must rest for the right time
 * and keep its program. Tracks run from the top voice down.
 */
#include <gmock/gmock.h>

#include "common/numbers.h"
#include "common/text.h"
#include "midi/played.h"

namespace tov::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// A complete input for one treble staff whose instrument is named, which the tests need to see the
// name in its track.
Outcome run_flute(const std::string& music) { return run_text("1 1 4 4 4 4 0 0\n1 1 20 0.1\nFlute\nt\n./\n" + music); }

TEST(MidiFile, HoldsAConductorAndATrackForTheVoice) {
  Outcome outcome = run_flute("Iifl r4 c24d zg /\n");
  // These literals hold zero bytes, so they need the s suffix; a plain C string would end at the
  // first one. The header gives format 1, two tracks and 0xF0 = 240 ticks to a quarter.
  const std::string header = "MThd\0\0\0\6\0\1\0\2\0\xF0"s;
  const std::string conductor =
      "MTrk\0\0\0\x37\0\xFF\1\x20piece.mid, produced by TOV 4.12 "
      "\0\xFF\x58\4\4\2\x18\x08\0\xFF\x51\3\x09\x89\x68\0\xFF\x2F\0"s;
  // The length 0x26 counts the 38 bytes after it. Times are in groups of seven bits: 81 70 is 1 ×
  // 128 + 112 = 240, the quarter rest, and 85 46 is 5 × 128 + 70 = 710, the dotted half less its
  // gap. The 5 before Flute is octal because a hexadecimal escape would take in the F as a digit.
  const std::string voice =
      "MTrk\0\0\0\x26\0\xC0\x49\0\xB0\x0A\x40\0\xFF\3\5Flute"
      "\x81\x70\x90\x3C\x7F\0\x90\x37\x7F\x85\x46\x80\x3C\0\0\x80\x37\0\0\xFF\x2F\0"s;
  EXPECT_EQ(outcome.midi, header + conductor + voice);
  EXPECT_THAT(outcome.log, EndsWith("\n \nWriting piece.mid\nMIDI instrument  0 is  73\n Bytes used:     18    15\n"));
  EXPECT_FALSE(outcome.host.files.contains("piece.dbm"));
}

TEST(MidiFile, NamesTracksInPlainText) {
  // Accidental signs turn into letters or #, font commands and braces vanish, and a tie becomes a
  // blank. A name made of nothing but a command leaves an empty one.
  const struct {
    std::string name;
    std::string track_name;
  } names[] = {
      {R"(Clarinet in B$\flat$)", "Clarinet in Bb"},
      {R"(Horn in F{\sharp})", "Horn in F#"},
      {R"({\it Viola} d'amore)", "Viola d'amore"},
      {R"(Oboe \& Bassoon~I)", "Oboe & Bassoon I"},
      {R"(\relax)", ""},
  };
  for (const auto& [name, track_name] : names) {
    const Outcome outcome = run_text("1 1 4 4 4 4 0 0\n1 1 20 0.1\n" + name + "\nt\n./\nI c04 /\n");
    EXPECT_EQ(read_midi(outcome.midi).voices.at(0).name, track_name) << name;
  }
}

TEST(MidiFile, TheDumpShowsTheSameBytes) {
  // The d asks for the dump and must not alter the music file.
  Outcome outcome = run_flute("Id c04 /\n");
  EXPECT_EQ(outcome.midi, run_flute("I c04 /\n").midi);
  // Looking the file up by index would create a missing entry, so the outcome cannot be const; a
  // missing dump then shows up as empty text.
  const std::string dump = outcome.host.files["piece.dbm"];
  EXPECT_THAT(dump, StartsWith(R"("MThd"   0   0   0   6   0   1   0   2   0  F0
"MTrk"   0   0   0  37   0  FF   1  20
"piece"
".mid, produced by TOV 4.12 "
   0
  FF
  58
)"));
  EXPECT_THAT(dump, HasSubstr(R"(  68
   0  FF  2F   0
icm= 0 "MTrk"   0   0   0  1D   0  C0   6   0  B0   A  40
   0  FF   3   5
"Flute"
   0
  90
)"));
}

TEST(MidiFile, ChannelsRunFromTheTopAndRestWhileTheirVoiceIsAbsent) {
  // The middle staff has two voices in the first and last blocks but one in the second. The upper
  // of them has no note at 960 and must come in again at 1920, not straight after its first note.
  // The programs given in the second block hold from the start.
  const MidiReading file = played({.music = "c04 /\nd04 //\ne04 /\nf04 /\n"
                                            "Iipivl c04 /\nd04 /\nf04 /\n"
                                            "c04 /\nd04 //\ne04 /\nf04 /",
                                   .clefs = "ttt",
                                   .instruments = 2});
  std::vector<std::pair<int, int>> programs_and_keys;
  for (const MidiTrack& voice : file.voices) programs_and_keys.emplace_back(voice.program, voice.notes.at(0).key);
  EXPECT_EQ(programs_and_keys, (std::vector<std::pair<int, int>>{{40, 65}, {0, 64}, {0, 62}, {0, 60}}));
  EXPECT_THAT(file.voices.at(1).notes, ElementsAre(MidiNote{0, 950, 64}, MidiNote{1920, 950, 64}));
}

TEST(MidiFile, AStaffRestsThroughAMovementThatLeavesItOut) {
  // The second movement has one staff, so the upper staff must wait out its 960 ticks before it
  // sounds again.
  const MidiReading file =
      played({.music = "I c04 /\ne04 /\nL2Mn11t c04 /\nL3Mn212tt c04 /\ne04 /", .clefs = "tt", .systems = 3});
  EXPECT_THAT(file.voices.at(0).notes, ElementsAre(MidiNote{0, 950, 64}, MidiNote{1920, 950, 64}));
}

TEST(MidiFile, InstrumentsKeepTheirChannelsInMovementsThatLeaveSomeOut) {
  // The second movement keeps instruments 1 and 3, and the third only 3. The added voice in the
  // second belongs to instrument 3, which therefore has two tracks of program 40, and the new one
  // sounds in bar 1 alone. The clarinet's -2 lowers e f g a to c d e f.
  const MidiReading file = played({.music = "It120ivcclvlT+0-2+0 c44 d e f /\ne44 f g a /\nc45 d e f /\n"
                                            "L2Mn213bt c44 d e f /\nc45 d e f //\ne45 f g a /\n"
                                            "L3Mn13t c45 d e f /",
                                   .clefs = "btt",
                                   .systems = 3});
  std::vector<int> programs;
  for (const MidiTrack& voice : file.voices) programs.push_back(voice.program);
  EXPECT_THAT(programs, ElementsAre(40, 40, 71, 42));
  /// One after the other, from the start of a bar.
  const auto quarters = [](int bar, const std::vector<int>& keys) {
    std::vector<MidiNote> notes;
    // The number of notes so far gives the start of the next: the third quarter of bar 1 starts at
    // 960 + 2 × 240 = 1440.
    for (const int key : keys) notes.push_back({960 * bar + 240 * count_of(notes), 230, key});
    return notes;
  };
  EXPECT_EQ(file.voices.at(0).notes, quarters(1, {76, 77, 79, 81}));
  EXPECT_EQ(file.voices.at(1).notes, quarters(0, {72, 74, 76, 77, 72, 74, 76, 77, 72, 74, 76, 77}));
  EXPECT_EQ(file.voices.at(2).notes, quarters(0, {60, 62, 64, 65}));
  EXPECT_EQ(file.voices.at(3).notes, quarters(0, {60, 62, 64, 65, 60, 62, 64, 65}));
}

TEST(MidiFile, FifteenVoicesLeaveOutThePercussionChannel) {
  std::string block;
  for (int staff = 0; staff < 15; ++staff) block += "d04 /\n";
  const Piece piece = {.music = concat("IMR1 ", block, "IMMP1 ", block), .clefs = std::string(15, 't')};
  const Outcome outcome = run_soundly(piece);
  const MidiReading file = read_midi(outcome.midi);
  // Channels count from 0, and 9 is the one kept for percussion. The tenth voice therefore moves
  // on to 10, and the conductor, which plays no notes, takes 9.
  EXPECT_EQ(file.voices.at(8).channel, 8);
  EXPECT_EQ(file.voices.at(9).channel, 10);
  EXPECT_EQ(file.conductor.channel, 9);
  EXPECT_THAT(outcome.console, EndsWith("    18\n    18    18    18    18    18    20\n"));
}

TEST(MidiFile, TracksMayBeLong) {
  // Each of the 100 lines plays the macro 11 times, which with the recorded bar makes 1101 bars of
  // eight notes. The rest at the end gives the last command a block to stand in.
  std::string music = "IMR1 c84 d e f g a b c /\nIM";
  for (int line = 0; line < 100; ++line) music += "\nIMP1MP1MP1MP1MP1MP1MP1MP1MP1MP1MP1";
  EXPECT_THAT(played({music + " rp /"}).voices.at(0).notes, SizeIs(8 * 1101));
}

}  // namespace
}  // namespace tov::test
