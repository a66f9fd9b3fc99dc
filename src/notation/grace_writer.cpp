/*
 * Writes a group of grace notes either as a single note inside a macro's argument or as a beamed
 * run between a move out and a move back. A slur to the main note starts within the group, and
 * write_before ends it. A slur from the main note starts in start_slur_to_group, which must run
 * before the group is written; its number waits in awaited_ until the group's last note ends the
 * slur. The speller follows the octave through all of this, so pitches must be spelled in the
 * order in which they are written.
 */
#include "notation/grace_writer.h"

#include <algorithm>
#include <span>

#include "common/numbers.h"
#include "common/text.h"
#include "notation/accidental.h"
#include "notation/beam_fit.h"
#include "notation/grace_widths.h"
#include "notation/slur_tip.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

using music::GraceGroup;
using music::GraceNote;
using music::Stem;

constexpr float close_after_noteheads = 1.33F;  // from the main note to a beamed group right after it
constexpr int widest_single_points = 99;
constexpr float slope_scale = 9;  // a beam of slope s rises s / slope_scale levels in a notehead width

bool is_slurred_to_note(const GraceGroup& group) {
  return group.slurred && group.placement == GraceGroup::Placement::before;
}

/// A slur below the grace notes would run into the stem of a main note that points down.
bool slur_meets_stem(const GraceGroup& group, const Site& site) {
  return group.stem == Stem::up && has_stem_towards(site, Stem::down);
}

std::string single_note_macro(const GraceGroup& group) {
  if (group.slashed) return concat("\\grc", side_letter(group.stem));
  // The number of beams becomes as many flags: 2 gives \zcc and the side letter, 0 gives \zq and
  // the side letter.
  return concat("\\z", group.beams == 0 ? "q" : std::string(group.beams, 'c'), side_letter(group.stem));
}

/// From the head before this note's.
float step_to(const GraceNote& note, float notehead) {
  return notehead + (note.has_accidental() ? grace_accidental_noteheads * notehead : 0);
}

BeamLine fit_beam(std::span<const GraceNote> notes) {
  std::vector<StemmedNote> heads;
  float noteheads = 0;
  for (const GraceNote& note : notes) {
    // The first accidental stands in front of the group and moves no head. Later ones widen the
    // gap as in step_to, so three notes with an accidental on the second stand at 0, 1.4 and 2.4.
    if (!heads.empty() && note.has_accidental()) noteheads += grace_accidental_noteheads;
    heads.push_back({noteheads, note.level});
    noteheads += 1;
  }
  return least_squares_line(heads, slope_scale);
}

}  // namespace

GraceWriter::GraceWriter(tex::Line& line, tex::Speller& speller, SlurNumbers& slur_numbers,
                         const BeamNumbers& beam_numbers, const bar::Metrics& metrics, bool postscript_slurs)
    : line_(line),
      speller_(speller),
      slur_numbers_(slur_numbers),
      beam_numbers_(beam_numbers),
      metrics_(metrics),
      postscript_slurs_(postscript_slurs) {}

void GraceWriter::write_before(const Site& site, float points) {
  const GraceGroup* group = site.note().graces_before();
  if (group == nullptr) return;
  write_ahead(*group, site, points);
  // Only now is the line back at the main note, where the slur has to end.
  end_slur_to_note(*group, site);
}

void GraceWriter::write_close_after(const Site& site) {
  const GraceGroup* group = site.note().graces_after();
  if (group == nullptr) return;
  if (group->notes.size() == 1) {
    write_single_after(*group, site);
  } else {
    write_beamed_after(*group, site);
  }
}

/// The octave marks within \gaft don't outlast it, so they are made up for afterwards.
void GraceWriter::write_single_after(const GraceGroup& group, const Site& site) {
  // Spelled on a copy, so that speller_ still gives the same marks when write_single spells the
  // note.
  const int octaves = tex::Speller(speller_).spell(group.notes.front().level, site.middle_line()).octave_marks;
  line_.add("\\gaft{1.5}{");
  write_single(group, site);
  if (octaves != 0) line_.add("\\advance\\transpose", octaves * music::steps_per_octave);
}

void GraceWriter::write_beamed_after(const GraceGroup& group, const Site& site) {
  float points = close_after_noteheads * metrics_.notehead_points;
  if (group.notes.front().has_accidental()) points += first_grace_accidental_noteheads * metrics_.notehead_points;
  line_.add("\\settiny\\off{", tex::fixed(points, 1, 4), "pt}\\bsk");
  // The steps are already written, and their sum is needed for the way back. With a notehead of 6
  // points, a voice of size 1 and three notes without accidentals, the way out is 7.98, the steps
  // are 6 and 6, and the return is 19.98.
  for (const float step : write_beamed(group, site)) points += step;
  line_.add("\\off{-", tex::fixed(points, 1, 3), "pt}");
  line_.add("\\sk");
  line_.add("\\resetsize");
}

void GraceWriter::write_ahead(const GraceGroup& group, const Site& site, float points) {
  if (group.notes.size() == 1) {
    if (nearest(points) > widest_single_points) {
      throw InputFault{site.note().spot, "Call Dr. Kel if you really want grace note group > 99 pt"};
    }
    line_.add("\\shlft", tex::arg(nearest(points)), '{');
    write_single(group, site);
    return;
  }
  line_.add("\\settiny\\off{-", tex::fixed(points, 1, 4), "pt}");
  // What is left after the steps is the distance to the main note: from 20 points ahead, two steps
  // of 6 leave 8 to go.
  for (const float step : write_beamed(group, site)) points -= step;
  line_.add("\\off{", tex::fixed(points, 1, 3), "pt}");
  line_.add("\\resetsize");
}

/// Also closes the argument that holds the note.
void GraceWriter::write_single(const GraceGroup& group, const Site& site) {
  const GraceNote& note = group.notes.front();
  start_slur_to_note(group, site);
  if (note.has_accidental()) line_.add(accidental(note, site));
  line_.add(single_note_macro(group));
  line_.add(spell(note.level, site).padded());
  if (group.slashed) line_.add("\\off{-\\noteskip}");  // the slashed note alone moves on
  end_slur_to_group(group, site);
  line_.add('}');
}

// Needs at least two notes: the beam is ended in the loop, which a lone note would never enter.
// Both callers send single notes to write_single instead.
std::vector<float> GraceWriter::write_beamed(const GraceGroup& group, const Site& site) {
  const BeamLine beam = fit_beam(group.notes);
  const tex::Argument number = tex::arg(beam_numbers_.borrow(site.note().spot));
  // At least one beam, even for a group that asks for none, as the macro's name needs its "b".
  line_.add("\\i", std::string(std::max(group.beams, 1), 'b'), side_letter(group.stem), number, spell(beam.level, site),
            tex::arg(beam.slope));
  start_slur_to_note(group, site);
  // Spelled in a statement of its own, because C++ leaves the order open in which a call's
  // arguments are evaluated, and the head's pitch must be spelled after the accidental's.
  const std::string first_accidental = accidental(group.notes.front(), site);
  line_.add(first_accidental, "\\zqb", number, spell(group.notes.front().level, site));

  const float notehead = metrics_.notehead_points * site.voice.voice->size;
  std::vector<float> steps;
  for (const GraceNote& note : std::span(group.notes).subspan(1)) {
    steps.push_back(step_to(note, notehead));
    line_.add("\\off{", tex::fixed(steps.back(), 1, 3), "pt}");
    // Compares addresses, not values, so an equal note earlier in the group isn't taken for the
    // last. This relies on the loop variable being a reference. The beam and the slur must be
    // ended before the last head is written.
    if (&note == &group.notes.back()) {
      line_.add("\\tb", side_letter(group.stem), number);
      end_slur_to_group(group, site);
    }
    if (note.has_accidental()) line_.add(accidental(note, site));
    line_.add("\\zqb", number, spell(note.level, site));
  }
  return steps;
}

std::string GraceWriter::accidental(const GraceNote& note, const Site& site) {
  if (!note.has_accidental()) return "";
  return concat("\\big", accidental_name(note.alteration), spell(note.level, site).padded());
}

int GraceWriter::free_slur_number(const Site& site) const {
  if (const std::optional<int> number = slur_numbers_.lowest_free()) return *number;
  throw InputFault{site.note().spot, "You defined the twentyfifth slur, one too many!"};
}

/// This slur ends before any other can start, so its number need not be taken.
void GraceWriter::start_slur_to_note(const GraceGroup& group, const Site& site) {
  if (!is_slurred_to_note(group)) return;
  line_.add(postscript_slurs_ ? "\\is" : "\\islur", slur_letter(opposite(group.stem)));
  line_.add(tex::arg(free_slur_number(site)), spell(group.notes.front().level, site));
  if (postscript_slurs_) line_.add(group.notes.size() == 1 && slur_meets_stem(group, site) ? "{-.8}" : "{-.3}");
}

void GraceWriter::end_slur_to_note(const GraceGroup& group, const Site& site) {
  if (!is_slurred_to_note(group)) return;
  // Asks for the lowest free number again, which is the one that start_slur_to_note wrote as long
  // as no number is taken or released in between.
  const tex::Argument number = tex::arg(free_slur_number(site));
  // For a rest, the slur ends level with the group's first note.
  const tex::Pitch pitch = spell(site.note().rest ? group.notes.front().level : site.note().level, site);
  if (slur_meets_stem(group, site)) {
    line_.add("\\ts", number, pitch, postscript_slurs_ ? "{-.8}" : "{-.6}");
  } else {
    line_.add("\\tslur", number, pitch);
  }
}

void GraceWriter::start_slur_to_group(const Site& site, const GraceGroup& group) {
  if (!group.slurred) return;
  const int number = free_slur_number(site);
  // Unlike the slur to a main note, this one stays open while other things are written, so its
  // number is taken until end_slur_to_group releases it. The group's address is the key, so the
  // group must not be moved or copied before then.
  slur_numbers_.take(number);
  awaited_[&group] = number;
  const Stem side = opposite(site.stem());
  const int level = site.note().rest ? level_beside_rest(site, side) : site.note().level;
  line_.add("\\islur", slur_letter(side), tex::arg(number), spell(level, site));
}

void GraceWriter::end_slur_to_group(const GraceGroup& group, const Site& site) {
  // Taking the entry out ensures that the number is released just once. A group without a waiting
  // slur finds no entry and writes nothing.
  const auto slur = awaited_.extract(&group);
  if (slur.empty()) return;
  slur_numbers_.release(slur.mapped());
  line_.add("\\tslur");
  line_.add(tex::arg(slur.mapped()), spell(group.notes.back().level, site));
}

}  // namespace tov::notation
