// Every refusal of a note, chord note, x-tuplet or attachment, with the column that it marks.
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// "p", "b" and "o" are options of rests, so the rows put them on a note. Sticky stem changes are
// one state for "L" and "S" together: "c4L3: dS1:" turns it on twice and is refused at the second
// colon. Numbers lie just outside their range, such as 5.4 against 5.35 and 1.1 against 1.0.
TEST(ScanErrors, Notes) {
  // The last three rows pin one rule: a "." cannot bring a second note after a dotted one, whether
  // it follows directly, after a second dot, or after a chord note in between.
  const Rejection rejections[] = {
      {"c444", 4, ">2 digits in note symbol"},
      {"r44", 3, R"(Only one digit allowed after rest symbol "r")"},
      {"c4d+1+x", 7, "Expected number after 2nd +/- (shift dot)"},
      {"c<1", 1, R"(Expected "f", "s", "n" or "A" before "<" or ">")"},
      {"cs<x", 4, "Expected number after </> (accidental shift)"},
      {"cs<5.4", 6, "Horizontal accidental shift must be >-5.35 and <1.0"},
      {"cs>1.1", 6, "Horizontal accidental shift must be >-5.35 and <1.0"},
      {"cs+31+1", 5, "Vertical accidental shift must be less than 31"},
      {"cs+4+x", 6, "Expected 2nd number of accidental shift)"},
      {"cs+4+2", 6, "Horiz. accidental shift must be >-5.35 and <1.0"},
      {"cLx", 3, "There must be a number or colon here"},
      {"cL:", 3, "Turned off sticky stemlegth changes without turning on"},
      {"cL21", 4, "Stemlength change amount too big"},
      {"cS5", 3, "Stemlength change amount too big"},
      {"c4L3: dS1:", 10, "Turned on sticky stemshrinks when already on"},
      {"cp", 2, R"(The option "p" only works with "r" (rest))"},
      {"cb", 2, R"(You entered "b"; I expected "rb")"},
      {"co", 2, R"("o","L" options only legal for rest, not note)"},
      {"csAx", 4, R"("o",+","-","<",">" are the only legal options here)"},
      {"cT5q", 4, "Illegal character"},
      {"c8.5", 4, R"(Expected note name or "r" here)"},
      {". c", 1, R"("." or "," must be in same input block, after affected note)"},
      {"c6,d", 4, "This note would be shorter than a 64th"},
      {"c8.dx2 e", 8, "An xtuplet cannot be the second note of a pair"},
      {"c4d.e", 4, R"(After a dotted note, "." can only be part of a dot shift)"},
      {"c4dd.e", 5, R"(After a dotted note, "." can only be part of a dot shift)"},
      {"c4d ze .e", 8, R"(After a dotted note, "." can only be part of a dot shift)"},
  };
  expect_rejections(rejections);
}

TEST(ScanErrors, ChordNotes) {
  // A shift has to follow what it shifts: "ze+1" has neither a dot nor an accidental before the
  // sign, while "zes+1+.x" gets as far as the second number.
  const Rejection rejections[] = {
      {"zA", 5, "Expected chord note name here"},
      {"zeA", 5, R"(Must have "f,s,n" before "A" in chord note)"},
      {"ze<1", 5, R"(Must have "f,s,n,A" before "<" or ">")"},
      {"zes<x", 7, "Expected a number to start here for accidental shift"},
      {"zes+.x", 7, R"("." here must be followed by a digit)"},
      {"ze+1", 6, R"(Number after +/- must follow "d,s,f,n,A")"},
      {"zes+1+.x", 10, "Expected a number here"},
      {"ze9", 6, "Illegal character in chord note"},
  };
  // A chord note needs a main note, so "c4 " goes before the rows' texts, and its three characters
  // count: the "z" of "zA" is in column 4 and the refused "A" in column 5.
  expect_rejections(rejections, {.music = "c4 "});
}

// The notes use up the count after "x": in "c4x3 d eD" the doubled "e" makes 1 + 1 + 2 = 4 out of
// 3, and in "c4x3 d ed" the dotted note has no partner left. "c4x4d dD e" has the right sum, 1 + 2
// + 1, but the partner of its dotted note is doubled and not plain.
TEST(ScanErrors, Tuplets) {
  // Macros, floating figures and fermatas are refused between the notes of an xtuplet, so those
  // rows open one with "c4x3" first. "c4x3 d" has six characters but marks column 128: input that
  // ends too early is not charged to a place in the text.
  const Rejection rejections[] = {
      {"c4x0", 4, R"(First char after "x" in xtuplet must be "1"-"9" or "T")"},
      {"c4x100", 7, "Xtuplet cannot have more than 99 notes"},
      {"c4x3u", 5, R"(Only legal characters here are " ","D","F","n")"},
      {"c4xT4", 5, R"(First char after "T" in xtuplet must be "0"-"3" or blank)"},
      {"c4xT14", 6, R"(This char must be "0"-"3" or blank)"},
      {"c4x3n+1+1+1", 10, R"(Only 2 shifts are allowed after "n" in xtup)"},
      {"c4x3n+f", 7, R"(This character should be a digit or ".")"},
      {"c4x3n+65", 9, R"(Shift number after "n" in xtup is out of range)"},
      {"c4x3n+1+1.6", 12, R"(Shift number after "n" in xtup is out of range)"},
      {"c4x3ns1", 7, R"(For slope adjustment, this character must be "+" or "-")"},
      {"c4x3ns+0", 8, "This character should be a digit"},
      {"c4x3ns+16", 10, "Slope adjustment cannot exceed 15"},
      {"c4x3n16", 7, R"(Alternate xtup number after "n" must be <16)"},
      {"c4x3nq", 6, R"(Illegal character after "n" in xtup)"},
      {"c4x3 d /", 8, "In xtup, this character is not allowed"},
      {"c4x3 d r", 8, "Sorry, TOV cannot end an xtuplet with a non-blank rest"},
      {"c44x3d.d e", 7, "An xtuplet cannot be the first note of a pair"},
      {"c4x3D,d", 6, "An xtuplet cannot be the first note of a pair"},
      {"c4x3 d1", 7, "Illegal option on xtuplet note"},
      {"c4x3 MP1", 6, "Macros not yet allowed in xtuplets"},
      {"c4x3 %", 6, R"(Comment must have "%" in column 1)"},
      {"c4x3 d 6 e", 8, "Figure in xtup only allowed on 1st note"},
      {"c4x3 x2865", 6, "No floating figures in xtuplets"},
      {"c4x3 6x", 7, "Illegal character in figure in xtuplet"},
      {"c4x3 of", 7, "Fermata or segno not allowed in xtuplet"},
      {"c4x3 oC", 7, "Illegal ornament"},
      {"c4x3 o:x", 7, R"(":" must be followed by blank in "o: ")"},
      {"c4x3 o:", 6, "Turned off repeated ornaments before they were on"},
      {"c4x3 sv1", 8, "Slur ID must be 2nd character in slur symbol"},
      {"c4x3 tH", 7, "Slur ID not allowed on non-postscript tie"},
      {"c4x3 t+1+7", 10, "Slur horiz shift must be in the range (-6.3,6.3)"},
      {"c4x3 d eD", 9, "Doubled notes overfill this xtuplet"},
      {"c4x3 d ed", 9, "In xtup, a dotted note must be followed by a plain one"},
      {"c4x4d dD e", 10, "In xtup, a dotted note must be followed by a plain one"},
      {"c4x3 d", 128, "Input ended inside an xtuplet"},
  };
  expect_rejections(rejections);
}

// Repeating an ornament is a switch: "o:" is refused while nothing is on, and "c oT: c o.:" for
// turning it on twice. The rows with two segnos and with one in a second voice are the rules that
// VoiceComposer keeps by typing at most one, in voice number 0.
TEST(ScanErrors, Ornaments) {
  const Rejection rejections[] = {
      {"o.", 1, R"("o" must be in same input block, after affected note)"},
      {"c oq", 4, "Illegal ornament"},
      {"c o:x", 5, R"(Expected blank after "o:")"},
      {"c o:", 4, "Turned off repeated ornaments before they were on"},
      {"c og c og", 9, R"(Sorry, only one "segno" per input block)"},
      {"c //\nc og", 4, "segno can only be in voice 1"},
      {"c og+1", 5, "Illegal character in segno ornament symbol"},
      {"c oT:1", 5, R"(Expected blank after ":")"},
      {"c ofu", 5, R"(Illegal character after "f" in fermata ornament symbol)"},
      {"c oex", 5, R"(Illegal character after "e" in edit. accid. symbol)"},
      {"c o.x", 5, "Illegal character in ornament symbol"},
      {"c o.+.5", 6, "There should be an integer here"},
      {"c o.+1:", 7, "Cannot shift AND repeat an ornament"},
      {"c o.+1+x", 8, "There should be a number here"},
      {"c o.:x", 5, R"(":" must be followed by blank in "o: ")"},
      {"c oT: c o.:", 11, "Turned on repeated ornaments but already on"},
  };
  expect_rejections(rejections);
}

// Slurs are font-based unless "Ap" comes first. "c sp+s" is refused for lacking it, while "Ap c
// sps" gets past that check to the next one. The "Ap " in front moves the columns three to the
// right.
TEST(ScanErrors, Slurs) {
  const Rejection rejections[] = {
      {"c tt", 4, R"(Cannot use "t" as an option on a tie)"},
      {"c su1", 5, "Slur ID must be second character in slur symbol"},
      {"c t1", 4, "Slur ID not allowed on non-postscript tie"},
      {"c sq", 4, "Illegal character in slur symbol"},
      {"c sp+s", 4, R"(Must use postscript slurs ("Ap") to use this option)"},
      {"c t+2", 4, R"("+|-" for slur height only allowed in "s"-slurs)"},
      {"c s+31", 6, "Magnitude of slur height adjustment cannot exceed 30"},
      {"c s+2-6.4", 9, "Slur horiz shift must be in range (-6.3,6.3)"},
      {"c s+2+1+32", 10, "Slur midheight must be in the range (-31,31)"},
      {"c s+2+1+5:38", 12, "Slur curve parameter must be in range (0,7)"},
      {"c ss+2", 4, "May not use linebreak slur options with font-based slurs"},
      {"Ap c tf", 7, "Cannot reshape postscript ties this way"},
      {"Ap c tuH", 8, "Cannot reshape postscript ties this way"},
      {"Ap c sps", 8, R"(Expected "+" or "-" here)"},
      {"Ap c sp+h", 9, R"(Expected "s" or "t" here)"},
      {"Ap c ss2", 8, R"(This character must be "+" or "-")"},
      {"Ap c ss+2+7", 11, "Slur horiz shift must be in range (-6.3,6.3)"},
  };
  expect_rejections(rejections);
}

// A forced beam is a switch too, refused when opened twice or closed while none is open. "]["
// closes one beam and opens the next, so that "[ c8 ][ c4" gets to its quarter note, which cannot
// be beamed, and marks column 11, one past the text.
TEST(ScanErrors, BeamsGracesFiguresAndArpeggios) {
  // "G3 a b c" is refused at its first blank, as the first grace has to touch the count. "G2a"
  // lacks its second grace and marks column 128, like an xtuplet that is left open. "c 6+0" shows
  // that an offset of zero is not taken.
  const Rejection rejections[] = {
      {"[ c8 [", 6, "Started forced beam while another was open"},
      {"[m5", 3, "Forced multiplicity for a beam must be 1, 2, 3, or 4"},
      {"[2", 2, R"(After "[", digits must now be preceeded by "+" or "-")"},
      {"[u+1q", 5, "Illegal character after ["},
      {"c8 ]", 4, "Forced beam stop with no corresponding start"},
      {"[ c8 ]-[x", 8, R"(Only sequence allowed here is "[ ")"},
      {"[ c8 ][x", 8, "This character must be a blank"},
      {"[ c8 ]jx", 8, "This character must be a blank"},
      {"[ c8 ]x", 7, R"("]" must be followed by blank, "j", "-", or "[")"},
      {"[ c8 ][ c4", 11, "Unbeamable thing in forced beam"},
      {"[ c8d .d", 7, R"(After a dotted note, "." can only be part of a dot shift)"},
      {"Gm5a", 3, R"(A digit less than 5 must follow "m" in a grace note)"},
      {"GXa", 3, R"(A number must follow "X" in a grace note)"},
      {"G3 a b c", 3, R"(In grace, expected "a"-"g")"},
      {"Ga33", 4, R"(Only one of "+-1234567" allowed here in grace)"},
      {"G2a b8", 6, "Illegal character after note name in grace"},
      {"G2a", 128, "Input ended inside a grace group"},
      {"6", 1, "Cannot put figure before first note in block"},
      {"c x6", 4, "Cannot have a blank here in floating figure"},
      {"c 6q", 4, "Illegal character in figure"},
      {"c 6+0", 5, "Integer for vertical offset expected here"},
      {"c 6+3x", 6, "Vertical offset must terminate figure"},
      {"c ?+1", 4, R"(Expecting "-")"},
      {"c ?-x", 5, "Expecting number"},
  };
  expect_rejections(rejections);
}

// A quote after a backslash belongs to the text: in the second row the dynamic is therefore still
// open at the end, while in the third it is closed by the last quote and refused for the "x"
// behind it.
TEST(ScanErrors, Texts) {
  // Both rows about position 120 mark column 121, the first one past it. One has its closing quote
  // there, after 1 + 119 characters, and the other its opening quote as late as column 125.
  const Rejection rejections[] = {
      {"Dp", 1, R"("D" must not come before any notes have been entered)"},
      {R"(c D"a\")", 4, "Dynamic text must be terminated with double quote"},
      {R"(c D"a\"b"x)", 10, R"(Expected "-", "+", or blank here)"},
      {"c Dppppp", 8, "Wrong length for dynamic mark"},
      {"c Dpf", 4, "Illegal dynamic mark"},
      {"c Dp+.5", 6, "Expected integer here for vertical offset"},
      {"c D<-64", 7, "Vertical offset for dynamic mark must be (-63,63)"},
      {"c Dp+1x", 7, R"(Expected "+", "-", or blank here)"},
      {"c Dp+1+x", 8, "Expected number here for horizontal offset"},
      {"c Dp+1-25.6", 11, "Horizontal offset for dynamic mark must be (-25.5,25.5)"},
      {"c Dp+1+1x", 9, "There should be a blank here"},
      {R"("la"x)", 5, R"(tovlyr string must end with " followed by blank)"},
      {'"' + std::string(119, 'a') + '"', 121, "tovlyr string cannot extend past position 120"},
      {std::string(124, ' ') + '"', 121, "tovlyr string cannot extend past position 120"},
      {R"("la"@c)", 6, R"(There must be "a" or "b" here)"},
      {R"("la"@a1)", 7, R"(There must be "+" or "-" here)"},
      {R"("la"@a+x)", 8, "There must be an integer here"},
      {R"(\\\\a\ )", 4, "Literal TeX string cannot start with 4 backslashes"},
      {"\\open\nc0 /", 1, "TeX string must have <129 char, end with backslash"},
  };
  expect_rejections(rejections);
}

// The column is that of the lyric that gets lost, not of the one that replaces it: in the third
// case "la" stands in column 5 of the line before "lo". When a note comes between the two, on the
// same side of a block's end or not, there is no warning.
TEST(ScanErrors, WarnAtALyricThatAnotherReplacesBeforeItsNote) {
  const std::string warning = "WARNING: Another lyric string follows before the note, so this one is not printed\n";
  const struct {
    std::string music;
    int column;  // 0: no warning
  } cases[] = {
      {R"("A-ma-zing grace"@b-1 "Through ma-ny"@b-5 d44 e f g /)", 1},
      {"c44 \"la\"\nd \"la\" e f /", 0},
      {"c44 \"la\"\n\"lo\" d e f /", 5},
      {"c44 \"la\" d e f /\n\"lo\" g0 /", 0},
  };
  for (const auto& [music, column] : cases) {
    SCOPED_TRACE(music);
    const Outcome outcome = run_soundly({.music = music});
    if (column == 0) {
      EXPECT_THAT(outcome.console, Not(HasSubstr(warning)));
    } else {
      // The marker line has as many blanks as the column's number, so column 1 has one blank
      // before its "v". Joined to the warning, it also has to follow that directly.
      EXPECT_THAT(outcome.console, HasSubstr(concat(warning, std::string(column, ' '), "v\n")));
    }
  }
}

// A group shift is a switch: "X:1" and "X2:" both turn it on, with the colon on either side of the
// number, and "X:" without a number turns it off. That is why "X:1 c4 X2:" is refused at its last
// colon, and "X:" alone at its colon.
TEST(ScanErrors, UserSpaces) {
  const Rejection rejections[] = {
      {"XS1S", 4, "Only one allowed per symbol"},
      {"X+a", 3, "Expected a number here"},
      {"X1q", 3, R"(Not allowed in "X" symbol)"},
      {"XS:1", 4, R"(Cannot have both "P" and "B" or "S" and ":")"},
      {"X:1 c4 X2:", 10, "Started a group shift without stopping prior one"},
      {"X:", 2, "Ended a group shift without starting one"},
      {"XB", 2, R"(Must have either a number or a colon in "X" symbol)"},
  };
  expect_rejections(rejections);
}

}  // namespace
}  // namespace tov::test
