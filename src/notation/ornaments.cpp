#include "notation/ornaments.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

using music::Ornament;
using music::Stem;
using Kind = music::OrnamentKind;

enum class Position : std::uint8_t {
  above,       // clear of the note, its stem and the staff
  over_staff,  // like `above`, but a high head does not lift it
  below,
  at_head,  // on the head's own level
  by_head,  // next to the head, on the side away from the stem
};

struct Look {
  std::string_view macro;
  Position position = Position::above;
  int raise_levels = 0;  // makes up for where the glyph has its origin
};

constexpr Look look_of(Kind kind) {
  switch (kind) {
    case Kind::coda: return {"ccoda", Position::over_staff};
    case Kind::small_segno: return {"ssegno", Position::over_staff};
    case Kind::doubtful_sharp: return {"qsharp", Position::above, 2};
    case Kind::doubtful_flat: return {"qflat", Position::above, 1};
    case Kind::doubtful_natural: return {"qnat", Position::above, 2};
    case Kind::question_mark: return {"qedit"};
    case Kind::strong_accent: return {"usfz", Position::above, -2};
    case Kind::accent: return {"usf", Position::above, -2};
    case Kind::editorial_natural: return {"enat", Position::above, 2};
    case Kind::editorial_flat: return {"eflat", Position::above, 1};
    case Kind::editorial_sharp: return {"esharp", Position::above, 2};
    case Kind::wavy_line: return {"trille"};
    case Kind::fermata_below: return {"fermatadown", Position::below};
    case Kind::right_parenthesis: return {"rpn", Position::at_head};
    case Kind::tenuto: return {"st", Position::by_head};
    case Kind::staccato: return {"pz", Position::by_head};
    case Kind::fermata: return {"fermataup", Position::above, -2};
    case Kind::strong_pizzicato: return {"uppz", Position::above, -2};
    case Kind::pizzicato: return {"upz", Position::above, -2};
    case Kind::trill: return {"Trille"};
    case Kind::plus: return {"ptr"};
    case Kind::cross: return {"xtr"};
    case Kind::mordent: return {"mordent"};
    case Kind::shake: return {"shake"};
    case Kind::long_shake: return {"mtr"};
    case Kind::left_parenthesis: return {"lpn", Position::at_head};
  }
  return {};
}

// In levels from the middle line.
constexpr int above_staff = 5;
constexpr int below_staff = -6;
constexpr int outer_space = 3;

// In levels from a head or the tip of its stem.
constexpr int above_note = 2;
constexpr int below_chord = -3;

constexpr int under_beam_levels = 2;    // an ornament stands on its level, so below a beam it goes this much lower
constexpr int sign_height = 3;          // of a fermata, a trill or an accent, from its level
constexpr int articulation_height = 1;  // of a dot or a dash
constexpr int wide_fermata_duration = music::with_dots(music::half, 1);
constexpr int accent_turns_below_levels = -7;
constexpr int turned_accent_raise_levels = 6;
constexpr int slur_clearance_levels = 3;
constexpr float shortest_trill_noteheads = 0.01F;

/// An accent that the user moves far down is taken to be meant below the note.
bool turns_over(const Ornament& ornament) {
  return ornament.kind == Kind::accent && ornament.raise_levels.value_or(0) < accent_turns_below_levels;
}

void append_trill(std::string& text, const Ornament& trill, tex::Pitch pitch) {
  if (trill.trill_noteheads < shortest_trill_noteheads) return append(text, "\\zcharnote", pitch, "{\\it tr}");
  append(text, '\\', look_of(trill.kind).macro, pitch, '{', tex::tenths(trill.trill_noteheads), '}');
}

/// Places the ornaments of one head, in the order in which they are written.
class Placer {
 public:
  Placer(const Site& site, const OrnamentedHead& bearer)
      : site_(site),
        bearer_(bearer),
        level_(bearer.level),
        middle_(site.middle_line()),
        stem_levels_(bearer.duration < music::whole ? nearest(stem_length) : 0),
        on_rest_(site.note().rest && &bearer.head == &site.note()),
        side_(on_rest_ ? Stem::up : music::opposite(site.stem())) {}

  void append_ornament(std::string& text, const Ornament& ornament, tex::Speller& speller, Reach& reach) {
    const int level = level_of(ornament);
    reach_to(reach, ornament, level);
    const tex::Pitch pitch = speller.spell(level, middle_).padded();
    if (!ornament.shift_noteheads) return append_symbol(text, ornament, pitch);
    append(text, "\\roffset{", tex::tenths(*ornament.shift_noteheads), "}{");
    append_symbol(text, ornament, pitch);
    text += '}';
  }

 private:
  void append_symbol(std::string& text, const Ornament& ornament, tex::Pitch pitch) const {
    const Look look = look_of(ornament.kind);
    const bool long_note = bearer_.duration >= wide_fermata_duration;
    if (ornament.kind == Kind::trill || ornament.kind == Kind::wavy_line) return append_trill(text, ornament, pitch);
    if (ornament.kind == Kind::fermata && long_note) return append(text, "\\Fermataup", pitch);
    if (ornament.kind == Kind::fermata_below && long_note) return append(text, "\\Fermatadown", pitch);
    if (turns_over(ornament)) return append(text, "\\lsf", pitch);
    if (look.position == Position::by_head) return append(text, '\\', side_letter(side_), look.macro, pitch);
    append(text, '\\', look.macro, pitch);
  }

  /// A sign stands up from its level, or down where it goes below the note.
  void reach_to(Reach& reach, const Ornament& ornament, int level) const {
    const Position position = look_of(ornament.kind).position;
    if (position == Position::at_head) return;
    const int height = position == Position::by_head ? articulation_height : sign_height;
    const int bottom_line = site_.bottom_line();
    reach.extend(site_.voice.voice->staff, level - bottom_line + (position == Position::below ? -height : height));
  }

  int level_of(const Ornament& ornament) {
    const Look look = look_of(ornament.kind);
    int level = on_rest_ ? level_at_rest(look.position) : level_at_note(look.position);
    if (look.position == Position::above || look.position == Position::over_staff) level = clear_of_slur(level);
    if (turns_over(ornament)) level += turned_accent_raise_levels;
    return level + look.raise_levels + ornament.raise_levels.value_or(0);
  }

  int level_at_rest(Position position) const {
    if (position == Position::at_head) return level_;
    return middle_ + (position == Position::below ? -outer_space : above_staff);
  }

  int level_at_note(Position position) {
    if (position == Position::by_head) return articulation_level();
    if (const std::optional<int> level = level_at_beam()) return *level;
    if (position == Position::at_head) return level_;
    if (position == Position::below) return std::min(bottom(), middle_ - outer_space);
    if (site_.chord != nullptr && level_ == site_.chord->lowest)
      return std::min(bottom() + below_chord, middle_ + below_staff);
    if (position == Position::over_staff && side_ == Stem::up) return middle_ + above_staff;
    return std::max(top() + above_note, middle_ + above_staff);
  }

  /// On the head at the stem's end of a chord, the mark crosses to the tip of the stem, and so does the free side.
  int articulation_level() {
    const ChordShape* chord = site_.chord;
    if (chord == nullptr || level_ != (side_ == Stem::down ? chord->highest : chord->lowest)) return level_;
    side_ = level_ == chord->highest ? Stem::up : Stem::down;
    return side_ == Stem::up ? std::max(level_ + stem_levels_, middle_ + outer_space)
                             : std::min(level_ - stem_levels_, middle_ - outer_space);
  }

  std::optional<int> level_at_beam() const {
    if (!site_.beam) return std::nullopt;
    const BeamClearance& clearance = site_.beam->clearance;
    if (clearance.ornament_head != &bearer_.head || !clearance.ornament_level) return std::nullopt;
    return *clearance.ornament_level - (side_ == Stem::up ? under_beam_levels : 0);
  }

  /// A user who moves one ornament of a head sees to the slur for all of them.
  int clear_of_slur(int level) const {
    const auto is_moved = [](const Ornament& ornament) { return ornament.raise_levels.has_value(); };
    if (!bearer_.slur_level || std::ranges::any_of(bearer_.head.ornaments, is_moved)) return level;
    return std::max(level, *bearer_.slur_level + slur_clearance_levels);
  }

  int top() const { return level_ + (side_ == Stem::down ? stem_levels_ : 0); }
  int bottom() const { return level_ - (side_ == Stem::up ? stem_levels_ : 0); }

  const Site& site_;
  const OrnamentedHead& bearer_;
  int level_;
  int middle_;
  int stem_levels_;
  bool on_rest_;
  Stem side_;  // that is free of the stem
};

}  // namespace

void append_ornaments(std::string& text, const Site& site, const OrnamentedHead& bearer, tex::Speller& speller,
                      Reach& reach) {
  const music::Note& note = site.note();
  const bool parenthesis_follows_dot = &bearer.head == &note && !note.rest && note.is_dotted();
  Placer placer(site, bearer);
  for (const Ornament& ornament : bearer.head.ornaments) {
    if (ornament.kind == Kind::right_parenthesis && parenthesis_follows_dot) continue;
    if (ornament.kind == bearer.drawn_apart) continue;
    placer.append_ornament(text, ornament, speller, reach);
  }
}

}  // namespace tov::notation
