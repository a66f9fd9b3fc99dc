/*
 * Reports numbered spans that are opened twice or used while closed. One bit for each number is
 * enough for OpenSpans. OpenBeams may meet a use before the opening, so it sets the first such use
 * aside until another voice opens the beam or the notes group ends. Its rules compare voices, so
 * begin_voice must come before the calls for that voice.
 */
#include "support/tex_spans.h"

namespace tov::test {
namespace {

constexpr std::string_view already_open = "opens a number that is already open";
constexpr std::string_view not_open = "uses a number that is not open";

}  // namespace

void OpenSpans::open(std::size_t number, std::string_view where) {
  if (open_[number]) faults_.add(where, already_open);
  open_.set(number);
}

void OpenSpans::end(std::size_t number, std::string_view where) {
  if (!open_[number]) faults_.add(where, not_open);
  open_.reset(number);
}

void OpenBeams::end_notes_group() {
  begin_voice(nobody);
  for (Beam& beam : beams_) {
    if (beam.ender == nobody && beam.early_user == nobody) continue;
    report_unopened(beam.early_use);
    beam.ender = beam.early_user = nobody;
    beam.last_note_due = false;
  }
}

void OpenBeams::end_piece() {
  for (const Beam& beam : beams_) {
    if (!beam.opening.empty()) faults_.add(beam.opening, "opens a beam that never ends");
  }
}

void OpenBeams::open(std::size_t number, std::string_view where) {
  Beam& beam = beams_[number];
  if (!beam.opening.empty()) faults_.add(where, already_open);
  if (beam.early_user == voice_) report_unopened(beam.early_use);
  // If voice 0 ends beam 3 and voice 1 then opens it, the beam is complete: it stays closed, and
  // voice 0 is still known as its ender.
  const bool already_ended = !beam.early_use.empty() && beam.ender != nobody;
  const int ender = already_ended ? beam.ender : nobody;
  beam = {already_ended ? std::string_view() : where, ender, false, {}, nobody};
}

void OpenBeams::join(std::size_t number, std::string_view where) {
  Beam& beam = beams_[number];
  // The first note after the end belongs to the beam, though the beam is closed by then.
  if (!beam.last_note_due) use(beam, where);
  beam.last_note_due = false;
}

void OpenBeams::change(std::size_t number, std::string_view where) { use(beams_[number], where); }

void OpenBeams::end(std::size_t number, std::string_view where) {
  Beam& beam = beams_[number];
  use(beam, where);
  beam.opening = {};
  beam.ender = voice_;
  beam.last_note_due = true;
}

void OpenBeams::use(Beam& beam, std::string_view where) {
  if (!beam.opening.empty()) return;
  // A use after another voice's end passes, since voices that sound together are written one after
  // the other.
  if (beam.ender == voice_) {
    faults_.add(where, not_open);
  } else if (beam.ender == nobody && beam.early_use.empty()) {
    beam.early_use = where;
    beam.early_user = voice_;
  }
}

void OpenBeams::report_unopened(std::string_view& use) {
  if (!use.empty()) faults_.add(use, not_open);
  use = {};
}

}  // namespace tov::test
