/*
 * Finds how far a note's marks and figures must go to stay clear of its drawn beam. Where the beam
 * is in the way, the reckoning starts from the segment's line at its first note, adds the rise up
 * to this note, and goes on past the stem length and the additional beams. The results go into the
 * clearance for marks and into the drops for figures.
 */
#include "notation/beam_clearance.h"

#include <algorithm>

#include "common/numbers.h"

namespace tov::notation {
namespace {

using music::OrnamentKind;
using music::Stem;

// In levels.
constexpr float extra_beam_depth = 1.2F;
constexpr float mark_gap = 3;
// The outer lines are four levels from the middle one, so this is the first space beyond them.
constexpr int outside_staff = 5;  // from the middle line
// The odd hundredth keeps a whole number from being truncated to the one below.
constexpr float figure_gap = 5.01F;

Site first_of(const Site& site, const BeamSegment& segment) { return {site.voice, segment.first}; }

/// How far the beam has risen at the note.
float rise_at(const Site& site, const BeamSegment& segment) {
  return segment.line.rise(site.place().position - first_of(site, segment).place().position);
}

// One beam adds nothing and three add 2.4 levels; the segment's first note gives the count.
float depth_of_extra_beams(const Site& site, const BeamSegment& segment) {
  return static_cast<float>(first_of(site, segment).place().beams - 1) * extra_beam_depth;
}

/// Beyond both the beam and the staff.
int mark_level(const Site& site, const BeamSegment& segment) {
  // The sign turns one formula both ways, except for the rise, which already counts upwards. With
  // the middle line at 35, a mark above a beam goes to 40 at least.
  const auto outwards = static_cast<float>(music::direction(segment.stem));
  const float edge = static_cast<float>(segment.line.level) + outwards * stem_length + rise_at(site, segment) -
                     outwards + outwards * depth_of_extra_beams(site, segment);
  const int level = nearest(edge + outwards * mark_gap);
  const int middle = first_of(site, segment).middle_line();
  return segment.stem == Stem::up ? std::max(level, middle + outside_staff) : std::min(level, middle - outside_staff);
}

const music::Head& head_nearest_beam(const music::Note& note, Stem stem) {
  const music::Head* nearest_head = &note;
  for (const music::Head& head : note.chord_notes) {
    // Finds the highest head for an upward stem and the lowest for a downward one.
    if ((head.level - nearest_head->level) * music::direction(stem) > 0) nearest_head = &head;
  }
  return *nearest_head;
}

/// A single note's ornaments stand above it or at its head, whereas those at a chord's stem end go beyond the stem.
bool meets_beam(OrnamentKind kind, Stem stem, bool in_chord) {
  switch (kind) {
    case OrnamentKind::coda:
    case OrnamentKind::small_segno:
    case OrnamentKind::left_parenthesis:
    case OrnamentKind::right_parenthesis: return false;
    case OrnamentKind::staccato:
    case OrnamentKind::tenuto:
    case OrnamentKind::fermata_below: return in_chord;
    default: return in_chord || stem == Stem::up;
  }
}

}  // namespace

void clear_marks(const Site& site, const BeamSegment& segment, BeamClearance& clearance) {
  const music::Note& note = site.note();
  if (note.plain) return;  // without dynamics, ornaments or chord notes
  // A dynamic claims the clearance first, and the ornaments are then not looked at.
  if (!note.dynamics.empty() && segment.stem == Stem::down) {
    clearance.dynamic_level = mark_level(site, segment);
    return;
  }
  const music::Head& head = head_nearest_beam(note, segment.stem);
  const auto in_the_way = [&](OrnamentKind kind) { return meets_beam(kind, segment.stem, note.is_chord()); };
  if (std::ranges::any_of(head.ornaments, in_the_way, &music::Ornament::kind)) {
    clearance.ornament_level = mark_level(site, segment);
    // The clearance points into the note, which must outlive its use.
    clearance.ornament_head = &head;
  }
}

void clear_figures(const Site& site, const BeamSegment& segment, FigureDrops& drops) {
  if (!site.note().figured) return;
  const std::optional<int> figure_line = site.voice.voice->figure_line;
  if (!figure_line) return;
  const float bottom = segment.stem == Stem::up ? static_cast<float>(site.note().level)
                                                : static_cast<float>(segment.line.level) + rise_at(site, segment) -
                                                      stem_length - depth_of_extra_beams(site, segment);
  const int bottom_line = site.voice.places[segment.first].bottom_line();
  // A bottom line at 25 and a lower limit at 20 give 10.01, so 10.
  drops.reach(*figure_line, truncated(static_cast<float>(bottom_line) - bottom + figure_gap));
}

}  // namespace tov::notation
