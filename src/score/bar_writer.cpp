#include "score/bar_writer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/numbers.h"
#include "score/bar_rests.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

/// In four characters.
// In levels.
constexpr int header_text_levels = 4;  // of a heading in \bigfont
constexpr int lower_text_level = -6;
constexpr int lower_text_depth = 1;

tex::Fixed step_text(float elemskips) {
  if (elemskips > 9.995F) return tex::fixed(elemskips, 1, 4);
  if (elemskips > 0.995F) return tex::fixed(elemskips, 2, 4);
  return tex::fixed(static_cast<float>(nearest(100 * elemskips)) / 100, 2, 4);
}

}  // namespace

BarWriter::BarWriter(tex::Document& document, const input::LineStore& store, const scan::Survey& survey,
                     const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs, notation::FigureDrops& drops,
                     notation::Reach& reach, Reporter& reporter)
    : metrics_(metrics),
      spacing_(spacing),
      line_(document),
      mid_bar_(document, metrics, spacing, clefs),
      clearances_(metrics, spacing),
      reach_(reach),
      symbols_(line_, store, survey, metrics, drops, reach, reporter) {}

const BarEnd& BarWriter::write(const music::Block& block, bar::Bar& bar, const BarStart& start) {
  start_bar(block, bar, start);
  for (const bar::SpacingBlock& group : bar.blocks) {
    clearances_.make_room(bar, group);
    mid_bar_.write(block, bar, group);
    write_group(block, bar, group, start);
  }
  write_graces_at_bar_line(block.ensemble, bar);

  end_bar(bar);
  if (block.is_multibar_rest(bar.index)) {
    write_multibar_rest(line_, block, start.multibar_rest_shift);
  } else if (std::ranges::any_of(bar.voices, [&](const auto& voice) { return is_centred_rest(bar, voice); })) {
    write_centred_rests(line_, block.ensemble, bar, reach_);
    end_.has_centred_rest = true;
  }
  return end_;
}

void BarWriter::start_bar(const music::Block& block, const bar::Bar& bar, const BarStart& start) {
  clearances_.start_bar(bar, block.style);
  symbols_.start_bar(block, bar, start.starts_system);
  if (bar.index == 0) {
    figures_.clear();
    for (const bar::BarVoice& voice : bar.voices) figures_.emplace_back(*voice.voice, reach_);
  }
  for (FigureQueue& figures : figures_) figures.start_bar(bar.time);
  group_notes_.resize(bar.voices.size());
}

void BarWriter::write_group(const music::Block& block, const bar::Bar& bar, const bar::SpacingBlock& group,
                            const BarStart& start) {
  const bool starts_block = bar.index == 0 && group.first == 0;
  line_.add("\\pnotes{", step_text(group.step), '}');
  sort_by_voice(bar, group);
  for (int index = 0; index < count_of(bar.voices); ++index) {
    const music::Voice& voice = *bar.voices[index].voice;
    if (voice.upper) {
      line_.add("\\nextvoice");
    } else {
      if (voice.staff > 0) line_.add(block.ensemble.separator_after(voice.staff - 1));
      if (starts_block && voice.staff + 1 == block.ensemble.staves()) write_texts(block, start);
    }
    write_voice(bar, group, index);
  }
  line_.add("\\en");
  line_.end();
}

/// A heading at the start of a system begins over its clef; one inside a system, at its own bar.
void BarWriter::write_texts(const music::Block& block, const BarStart& start) {
  const int top_staff = block.ensemble.staves() - 1;
  if (block.header) {
    reach_.extend(top_staff, start.header_level + block.header->raise_levels + header_text_levels);
    line_.add("\\zcharnote{", Padded{start.header_level + block.header->raise_levels, 2}, "}{\\bigfont",
              start.starts_system ? "\\kern-30pt " : " ");
    line_.add(block.header->text, '}');
  }
  if (block.lower_text) {
    reach_.extend(top_staff, lower_text_level - lower_text_depth);
    line_.add("\\zcharnote{", lower_text_level, "}{\\tempo\\kern-10pt ", *block.lower_text, '}');
  }
}

/// Steps are counted rather than worked out from times, whose rounding in x-tuplets would add up to a step too many.
void BarWriter::sort_by_voice(const bar::Bar& bar, const bar::SpacingBlock& group) {
  for (std::vector<GroupNote>& notes : group_notes_) notes.clear();
  int step = 0;
  for (const music::Slice& slice : bar.slices_of(group)) {
    group_notes_[slice.voice].push_back({slice.note, slice.start, step});
    if (slice.gap >= tolerance) ++step;
  }
}

void BarWriter::write_voice(const bar::Bar& bar, const bar::SpacingBlock& group, int index) {
  const bar::BarVoice& voice = bar.voices[index];
  FigureQueue& figures = figures_[index];
  std::span<const bar::ExtraSpace> spaces = clearances_.extra_spaces();
  const bool centred = is_centred_rest(bar, voice);  // it takes no step
  float now = group.start;
  int step = 0;  // that TeX has reached
  symbols_.start_voice(voice);
  for (const GroupNote& entry : group_notes_[index]) {
    now = skip(entry.step - step, now, group.gap, figures);
    symbols_.start_shift(voice.notes[entry.note]);
    write_spaces(spaces, entry.start);
    figures.write_due(line_, now);
    symbols_.write(voice, entry.note, clearances_.of(index, entry.note), group);
    if (!centred) now += group.gap;
    step = entry.step + 1;  // the note has taken its step
  }
  const int end = nearest(bar.slices[group.last].start + group.gap);
  figures.write_before(line_, static_cast<float>(end), now, group.gap);
}

/// Steps past the times at which only other voices have notes, and returns the time reached.
float BarWriter::skip(int steps, float now, float gap, FigureQueue& figures) {
  figures.write_before(line_, now, now, gap);
  for (; steps > 0; --steps) {
    line_.add("\\sk");
    now += gap;
    figures.write_before(line_, now, now, gap);
  }
  return now;
}

/// Every voice repeats the extra spaces that it has come to, so that the voices stay aligned.
void BarWriter::write_spaces(std::span<const bar::ExtraSpace>& waiting, float time) {
  for (; !waiting.empty() && waiting.front().time < time + tolerance; waiting = waiting.subspan(1)) {
    const auto [points, elemskips] = waiting.front().room;
    // Only a space that the user has made negative may draw the notes closer.
    spacing_.fill_later(line_.add_space(), {points, points > 0 ? elemskips : -elemskips});
  }
}

/// They get a notes group of their own, which has no width.
void BarWriter::write_graces_at_bar_line(const music::Ensemble& ensemble, const bar::Bar& bar) {
  std::optional<int> staff;
  for (const bar::BarVoice& voice : bar.voices) {
    const LastGraces graces = last_graces(bar, voice, metrics_);
    if (!graces.stands_at_bar_line()) continue;
    if (!staff) line_.add("\\znotes");
    if (staff == voice.voice->staff) line_.add("\\nextvoice");  // ends the other voice's octave
    for (int below = staff.value_or(0); below < voice.voice->staff; ++below) line_.add(ensemble.separator_after(below));
    staff = voice.voice->staff;
    symbols_.start_voice(voice);
    symbols_.write_graces_at_bar_line(voice, graces);
  }
  if (!staff) return;
  line_.add("\\en%");
  line_.end_as_it_is();
}

/// The tails keep their room from bar to bar.
void BarWriter::end_bar(const bar::Bar& bar) {
  std::vector<BarEnd::Tail> tails = std::move(end_.tails);
  tails.clear();
  tails.reserve(bar.voices.size());
  end_ = {.tails = std::move(tails), .last_gap = bar.blocks.back().gap, .last_squeeze = bar.blocks.back().squeeze};
  for (int index = 0; index < count_of(bar.voices); ++index) {
    const bar::BarVoice& voice = bar.voices[index];
    add_last_note(end_, bar, voice, clearances_.of(index, count_of(voice.notes) - 1).chord, metrics_);
  }
}

}  // namespace tov::score
