#include "notation/chord_head.h"

#include <algorithm>

#include "common/text.h"

namespace tov::notation {
namespace {

constexpr int beams_of_breve = -3;

/// Both notes of a tremolo show the duration of the pair, and none is drawn longer than a half note.
HeadLook tremolo_look(int pair_duration) {
  return {pair_duration >= music::half ? music::half : music::quarter, pair_duration % 12 == 0 ? 1 : 0};
}

HeadLook member_look(const Site& site) {
  const music::Note& note = site.note();
  if (note.tuplet && note.tuplet->tremolo) return tremolo_look(site.voice.notes[site.index + 1].duration);
  const music::Note* before = note.tuplet || site.index == 0 ? nullptr : &site.voice.notes[site.index - 1];
  if (before != nullptr && before->tuplet && before->tuplet->tremolo) return tremolo_look(note.duration);

  const bool after_dotted = before != nullptr && before->member && before->member->dotted;
  const int beams = std::clamp(site.place().beams + (after_dotted ? 1 : 0), beams_of_breve, 0);
  return {music::quarter << -beams, note.member->dotted || note.member->looks_dotted ? 1 : 0};
}

}  // namespace

HeadLook head_look(const Site& site) {
  const music::Note& note = site.note();
  if (note.member) return member_look(site);
  return {note.duration, !note.is_dotted() ? 0 : note.double_dotted ? 2 : 1};
}

std::string chord_head_macro(HeadLook look, music::HeadShift shift) {
  if (look.duration == music::breve) return "\\zbreve";
  const char side = shift == music::HeadShift::left ? 'l' : shift == music::HeadShift::right ? 'r' : 'z';
  const char form = look.duration >= music::whole ? 'w' : look.duration >= music::half ? 'h' : 'q';
  return concat('\\', side, form).append(look.dots, 'p');
}

}  // namespace tov::notation
