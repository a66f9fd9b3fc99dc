/*
 * Feeds short pieces of typed music through the first pass and the parser, then compares the
 * blocks, the TeX and the console text with literal expectations. Times and lengths count 64ths,
 * so a bar of 4/4 is 64 long. The tests share no state. Where many inputs need the same check they
 * stand as rows, and the number in a rejection row is the column of the offending character,
 * counted from 1.
 */
#include "parse/parsed.h"

namespace tov::test {
namespace {

using music::Block;
using music::Voice;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// The pickup bar has number 0 and the next one 1. The rest of five bars moves the count on to 6,
// though it takes the time of a single bar. The second block goes on with 7 while its times start
// again at 0.
TEST(ParsedBlocks, NumberTheirBarsFromAPickupAndPastAMultibarRest) {
  const Parsed parsed = parse({.music = "c4 rm5 c0 /\nm3434 c2d /", .pickup = "1"});
  EXPECT_THAT(parsed.blocks.at(0).bars,
              ElementsAre(FieldsAre(0, 16, 0, true), FieldsAre(16, 64, 1, false), FieldsAre(80, 64, 6, false)));
  EXPECT_THAT(parsed.blocks.at(0).multibar_rest, Optional(FieldsAre(1, 5)));
  EXPECT_THAT(parsed.blocks.at(1).bars, ElementsAre(FieldsAre(0, 48, 7, false)));
  EXPECT_THAT(each(parsed.blocks, &Block::changes_meter), ElementsAre(false, true));
  // A meter typed in the first block prevails over the pickup here: the bar has its full 32 and
  // the number 1.
  EXPECT_THAT(parse({.music = "m2424 c2 /", .pickup = "1"}).blocks.at(0).bars, ElementsAre(FieldsAre(0, 32, 1, false)));
}

TEST(ParsedBlocks, NumberSecondVoicesAfterTheStavesAndCarryClefsOn) {
  const Parsed parsed = parse({.music = "AS0-t c2 Ca c //\nc0 /\nc /\nc //\nc /\nc /\nc /\nc /", .clefs = "btt"});
  const auto clef = [](const Voice& voice) { return voice.opening_clef.letter; };
  const std::vector<Voice>& voices = parsed.blocks.at(0).voices;
  // Voices are listed staff by staff, but second voices get their numbers after the three first
  // ones: the bottom staff holds 0 and 3, the middle one 1, the top one 2 and 4.
  EXPECT_THAT(each(voices, &Voice::number), ElementsAre(0, 3, 1, 2, 4));
  EXPECT_THAT(each(voices, &Voice::shared), ElementsAre(true, true, false, true, true));
  EXPECT_THAT(each(voices, &Voice::size), ElementsAre(1, 1, 0.8F, 0.64F, 0.64F));
  EXPECT_THAT(each(voices, clef), ElementsAre('b', 'b', 't', 't', 't'));
  // Ca stands in the middle of the first voice, so the block above still opens with b on that
  // staff and only this one opens with a.
  EXPECT_THAT(each(parsed.blocks.at(1).voices, clef), ElementsAre('a', 't', 't'));
}

TEST(ParsedBlocks, AreRefusedWhenTheyDisagreeWithTheSurvey) {
  MemoryHost host;
  Reporter reporter(host);
  input::LineStore store(Piece{"c2d c4 /"}.text(), reporter);
  scan::Survey survey = scan::scan(store, reporter, {});
  // The first pass has counted 48 for c2d. The change must fall between the scan and the parser,
  // which then finds a length that its own count contradicts.
  survey.bars[0].notes.slices[0].length = 32;
  tex::Document document;
  EXPECT_THROW(parse::Parser(store, survey, document, nullptr, reporter).next_block(), Fatal);
  EXPECT_THAT(host.console, HasSubstr("Cannot tell how long the notes of this block are"));
}

TEST(ParsedKeys, ChangeOnTheBottomVoiceAndFollowTheTransposition) {
  const Piece frame = {.music = "K+1+3 c0 /\nc /\n", .clefs = "bt", .key = 1};
  Piece piece = frame;
  piece.music += "Ki2+1-1 c4 c2x4 c c c c4 /\nc2 Kn+0-4 c /";
  const Parsed parsed = parse(piece);
  EXPECT_THAT(each(parsed.blocks, &Block::key), ElementsAre(3, -2));
  // K+1+3 took the key from 1 to 3, and that shift of 2 also applies to keys typed later: -4
  // becomes -2.
  EXPECT_THAT(parsed.blocks.at(1).key_change, Optional(FieldsAre(32, -2)));
  // The change is typed in the upper voice but recorded in the bottom one. There c4 takes 16 and
  // four notes share 32, so they start at 16, 24, 32 and 40, and notes[3] is the one at time 32.
  EXPECT_EQ(parsed.voice(0, 1).notes[3].key_change, -2);
  EXPECT_THAT(parsed.blocks.at(1).instrument_keys, ElementsAre(FieldsAre(1, 1, -1)));
  EXPECT_TRUE(parsed.blocks.at(1).style.omit_naturals);

  // The limit holds for the key as typed, not for the result: 6 is accepted and becomes 8 with the
  // shift of 2, while a typed 8 is refused below.
  EXPECT_EQ(parse({"K+1+2 c0 /\nK+0+6 c /"}).blocks.at(1).key, 8);

  const Rejection rejections[] = {
      {"c0 /\nc2 K+0+1 c /", 8, "No note of voice 1 starts at this key change"},
      {"K+0+8 c0 /\nc /", 5, "This number is out of range"},
  };
  expect_rejections(rejections, frame);
}

TEST(ParsedBarLines, SymbolsAfterTheLastNoteCloseTheBlock) {
  const Parsed parsed = parse({"Rlr c0 Rd | /\nRD c /\nc Rlr /\nc Rz /"});
  EXPECT_THAT(parsed.note(0).bar_symbols, FieldsAre(true, true, false, false, false));
  // The place of a symbol decides: RD stands before its note and closes nothing, while Rd closes
  // its block although a bar line follows it.
  EXPECT_THAT(each(parsed.blocks, &Block::closing_symbol), ElementsAre('d', std::nullopt, 'l', 'z'));
}

TEST(ParsedBarLines, VoltasStandOnlyAtTheStartOfABar) {
  const Parsed parsed = parse({"V1-3 c0 Vb4 c2 V9 c Vx c0 V5 /"});
  // These bar indices count from 0 but the console counts from 1, so V9, in the middle of the bar
  // with index 1, is reported for bar 2. V5 has no bar after it and leaves no entry.
  EXPECT_THAT(parsed.blocks.at(0).voltas, ElementsAre(FieldsAre(0, false, false, "1-3"), FieldsAre(1, true, true, "4"),
                                                      FieldsAre(2, true, false, "")));
  EXPECT_THAT(parsed.console, HasSubstr("bar 2 Volta is not at the start of a bar"));
}

TEST(ParsedTexts, TakeTheNextLineUnlessTheyArePageDimensions) {
  // A digit right after l or h makes it a dimension, which takes no further line. A sign after h
  // is an offset, so h-3 still takes Largo as its text.
  const Block block = parse({"l500 h9i\nh-3\nLargo\nl\nsotto voce\nTt+2\nAir\nTc\nAnon.\nc0 /"}).blocks.at(0);
  EXPECT_THAT(block.header, Optional(FieldsAre("Largo", -3)));
  EXPECT_EQ(block.lower_text, "sotto voce");
  EXPECT_THAT(block.titles, ElementsAre(FieldsAre(music::TitleLine::Kind::title, "Air", 2),
                                        FieldsAre(music::TitleLine::Kind::composer, "Anon.", 0)));
  const Rejection late_header[] = {{"c0\nh\nLargo\nc /", 1, R"(You entered "h" not at beginning of block)"}};
  expect_rejections(late_header);
  const Outcome late_lower_text = run_text(Piece{"c0 /\nc44 d e f |\nl\nsotto voce\ng a b c /"}.text());
  EXPECT_THAT(late_lower_text.console,
              HasSubstr("\n  Bar 1\n\n ERROR in line 8, bar 3 You entered \"l\" not at beginning of block\n v\n"));
}

TEST(ParsedCommands, WriteTheirTeX) {
  // The digit after the page number is 0 for an even page on the left or an odd one on the right,
  // and 1 otherwise: 12 with r gives 1, 3 with r gives 0. A bare c takes the instrument name, or
  // the quoted text of an earlier P.
  const Excerpt cases[] = {
      {"P", "\\def\\atnextline{\\toppageno10{}}%\n"},
      {"P12r", "\\def\\atnextline{\\toppageno{12}1{}}%\n"},
      {"Ti\nViola\nP5lc", "\\def\\atnextline{\\toppageno51{Viola}}%\n"},
      {R"(P2lc"a \" b" P3rc)",
       "\\def\\atnextline{\\toppageno20{a \\\" b}}%\n\\def\\atnextline{\\toppageno30{a \\\" b}}%\n"},
      {"Ap+s+t-hb Apr",
       "\\Nosluradjust\\Notieadjust\\nohalfties\n\\Sluradjust\n\\Tieadjust\n\\nohalfties\n\\bigaccid%\n"
       "\\relativeaccid%\n"},
      {"Ae",
       "\\global\\parskip 0pt plus 12\\Interligne minus 99\\Interligne%\n"
       "\\def\\upstrut{\\znotes|&\\zcharnote{\\upamt}{~}\\en}%\n"},
      {"MS1 Ab M", ""},
  };
  for (const Excerpt& row : cases) {
    EXPECT_EQ(parse({.music = row.music + " c0 /\nc /\nc /", .clefs = "btt", .instruments = 2}).tex, row.tex);
  }
  EXPECT_THAT(parse({"Ap-c-c c0 /"}).console, HasSubstr(" WARNING!\n Default slur curvature decremented below f"));
}

TEST(ParsedCommands, OptionsHoldOnOrHoldForOneBlock) {
  const Parsed parsed = parse({"AKvsi.9 c0 /\nB AKi1.5V+2-3 c /\nc /"});
  const auto keyboard_rests = [](const Block& block) { return block.style.keyboard_rests; };
  // AK is a toggle: the first block turns it on, the second turns it off, and the third inherits
  // that.
  EXPECT_THAT(each(parsed.blocks, keyboard_rests), ElementsAre(true, false, false));
  EXPECT_THAT(each(parsed.blocks, &Block::next_page_factor), ElementsAre(std::nullopt, 1.5F, std::nullopt));
  EXPECT_THAT(parsed.blocks.at(1).page_skips, Optional(FieldsAre(2, -3)));
  // The last block types no options, so what it shows has been carried over from the blocks
  // before.
  const music::Style& style = parsed.blocks.at(2).style;
  EXPECT_TRUE(style.small_accidentals && !style.may_shrink && !style.bass_middle_up);
}

TEST(ParsedMovements, MayPrintOtherInstruments) {
  const Parsed parsed = parse({.music = "AS0- c0 /\nc /\nc /\nL2M+3i.1cn12a c /\nL3Mn221fbtr- c /\nc /\nc /",
                               .clefs = "btt",
                               .instruments = 2,
                               .systems = 3});
  // Instrument 2 is the small one and keeps its size at its new place, so size 1 is small in both
  // movements. In n221fbt the first 2 is the count, 21 the order and fbt the clefs of the three
  // staves.
  EXPECT_EQ(parsed.tex,
            "\\nostartrule\n\\setstaffs11%\n\\setclef13%\n\\setsize1\\smallvalue%\n\\setname1{ }%\n"
            "\\startrule\n\\setstaffs11%\n\\setclef19%\n\\setsize1\\smallvalue%\n"
            "\\setstaffs22%\n\\setclef2{60}%\n\\setsize2\\normalvalue%\n\\setname1{}%\n\\setname2{}%\n");
  EXPECT_THAT(parsed.blocks.at(1).movements, ElementsAre(FieldsAre(1, 3, 0.1F, true, IsEmpty())));
  EXPECT_EQ(parsed.voice(0, 1).opening_clef.letter, 'a');
  EXPECT_EQ(parsed.blocks.at(2).ensemble.separators_up_to(2), "&|");
}

TEST(ParsedMovements, TransposeThePrintedInstrumentsWhole) {
  const Parsed parsed = parse({.music = "c0 /\nc /\nc /\nL2Mn221tbt Ki2+1+2 K+0+0 c04 /\nc04 /\nc04 /",
                               .clefs = "btt",
                               .instruments = 2,
                               .systems = 2});
  const auto level = [](const Voice& voice) { return voice.notes.at(0).level; };
  // Ki2 counts instruments in the printed order. The second one printed is instrument 1 with its
  // two staves, so both rise from 29 to 30 while the staff printed first stays at 29.
  EXPECT_THAT(each(parsed.blocks.at(1).voices, level), ElementsAre(29, 30, 30));
}

}  // namespace
}  // namespace tov::test
