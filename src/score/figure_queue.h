// The figures of one voice, bar by bar, each written as soon as the voice has reached its time.
#pragma once

#include <span>

#include "common/numbers.h"
#include "music/block.h"
#include "notation/reach.h"
#include "tex/line.h"

namespace tov::score {

/// Times are in 64ths from the start of the bar, and `now` is the time of TeX's present place in the voice. The queue
/// lasts for one block, whose bars come in order.
class FigureQueue {
 public:
  FigureQueue(const music::Voice& voice, notation::Reach& reach);

  void start_bar(const music::BarTime& bar);

  /// All that are due before `limit`, each moved to its own time. `gap` is what one step of the notes group lasts.
  void write_before(tex::Line& line, float limit, float now, float gap) {
    while (!waiting_.empty() && next_time() < limit - tolerance) write_next(line, (now - next_time()) / gap);
  }
  /// The next one, if it is due right now.
  void write_due(tex::Line& line, float now) {
    if (!waiting_.empty() && about_equal(next_time(), now)) write_next(line, 0);
  }

 private:
  float next_time() const { return static_cast<float>(waiting_.front().time - bar_.start); }
  void write_next(tex::Line& line, float steps_back);
  void skip_other_bars();

  std::span<const music::Figure> unfinished_;  // from the first that no earlier bar holds
  std::span<const music::Figure> waiting_;     // of this bar
  int figure_line_;
  notation::Reach* reach_;
  music::BarTime bar_;
};

}  // namespace tov::score
