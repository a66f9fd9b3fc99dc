#include "notation/dynamic_writer.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "input/error_report.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

using music::Dynamic;
using Kind = Dynamic::Kind;

/// Shifts are in tenths of a notehead width.
struct MarkShape {
  int raise_levels;         // always...
  int raise_in_company;     // ...and further when the note has other dynamics too
  int shift_under_up_stem;  // of the mark itself
  int shift_of_hairpin_after;
  int shift_of_hairpin_before;
};

/// In the order of `dynamic_marks`.
constexpr std::array<MarkShape, music::dynamic_marks.size()> mark_shapes = {{
    {1, 0, 4, 22, -27},  // pppp
    {1, 0, 4, 17, -22},  // ppp
    {1, 0, 4, 12, -17},  // pp
    {1, 0, 4, 7, -12},   // p
    {1, 0, 0, 13, -23},  // mp
    {0, 1, 0, 13, -21},  // mf
    {0, 1, 0, 4, -10},   // f
    {0, 1, 4, 8, -17},   // fp
    {0, 1, 4, 12, -21},  // sfz
    {0, 1, 0, 8, -16},   // ff
    {0, 1, 0, 12, -19},  // fff
    {0, 1, 0, 16, -23},  // ffff
}};

constexpr int drop_levels = 5;  // below the note or the staff
constexpr int beam_levels = 5;  // from a head down to a beam whose own level is not known
constexpr int hairpin_raise_levels = 2;
constexpr int between_hairpins_tenths = 3;
constexpr int longest_font_hairpin_points = 192;
constexpr int under_down_stem_tenths = -5;

/// The place below a note from which all its dynamics are set out.
struct Base {
  int level = 0;  // above the bottom line
  int shift_tenths = 0;
  bool stem_up = false;
};

Base base_of(const Site& site) {
  const music::Note& note = site.note();
  if (note.rest) return {-drop_levels};
  if (site.beam && site.beam->stem == music::Stem::down) {
    const std::optional<int> clear = site.beam->clearance.dynamic_level;
    return {(clear ? *clear + 1 : note.level - beam_levels) - site.bottom_line() - drop_levels, under_down_stem_tenths};
  }
  const int below_heads = (site.chord != nullptr ? site.chord->lowest : note.level) - 1 - site.bottom_line();
  if (site.stem() == music::Stem::up || note.duration >= music::whole) {
    return {std::min(below_heads, 0) - drop_levels, 0, true};
  }
  return {std::min(below_heads - nearest(stem_length), 0) - drop_levels, under_down_stem_tenths};
}

/// How far a hairpin starts to the right, to clear the dynamic before it on the same note.
int room_after(const Dynamic& previous) {
  if (previous.kind == Kind::mark) return mark_shapes[previous.mark].shift_of_hairpin_after;
  return previous.kind == Kind::hairpin_end ? between_hairpins_tenths : 0;
}

/// The same for an end and the dynamic after it; not above 0.
int room_before(const Dynamic& next) {
  if (next.kind == Kind::mark) return mark_shapes[next.mark].shift_of_hairpin_before;
  return next.kind == Kind::hairpin_start ? -between_hairpins_tenths : 0;
}

std::string shift_argument(float shift) { return about_equal(shift, 0) ? "0" : concat('{', tex::tenths(shift), '}'); }

std::string in_noteheads(int tenths) { return shift_argument(from_tenths(tenths)); }

/// A PostScript hairpin is shifted in internotes, and from half a head further left.
std::string in_internotes(int tenths) {
  constexpr float notehead_points = 6;
  constexpr float internote_points = 2.5F;
  return shift_argument((from_tenths(tenths) + 0.5F) * notehead_points / internote_points);
}

std::string_view text_font(int music_size) {
  switch (music_size) {
    case 16: return "\\normtype";
    case 24: return "\\bigtype";
    case 29: return "\\Bigtype";
    default: return "\\medtype";
  }
}

void write_mark(tex::Line& line, const Dynamic& mark, const Base& base, bool in_company) {
  const MarkShape& shape = mark_shapes[mark.mark];
  const int level = base.level + shape.raise_levels + (in_company ? shape.raise_in_company : 0) + mark.raise_levels;
  const int shift = base.shift_tenths + (base.stem_up ? shape.shift_under_up_stem : 0) + mark.shift_tenths;
  line.add("\\tovdyn", tex::arg(level), in_noteheads(shift), '\\', music::dynamic_marks[mark.mark]);
}

void write_text(tex::Line& line, const Dynamic& text, const Base& base, int music_size) {
  line.add("\\txtdyn", tex::arg(base.level + text.raise_levels), in_noteheads(base.shift_tenths + text.shift_tenths));
  line.add('{', text_font(music_size), "\\it ", without_trailing_blanks(text.text), '}');
}

}  // namespace

DynamicWriter::DynamicWriter(tex::Line& line, bool postscript, int music_size, const bar::Metrics& metrics,
                             const input::LineStore& store, Reporter& reporter)
    : line_(line),
      postscript_(postscript),
      music_size_(music_size),
      metrics_(metrics),
      store_(store),
      reporter_(reporter) {}

void DynamicWriter::start_bar(const bar::Bar& bar, bool starts_system) {
  if (starts_system) {
    ++system_;
    bar_elemskips_ = 0;
  } else if (bar_ != nullptr) {
    bar_elemskips_ += bar_->elemskips + metrics_.bar_line_elemskips;
  }
  bar_ = &bar;
}

void DynamicWriter::write(const Site& site) {
  const std::span<const Dynamic> dynamics = site.note().dynamics;
  if (dynamics.empty()) return;
  const Base base = base_of(site);
  const int hairpin_level = base.level + hairpin_raise_levels;
  const int last = count_of(dynamics) - 1;
  for (int index = 0; index <= last; ++index) {
    const Dynamic& dynamic = dynamics[index];
    const int shift = base.shift_tenths + dynamic.shift_tenths;
    switch (dynamic.kind) {
      case Kind::mark: write_mark(line_, dynamic, base, last > 0); break;
      case Kind::text: write_text(line_, dynamic, base, music_size_); break;
      case Kind::hairpin_start:
        start_hairpin(site, dynamic, hairpin_level, shift + (index > 0 ? room_after(dynamics[index - 1]) : 0));
        break;
      case Kind::hairpin_end:
        end_hairpin(site, dynamic, hairpin_level, shift + (index < last ? room_before(dynamics[index + 1]) : 0));
        break;
    }
  }
}

void DynamicWriter::start_hairpin(const Site& site, const Dynamic& start, int level, int shift_tenths) {
  const music::Voice& voice = *site.voice.voice;
  Hairpin& hairpin = hairpins_[voice];
  hairpin = {free_number(voice), level, start.raise_levels, std::nullopt, system_, elemskips_to(site)};
  if (!postscript_) return line_.add("\\hpstrt", tex::arg(hairpin.number), in_noteheads(shift_tenths));

  const std::string macro = concat(start.crescendo ? "\\Icresc" : "\\Idecresc", tex::arg(hairpin.number));
  hairpin.start_level = line_.add_level(macro, in_internotes(shift_tenths));
  line_.document().fill(*hairpin.start_level, level + start.raise_levels);  // stays if the hairpin never ends
}

/// A hairpin lies level, as low as the lower of its two notes needs.
void DynamicWriter::end_hairpin(const Site& site, const Dynamic& end, int level, int shift_tenths) {
  const Hairpin hairpin = std::exchange(hairpins_[*site.voice.voice], {});
  const int shared_level = std::min(level, hairpin.level);
  const std::string arguments = concat(tex::arg(hairpin.number), tex::arg(shared_level + end.raise_levels));
  if (!hairpin.start_level) {
    warn_if_cut(site, hairpin);
    return line_.add(end.crescendo ? "\\hpcend" : "\\hpdend", arguments, in_noteheads(shift_tenths));
  }
  line_.add("\\Tcresc", arguments, in_internotes(shift_tenths));
  line_.end();
  line_.document().fill(*hairpin.start_level, shared_level + hairpin.raise_levels);
}

/// A font hairpin is drawn back from its end, but no further than the font's longest, or than the start of its system.
void DynamicWriter::warn_if_cut(const Site& site, const Hairpin& hairpin) const {
  const float start = hairpin.system == system_ ? hairpin.elemskips : 0;
  if ((elemskips_to(site) - start) * metrics_.points_per_elemskip <= longest_font_hairpin_points) return;
  const std::string message = concat("WARNING: Font hairpin cut short at ", longest_font_hairpin_points,
                                     R"( pt; option "Ap" gives PostScript hairpins, which have no limit!)");
  input::report_error(reporter_, store_, site.note().spot, bar_->time.number, message, input::Severity::warning);
}

/// With the fonts a hairpin has its voice's number, unless one that a voice of that number started in an earlier
/// block still holds it. Otherwise, and in PostScript, it has the lowest number that is free.
int DynamicWriter::free_number(const music::Voice& voice) const {
  const auto taken = [this](int number) {
    return std::ranges::find(hairpins_, number, &Hairpin::number) != hairpins_.end();
  };
  if (!postscript_ && !taken(voice.number + 1)) return voice.number + 1;
  int number = 1;
  while (taken(number)) ++number;
  return number;
}

}  // namespace tov::notation
