/*
 * Writes the TeX for one note of a two-note tremolo, whose strokes are drawn as a beam between the
 * two stems. Either note finds the pair through the x-tuplet record on the first, and the stroke
 * count and the duration are then read from the pair, not from the note at hand. When the second
 * note is unbeamed, append_strokes_end has to come before append_unbeamed, which may put the stem
 * length in front of what that call wrote.
 */
#include "notation/tremolo.h"

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

// In levels.
constexpr float stroke_depth = 0.5F;
constexpr float rise_per_slope = 0.0822F;  // of a beam, over the gap between the strokes and a stem
constexpr float stem_past_strokes = 4.5F;
constexpr float least_with_two_decimals = -0.05F;  // below it, the sign takes the place of one

constexpr float stem_units_per_level = 0.6667F;  // those of \stemlength

// In elemskips: where each stem meets the line of the strokes.
constexpr float first_stem_distance = 0.4F;
constexpr float strokes_inset = 0.7F;
constexpr float second_stem_factor = 1.3F;

bool starts_tremolo(const music::Note& note) { return note.tuplet && note.tuplet->tremolo; }

}  // namespace

std::optional<int> first_of_tremolo(const Site& site) {
  if (!site.note().member) return std::nullopt;
  // The x-tuplet record sits on the first member, so the second finds it one index back. A third
  // member of a longer x-tuplet finds a note without a record there, and the next test turns it
  // away. A member without a record must have a note before it.
  const int first = site.note().tuplet ? site.index : site.index - 1;
  if (!starts_tremolo(site.voice.notes[first])) return std::nullopt;
  return first;
}

std::optional<TremoloNote> TremoloNote::at(const Site& site, const BeamSegment& segment) {
  const std::optional<int> first = first_of_tremolo(site);
  if (!first) return std::nullopt;
  // The result keeps references to the site and the segment, so both must outlive it.
  return TremoloNote(site, segment, *first);
}

void TremoloNote::append_strokes_start(std::string& text, int number) const {
  append(text, "\\roffset{.7}{\\i", std::string(strokes(), 'b'), side_letter(segment_.stem), tex::arg(number),
         tex::arg(segment_.line.level - site_.bottom_line()), tex::arg(drawable_slope(segment_.line.slope)), '}');
}

void TremoloNote::append_strokes_end(std::string& text, int number) const {
  // Three strokes on a stem whose direction is 1 give -(3 * 0.5 + 1) = -2.5, and 2.5 for the other
  // direction.
  float raise =
      -static_cast<float>(music::direction(segment_.stem)) * (static_cast<float>(strokes()) * stroke_depth + 1);
  if (segment_.has_beam()) raise += static_cast<float>(segment_.line.slope) * rise_per_slope;
  const int decimals = raise < least_with_two_decimals ? 1 : 2;
  append(text, "\\raise", tex::fixed(raise, decimals, 4), "\\internote\\hbox{\\loffset{.7}{\\tb",
         side_letter(segment_.stem), tex::arg(number), "}}");
}

void TremoloNote::append_beamed(std::string& text, tex::Speller& speller) const {
  text += dots_text(speller);
  append(text, duration() >= music::half ? "\\hb" : "\\qb", tex::arg(segment_.number), spell(speller));
}

void TremoloNote::append_unbeamed(std::string& text, std::size_t note_start, tex::Speller& speller) const {
  const std::string stem = stem_length_text();
  const std::string dots = dots_text(speller);
  const int beams = site_.place().beams;
  if (is_first()) {
    text += beams > 0 ? dots + stem : stem + dots;
  } else {
    if (beams == 0) {
      // The second note's strokes have already been ended in the text, and here the stem length
      // must go ahead of that. So note_start has to be the length that the text had before the
      // strokes' end was appended.
      text.insert(note_start, stem);
    } else {
      text += stem;
    }
    text += dots;
  }
  append(text, duration() >= music::half ? "\\h" : "\\q", side_letter(segment_.stem), spell(speller).padded());
}

std::string TremoloNote::stem_length_text() const {
  const float width = site_.place().position - site_.voice.places[first_].position;
  // The second stem is measured back from the far end, hence the minus: notes 2.7 elemskips apart
  // give -1.3 * (2.7 - 0.7) = -2.6.
  const float distance = is_first() ? first_stem_distance : -second_stem_factor * (width - strokes_inset);
  const BeamLine& line = segment_.line;
  const int up = music::direction(segment_.stem);
  const float to_strokes =
      static_cast<float>(strokes() + up * (line.level - site_.written_level())) + stem_past_strokes;
  const float levels = to_strokes - static_cast<float>(up * line.slope) * distance / line.slope_scale;
  return concat("\\slx{", tex::fixed(levels * stem_units_per_level, 1, 4), '}');
}

std::string TremoloNote::dots_text(tex::Speller& speller) const {
  const int dots = music::dots_of(duration());
  return dots == 0 ? "" : concat(dots == 2 ? "\\ppt" : "\\pt", spell(speller).padded());
}

}  // namespace tov::notation
