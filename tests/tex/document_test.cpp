/*
 * Pins down the exact text that the TeX writer produces, from single numbers and pitches up to
 * wrapped lines with slots. The first tests turn values into text with concat, or call to_chars on
 * small buffers to check that it returns null when the text does not fit. The Line tests compare
 * the whole document, because pieces wait in the line while other calls write to the document
 * directly, so the order matters as much as the wording.
 */
#include "tex/document.h"

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "tex/line.h"
#include "tex/numbers.h"
#include "tex/speller.h"

namespace tov::tex {
namespace {

// The arguments of fixed are the value, the decimal places and an optional least width. The zero
// before the point appears only where the width has room for it: 0.5 is ".5" at width 2, "0.5" at
// 3 and " 0.5" at 4. Longer numbers are never cut, and a negative value that rounds to zero keeps
// its sign.
TEST(TexNumbers, TakeTheFormsThatMacrosExpect) {
  EXPECT_EQ(concat(arg(0), arg(9), arg(10), arg(-3)), "09{10}{-3}");
  // A binary fraction that stops just past the last place, as 0.125 does, is a tie, which goes to the even digit.
  const std::pair<Fixed, std::string> cases[] = {
      {fixed(0.5F, 1, 2), ".5"},      {fixed(0.5F, 1, 3), "0.5"},     {fixed(0.5F, 1, 4), " 0.5"},
      {fixed(-0.5F, 1, 3), "-.5"},    {fixed(-0.5F, 1, 4), "-0.5"},   {fixed(-0.04F, 1, 3), "-.0"},
      {fixed(123.4F, 1, 4), "123.4"}, {fixed(0.25F, 1, 3), "0.2"},    {tenths(0), ".0"},
      {tenths(0.949F), ".9"},         {tenths(0.96F), "1.0"},         {tenths(9.96F), "10.0"},
      {tenths(-0.3F), "-.3"},         {tenths(-12), "-12.0"},         {fixed(0.125F, 2), ".12"},
      {fixed(0.375F, 2), ".38"},      {fixed(2.0625F, 3), "2.062"},   {fixed(0.995F, 2), "1.00"},
      {fixed(7.0F, 0), "7"},          {fixed(1.41F, 2, 3), "1.41"},   {fixed(1.41F, 2, 6), "  1.41"},
      {fixed(0.7F, 2, 3), ".70"},     {fixed(-2.5F, 1, 6), "  -2.5"}, {fixed(-0.001F, 2, 3), "-.00"},
      {fixed(0.05F, 1, 3), "0.1"},    {fixed(2.5F, 0, 2), " 2"},      {fixed(1234.56F, 2, 3), "1234.56"},
      {fixed(0.0F, 2, 4), "0.00"},    {fixed(-1.005F, 2), "-1.00"},   {fixed(3.5F, 0), "4"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(concat(number), text);
  // This is the exact value of the float nearest to 1e20, written without an exponent.
  EXPECT_EQ(concat(fixed(1e20F, 1)), "100000002004087734272.0");
}

std::string spelled(std::initializer_list<int> levels, int middle_line) {
  // One speller serves the whole list, as each mark depends on the octave left by the level
  // before.
  Speller speller;
  std::string text;
  for (const int level : levels) append(text, speller.spell(level, middle_line));
  return text;
}

TEST(Speller, MarksOnlyChangesOfOctave) {
  // The octave changes between g and a. Level 22 is c one octave down, so from the raised octave
  // it takes two marks; 26 is g in that low octave, and its neighbour 27 is the plain a, one mark
  // up.
  EXPECT_EQ(spelled({29, 36, 37, 22, 26, 27}, 35), "c{'c}d{``c}g{'a}");
  EXPECT_EQ(spelled({15, 16, 23}, 23), "CD{'D}");
  // Level -1 is a lowered by 28 levels, or four octaves, and -2 is g lowered by five. Level 55 is
  // a raised by four, hence nine marks up from there.
  EXPECT_EQ(spelled({-1, -2, 55}, 35), "{````a}{`g}{'''''''''a}");
}

TEST(TexNumbers, WriteArgumentsBareOrInBracesAndOnlyWhereTheyFit) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "0"}, {9, "9"}, {10, "{10}"}, {-3, "{-3}"}, {-2147483647, "{-2147483647}"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(concat(arg(value)), text);
  std::array<char, 3> room{};
  // "{-3}" needs four characters and there are three.
  EXPECT_EQ(to_chars(room.data(), room.data() + room.size(), arg(-3)), nullptr);
  EXPECT_EQ(to_chars(room.data(), room.data(), arg(3)), nullptr);
}

TEST(Speller, WritesOctaveMarksInBracesAndOnlyWhereTheyFit) {
  const std::pair<Pitch, std::string_view> cases[] = {{{0, 'c'}, "c"},
                                                      {{0, 'D', true}, " D"},
                                                      {{2, 'e'}, "{''e}"},
                                                      {{-3, 'f', true}, "{```f}"},
                                                      {{5, 'g'}, "{'''''g}"}};
  for (const auto& [pitch, text] : cases) EXPECT_EQ(concat(pitch), text);
  std::array<char, 5> room{};
  // "{''e}" fills the five characters exactly; a third mark would need a sixth.
  EXPECT_NE(to_chars(room.data(), room.data() + room.size(), Pitch{2, 'e'}), nullptr);
  EXPECT_EQ(to_chars(room.data(), room.data() + room.size(), Pitch{-3, 'e'}), nullptr);
  EXPECT_EQ(to_chars(room.data(), room.data(), Pitch{0, 'e'}), nullptr);
}

TEST(Line, WrapsBeforeThePieceThatWouldPassColumn72) {
  Document document;
  Line line(document);
  const std::string a(30, 'a');
  const std::string b(42, 'b');
  const std::string c(100, 'c');
  line.add(a);
  line.add(b);
  // The first two pieces fill 72 columns exactly, so this one starts a new line; the closing
  // percent sign is not counted. It is still waiting when "direct" is written, and so comes after
  // it. The piece of 100 columns is too long for any line and is left whole.
  line.add('x', 'y');
  document.line("direct  ");
  line.add(c);
  line.end();
  EXPECT_EQ(document.text(), a + b + "%\ndirect\nxy%\n" + c + "%\n");
}

TEST(Line, CountsASlotAtItsUsualWidthWhateverFillsIt) {
  Document document;
  Line line(document);
  const std::string a(54, 'a');
  line.add(a);
  const SpaceSlot first = line.add_space();
  const SpaceSlot second = line.add_space();
  // The 54 columns and two slots leave no room for this piece. Filling the second slot with "
  // -1.5" later stretches the first line to 74 columns, and it is not wrapped again.
  const LevelSlot level = line.add_level("\\Icresc1", "0");
  const SpaceSlot third = line.add_space();
  const HardSpaceSlot hard = document.hard_space_line();
  line.end();
  document.fill(first, 0.5F);
  document.fill(second, -1.5F);
  document.fill(third, 12.5F);
  document.fill(level, -3);
  document.fill(hard, 2.5F);
  EXPECT_EQ(document.text(), a + "\\ast{.50}\\ast{ -1.5}%\n\\hardspace{ 2.5pt}%\n\\Icresc1{-3}0\\ast{12.50}%\n");
}

TEST(Line, WrapsAsIfATextSlotWereEmpty) {
  Document document;
  Line line(document);
  const std::string a(68, 'a');
  line.add(a);
  const auto add_piece = [&line](std::string_view before, std::string_view after) {
    line.start_piece();
    append(line.text(), before, after);
    return line.end_piece_with_text(line.piece_start() + before.size());
  };
  const TextSlot filled = add_piece("\\q", "b");
  // The first piece brings the line to 71 columns without its text, so it stays, though "\tbu1"
  // later makes it 76. This one would reach 74 and wraps, and its slot must move with it to the
  // new line.
  const TextSlot wrapped = add_piece("\\q", "c");
  line.end();
  document.fill(filled, "\\tbu1");
  document.fill(wrapped, "\\tbu2");
  EXPECT_EQ(document.text(), a + "\\q\\tbu1b%\n\\q\\tbu2c%\n");
}

}  // namespace
}  // namespace tov::tex
