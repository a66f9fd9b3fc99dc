/*
 * Turns the slur and tie items of each note into MusiXTeX macros, and carries open slurs over
 * system breaks. A start takes a number from a pool shared with other writers and files its side,
 * anchor and tip under that number. The matching end finds the entry by staff, voice and id, then
 * clears it and gives the number back. At a break, `end_open_slurs` has to come before
 * `resume_open_slurs`; both leave the entries open, so the real end still finds them. Separately,
 * the highest slur above the top voice is remembered until it ends or `take_top_slur_level`
 * collects it.
 */
#include "notation/slur_writer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

using music::SlurItem;

/// In the order of `SlurAdjustment`.
constexpr std::array<std::string_view, 4> adjustment_macros = {"\\sluradjust", "\\nosluradjust", "\\tieadjust",
                                                               "\\notieadjust"};

constexpr int highest_curvature = 6;

// How far left of their places the pieces around a system break are drawn, in tenths of a notehead width.
constexpr int before_break_tenths = 4;
constexpr int slur_after_break_tenths = 7;
constexpr int tie_after_break_tenths = 12;

std::string shift_argument(int tenths) { return concat('{', tex::tenths(from_tenths(tenths)), '}'); }

/// Only the short forms of the macros take a shift.
std::string shift_if_any(const SlurTip& tip) { return tip.shift_tenths == 0 ? "" : shift_argument(tip.shift_tenths); }

std::string_view dotted_macro(const SlurItem& start) { return start.dotted ? "\\dotted" : ""; }

std::string tie_macro(const SlurItem& start, music::Stem side) {
  return is_postscript_tie(start) ? concat("\\tieforis", slur_letter(side)) : "";
}

std::string_view adjustment_macro(const SlurItem& start) {
  return start.adjustment ? adjustment_macros[static_cast<int>(*start.adjustment)] : "";
}

// The sign is dropped and the size capped, so a height of -8 gives "\psforts6". Without a height
// nothing is written.
std::string curvature_macro(std::optional<int> height) {
  return height ? concat("\\psforts", std::min(std::abs(*height), highest_curvature)) : "";
}

/// Opens a notes group of no width, and goes to one voice in it.
std::string notes_group_at(int staff, bool upper_voice, const music::Ensemble& ensemble) {
  return concat("\\znotes", ensemble.separators_up_to(staff), upper_voice ? "\\nextvoice" : "");
}

/// The level of the head on which the slur ends, if that is in this bar of the voice or a later one.
std::optional<int> level_of_coming_end(const music::Voice& voice, int bar, char id) {
  // A bar starts where the one before it ended: with bar ends 4 and 9, bar 2 starts at note 9. Bar
  // 0 has no predecessor to look up.
  for (int index = bar == 0 ? 0 : voice.bar_ends[bar - 1]; index < count_of(voice.notes); ++index) {
    for (const SlurItem& item : voice.notes[index].slurs) {
      if (!item.starts && item.id == id) return item.level;
    }
  }
  return std::nullopt;
}

}  // namespace

// The line, the speller and the number pool are held by reference, so they must outlive the
// writer.
SlurWriter::SlurWriter(tex::Line& line, tex::Speller& speller, SlurNumbers& numbers, bool postscript)
    : line_(line), speller_(speller), numbers_(numbers), postscript_(postscript) {}

// Items are handled in the order of the note's list, so an end that comes before a start frees its
// number for that start. If several tips lie above the note, the last one in the list gives the
// result.
std::optional<int> SlurWriter::write(const Site& site, bool top_voice) {
  std::optional<int> level_above;
  for (const SlurItem& item : site.note().slurs) {
    const SlurTip tip = item.starts ? start(site, item) : end(site, item);
    if (!tip.above_note) continue;
    level_above = tip.level;
    if (top_voice) follow_top_slur(*site.voice.voice, item, tip.level);
  }
  return level_above;
}

SlurTip SlurWriter::start(const Site& site, const SlurItem& item) {
  // The fault is thrown before a number is taken, so a refused start leaves nothing open. In
  // PostScript a start without a level is anchored two levels above or below the middle line,
  // depending on its side.
  if (!item.level && !postscript_) throw InputFault{item.spot, "Cannot start slur on a rest"};
  const music::Stem side = slur_side(site, item, postscript_);
  const SlurAnchor anchor = {item.level.value_or(level_beside_rest(site, side)), side};
  const SlurTip tip = place_slur_tip(site, item, anchor, postscript_);
  const int number = take_number(item);
  // The entry keeps all that a system break or the end needs later, when the site of the start is
  // gone. `tip.level` already includes the user's shift, whereas the anchor holds the level of the
  // head itself.
  open_[number] = {site.voice.voice->staff, site.voice.voice->upper, item, anchor, tip.level, site.middle_line()};

  const std::string options = postscript_ ? concat(tie_macro(item, side), adjustment_macro(item)) : "";
  line_.add(dotted_macro(item), options, tip.shift_tenths == 0 ? "\\islur" : "\\is", slur_letter(side),
            tex::arg(number), speller_.spell(tip.level, site.middle_line()), shift_if_any(tip));
  return tip;
}

SlurTip SlurWriter::end(const Site& site, const SlurItem& item) {
  const int number = number_ended_by(site, item);
  // The slot is emptied together with the release of the number; otherwise a later search could
  // find a slur that has ended.
  const OpenSlur slur = *std::exchange(open_[number], std::nullopt);
  numbers_.release(number);
  // The side comes from the start, so both tips lie on the same side. An end without a level, as
  // on a rest, takes the level of the start's anchor.
  const SlurTip tip =
      place_slur_tip(site, item, {item.level.value_or(slur.anchor.level), slur.anchor.side}, postscript_);

  write_shape(item, slur);
  line_.add(postscript_ && is_postscript_tie(item) ? "\\tieforts" : "", tip.shift_tenths == 0 ? "\\tslur" : "\\ts",
            tex::arg(number), speller_.spell(tip.level, site.middle_line()), shift_if_any(tip));
  return tip;
}

int SlurWriter::take_number(const SlurItem& item) {
  const std::optional<int> number = numbers_.lowest_free();
  if (!number) {
    throw InputFault{item.spot, postscript_ ? "You defined the twentyfifth slur, one too many!"
                                            : "You1 defined the twenty-fifth slur, one too many!"};
  }
  numbers_.take(*number);
  return *number;
}

// If two open slurs of a voice share an id, the one with the lower number ends first: of numbers 2
// and 5, it is 2.
int SlurWriter::number_ended_by(const Site& site, const SlurItem& item) const {
  const music::Voice& voice = *site.voice.voice;
  for (int number = 0; number < count_of(open_); ++number) {
    const std::optional<OpenSlur>& slur = open_[number];
    if (slur && slur->staff == voice.staff && slur->upper_voice == voice.upper && slur->start.id == item.id) {
      return number;
    }
  }
  throw InputFault{item.spot, "Bad place in doslur"};
}

/// TeX draws a slur when it ends, so its shape is given just before that.
void SlurWriter::write_shape(const SlurItem& item, const OpenSlur& slur) {
  if (postscript_) {
    // The height given at the end outranks the one from the start. After a system break the
    // start's height is used up, so only the end's own can shape the last piece.
    const std::optional<int> height = item.height ? item.height : slur.start.height;
    if (height) line_.add(curvature_macro(height));
  } else if (item.height) {
    // Below the notes the height is made negative: 4 becomes -4.
    const tex::Argument height = tex::arg(slur.anchor.side == music::Stem::up ? *item.height : -std::abs(*item.height));
    if (item.curve) {
      line_.add("\\curve", height, item.curve->front(), item.curve->back());
    } else {
      line_.add("\\midslur", height);
    }
  }
}

void SlurWriter::follow_top_slur(const music::Voice& voice, const SlurItem& item, int level) {
  if (item.starts) {
    // A new slur has to be strictly higher to take over: with level 8 held, another 8 changes
    // nothing and a 10 replaces it.
    if (level > (top_slur_ ? top_slur_->level : 0)) top_slur_ = {level, item.id, voice.staff_voice()};
  } else if (top_slur_ && top_slur_->id == item.id && top_slur_->voice == voice.staff_voice()) {
    top_slur_.reset();
  }
}

std::optional<int> SlurWriter::take_top_slur_level(const music::Block& block, int bar) {
  const std::optional<TopSlur> slur = std::exchange(top_slur_, std::nullopt);
  if (!slur) return std::nullopt;
  const music::Voice& voice = block.voices.back();
  // The last voice of the block is searched for the end only if it is the voice that the slur
  // belongs to and is not shared; otherwise the start's level has to do.
  if (voice.shared || slur->voice != voice.staff_voice()) return slur->level;
  // The slur may climb towards its end: started at level 12 and ending on a head at 15, it counts
  // as 15. An end that is not found, or has no level, counts as 0 and leaves the start's level
  // standing.
  return std::max(slur->level, level_of_coming_end(voice, bar, slur->id).value_or(0));
}

void SlurWriter::end_open_slurs(const music::Ensemble& ensemble) {
  for (int number = count_of(open_) - 1; number >= 0; --number) {
    std::optional<OpenSlur>& slur = open_[number];
    if (slur && is_broken(*slur, ensemble)) end_at_break(number, *slur, ensemble);
  }
}

void SlurWriter::resume_open_slurs(const music::Ensemble& ensemble) {
  for (int number = count_of(open_) - 1; number >= 0; --number) {
    const std::optional<OpenSlur>& slur = open_[number];
    if (slur && is_broken(*slur, ensemble)) resume_after_break(number, *slur, ensemble);
  }
}

/// A new movement may have left out the slur's staff.
bool SlurWriter::is_broken(const OpenSlur& slur, const music::Ensemble& ensemble) const {
  // Slurs from the fonts are left alone at a break.
  return postscript_ && slur.staff < ensemble.staves();
}

/// The curvature that the start asked for goes to this first piece alone.
void SlurWriter::end_at_break(int number, OpenSlur& slur, const music::Ensemble& ensemble) {
  const music::SlurShift shift = slur.start.before_break;
  const std::string ending = is_postscript_tie(slur.start)
                                 ? concat("\\ttie", tex::arg(number))
                                 : concat("\\tslur", tex::arg(number), '{', spell_at_break(slur, shift), '}');
  line_.document().line(notes_group_at(slur.staff, slur.upper_voice, ensemble), "\\roffset",
                        shift_argument(shift.tenths - before_break_tenths), '{',
                        curvature_macro(std::exchange(slur.start.height, std::nullopt)), ending, "}\\en%");
}

void SlurWriter::resume_after_break(int number, const OpenSlur& slur, const music::Ensemble& ensemble) {
  const music::SlurShift shift = slur.start.after_break;
  // The lead is subtracted from the user's shift: with a shift of 0 a tie moves 12 tenths to the
  // left, and with 5 a slur moves 2.
  const int lead = is_postscript_tie(slur.start) ? tie_after_break_tenths : slur_after_break_tenths;
  // Dots and tie shape are given anew, since this piece is a slur start of its own under the same
  // number. The two "\off" moves cancel out, so the notes after it keep their place.
  line_.document().line(dotted_macro(slur.start), notes_group_at(slur.staff, slur.upper_voice, ensemble),
                        "\\off{-\\afterruleskip}", tie_macro(slur.start, slur.anchor.side), "\\is",
                        slur_letter(slur.anchor.side), tex::arg(number), '{', spell_at_break(slur, shift), '}',
                        shift_argument(shift.tenths - lead), "\\off{\\afterruleskip}\\en%");
}

// Both pieces at a break are levelled from the start's tip: a tip at 7 with a shift of 2 is spelt
// at 9, wherever the slur will end.
tex::Pitch SlurWriter::spell_at_break(const OpenSlur& slur, music::SlurShift shift) {
  speller_.restart();
  return speller_.spell(slur.tip_level + shift.levels, slur.middle_line);
}

}  // namespace tov::notation
