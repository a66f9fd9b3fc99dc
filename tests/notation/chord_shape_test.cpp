/*
 * Checks where shape_chord puts the heads and accidentals of a chord. Small builders make heads
 * with just the properties a case needs, shape_of joins them into one note, and heads_of lines the
 * result up again, main head first. From there picture_of turns head shifts into a string and
 * shifts_of turns accidental shifts into numbers, so that a whole chord is compared at once.
 */
#include "notation/chord_shape.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/text.h"

namespace tov::notation {
namespace {

using enum music::Alteration;
using music::Head;
using music::HeadShift;
using music::Stem;
using testing::ElementsAre;

Head head(int level, music::Alteration alteration = none, std::optional<int> shift_twentieths = std::nullopt) {
  Head head;
  head.level = level;
  head.accidental.alteration = alteration;
  head.accidental.shift_twentieths = shift_twentieths;
  return head;
}

Head adding(Head head) {
  head.accidental.shift_adds_to_automatic = true;
  return head;
}

Head on_left(Head head) {
  head.head_shift = HeadShift::left;
  return head;
}

/// The first head is the main note's.
ChordShape shape_of(const std::vector<Head>& heads, Stem stem = Stem::up, bool keep_order = false) {
  music::Note note;
  // Only the Head part of the note is assigned; everything else keeps its default. The list must
  // not be empty, as front() is read unconditionally.
  static_cast<Head&>(note) = heads.front();
  note.chord_notes.assign(heads.begin() + 1, heads.end());
  note.keep_accidental_order = keep_order;
  return shape_chord(note, stem);
}

std::vector<HeadShape> heads_of(const ChordShape& shape) {
  std::vector<HeadShape> heads = {shape.main};
  heads.insert(heads.end(), shape.others.begin(), shape.others.end());
  return heads;
}

/// Each level, with "<" or ">" where the head is moved.
std::string picture_of(const ChordShape& shape) {
  std::string picture;
  for (const HeadShape& head : heads_of(shape)) {
    append(picture, picture.empty() ? "" : " ", head.level);
    if (head.shift != HeadShift::none) picture += head.shift == HeadShift::left ? '<' : '>';
  }
  return picture;
}

std::vector<int> shifts_of(const ChordShape& shape) {
  std::vector<int> shifts;
  // A head without a shift reads as 0, so the tests can't tell it from one that was placed at 0.
  for (const HeadShape& head : heads_of(shape)) shifts.push_back(head.accidental_shift_twentieths.value_or(0));
  return shifts;
}

// With an upper stem the upper head of a second goes right, with a lower stem the lower one goes
// left, and longer runs alternate. A chord with a second comes back ordered from the bottom or the
// top by stem, so its main head need not be the one typed first: 30, 29, 31 gives "29 30> 31". A
// head moved by the user leaves the others in line.
TEST(ChordShape, PutsTheHeadsOfASecondOnEitherSideOfTheStem) {
  const struct {
    std::vector<Head> heads;
    Stem stem;
    std::string picture;
  } cases[] = {
      {{head(29), head(31), head(33)}, Stem::up, "29 31 33"},
      {{head(29), head(30), head(31)}, Stem::up, "29 30> 31"},
      {{head(29), head(30), head(31), head(32)}, Stem::up, "29 30> 31 32>"},
      {{head(30), head(29), head(31)}, Stem::up, "29 30> 31"},
      {{head(31), head(30), head(29)}, Stem::down, "31 30< 29"},
      {{head(29), head(30)}, Stem::down, "30 29<"},
      {{head(29), head(30), on_left(head(35))}, Stem::up, "29 30 35<"},
      {{head(-3), head(-2), head(95), head(96)}, Stem::up, "-3 -2> 95 96>"},
  };
  for (const auto& [heads, stem, picture] : cases) {
    const ChordShape shape = shape_of(heads, stem);
    EXPECT_EQ(picture_of(shape), picture);
    // The picture also tells what the flags must be: a "<" or ">" anywhere in it means a head on
    // that side.
    EXPECT_EQ(shape.has_head_on_left, is_one_of('<', picture)) << picture;
    EXPECT_EQ(shape.has_head_on_right, is_one_of('>', picture)) << picture;
  }
}

// Shifts to the left are negative, and the reach is the largest of them without its sign. A shift
// that adds is summed with the automatic one, -16 - 6 = -22, and a plain -7 on the other head is
// then dropped; without an adding shift the user's -7 stands and nothing is placed automatically.
TEST(ChordShape, StaggersAccidentals) {
  const struct {
    std::string why;
    std::vector<Head> heads;
    std::vector<int> shifts;
    int reach;
  } cases[] = {
      {"far apart", {head(29, sharp), head(36, sharp)}, {0, 0}, 0},
      {"the lower gives way", {head(28, sharp), head(30, flat)}, {-16, 0}, 16},
      {"whichever is typed first", {head(30, flat), head(28, sharp)}, {0, -16}, 16},
      {"a double flat is wider", {head(30, double_flat), head(28, sharp)}, {0, -29}, 29},
      {"a double sharp is short", {head(32, double_sharp), head(29, double_sharp)}, {0, 0}, 0},
      {"naturals interlock", {head(34, natural), head(29, natural)}, {0, 0}, 0},
      {"top, bottom, middle", {head(27, sharp), head(31, sharp), head(35, sharp)}, {0, -16, 0}, 16},
      {"three close ones", {head(29, flat), head(31, flat), head(33, flat)}, {-5, -24, 0}, 24},
      {"a second among three", {head(29, flat), head(32, flat), head(33, flat)}, {-24, -19, 0}, 24},
      {"past a head on the left", {head(31, sharp), on_left(head(30))}, {-20, 0}, 20},
      {"the user's shifts alone", {head(28, sharp), head(30, flat, -7)}, {0, -7}, 7},
      {"the user's shift added", {adding(head(28, sharp, -6)), head(30, flat, -7)}, {-22, 0}, 22},
      {"nothing to add", {adding(head(28, sharp)), head(30, flat)}, {-16, 0}, 16},
  };
  for (const auto& [why, heads, shifts, reach] : cases) {
    const ChordShape shape = shape_of(heads);
    EXPECT_EQ(shifts_of(shape), shifts) << why;
    EXPECT_EQ(shape.accidental_reach_twentieths, reach) << why;
  }
}

// Here the first accidental stays by its head and the later one gives way, by 23, whereas the
// automatic order moves the first by 16.
TEST(ChordShape, KeepsTheTypedOrderOfAccidentalsWhenAsked) {
  EXPECT_THAT(shifts_of(shape_of({head(28, sharp), head(30, flat)}, Stem::up, true)), ElementsAre(0, -23));
}

TEST(ChordShape, SearchesAmongAtMostSevenAccidentals) {
  std::vector<Head> heads;
  // Levels 10 to 58 in steps of 8 make seven sharps that don't touch, so none moves.
  for (int level = 10; level < 66; level += 8) heads.push_back(head(level, sharp));
  EXPECT_EQ(shifts_of(shape_of(heads)), std::vector<int>(7, 0));
  heads.push_back(head(70, sharp));
  // The eighth sharp is far from the rest as well: it is the count that is refused. Keeping the
  // typed order needs no search and takes all eight.
  EXPECT_THROW(shape_of(heads), InputFault);
  EXPECT_EQ(shifts_of(shape_of(heads, Stem::up, true)), std::vector<int>(8, 0));
}

}  // namespace
}  // namespace tov::notation
