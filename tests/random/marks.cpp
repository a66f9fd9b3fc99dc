/*
 * Throws the dice at each point of a bar to decide which marks stand there, and types them at
 * once. Only slur tips are also recorded in the Note; the other marks are typed and leave nothing
 * there. Open slurs and the open hairpin are kept in the voice's memory, which is passed in and
 * outlasts this object, while a repeated ornament, a lasting shift and a reserved grace slur are
 * tracked here. end_bar() types the end of an open shift and end_voice() that of a repeated
 * ornament, so each has to follow the last note concerned.
 */
#include "random/marks.h"

namespace tov::test::random {
namespace {

constexpr std::string_view slur_shape = "{||||f|h|H|HH}";
// Each nested brace adds a part only where the one before it is present, as in "+12", "+12-3.5"
// and "+12-3.5+7:04".
constexpr std::string_view slur_shift = "{||{+|-}{0..30}{|{+|-}{0..5}.{0..9}{|{+|-}{0..31}{|:{0..7}{0..7}}}}}";
constexpr std::string_view break_shift = "s{+|-}{0..30}{|{+|-}{0..5}.{0..9}}";

constexpr std::string_view plain_ornament = "{.|.|_|>|^|u|p|t|s|m|x|+|(|)|e{s|f|n}{|?}|e?}";
constexpr std::string_view trill = "T{|t}{||0|{1..12}|{|1|2}.5}";
constexpr std::string_view ornament_outside_tuplets = "{f|fd|C|G}";
constexpr std::string_view ornament_shift = "{||{+|-}{0..20}{|{+|-}{|0|1|11}.{0..9}}}";

constexpr std::string_view dynamic_mark = R"({pppp|ppp|pp|p|mp|mf|f|ff|fff|ffff|fp|sfz|"dolce"|"a tempo"|"sch\"on"})";
constexpr std::string_view dynamic_shift = "{||{+|-}{0..63}{|{+|-}{0..24}{|.5}}}";

constexpr std::string_view figure_stack = "{||#|-|n|_}{1..9}{|||s}{|{||#|-|n|_}{2..9}{|{2..9}}}{|||#|-|n}";
constexpr std::string_view figure_signs = "{#|-|n}{||_|#|-|n}";
constexpr std::string_view figure_line = "{|6|_}0{1..9}{||.5}{||:{2..9}}";
constexpr std::string_view figure_shift = "{|||+{1..9}|v{|-}{1..9}}";

constexpr std::string_view distance = "{||-|+}{{1..4}|{|1}.{1..9}|{1..30}p}";

}  // namespace

void Marks::before_note() {
  if (dice_.wants(Feature::words)) words();
  while (dice_.wants(Feature::spaces)) space();
}

void Marks::before_head(Note& note, int level) {
  if (level != 0 && dice_.wants(Feature::slurs)) slur_tip(note, level, true);
}

void Marks::after_head(Note& note, int level) {
  while (dice_.wants(Feature::slurs)) slur_tip(note, level, false);
  while (dice_.wants(Feature::ornaments)) ornament();
}

void Marks::after_note(const Slot& slot) {
  while (dice_.wants(Feature::dynamics)) dynamic();
  while (memory_.may_have_figures && slot.kind != Slot::Kind::member && dice_.wants(Feature::figures)) figure();
  if (notes_under_grace_slur_ > 0) --notes_under_grace_slur_;
}

void Marks::end_bar() {
  if (std::exchange(shifts_notes_, false)) desk_.type("X:");
  if (dice_.wants(Feature::spaces)) desk_.type(concat('X', distance));
}

void Marks::end_voice() {
  if (repeats_ornament_) desk_.type("o:");
}

bool Marks::reserve_grace_slur() {
  if (!has_room_for_slur()) return false;
  // Each after_note() takes one off, so the slur counts against the limit until two notes have
  // been finished.
  notes_under_grace_slur_ = 2;
  return true;
}

bool Marks::has_room_for_slur() const {
  return count_of(memory_.open_slurs) + (notes_under_grace_slur_ > 0 ? 1 : 0) < memory_.most_slurs;
}

/// Whichever symbol is used, it ends the slur with its label if that is open, and else starts it.
void Marks::slur_tip(Note& note, int level, bool before_head) {
  const char label = slur_label();
  const bool starts = !is_one_of(label, memory_.open_slurs);
  // A slur may always end, but it starts only if there is room, and on a rest (level 0) only with
  // PostScript slurs. Both returns come before the list of open slurs changes, so a tip that is
  // dropped leaves no trace.
  if (starts && (!has_room_for_slur() || (level == 0 && !desk_.postscript_slurs))) return;
  if (before_head && label == SlurTip::plain_tie) return;
  // The label toggles: if nothing was erased, it was not open and is now.
  if (std::erase(memory_.open_slurs, label) == 0) memory_.open_slurs += label;
  note.slur_tips.push_back({label, starts, level});

  const bool labelled = label != SlurTip::no_label && label != SlurTip::plain_tie;
  const std::string_view symbols = before_head ? "(({" : labelled && desk_.postscript_slurs ? "s)}t" : "ss))}";
  const char symbol = label == SlurTip::plain_tie ? 't' : dice_.letter(symbols);
  // The symbol is drawn beforehand because slur_options() throws too. The label is typed only if
  // it is a real one, since a blank or the tie's 't' is just a marker here.
  desk_.typist.add(concat(symbol, std::string(labelled ? 1 : 0, label), slur_options(symbol, label)));
}

char Marks::slur_label() {
  // Taking an open label makes the caller end that slur. The draw below can hit an open label as
  // well, with the same result.
  if (!memory_.open_slurs.empty() && !dice_.one_in(3)) return dice_.letter(memory_.open_slurs);
  return dice_.pick({SlurTip::no_label, SlurTip::no_label, SlurTip::plain_tie, dice_.letter("0159AGMZ")});
}

std::string Marks::slur_options(char symbol, char label) {
  if (!dice_.one_in(3)) return "";
  std::string pattern = "{||u|d|l}{|||b}";
  // The symbol decides here, not the label, because with PostScript slurs 't' can also be drawn
  // for a labelled slur.
  if (symbol != 't') append(pattern, "{|||t}", slur_shape);
  if (desk_.postscript_slurs) {
    append(pattern, slur_shift, "{||||n}{|||p{+|-}{s|t}}{||", break_shift, "{|", break_shift, "}}{||||v}");
  } else if (label != SlurTip::plain_tie) {
    pattern += slur_shift;
  }
  return dice_.spell(pattern);
}

void Marks::ornament() {
  const bool in_tuplet = desk_.typist.in_tuplet();
  const std::string_view unusual = dice_.pick({trill, in_tuplet ? trill : ornament_outside_tuplets});
  const std::string_view sign = dice_.one_in(3) ? unusual : plain_ornament;
  if (dice_.one_in(8)) return desk_.type(concat("o{b|c}", ornament_shift));
  // The sign is still an unspelled pattern, so comparing it with the trill's is enough to
  // recognise one. In a tuplet a trill never gets as far as the repeat below.
  if (!dice_.one_in(6) || (in_tuplet && sign == trill)) return desk_.type(concat('o', sign, ornament_shift));
  // The first time this types a sign and a colon, such as "o.:", and the next time a bare "o:"
  // that ends the repeat.
  desk_.type(concat('o', repeats_ornament_ ? "" : sign, ':'));
  repeats_ornament_ = !repeats_ornament_;
}

void Marks::dynamic() {
  if (dice_.one_in(2)) return desk_.type(concat('D', dynamic_mark, dynamic_shift));
  // It holds the sign of the open hairpin, or 0 if there is none. After "D<" has opened one, the
  // next hairpin has to be "D<" again, which closes it.
  char& open = memory_.open_hairpin;
  const char hairpin = open != 0 ? open : dice_.letter("<>");
  open = open != 0 ? '\0' : hairpin;
  desk_.type(concat('D', hairpin, dynamic_shift));
}

void Marks::figure() {
  const bool delayed = !desk_.typist.in_tuplet() && dice_.one_in(4);
  // This is spelled out before it is typed because its length matters below: a delayed "5" becomes
  // "5_", but a delayed "56" stays as it is.
  const std::string text = dice_.spell(dice_.pick({figure_stack, figure_stack, figure_line, figure_signs}));
  desk_.type(concat(delayed ? "x{1..5}{2|4|8|8|1|3}" : "", text, delayed && text.size() == 1 ? "_" : "", figure_shift));
}

/// The TeX strings hold nothing that the reader of the output doesn't know.
void Marks::words() {
  if (dice_.one_in(2)) return desk_.type(R"("{la|Twin-kle, twin-kle|a~e|sch\"on}"{||@{a|b}{+|-}{0..9}})");
  // These go straight to the typist, since spell() would take their TeX braces for alternatives.
  desk_.typist.add(dice_.pick({
      R"(\zcharnote{12}{\it solo}\)",
      R"(\zcharnote{12}{\it with a remark so long that it needs a line of its own in the output}\)",
      R"(\\staffbotmarg5\Interligne\)",
      R"(\\\stafftopmarg4\Interligne\)",
  }));
}

void Marks::space() {
  if (!dice_.one_in(3)) return desk_.type(concat("X{||S}{|||B|P}", distance));
  // The first "X:" carries a distance and starts the shift, and a bare one ends it.
  desk_.type(concat("X:", shifts_notes_ ? "" : distance));
  shifts_notes_ = !shifts_notes_;
}

}  // namespace tov::test::random
