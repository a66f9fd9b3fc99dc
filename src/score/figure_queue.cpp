#include "score/figure_queue.h"

#include "common/numbers.h"
#include "notation/figure_writer.h"

namespace tov::score {

FigureQueue::FigureQueue(const music::Voice& voice, notation::Reach& reach)
    : unfinished_(voice.figures), figure_line_(voice.figure_line.value_or(0)), reach_(&reach) {}

/// The figures before the first that no earlier bar holds are done with, so a long block is not read again from its
/// start for each bar.
void FigureQueue::start_bar(const music::BarTime& bar) {
  while (!unfinished_.empty() && unfinished_.front().time < bar.start) unfinished_ = unfinished_.subspan(1);
  waiting_ = unfinished_;
  bar_ = bar;
  skip_other_bars();
}

void FigureQueue::write_next(tex::Line& line, float steps_back) {
  reach_->lower_figures(figure_line_, notation::write_figure(line, waiting_.front(), figure_line_, steps_back));
  waiting_ = waiting_.subspan(1);
  skip_other_bars();
}

/// The user may delay a figure into a later bar, so those of one bar need not stand together.
void FigureQueue::skip_other_bars() {
  while (!waiting_.empty() && (next_time() < 0 || next_time() >= static_cast<float>(bar_.length))) {
    waiting_ = waiting_.subspan(1);
  }
}

}  // namespace tov::score
