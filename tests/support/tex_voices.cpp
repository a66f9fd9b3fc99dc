/*
 * Keeps the place of the current voice and checks it at each change of voice, staff or group.
 * Opening a group starts voice 0 of staff 0; each later change first judges the voice that ends,
 * then starts the next with no steps and no transposition. Calls that need an open group report
 * its absence and otherwise do nothing, so reading can go on after a fault.
 */
#include "support/tex_voices.h"

#include <cmath>
#include <cstddef>

namespace tov::test {
namespace {

constexpr int levels_per_octave = 7;
constexpr int voices_per_staff = 2;
constexpr double step_tolerance = 0.001;  // shifts are written in hundredths of a step

bool same_step(double a, double b) { return std::abs(a - b) < step_tolerance; }

}  // namespace

void TexVoices::open_notes(Group group, std::string_view where) {
  expect_closed(where);
  place_.group = group;
  begin_voice(0, 0);
}

void TexVoices::next_voice(std::string_view where) {
  if (!expect_notes(where)) return;
  // After the fault the extra voice is read as voice 1 again, which keeps the index within the two
  // voices of a staff.
  if (place_.voice == 1) faults_.add(where, "starts a third voice on the staff");
  end_voice(where);
  begin_voice(place_.staff, 1);
}

void TexVoices::next_staff(std::string_view where) {
  if (!expect_notes(where)) return;
  end_voice(where);
  begin_voice(place_.staff + 1, 0);
}

void TexVoices::close_notes(std::string_view where) {
  if (!expect_notes(where)) return;
  end_voice(where);
  beams_.end_notes_group();
  place_ = {};
}

void TexVoices::expect_closed(std::string_view where) {
  if (in_notes()) faults_.add(where, "comes before the notes group is closed");
}

void TexVoices::move(double steps, std::string_view where) {
  if (expect_notes(where)) place_.steps += steps;
}

void TexVoices::begin_graces(std::string_view where) {
  if (steps_before_graces_) faults_.add(where, "starts grace notes among grace notes");
  // The position is kept so that end_graces can tell whether the grace notes gave back every step
  // they took.
  steps_before_graces_ = place_.steps;
}

void TexVoices::end_graces(std::string_view where) {
  if (!steps_before_graces_) {
    faults_.add(where, "ends grace notes that never started");
  } else if (!same_step(place_.steps, *steps_before_graces_)) {
    faults_.add(where, "lets grace notes move the voice");
  }
  steps_before_graces_.reset();
}

// Octave marks add up and stay in force: after two marks up, every later head of the voice is 14
// levels higher, until begin_voice clears the shift.
void TexVoices::follow(const Pitch& pitch) { place_.transpose += levels_per_octave * pitch.octaves; }

void TexVoices::add_head(int level, bool grace, std::string_view where) {
  if (!expect_notes(where)) return;
  auto& staff = (grace ? reading_.grace_heads : reading_.heads)[static_cast<std::size_t>(place_.staff)];
  staff[static_cast<std::size_t>(place_.voice)].push_back(level + place_.transpose);
}

bool TexVoices::expect_notes(std::string_view where) {
  if (!in_notes()) faults_.add(where, "stands outside a notes group");
  return in_notes();
}

void TexVoices::begin_voice(int staff, int voice) {
  place_ = {place_.group, staff, voice};
  // Staff 1, voice 1 becomes 3, so no two voices of a group share a number.
  beams_.begin_voice(voices_per_staff * staff + voice);
  // Staves are reached one by one from the bottom, so a new one is always the next to add.
  if (static_cast<std::size_t>(staff) == reading_.heads.size()) {
    reading_.heads.emplace_back();
    reading_.grace_heads.emplace_back();
  }
}

void TexVoices::end_voice(std::string_view where) {
  const double steps = place_.steps;
  // A total of 1.9995 passes as 2 steps, but 2.5 does not. Moving backwards is caught below for
  // both kinds of group.
  if (place_.group == Group::widthless && steps > step_tolerance) {
    faults_.add(where, "ends a voice that runs past the end of its notes group");
  } else if (steps < -step_tolerance || !same_step(steps, std::round(steps))) {
    faults_.add(where, "ends a voice that is off the steps of its notes group");
  }
  if (steps_before_graces_) faults_.add(where, "ends a voice among its grace notes");
  steps_before_graces_.reset();
}

}  // namespace tov::test
