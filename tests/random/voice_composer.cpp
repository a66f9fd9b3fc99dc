/*
 * Walks a voice's rhythm bar by bar and slot by slot, typing input symbols through the shared desk
 * while it records in the notes what they stand for. What concerns all staves, such as a key
 * change, goes into the block, where the voices composed later see it. The melody's reference
 * outlives the composer in the desk's staff memory, so the lower voice of a staff has to be
 * composed before its upper one.
 */
#include "random/voice_composer.h"

#include <algorithm>

#include "random/marks.h"
#include "random/melody.h"
#include "random/note_symbols.h"

namespace tov::test::random {
namespace {

using Kind = Slot::Kind;

constexpr int most_chord_notes = 20;
constexpr int most_chord_notes_to_place = 6;  // when each may have an accidental, and their order is left open

class VoiceComposer {
 public:
  VoiceComposer(Desk& desk, const VoicePlan& plan, Block& block)
      : desk_(desk),
        dice_(desk.dice),
        plan_(plan),
        block_(block),
        memory_(plan.upper ? desk.staves[plan.staff].upper : desk.staves[plan.staff].lower),
        melody_(desk, plan.staff, memory_.reference),
        marks_(desk, memory_),
        symbols_(desk) {}

  Voice compose() {
    Voice voice = {plan_.staff, plan_.upper, desk_.original_staves[plan_.staff]};
    for (const Rhythm& rhythm : plan_.bars) voice.bars.push_back(compose_bar(rhythm));
    marks_.end_voice();
    pass_on_reference();
    return voice;
  }

 private:
  std::vector<Note> compose_bar(const Rhythm& rhythm) {
    if (plan_.number == 0) count_bar();
    std::vector<Note> notes;
    float time = 0;
    for (const Slot& slot : rhythm) {
      // The reference from emplace_back lasts until the next slot grows the vector, so nothing may
      // keep it beyond this turn of the loop.
      Note& note = notes.emplace_back(Note{.time = bar_start_ + time, .length = slot.length, .rest = slot.rest});
      if (slot.kind != Kind::member) command_for_all_staves(note.time, time == 0);
      compose_note(slot, note);
      time += slot.length;
    }
    // Float lengths such as 64/3 may add up to slightly more or less than a whole number; rounding
    // keeps that error from moving the bars that follow.
    bar_start_ += std::round(time);
    marks_.end_bar();
    if (dice_.one_in(2)) desk_.typist.add("|");
    return notes;
  }

  void count_bar() {
    if (has_notes_ && dice_.one_in(12)) desk_.type(concat(desk_.pages.force_break(), "{|M{|+3}{|c}}"));
    desk_.pages.add_bar();
  }

  /// A key change needs a note of the bottom voice to start with it.
  void command_for_all_staves(float time, bool at_bar_line) {
    // The block is shared by the voices, which limits them together to one key change, as many as
    // the scanner accepts.
    const bool may_change_key = !block_.key_change && (plan_.number == 0 || at_bar_line);
    if (may_change_key && dice_.wants(Feature::clefs) && dice_.one_in(3)) change_key(desk_, time, block_);
    if (plan_.number != 0 || !dice_.wants(Feature::bar_lines)) return;
    if (at_bar_line) {
      desk_.type("{R{l|r|lr|d|D|b|z}|V{b|x|{|b|x}{1|2|1,2|a|last}}}");
    } else if (dice_.one_in(3)) {
      desk_.type("R{l|r|lr|d}");
      block_.inner_bar_lines.push_back(time);
    }
  }

  void compose_note(const Slot& slot, Note& note) {
    if (!plan_.upper && dice_.wants(Feature::clefs) && dice_.one_in(2)) change_clef();
    if (!slot.beam_start.empty()) desk_.typist.add(slot.beam_start);
    marks_.before_note();
    graces_before(note);
    // Until the first main note this follows the melody past leading graces, then stays put, so
    // that pass_on_reference still finds where the voice began.
    if (!has_notes_) memory_.reference = melody_.reference();
    has_notes_ = true;

    heads(slot, note);
    // The scanner takes one segno per block, in its voice 1 (number 0 here) and outside xtuplets.
    if (plan_.number == 0 && !has_segno_ && !slot.tuplet_goes_on) segno();
    graces_after(note);
    marks_.after_note(slot);
    if (!slot.beam_end.empty()) desk_.typist.add(slot.beam_end);
  }

  /// The treble clef with an 8 prints its instrument an octave higher, on top of any transposition, and any other
  /// clef takes that back.
  void change_clef() {
    const char clef = dice_.one_in(10) ? '8' : dice_.letter(clef_letters);
    desk_.typist.add({'C', clef});
    // The flag belongs to the instrument, so the last clef typed on one of its staves decides for
    // them all.
    desk_.octave_clefs[desk_.instrument_of_staff[plan_.staff]] = clef == '8';
  }

  void segno() {
    has_segno_ = dice_.wants(Feature::bar_lines) && dice_.one_in(3);
    if (has_segno_) desk_.type("og{|{|-}{1..12}}");
  }

  /// A lone grace note can stand at most 99 points ahead of its note, so whatever comes between them must be narrow.
  void graces_before(Note& note) {
    if (!dice_.wants(Feature::graces)) return;
    const int count = after_lone_grace_ ? dice_.between(1, 2) : grace_count();
    graces(note, count, after_lone_grace_ ? "{|s}" : "{|s}{|||X{1|2|.5}}");
    // The "|=" keeps the limit that a lone late grace of the previous note has set, even when two
    // graces are typed now; chord_size reads it next.
    after_lone_grace_ |= count == 1;
  }

  void graces_after(Note& note) {
    after_lone_grace_ = false;
    if (!dice_.wants(Feature::graces) || dice_.one_in(2)) return;
    const int count = grace_count();
    note.has_late_graces = dice_.one_in(2);
    after_lone_grace_ = count == 1 && note.has_late_graces;
    const bool slurred = dice_.one_in(2) && marks_.reserve_grace_slur();
    graces(note, count, concat(note.has_late_graces ? 'W' : 'A', slurred ? "s" : ""));
  }

  int grace_count() { return dice_.pick({1, 1, 1, 2, 3, dice_.between(4, 12)}); }

  void graces(Note& note, int count, std::string_view placement) {
    std::string text = dice_.spell(concat('G', count > 1 ? concat(count) : "{|x}", "{||m{0..4}}{||u|l}", placement));
    for (int grace = 0; grace < count; ++grace) {
      const SpelledHead head = melody_.next(1, 7);
      note.grace_levels.push_back(head.head.level);
      // The first pitch touches the options, as in "G3a b c", because the scanner refuses "G3 a".
      append(text, grace > 0 ? " " : "", head.pitch(), head.accidental);
    }
    desk_.typist.add(text);
  }

  void heads(const Slot& slot, Note& note) {
    const bool is_member = slot.kind == Kind::member;
    const bool is_chord = dice_.wants(Feature::chords) && (!slot.rest || dice_.one_in(4));
    const int chord_notes = is_chord ? chord_size(slot) : 0;
    // Seven or more chord notes force ordered accidentals, one to six get them one time in eight,
    // and none never does.
    const bool orders_accidentals = chord_notes > most_chord_notes_to_place || (chord_notes > 0 && dice_.one_in(8));
    const SpelledHead main = slot.rest ? SpelledHead{} : melody_.next(is_member ? 2 : 0, is_member ? 8 : 9);
    marks_.before_head(note, main.head.level);
    type_main(slot, symbols_.note(slot, main, orders_accidentals));
    after_head(note, main.head);
    for (int more = 0; more < chord_notes; ++more) {
      const SpelledHead head = melody_.next_in_chord();
      marks_.before_head(note, head.head.level);
      desk_.typist.add(symbols_.chord_note(head));
      after_head(note, head.head);
    }
  }

  // Counts the notes added to the main one, so the largest chord has 21 heads. Members and rests
  // stop at six, the most that can go without ordered accidentals.
  int chord_size(const Slot& slot) {
    if (after_lone_grace_) return dice_.between(1, 3);
    const bool may_order_accidentals = slot.kind != Kind::member && !slot.rest;
    if (may_order_accidentals && dice_.one_in(40)) return dice_.between(1, most_chord_notes);
    return dice_.between(1, dice_.one_in(5) ? most_chord_notes_to_place : 3);
  }

  /// The notes of a pair make one symbol, unless something stands between them or the point would join a number.
  void type_main(const Slot& slot, const std::string& symbol) {
    if (slot.kind != Kind::pair_end) {
      desk_.typist.add(symbol);
    } else if (desk_.typist.symbols() == joinable_symbol_) {
      desk_.typist.extend_last(slot.pair_mark + symbol);
    } else {
      desk_.typist.add(slot.pair_mark + symbol);
    }
    // After "c4" the second note can join as "c4.d", but after a longer symbol that ends in a
    // digit, such as "c4+1", the point would read as a decimal. Zero then keeps the pair apart.
    const bool ends_in_number = symbol.size() > 2 && is_digit(symbol.back()) && !slot.rest;
    joinable_symbol_ = ends_in_number ? 0 : desk_.typist.symbols();
    desk_.typist.set_in_tuplet(slot.tuplet_goes_on);
  }

  void after_head(Note& note, const Head& head) {
    if (head.level != 0) note.heads.push_back(head);
    if (head.level != 0 && dice_.wants(Feature::chords) && dice_.wants(Feature::ornaments)) desk_.type("?{||-{|1}.5}");
    marks_.after_head(note, head.level);
  }

  /// A second voice that the staff's last block did not have starts from where the first voice's notes start.
  void pass_on_reference() {
    StaffMemory& staff = desk_.staves[plan_.staff];
    // The lower voice's reference is still its starting one here, so the copy has to come before
    // the next line overwrites it. A lower voice leaves had_upper false and an upper one sets it
    // true: after a block with one voice the next lower voice finds false and copies, and after a
    // block with two the upper voice keeps its own.
    if (!std::exchange(staff.had_upper, plan_.upper) && !plan_.upper) staff.upper.reference = staff.lower.reference;
    memory_.reference = melody_.reference();
  }

  Desk& desk_;
  Dice& dice_;
  const VoicePlan& plan_;
  Block& block_;
  // Has to be declared before melody_ and marks_, whose initializers read it.
  VoiceMemory& memory_;
  Melody melody_;
  Marks marks_;
  NoteSymbols symbols_;

  float bar_start_ = 0;
  int joinable_symbol_ = 0;
  bool has_notes_ = false;
  bool has_segno_ = false;
  bool after_lone_grace_ = false;
};

}  // namespace

void compose_voice(Desk& desk, const VoicePlan& plan, Block& block) {
  block.voices.push_back(VoiceComposer(desk, plan, block).compose());
}

void change_key(Desk& desk, float time, Block& block) {
  desk.key = desk.dice.between(-9, 9);
  // The typed number leaves out the shift: with key 2 and key_shift 3 it is -1, while the block
  // keeps 2.
  desk.type(concat("K{|||n}+0", with_sign(desk.key - desk.key_shift)));
  block.key_change = {time, desk.key};
}

}  // namespace tov::test::random
