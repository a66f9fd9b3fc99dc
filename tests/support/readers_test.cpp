// The readers guard every other test, so each of their checks is shown to fail here, and odd but sound files to pass.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/midi_reader.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using Levels = std::vector<int>;
using Faults = std::vector<std::string>;

/// The body starts on line 2.
TexReading read_body(std::string_view body) {
  return read_tex("\\input musixtex\\input tov\\input musixps\n" + std::string(body) + "\n\\bye\n");
}

// The closing "\en" comes from here, so a case that needs two groups writes "\en\pnotes{2.00}"
// between them and leaves the second one open.
TexReading read_notes(std::string_view notes) { return read_body("\\pnotes{2.00}" + std::string(notes) + "\\en%"); }

// Looks at the first fault alone, since one flaw can set off others after it. The ASSERT leaves
// this helper before faults[0] is read from an empty list; the calling loop still goes on to its
// next case.
void expect_fault(const Faults& faults, std::string_view complaint) {
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults[0].find(complaint), std::string::npos) << faults[0];
}

struct TexFlaw {
  std::string_view tex;
  std::string_view complaint;
};

TEST(TexReader, FindsFlawsAmongTheNotes) {
  // As in TeX, an argument without braces is one character: "\liftpause12" takes the "1" and
  // leaves the "2" as stray text. A "4" passes as a pitch but has no level, so a note head refuses
  // it. "\tbu1" comes just before the last head of its beam, so one "\qb1c" may follow it and a
  // second may not. Slur numbers are shared by the staves: slur 0 is still open after "&". "\grcu"
  // takes a step, which "\shlft" does not allow to remain.
  const TexFlaw flaws[] = {
      {R"(\qu c})", "closes no brace"},
      {R"({\qu c)", "is never closed"},
      {R"(\loff{\qu c)", "lacks an argument"},
      {R"(\loff{\qu})", "lacks an argument"},
      {R"(\ask     \qu c)", R"(line 2: "\ask" is not defined)"},
      {"\\qu c%\n\\quc", R"(line 3: "\quc" is not defined)"},
      {R"(\cccup c)", "is not defined"},
      {R"(\zcharnote9{\nosuchfont a})", "is not defined"},
      {R"(\off{-\nosuchskip})", "is not defined"},
      {R"(\Icresc1{   }{1.2})", "is not an integer"},
      {R"(\ast{nan})", "is not a number"},
      {R"(\loffset{***}{\sh c})", "is not a number"},
      {R"(\off{-infpt})", "is not a length"},
      {R"(\raise**\internote\qp)", "is not followed by a value"},
      {R"(\qu{'h})", "is not a pitch"},
      {R"(\qu4)", "is not the letter of a note"},
      {R"(\liftpause12)", R"("2" is stray text)"},
      {R"(\qu c \qu d)", "is stray text"},
      {R"(\qb1c)", "is not open"},
      {R"(\qb1c\ibu1c0\tbu1\qb1c)", "is not open"},
      {R"(\ibu1c0\qb1c\tbu1\qb1c\qb1c)", "is not open"},
      {R"(\ibu1c0\rbbu2\qb1c\tbu1\qb1c)", R"("\rbbu" uses a number that is not open)"},
      {R"(\ibu1c0\qb1c\tbu1\sk\en\pnotes{2.00}\qb1c)", "is not open"},
      {R"(\ibu1c0\qb1c\ibl1c0)", "is already open"},
      {R"(\ibu1c0\qb1c)", "never ends"},
      {R"(\ibu{25}c0)", "out of range"},
      {R"(\isluru0c\qu c\tslur1c)", "is not open"},
      {R"(\isluru0c\qu c&\isd0c{.8})", "is already open"},
      {R"(\Tcresc100)", "is not open"},
      {R"(\Icresc100\Idecresc100)", "is already open"},
      {R"(\hpcend1{-3}0)", "is not open"},
      {R"(\hpstrt10\qu c\hpstrt10)", "is already open"},
      {R"(\off{-.50\noteskip}\Figu0{6}\qu c)", "off the steps"},
      {R"(\bsk)", "off the steps"},
      {R"(\shlft9{\grcu c}\qu c)", "move the voice"},
      {R"(\settiny\qu c&)", "among its grace notes"},
      {R"(\settiny\settiny)", "among grace notes"},
      {R"(\resetsize)", "never started"},
      {R"(\nextvoice\nextvoice)", "third voice"},
  };
  for (const auto& [tex, complaint] : flaws) {
    SCOPED_TRACE(tex);
    expect_fault(read_notes(tex).faults, complaint);
  }
}

TEST(TexReader, FindsFlawsBetweenTheNotesGroups) {
  // A "\znotes" group has no width, so the one step of "\qp" already runs past its end. A
  // definition must close the groups that it opens, even if it is never used. "\newmovement1005"
  // reads 1, 0 and 0 as its three arguments and leaves the 5. "\vskipnan" is a single control
  // word, because TeX reads letters on to the end of the word.
  const TexFlaw flaws[] = {
      {R"(\znotes&\qp\en)", "runs past the end"},
      {R"(\qu c)", "outside a notes group"},
      {R"(\pnotes{2.00}\qu c\znotes\en)", "before the notes group is closed"},
      {R"(\pnotes{2.00}\qu c%)", "before the notes group is closed"},
      {R"(\def\atnextbar{\znotes\mbrest400})", "before the notes group is closed"},
      {R"(\def\atnextbar{\znotes\mbrest4{nan}0\en})", "is not a number"},
      {R"(\xardspace{    pt})", "is not defined"},
      {R"(\hardspace{    pt})", "is not a length"},
      {R"(\vskipnan\Interligne)", "is not defined"},
      {R"(\let\bnat\nosuchword)", "is not defined"},
      {R"(\newmovement1005)", "is stray text"},
  };
  for (const auto& [tex, complaint] : flaws) {
    SCOPED_TRACE(tex);
    expect_fault(read_body(tex).faults, complaint);
  }
  // This needs a file of its own, as the first line from read_body would bring in the macros that
  // have to be unknown here.
  expect_fault(read_tex(R"(\input musixtex \pnotes{2.00}\en)").faults, R"("\pnotes" is not defined)");
}

TEST(TexReader, AcceptsBeamsInEveryOrder) {
  // A beam belongs to no one staff. In the third case "\nbbl2" and "\qb2c" stand on the first
  // staff, before "\ibl2c0" opens the beam on the second, so order in the file cannot decide
  // whether a beam is open; the steps from "\sk" place those notes after the opening.
  const std::string_view sound[] = {
      R"(\ibu1c0\qb1c\tbu1\qb1c\qp\ibu1c0\qb1c\tbu1\qb1c)",                   // interrupted
      R"(\ibu1c0\qb1c&\sk\rbbu1\qb1c\tbbu1\tbu1\qb1c)",                       // jumps up
      R"(\sk\nbbl2\qb2c\tbl2\qb2c&\ibl2c0\qb2c)",                             // jumps down
      R"(&\ibl2c0\qb2c\en\pnotes{2.00}\sk\tbl2\qb2c&\nbbl2\qb2c)",            // down, in a later group
      R"(\ibu1c0\qb1c\settiny\ibu0c0\zqb0c\tbu0\zqb0d\resetsize\tbu1\qb1c)",  // grace notes inside
      R"(\roffset{.7}{\ibbu050}\qu c\raise-2.0\internote\hbox{\loffset{.7}{\tbu0}}\qu e)"
      R"(\roffset{.7}{\ibbu0{-1}{-2}}\qu c\raise2.66\internote\hbox{\loffset{.7}{\tbl0}}\qu e)",  // tremolos
  };
  for (const std::string_view tex : sound) EXPECT_EQ(read_notes(tex).faults, Faults{}) << tex;
}

TEST(TexReader, AcceptsWhatStandsAroundTheNotes) {
  // Covers the odd spellings: numbers with leading blanks, "#1" as an argument, escaped braces,
  // "&" and "nan" inside titles, and lengths with or without "=". The shift of -.50 before the
  // figure is taken back by .50 before "\qup", so the voice is on a step again. Shifts by
  // "\afterruleskip" do not count as steps.
  const TexReading reading = read_body(R"(% a comment may hold { and \nosuchword
\def\fixdrop{\advance\sysno by 1\ifcase\sysno%
\figdrop= 4 \figdtwo=12 \or%
\figdrop= 4 \figdtwo= 4 \fi}%
\setmaxslurs{24}\setsize{10}\smallvalue%
\tracingstats=2\relax
\hsize=524pt
\hoffset-25pt
\def\nbinstruments{1}
\setstaffs12
\setclef1{60}
\setname1{ }
\generalsignature{ 3}%
\generalmeter{\meterfrac{12}{8}}%
\parindent 52pt
\elemskip1pt\afterruleskip1.000pt\beforeruleskip0pt\relax
\stafftopmarg0pt\staffbotmarg5\Interligne\interstaff{ 9.5}\relax
\input tuplet\def\xnumt#1#2#3{\zcharnote{#2}{~}\def\tuplettxt{\smalltype\it{#3}\/\/}}%
\let\ovbkt\uptuplet\let\unbkt\downtuplet%
\startmuflex\startpiece\addspace\afterruleskip%
\font\ligfont=cmrj at 8pt%
\advance\barno by -1
\global\parskip 0pt plus 12\Interligne minus 99\Interligne%
\def\upstrut{\znotes|\zcharnote{\upamt}{~}\en}%
\input musixlyr %
\znotes|\zcharnote{16}{\titles{.5}{}{0}%
{nan & inf *** F\"ur}{.4}{\#1 \{}{.2}}\en%
\pnotes{2.83}\global\advance\figdrop-2\off{-.50\noteskip}\Figu0{\ligfont%
6}\off{.50\noteskip}\tovlyr{a\lk b}\at{a+1}\stemlength{%
 6.7}\makeatletter\def\C@Point#1#2{\TOVpt{-2.0}{.0}0}\makeatother\qup c|%
\zcharnote{ 9}{\bigfont\kern-30pt plus vite}\tovdyn{-5}0\ff\isluru0c\Icresc1{-3}{1.2}%
\raise\internote\hbox{\pt{11}}\raise7\internote\qp\en%
\def\value{0}\def\atnextbar{\znotes\CenterBar{\pausc}{-2}{\value}|%
\CenterBar{\loffset{.33}{\fermataup7}\liftpause{-3}}{-2}{\value}\en}%
\let\mbrt\mbrest\def\mbrest#1#2#3{%
\mbrt{#1}{#2}{ 8.8}\global\let\mbrest\mbrt}%
\hardspace{ 2.5pt}%
\znotes|\nextvoice\roffset{-.4}{\psforts4\tslur0{{'c}}}\en%
\advance\barno1\startbarno\barno%
\null\vskip-1.5\Internote%
\dotted\znotes|\nextvoice\off{-\afterruleskip}\isu0{c}{-.7}\off{\afterruleskip}\en%
\Setvolta{1.-2.}%)");
  EXPECT_EQ(reading.faults, Faults{});
}

TEST(TexReader, FollowsOctaveMarksAsTexDoes) {
  // A "'" raises and a "`" lowers what follows by 7 levels. In the first case c is 29, 'c is 36,
  // the next d keeps the mark and is 30 + 7 = 37, ``c drops by 14 to 22, and '''D is 16 - 7 + 21 =
  // 30. Marks inside "\hbox", plain braces or "\gaft" end there, while those in "\loffset" and
  // "\shlft" last: after 'd in "\shlft" the c is 36, after 'd in "\gaft" it is 29. A new notes
  // group starts without marks.
  const struct {
    std::string_view tex;
    Levels heads;
    Levels grace_heads;
  } cases[] = {
      {R"(\qu c\qu{'c}\qu d\qu{``c}\hl{'''D})", {29, 36, 37, 22, 30}, {}},
      {R"(\ibu1{'a}0\zq e\qb1c\xnum{1.50}{'c}3\tbu1\qbm1{`c}c)", {38, 36, 36}, {}},
      {R"(\loffset{.35}{\sh{'f}}\qu f\zcharnote{'a}{\it tr}\qu a)", {39, 41}, {}},
      {R"(\hbox{\pt{'c}}{\pt{'c}}\qu c)", {29}, {}},
      {R"(\shlft9{\grcu{'d}\off{-\noteskip}}\qu c)", {36}, {37}},
      {R"(\qu c\gaft{1.5}{\zcu{'d}}\qu c)", {29, 29}, {37}},
      {R"(\qu c\gaft{1.5}{\zcu{``d}}\advance\transpose-14\qu c)", {29, 15}, {16}},
      {R"(\qu{'c}\en\pnotes{2.00}\qu c)", {36, 29}, {}},
  };
  for (const auto& [tex, heads, grace_heads] : cases) {
    const TexReading reading = read_notes(tex);
    EXPECT_EQ(reading.faults, Faults{}) << tex;
    EXPECT_EQ(reading.heads.at(0)[0], heads) << tex;
    EXPECT_EQ(reading.grace_heads.at(0)[0], grace_heads) << tex;
  }
}

TEST(TexReader, StartsEveryVoiceAtItsOwnOctave) {
  // The outer list has one entry for each staff, the inner one an entry for each of its two
  // voices. The "'" of the first voice does not reach the second, so 'C gives 22 and the C after
  // "\nextvoice" 15. A rest, or nothing at all, leaves both voices empty.
  const decltype(TexReading::heads) heads = {{Levels{22}, {15}}, {}, {Levels{36}, {31}}, {}};
  EXPECT_EQ(read_notes(R"(\ql{'C}\nextvoice\qu C|\qp&\ql{'c}\nextvoice\qu e&)").heads, heads);
}

std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) text += static_cast<char>(value);
  return text;
}

std::string raw_track(const std::string& events) {
  // Just the last of the four length bytes is filled, so the events must stay below 256 bytes.
  return "MTrk" + bytes({0, 0, 0, static_cast<int>(events.size())}) + events;
}

// The four bytes added are a zero delta time and the end-of-track event that a MIDI track must
// close with.
std::string track(std::initializer_list<int> events) { return raw_track(bytes(events) + bytes({0, 0xFF, 0x2F, 0})); }

// Six bytes of data follow the length: format 1, the number of tracks, and 240 ticks to a quarter
// note.
std::string header(int tracks) { return "MThd" + bytes({0, 0, 0, 6, 0, 1, 0, tracks, 0, 240}); }

std::string with_voice(const std::string& voice) { return header(2) + track({}) + voice; }

TEST(MidiReader, FindsFlaws) {
  // A sound voice, which sets program 6 on channel 0; several cases spoil it or put it in the
  // wrong company. Channel 9, the drums of General MIDI, draws the same complaint as a channel
  // that two voices share.
  const std::string voice = track({0, 0xC0, 6});
  const struct {
    std::string file;
    std::string_view complaint;
  } flaws[] = {
      {"", "byte 0: the data ends"},
      {with_voice(voice.substr(0, voice.size() - 1)), "the data ends"},
      {with_voice(raw_track(bytes({0, 0xC0, 6}))), "the data ends"},
      {with_voice(voice) + "more", "not of the kind"},
      {header(3) + track({}) + voice, "number of tracks"},
      {"MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, 240}), "format"},
      {"MThd" + bytes({0, 0, 0, 6, 0, 1, 0, 1, 0, 96}), "240 ticks"},
      {"MThd" + bytes({0, 0, 0, 7, 0, 1, 0, 1, 0, 240, 0}), "header is too long"},
      {with_voice(track({0, 0xFF, 0x2F, 0})), "after its end"},
      {with_voice(track({0, 0x90, 128, 64})), "data byte"},
      {with_voice(track({0, 60, 64})), "status"},
      {with_voice(track({0x81, 0x80, 0x80, 0x80, 0, 0xC0, 6})), "four bytes"},
      {with_voice(track({0, 0x90, 60, 64, 9, 0x80, 61, 0})), "never ends"},
      {with_voice(track({0, 0xFF, 0x51, 2, 9, 9})), "wrong length"},
      {with_voice(track({0, 0xC1, 6, 0, 0x80, 60, 0})), "changes its channel"},
      {with_voice(track({0, 0xC9, 6})), "of its own"},
      {header(3) + track({}) + voice + voice, "of its own"},
      {header(1) + track({0, 0x90, 60, 64, 9, 0x80, 60, 0}), "conductor plays"},
  };
  for (const auto& [file, complaint] : flaws) {
    SCOPED_TRACE(complaint);
    expect_fault(read_midi(file).faults, complaint);
  }
}

TEST(MidiReader, ReadsNotesAndSettings) {
  // The delta time 0x81 0x70 is 1 * 128 + 112 = 240 ticks. The note-off there ends no note and
  // just carries the time forward, so the key event lands on 240.
  const std::string conductor = track({0, 0xFF, 0x01, 1, 'a', 0x81, 0x70, 0x82, 62, 0, 0, 0xFF, 0x59, 2, 0xFD, 0});
  const std::string settings = bytes({0, 0xC1, 40, 0, 0xB1, 10, 64, 0, 0xFF, 0x03, 2, 'V', 'l'});
  // Pitch 60 is struck twice and must come back as two notes. The delta time 0x81 0x66 is 230
  // ticks, the length of all three.
  const std::string chord = bytes({0, 0x91, 64, 99, 0, 0x91, 60, 98, 0, 0x91, 60, 98}) +
                            bytes({0x81, 0x66, 0x81, 64, 0, 0, 0x81, 60, 0, 0, 0x81, 60, 0});
  // 230 + 10 brings the time to 240 with another idle note-off, and the next note starts there.
  const std::string time_mark = bytes({10, 0x81, 62, 0});
  const std::string note = bytes({0, 0x91, 62, 97, 50, 0x91, 62, 0});
  const std::string voice = raw_track(settings + chord + time_mark + note + bytes({0, 0xFF, 0x2F, 0}));
  const MidiReading reading = read_midi(header(2) + conductor + voice);
  // The checks below index into the reading, so the test stops here if it is unsound.
  ASSERT_EQ(reading.faults, Faults{});
  EXPECT_EQ(reading.conductor.name, "a");
  EXPECT_EQ(reading.conductor.meta, (std::vector<MetaEvent>{{240, MetaEvent::key, {0xFD, 0}}}));
  const MidiTrack& violin = reading.voices.at(0);
  EXPECT_EQ((std::vector{violin.channel, violin.program, violin.pan}), (std::vector{1, 40, 64}));
  EXPECT_EQ(violin.name, "Vl");
  // Notes that start together are listed from the lowest pitch up, not in file order, and the
  // velocities follow the same order.
  EXPECT_EQ(violin.notes, (std::vector<MidiNote>{{0, 230, 60}, {0, 230, 60}, {0, 230, 64}, {240, 50, 62}}));
  EXPECT_EQ(violin.velocities, (std::vector{98, 98, 99, 97}));
}

}  // namespace
}  // namespace tov::test
