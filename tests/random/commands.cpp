/*
 * Types random commands, most of them from patterns whose braces the dice resolve. Whatever
 * changes the key, the transpositions or the order of the staves is also noted in the shared desk,
 * so that later writers can reckon with it. MIDI commands come back as cues in the order in which
 * they are typed. The order of the draws matters: moving one gives another piece for the same
 * seed.
 */
#include "random/commands.h"

#include <algorithm>
#include <numeric>

namespace tov::test::random {
namespace {

using Kind = Cue::Kind;

constexpr std::string_view some_words = R"({Allegro|Minuet in G|\it dolce|a})";
constexpr std::string_view option = "{b|s|d|e|v|K|a{1|2|.5|1.5}|{i|I}{.8|1.2}|c{4|l}|V{+|-}{0..12}{+|-}{0..12}}";
constexpr std::string_view postscript_option = "{||l|l|h|{+|-}{s|t|h|c}}";
constexpr std::string_view midi_sound = "{pi|vl|vc|fl|ob|vo|{1..128}:}";

// Numbers above 9 need a colon, since digits otherwise run together: 2 and 1 are typed 21, but
// twelve is typed :12.
std::string instrument_number(int number) { return concat(number > 9 ? ":" : "", number); }

}  // namespace

Meter any_meter(Dice& dice) {
  Meter meter;
  // Code 0 stands for a whole note, so its beat is 64; code 8 gives 64 / 8 = 8.
  meter.beat_code = dice.pick({4, 4, 4, 4, 8, 8, 2, 2, 16, 0});
  meter.beat = meter.beat_code == 0 ? 64 : 64 / meter.beat_code;
  // A bar lasts at most 256, four whole notes, and has at most 19 beats. Whole notes therefore
  // allow 4 beats, quarters 16, and sixteenths stop at 19 instead of 64.
  meter.beats = dice.one_in(3) ? dice.between(1, std::min(256 / meter.beat, 19)) : dice.between(2, 4);
  if (meter.beat < 16 && dice.one_in(2)) meter.beats = dice.pick({6, 9, 12});
  // Code 0 is printed as 1, so three whole notes read "3 1".
  const std::string own = concat(meter.beats, ' ', std::max(meter.beat_code, 1));
  meter.printed = dice.spell(concat('{', own, '|', own, "|0 {0..7}|-{2..9} 4}"));
  return meter;
}

void Commands::open_piece() {
  if (desk_.postscript_slurs) desk_.type(concat("Ap", postscript_option, postscript_option));
  if (dice_.one_in(6)) desk_.type("{{w|l}{300..700}{|p}|w{120..250}m|h{8..12}{|.5}i|h{500..900}}");
  if (dice_.one_in(6)) desk_.type("AS" + for_each_instrument("{0|-|s|t}", ""));
  if (dice_.one_in(20)) desk_.typist.add_lines(R"(AN1"part")");
  if (dice_.one_in(20)) desk_.type("F");
  // What follows belongs to the transposition alone; a command added below this line would be
  // typed only together with it.
  if (!dice_.one_in(6)) return;
  const int levels = dice_.between(-9, 9);
  // The shift is taken before the key is replaced: from key 1 to a drawn 3 it is 2, and the
  // command ends in +3.
  desk_.key_shift = dice_.between(-7, 7) - desk_.key;
  desk_.key += desk_.key_shift;
  desk_.transpositions.fill(levels);
  // Zero levels are written -0, because K+0 is the form that changes the key later on.
  desk_.type(concat('K', levels == 0 ? "-0" : with_sign(levels), with_sign(desk_.key)));
}

void Commands::texts() {
  for (const std::string_view command : {"Ti", "Tc", "Tt{||{+|-}{1..9}}", "h{||{+|-}{1..20}}", "l"}) {
    // The command and its words are added together, as the words must stand on the very next line.
    if (dice_.wants(Feature::words)) desk_.typist.add_lines(dice_.spell(concat(command, '\n', some_words)));
  }
  if (dice_.wants(Feature::words)) desk_.type(R"(P{|{1..120}}{||l|r}{||c|cSonata|c"Sonata in G"})");
}

void Commands::options() {
  while (dice_.one_in(3)) desk_.type(concat('A', option, "{|", option, "}{|||||T}"));
  if (desk_.postscript_slurs && dice_.one_in(4)) desk_.type(concat("Ap", postscript_option));
  if (dice_.one_in(10)) desk_.type("{B|W{.1|.5|1|2}}");
  if (!dice_.one_in(12)) return;
  desk_.type("Ar");
  relative_accidentals_ = true;
}

void Commands::transpose_instruments() {
  std::string text = "K";
  // At least one instrument is moved. If one is drawn twice both entries are typed, and the desk
  // keeps the later.
  do {
    const int instrument = dice_.between(0, count_of(staves_of_) - 1);
    desk_.transpositions[instrument] = dice_.between(-9, 9);
    const std::string key = dice_.spell("{+|-}{0..7}");
    // The sign stays in the text that is typed, and stoi reads it as well, so -3 is stored as -3.
    desk_.own_keys[instrument] = std::stoi(key);
    append(text, 'i', instrument + 1, with_sign(desk_.transpositions[instrument]), key);
  } while (text.size() < 40 && dice_.one_in(3));
  desk_.typist.add(text);
}

/// Numbers stand between slashes or, with "o" for a lone 1, run together. Only so can one be negative.
void Commands::change_meter(const Meter& meter) {
  const bool slashes = meter.printed.front() != '-' && dice_.one_in(2);
  const std::size_t blank = meter.printed.find(' ');
  std::string text = "m";
  // Three whole notes printed "3 1" become m3/0/3/1 or m303o.
  for (const std::string& number : {concat(meter.beats), concat(meter.beat_code), meter.printed.substr(0, blank),
                                    meter.printed.substr(blank + 1)}) {
    text += slashes ? concat(text.size() > 1 ? "/" : "", number) : number == "1" ? "o" : number;
  }
  desk_.typist.add(text);
}

void Commands::start_movement(const std::string& line_break) {
  const std::string text = line_break + dice_.spell("M{|+{1..20}}{|i.{1..4}}{||c}{||r{+|-}}");
  desk_.typist.add(text + (dice_.one_in(2) ? new_instruments() : ""));
}

// With two staves for the first instrument and one for the second, the order 2, 1 gives n221 and
// three clefs. The staves then belong to places 0, 1, 1, and their places in the setup data are 2,
// 0, 1.
std::string Commands::new_instruments() {
  std::vector<int> instruments(staves_of_.size());
  std::iota(instruments.begin(), instruments.end(), 0);
  dice_.shuffle(instruments);
  instruments.resize(dice_.between(1, count_of(instruments)));
  std::string text = 'n' + instrument_number(count_of(instruments));
  desk_.instrument_of_staff.clear();
  desk_.original_staves.clear();
  for (int place = 0; const int instrument : instruments) {
    text += instrument_number(instrument + 1);
    // The place in the new order is stored, not the number in the setup data.
    desk_.instrument_of_staff.insert(desk_.instrument_of_staff.end(), staves_of_[instrument], place++);
    // The staves of the instruments before this one, added up, give its first staff.
    const int first = std::accumulate(staves_of_.begin(), staves_of_.begin() + instrument, 0);
    for (int staff = first; staff < first + staves_of_[instrument]; ++staff) desk_.original_staves.push_back(staff);
  }
  for (int staff = 0; staff < count_of(desk_.instrument_of_staff); ++staff) text += dice_.letter(clef_letters);
  return text;
}

std::vector<Cue> Commands::midi() {
  std::vector<Cue> cues;
  const auto cue = [&](Kind kind, int lowest, int highest, int instrument = 0) {
    // Returns the drawn value so that the typed number and the expected cue cannot differ.
    return cues.emplace_back(Cue{kind, dice_.between(lowest, highest), instrument}).value;
  };
  desk_.type("I{|t{20..300}}{||||d}");
  if (dice_.one_in(4)) desk_.type("Ii" + for_each_instrument(midi_sound, ""));
  if (dice_.one_in(4)) desk_.type("I{v|b}" + for_each_instrument("{2..128}", ":"));
  if (dice_.one_in(6)) desk_.type(concat("Ig", cue(Kind::gap, 0, 10)));
  if (dice_.one_in(6)) {
    const int halves = dice_.between(1, 9);
    // Half a beat is 8: three halves are typed 1.5 and expected as 24.
    cues.push_back({Kind::pause, 8 * halves});
    desk_.type(concat("Ip", halves / 2, is_odd(halves) ? ".5" : ""));
  }
  if (dice_.one_in(6)) {
    desk_.type("IT");
    for (int instrument = 0; instrument < count_of(staves_of_); ++instrument) {
      // The numbers are joined to the same symbol, one for each instrument, and their signs keep
      // them apart.
      desk_.typist.extend_last(with_sign(cue(Kind::transposition, -octave, octave, instrument)));
    }
  }
  if (dice_.wants(Feature::macros)) desk_.type('I' + midi_passage(cues));
  return cues;
}

std::string Commands::midi_passage(std::vector<Cue>& cues) {
  std::string text;
  if (open_passage_ != 0) {
    // A passage becomes available for replay only once it is closed, so an open one is never
    // replayed inside itself.
    passages_.push_back(std::exchange(open_passage_, 0));
    cues.push_back({Kind::end_passage});
    text = "M";
  }
  while (!passages_.empty() && text.size() < 20 && dice_.one_in(2)) {
    cues.push_back({Kind::replay_passage, passages_[dice_.between(0, count_of(passages_) - 1)]});
    append(text, "MP", cues.back().value);
  }
  // With nothing closed or replayed the text is still empty, so a new passage has to be opened. It
  // stays open until a later call closes it.
  if (!text.empty() && dice_.one_in(2)) return text;
  open_passage_ = dice_.between(1, 20);
  cues.push_back({Kind::start_passage, open_passage_});
  return concat(text, "MR", open_passage_);
}

std::string Commands::for_each_instrument(std::string_view pattern, std::string_view separator) {
  // The pattern is spelled afresh for each instrument, and the separator stands only between two
  // results.
  std::string text = dice_.spell(pattern);
  for (int more = 1; more < count_of(staves_of_); ++more) append(text, separator, dice_.spell(pattern));
  return text;
}

}  // namespace tov::test::random
