/*
 * Runs the second pass over the input. Each block is parsed, recorded if MIDI is wanted, given its
 * missing accidentals and then written bar by bar. For each bar the writer settles whether a
 * system, a movement or a page begins there, and has its members write the matching TeX. They
 * write to one document in the order in which they are called, and several share the metrics,
 * spacing and reach of the current system, so the order of the calls is part of the result. At the
 * end the heights of the systems are sorted by page for the caller.
 */
#include "score/score.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>

#include "bar/bar.h"
#include "common/numbers.h"
#include "common/progress.h"
#include "common/text.h"
#include "input/error_report.h"
#include "parse/parser.h"
#include "score/bar_lines.h"
#include "score/bar_margin.h"
#include "score/bar_writer.h"
#include "score/next_bar.h"
#include "score/page_accidentals.h"
#include "score/pages.h"
#include "score/preamble.h"
#include "score/signature_changes.h"
#include "score/signatures.h"
#include "score/systems.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

/// A multibar rest that follows a key or meter starts so many music sizes further left.
constexpr float multibar_rest_shift = -0.2F;
// Added to the height of the system's bar number: at the usual 3 with no raise, the header level
// is 3 + 15 = 18.
constexpr int header_levels_above_bar_number = 15;
constexpr int bar_number_levels = 3;  // from the level that \raisebarno gives to the top of the digits

/// Decides what comes when; the members know how it is written.
class ScoreWriter {
 public:
  ScoreWriter(tex::Document& document, const input::LineStore& store, const scan::Survey& survey,
              const layout::Layout& layout, Reporter& reporter);

  void write_block(const music::Block& block);
  void end_piece(Score& score);
  /// The one being written, or the last one.
  int bar_number() const { return bar_number_; }

 private:
  void write_bar(const music::Block& block, int index);
  // Asked while the system in question is still uncounted, because begin_next runs later, in
  // cross_bar_line.
  bool movement_is_due() const { return !movements_.empty() && systems_.begun() >= movements_.front().system; }
  void show_progress(const NextBar& bar);
  BarStart cross_bar_line(const NextBar& bar);
  void start_first_system(const NextBar& bar);
  void write_top(const music::Block& block, const music::HeaderText* heading);
  int break_system(const NextBar& bar);
  int bar_number_raise(const NextBar& bar);
  void start_movement(const NextBar& bar, const music::Movement& movement);
  void break_page(const music::Block& block, const music::HeaderText* heading);
  void enter_system();

  tex::Document& document_;
  const scan::Survey& survey_;
  Reporter& reporter_;
  Progress progress_;
  Pages pages_;
  // Members are built in the order of declaration. The bar lines, the margin and the bar writer
  // take parts of systems_ and clefs_ in the constructor, so these two must stay above them.
  Systems systems_;
  Clefs clefs_;
  SignatureChanges changes_;
  BarLines bar_lines_;
  BarMargin margin_;
  BarWriter bar_writer_;

  bar::BarLayout bar_layout_;
  int bars_written_ = 0;
  int bar_number_ = 0;
  music::Clef last_top_clef_ = music::treble_clef;  // with which the last bar began
  std::deque<music::Movement> movements_;           // waiting for their systems
  std::vector<layout::WrittenPage> written_pages_;
  std::vector<int> page_of_system_;
};

ScoreWriter::ScoreWriter(tex::Document& document, const input::LineStore& store, const scan::Survey& survey,
                         const layout::Layout& layout, Reporter& reporter)
    : document_(document),
      survey_(survey),
      reporter_(reporter),
      progress_(reporter),
      pages_(document, survey, layout.pages, reporter),
      systems_(document, survey, layout),
      clefs_(document),
      changes_(document),
      bar_lines_(document, systems_.spacing(), layout.notehead_points),
      margin_(document, systems_.metrics(), systems_.spacing(), clefs_, survey.setup.music_size),
      bar_writer_(document, store, survey, systems_.metrics(), systems_.spacing(), clefs_, systems_.figure_drops(),
                  systems_.reach(), reporter) {}

void ScoreWriter::write_block(const music::Block& block) {
  pages_.start_block(block);
  clefs_.start_block(block);
  changes_.start_block(block);
  for (const music::Movement& movement : block.movements) {
    // As each queued movement has a system above 0, none is due before the first system, and
    // start_first_system need not look for one.
    if (movement.system > 0) movements_.push_back(movement);
  }

  // No page break comes before the first bar, so the first page gets its titles and heading here.
  if (bars_written_ == 0) write_top(block, block.header ? &*block.header : nullptr);
  for (int index = 0; index < count_of(block.bars); ++index) write_bar(block, index);
  bar_lines_.end_block(block);
}

// Beams, the last system and the last bar line are finished first, because end_last writes \bye,
// after which TeX reads no more. The pages are moved out at the end, so the writer can't be used
// again.
void ScoreWriter::end_piece(Score& score) {
  bar_writer_.beams().end_piece();
  score.spacing_factors = systems_.close_last();
  score.ignored_ending = bar_lines_.end_piece();
  pages_.end_last();
  // Turns the page of each system into the systems of each page: pages 0, 0, 1 give two systems to
  // the first page and one to the second.
  for (int system = 0; system < count_of(page_of_system_); ++system) {
    const int index = page_of_system_[system];
    if (index >= count_of(written_pages_)) written_pages_.resize(index + 1);
    layout::WrittenPage& page = written_pages_[index];
    page.systems.push_back(systems_.reaches()[system]);
    page.staves.push_back(systems_.staves()[system]);
  }
  score.pages = std::move(written_pages_);
}

void ScoreWriter::write_top(const music::Block& block, const music::HeaderText* heading) {
  // Must run after the page has been turned: index 2 makes three entries, and back() is then the
  // page that is being opened.
  written_pages_.resize(pages_.index() + 1);
  layout::WrittenPage& page = written_pages_.back();
  page.compact = pages_.is_compact();
  page.closes_up = block.style.equal_spacing;
  if (const std::optional<float> heading_room = pages_.write_top(block, heading)) {
    page.has_titles = true;
    page.heading_room = *heading_room;
  }
}

void ScoreWriter::write_bar(const music::Block& block, int index) {
  // bars_written_ counts the bars before this one, so it is also this bar's index in the whole
  // piece, whereas index starts again in each block.
  const bool starts_system = systems_.next_begins_at(bars_written_);
  const NextBar next = {block, index, starts_system, starts_system && movement_is_due()};
  bar_number_ = next.number();
  document_.line("% Bar count ", next.number());
  if (!survey_.optimise) show_progress(next);

  margin_.write_before(next);
  // prepare must come before the bar line is written and complete after it, since TeX takes their
  // output in that order.
  bar_lines_.prepare(next);
  const BarStart start = cross_bar_line(next);
  bar_lines_.complete(next);
  // Asked after cross_bar_line, which has counted the new system, so that the first on the page is
  // found at 1.
  if (starts_system && block.style.equal_spacing && pages_.at_first_of_several_systems()) document_.line("\\starteq%");

  // Taken before the bar is laid out and written, so that it holds the clef at the bar's start. It
  // comes after cross_bar_line, where a break still needs the clef of the bar before.
  last_top_clef_ = clefs_.in_force().back();
  const music::TimeOrder& notes = survey_.bars[bars_written_].notes;
  bar::Bar& bar = bar_layout_.lay_out(block, index, notes, clefs_.in_force(), systems_.metrics().law, reporter_);
  // The bar is written while the arguments are worked out, so end_bar runs when its TeX already
  // stands in the document.
  margin_.end_bar(next, bar_writer_.write(block, bar, start));
  ++bars_written_;
}

void ScoreWriter::show_progress(const NextBar& bar) {
  if (bar.is_multibar_rest()) {
    progress_.multibar_rest(bar.number(), bar.block.multibar_rest->count);
  } else {
    progress_.bar(bar.number());
  }
}

BarStart ScoreWriter::cross_bar_line(const NextBar& bar) {
  // Has to be first: show() and the calls below rely on the key and meter changes that it sets for
  // this bar.
  changes_.start_bar(bar);
  BarStart start{.starts_system = bar.starts_system};
  if (bar.starts_system || changes_.show()) {
    // At music size 20 the rest moves by -0.2 * 20 = -4.
    start.multibar_rest_shift = multibar_rest_shift * static_cast<float>(survey_.setup.music_size);
  }
  if (!bar.starts_system) {
    changes_.draw_bar_line();
  } else if (!systems_.any_begun()) {
    start_first_system(bar);
  } else {
    start.header_level = break_system(bar) + header_levels_above_bar_number;
  }
  return start;
}

void ScoreWriter::start_first_system(const NextBar& bar) {
  systems_.begin_next(bar.block.ensemble.staves());
  changes_.start_piece();
  enter_system();
}

/// Returns the height of the new system's bar number.
int ScoreWriter::break_system(const NextBar& bar) {
  const music::Block& block = bar.block;
  const bool breaks_slurs = survey_.postscript_slurs && block.style.break_slurs;
  // Open slurs are ended before anything of the break is written and resumed once the new system
  // is entered; the same flag guards both, so that they stay paired.
  if (breaks_slurs) bar_writer_.slurs().end_open_slurs(block.ensemble);
  systems_.begin_next(block.ensemble.staves());

  const int usual_height = bar_number_height(survey_);
  const int raise = bar_number_raise(bar);
  // Room for the top of the digits: usual height 3, raise 2 and 3 levels of digits reach 8 above
  // the top line.
  systems_.reach().extend(block.ensemble.staves() - 1,
                          music::top_line_height + usual_height + raise + bar_number_levels);
  // The raised height holds for this one break, during which the number is printed; the usual one
  // is put back below.
  if (raise > 0) document_.line(bar_number_setting(usual_height + raise), '%');
  std::optional<music::Movement> movement;
  if (bar.starts_movement) {
    // Copied, because pop_front destroys the element and the movement is needed again after the
    // break.
    movement = movements_.front();
    movements_.pop_front();
    start_movement(bar, *movement);
  }
  // The new system isn't counted yet, so this asks about the page that the old one stands on.
  if (pages_.is_full()) {
    break_page(block, bar.index == 0 && block.header ? &*block.header : nullptr);
  } else {
    changes_.break_line();
  }
  if (raise > 0) document_.line(bar_number_setting(usual_height), '%');
  if (movement && movement->continue_bar_numbers) document_.line("\\startbarno1");

  enter_system();
  if (breaks_slurs) bar_writer_.slurs().resume_open_slurs(block.ensemble);
  return usual_height + raise;
}

/// A bar number that is no narrower than the key signature reaches any slur that runs on into its system.
int ScoreWriter::bar_number_raise(const NextBar& bar) {
  const std::optional<int> slur_level = bar_writer_.slurs().take_top_slur_level(bar.block, bar.index);
  // With two flats, bar 12 may be raised, as two signs are no more than two digits; bar 9 may not.
  if (!slur_level || std::abs(bar.block.key) > count_of(concat(bar.number()))) return 0;
  // The slur is measured on the staff that it comes from, unless a new block has set the clefs afresh.
  const music::Clef& clef = bar.index == 0 ? clefs_.in_force().back() : last_top_clef_;
  return std::max(0, *slur_level - clef.middle_line - 1 - bar_number_height(survey_));
}

void ScoreWriter::start_movement(const NextBar& bar, const music::Movement& movement) {
  for (const std::string& setting : movement.name_settings) document_.line(setting, '%');
  const int ending = bar_lines_.movement_ending(bar);
  if (movement.continue_bar_numbers) document_.line("\\advance\\barno1\\startbarno\\barno%");
  document_.line("\\newmovement", tex::arg(movement.gap_internotes), ending, tex::arg(bar.block.ensemble.instruments()),
                 '%');
  changes_.start_movement();
  // begin_next has already run, so the gap is added to the reach of the new system and not to that
  // of the old.
  systems_.reach().skip_before += movement.gap_internotes;
  if (movement.indentation) {
    document_.line("\\parindent ", whole_part(*movement.indentation * survey_.page_size.width), "pt");
  }
}

void ScoreWriter::break_page(const music::Block& block, const music::HeaderText* heading) {
  // The old page's last system must be closed before turn writes the foot, and the meter for the
  // new page can be given only after it.
  changes_.end_page();
  pages_.turn(block.style);
  changes_.start_page();
  write_top(block, heading);
}

// Called after any page turn, so that the system is counted on the page where it stands and takes
// that page's staff distance.
void ScoreWriter::enter_system() {
  pages_.add_system();
  page_of_system_.push_back(pages_.index());
  systems_.metrics().staff_distance = pages_.staff_distance();
}

/// The texts of a block without bars stand at the first bar of the next.
void pass_on_texts(music::Block& empty, music::Block& next) {
  // The next block's own text wins. If that block has no bars either, it is kept in its turn, so a
  // text passes through several empty blocks.
  if (!next.header) next.header = std::move(empty.header);
  if (!next.lower_text) next.lower_text = std::move(empty.lower_text);
}

}  // namespace

Score write_score(const std::string& job, const input::LineStore& store, const scan::Survey& survey,
                  const layout::Layout& layout, midi::Recorder* recorder, Reporter& reporter) {
  Score score;
  write_preamble(score.document, job, survey, layout);
  ScoreWriter writer(score.document, store, survey, layout, reporter);
  parse::Parser parser(store, survey, score.document, recorder, reporter);
  PageAccidentals accidentals(survey);
  try {
    std::optional<music::Block> without_bars;
    while (std::optional<music::Block> block = parser.next_block()) {
      if (without_bars) pass_on_texts(*without_bars, *block);
      // Recorded before the accidentals are completed, which is done for the printed page.
      if (recorder != nullptr) recorder->record(*block);
      accidentals.complete(*block);
      writer.write_block(*block);
      if (block->bars.empty()) {
        // Held back from reuse, because its texts are still to be handed to the next block.
        without_bars = std::move(block);
      } else {
        without_bars.reset();
        parser.reuse(std::move(*block));
      }
    }
    writer.end_piece(score);
  } catch (const InputFault& fault) {
    input::fail_at(reporter, store, fault.spot, writer.bar_number(), fault.message);
  }
  return score;
}

void warn_of_ignored_ending(const Score& score, Reporter& reporter) {
  if (!score.ignored_ending) return;
  reporter.console();
  reporter.both(concat(R"( R? , ? not "d","r",or"b","z"; rptfq2:)", *score.ignored_ending));
}

}  // namespace tov::score
