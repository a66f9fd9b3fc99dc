/*
 * Reads a slur or tie symbol into an item and hangs it on a note. The id is read first, since
 * whether it is already open in this voice decides if the item starts or ends a slur; the options
 * follow. Items of "(" and "{" go to the next note and wait for its level, which give_level or
 * give_to_chord_note supplies; the others go to the last head at once.
 */
#include "parse/slurs.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using music::SlurAdjustment;
using music::SlurItem;

constexpr Range levels_range = {-31, 31};
constexpr Range tenths_range = {-63, 63};

// The heights that letters stand for.
constexpr int flat_height = 1;
constexpr int normal_height = 2;
constexpr int high_height = 4;
constexpr int higher_height = 5;
constexpr int highest_height = 6;

constexpr Range curvature_steps = {-1, 3};

// Step 0 leaves the height unset; -1 gives 1, and 1, 2 and 3 give 4, 5 and 6, the same heights as
// "f", "h", "H" and "HH".
std::optional<int> height_of_curvature(int step) {
  if (step == 0) return std::nullopt;
  return step < 0 ? flat_height : high_height + step - 1;
}

}  // namespace

void Slurs::read(bool in_tuplet) {
  const char symbol = cursor_.current();
  SlurItem item;
  item.spot = cursor_.spot();
  item.id = read_id(symbol);
  item.marked_as_tie = is_one_of(symbol, "{}") || (symbol == 't' && item.id != SlurItem::plain_tie);
  item.starts = toggle(item.id);
  // Set before the options are read, so that a typed height replaces the default.
  if (item.starts) item.height = height_of_curvature(default_curvature_);
  // Outside a tuplet a "v" ends the symbol, here as an id just as in read_options, and what
  // follows it is left unread.
  if (item.id != 'v' || in_tuplet) read_options(item, in_tuplet);
  if (is_one_of(symbol, "({")) {
    hang_on_next_note(item);
  } else {
    hang_on_last_head(item);
  }
}

char Slurs::read_id(char symbol) {
  const std::string_view options = postscript_ ? " uldtb+-hfHnpsv" : " uldtb+-hfH";
  // A character that could begin an option is never an id: "(u" is an unnamed slur with its side
  // forced up, while "(1" has the id "1". Without PostScript, "t" takes no id.
  const bool named = (postscript_ || symbol != 't') && !is_one_of(cursor_.peek(), options);
  if (named) return cursor_.take();
  return symbol == 't' ? SlurItem::plain_tie : SlurItem::unnamed;
}

void Slurs::read_options(SlurItem& item, bool in_tuplet) {
  int numbers = 0;
  int break_shifts = 0;
  for (char letter = cursor_.take(); letter != ' '; letter = cursor_.take()) {
    switch (letter) {
      case 'u': item.forced_side = music::Stem::up; break;
      case 'l':
      // An earlier side is kept, whereas "u" overrides, so "ud" and "du" both mean up.
      case 'd': item.forced_side = item.forced_side.value_or(music::Stem::down); break;
      case 't': item.marked_as_tie = true; break;
      case 'b': item.dotted = true; break;
      case 'f': item.height = flat_height; break;
      case 'n': item.height = postscript_ ? normal_height : item.height; break;
      case 'h': item.height = high_height; break;
      case 'H': item.height = cursor_.take_if('H') ? highest_height : higher_height; break;
      case 's': (break_shifts++ == 0 ? item.before_break : item.after_break) = read_break_shift(); break;
      case 'p': read_adjustment(item); break;
      case 'v':
        item.at_stem_end = postscript_;
        if (!in_tuplet) return;
        break;
      default: read_shift_or_height(item, numbers++);
    }
  }
}

// The position of a number gives its meaning: "+2-1+3:24" shifts by 2 levels, then by -1 read as
// tenths, and sets height 3 with curve {2, 4}.
void Slurs::read_shift_or_height(SlurItem& item, int numbers_before) {
  const float value = read_signed(cursor_);
  if (numbers_before == 0) {
    item.shift.levels = within(levels_range, nearest(value), cursor_);
  } else if (numbers_before == 1) {
    item.shift.tenths = within(tenths_range, nearest_tenths(value), cursor_);
  } else {
    item.height = within(levels_range, nearest(value), cursor_);
    if (!cursor_.take_if(':')) return;
    const int first = digit_value(cursor_.take());
    item.curve = {first, digit_value(cursor_.take())};
  }
}

void Slurs::read_adjustment(SlurItem& item) {
  using enum SlurAdjustment;
  const bool on = cursor_.take() == '+';
  const bool of_slur = cursor_.take() == 's';
  const SlurAdjustment typed = of_slur ? (on ? slur_on : slur_off) : (on ? tie_on : tie_off);
  // Of several adjustments the one declared first in the enum wins, whatever the typing order, so
  // reordering SlurAdjustment would change the result.
  item.adjustment = std::min(typed, item.adjustment.value_or(typed));
}

music::SlurShift Slurs::read_break_shift() {
  cursor_.take();
  const int levels = within(levels_range, nearest(read_signed(cursor_)), cursor_);
  return {levels, within(tenths_range, nearest_tenths(read_if_signed(cursor_).value_or(0)), cursor_)};
}

/// Returns whether the slur is open now.
bool Slurs::toggle(char id) {
  std::string& open = open_ids_[voice_.voice()];
  // An id is added only when absent, so it occurs at most once and a second toggle undoes the
  // first. Open ids outlive end_voice, which lets a slur run on into the next block.
  if (std::erase(open, id) > 0) return false;
  open += id;
  return true;
}

void Slurs::hang_on_last_head(SlurItem item) {
  music::Note& note = voice_.last();
  const std::vector<SlurItem>& later = voice_.next().slurs;
  if (std::ranges::find(later, item.id, &SlurItem::id) != later.end()) {
    cursor_.fail(R"(There must be a note between "(" or "{" and this slur symbol!)", -1);
  }
  const music::Head& head = voice_.last_head();
  if (!note.rest || note.is_chord()) item.level = head.level;
  item.on_chord_note = note.is_chord();
  if (item.on_chord_note) item.head_shift = head.head_shift;
  note.slurs.push_back(item);
}

void Slurs::step_default_curvature(int step) {
  default_curvature_ += step;
  // At 3 a further step up gives 4, which is taken back to 3 with a warning.
  if (default_curvature_ >= curvature_steps.lowest && default_curvature_ <= curvature_steps.highest) return;
  default_curvature_ -= step;
  cursor_.reporter().message("WARNING!");
  cursor_.reporter().message(step > 0 ? "Default slur curvature advanced past HH, resetting"
                                      : "Default slur curvature decremented below f, resetting");
}

/// The item waits for the level of its note, and goes on waiting while that is a rest.
void Slurs::hang_on_next_note(const SlurItem& item) {
  std::vector<SlurItem>& items = voice_.next().slurs;
  // Recorded before the item is added, while the size of the list is still the index the item will
  // get. Indices stay valid when the lists grow; pointers would not.
  waiting_.push_back({voice_.count(), count_of(items)});
  items.push_back(item);
}

void Slurs::give_waiting_items(int level) {
  for (const Place& place : waiting_) voice_.note(place.note).slurs[place.item].level = level;
  waiting_.clear();
}

void Slurs::give_to_chord_note(int level) {
  // These items are about to move to the last note, so their places would point at nothing. Places
  // on earlier notes, such as rests, go on waiting.
  std::erase_if(waiting_, [&](const Place& place) { return place.note == voice_.count(); });
  for (SlurItem& item : std::exchange(voice_.next().slurs, {})) {
    item.level = level;
    item.on_chord_note = true;
    voice_.last().slurs.push_back(item);
  }
}

void Slurs::end_voice() {
  // A slur opened here is closed again and one ended here is reopened, so the next block finds the
  // ids as they were before these items.
  for (const SlurItem& item : voice_.next().slurs) toggle(item.id);
  waiting_.clear();
}

}  // namespace tov::parse
