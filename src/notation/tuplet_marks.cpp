/*
 * Works out where the number of an x-tuplet goes, and writes the TeX for it and for its bracket. A
 * Number made by place_number is meant for both append_number and append_bracket. The bracket
 * takes its start level from the number's level and offset, so whatever moves the number up or
 * down moves the bracket as well. The site must be that of the first member, since the x-tuplet's
 * record is read from there without a check.
 */
#include "notation/tuplet_marks.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

// In levels.
constexpr float within_staff = 3;  // of the middle line: a number beside such heads would stand among the lines
constexpr float head_gap = 3;
constexpr float past_stem = 11;
constexpr int beam_gap = 8;
constexpr int bracket_over_number = 4;

constexpr float bracket_steepness = 1.8F;  // against the slope of a beam that rises as much

int last_member(const bar::BarVoice& voice, int first) { return first + voice.notes[first].tuplet->members - 1; }

/// How many levels a rest's symbol reaches from its own level towards the heads.
int rest_reach(int beams, int towards_heads) {
  if (beams <= 0) return 2 * towards_heads;
  // The shift is the same whichever way the heads lie: with towards_heads 1 a sixteenth rest
  // reaches 1 level, with -1 it reaches -3.
  if (beams == 2) return 2 * towards_heads - 1;  // a sixteenth rest hangs low
  if (beams == 4) return 4 * towards_heads + 1;  // and a 64th rest stands high
  return beams * towards_heads;
}

/// Only a rest that starts the x-tuplet counts with its keyboard placement.
float level_of_member(const Site& site, int index, int towards_heads) {
  const music::Note& note = site.voice.notes[index];
  if (!note.rest) return static_cast<float>(note.level);
  const bar::Place& place = site.voice.places[index];
  const int raise = index == site.index ? place.rest_raise : site.voice.voice->raise_of(*note.rest);
  return static_cast<float>(place.middle_line + raise + rest_reach(place.beams, towards_heads));
}

/// At the start of a beam a rest in the middle gives way to the next note.
float central_level(const Site& site, bool starts_beam, int towards_heads) {
  const int members = site.note().tuplet->members;
  int middle = site.index + members / 2;
  // For an even count the average below takes the member reached here and the one just before it,
  // which can be a rest that was passed over.
  if (starts_beam) middle = skip_rests(site.voice, middle, count_of(site.voice.notes) - 2);
  const float level = level_of_member(site, middle, towards_heads);
  return is_odd(members) ? level : (level + level_of_member(site, middle - 1, towards_heads)) / 2;
}

tex::Fixed hundredths(float value) { return tex::fixed(value, 2, 4); }

}  // namespace

float tuplet_centre(const bar::BarVoice& voice, int first) {
  const auto position = [&](int note) { return voice.places[note].spaced_position; };
  const int last = last_member(voice, first);
  const int middle = (first + last) / 2;
  // The centre goes by the count of members, not by half the width. Four members at 0, 1, 2 and 4
  // give middle 1 and an odd difference, so the result is 1 + (2 - 1) / 2 = 1.5 and not 2.
  const float offset = position(middle) - position(first);
  return is_odd(last - first) ? offset + (position(middle + 1) - position(middle)) / 2 : offset;
}

TupletMarks::Number TupletMarks::place_number(const Site& site, const BeamSegment& segment, const Beam& beam,
                                              float centre) const {
  const music::Tuplet& tuplet = *site.note().tuplet;
  const int up = music::direction(beam.stem);
  // The heads lie against the direction of the stems, hence -up.
  const float heads = central_level(site, site.index <= segment.first, -up);
  const bool near_middle = std::abs(heads - static_cast<float>(site.middle_line())) < within_staff;
  // The user's flip reverses the choice, whichever of the two reasons made it.
  const bool beside_stems = (near_middle || beam.shared) != tuplet.flip_number;
  const auto in_elemskips = [&](float noteheads) {
    return noteheads * metrics_.notehead_points / metrics_.points_per_elemskip;
  };

  // Beside stems that point up, or beside heads whose stems point down, the number is above.
  Number number{.offset = centre, .above = beside_stems == (up > 0)};
  if (const int beams = site.place().beams; beside_stems && beams > 0) {
    // Stems stand at the right of the heads when up and at the left when down, so the centre of
    // the beam is half a notehead off that of the heads.
    number.offset += in_elemskips(0.5F * static_cast<float>(up));
    // With the line at level 10 and stems up, one beam gives 10 + 1 + 8 = 19. Two give 20, and the
    // extra step below makes it 21.
    number.level =
        truncated(beam.line.level_at(beam.distance + number.offset) + static_cast<float>(up * (beams + beam_gap)));
    if (beams > 1) number.level += up;
  } else {
    const auto stemwards = static_cast<float>(up);
    // Heads at level 5 with stems up give 5 - 1 - 3 = 1 on the side of the heads, and 12 on that
    // of the stems. With stems down these are 7 and -4.
    number.level = nearest(heads - 1 - stemwards * head_gap + (beside_stems ? stemwards * past_stem : 0));
  }
  number.level += tuplet.raise_levels;
  // The level has been settled by now, so a sideways shift does not make the number follow a
  // sloping beam.
  if (tuplet.shift_tenths) number.offset += in_elemskips(from_tenths(*tuplet.shift_tenths));
  return number;
}

void TupletMarks::append_number(std::string& text, const Site& site, const Number& number, bool bracketed) {
  append(text, bracketed && tuplet_macros_ ? "\\xnumt{" : "\\xnum{", hundredths(number.offset), '}',
         speller_.spell(number.level, site.middle_line()), tex::arg(site.note().tuplet->number));
}

void TupletMarks::append_bracket(std::string& text, const Site& site, const Number& number, float note_slope,
                                 const bar::SpacingBlock& block) {
  const float width =
      site.voice.places[last_member(site.voice, site.index)].spaced_position - site.place().spaced_position;
  // The bracket's length is counted in note skips of this block, so a width of 6 where a skip
  // takes 2 gives 3.
  const float steps = width / block.squeeze / metrics_.law.width(block.gap / block.squeeze);
  const float indented_slope = note_slope / (1 - metrics_.first_indentation);
  const int slope = nearest(indented_slope * bracket_steepness * metrics_.slope_scale);

  // Runs back along the slope from the number to the first member: level 12 at offset 2 with slope
  // 0.5 starts at 11.
  int level = number.level - nearest(number.offset * indented_slope);
  // This tests the slope before the user's slope_change, which is added only in the text and
  // leaves the start level as it is.
  if (slope == 0) --level;
  // A flat bracket over a number at level 12 starts at 12 - 1 + 4 = 15, or at 14 with the tuplet
  // macros.
  if (number.above) level += tuplet_macros_ ? bracket_over_number - 1 : bracket_over_number;
  append(text, number.above ? "\\ovbkt" : "\\unbkt", speller_.spell(level, site.middle_line()).padded(), '{',
         hundredths(steps), '}', tex::arg(slope + site.note().tuplet->slope_change));
}

}  // namespace tov::notation
