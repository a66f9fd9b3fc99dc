#include "parse/signatures.h"

#include <utility>
#include <vector>

#include "input/commands.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

/// A transposition may well take a key past seven sharps or flats.
constexpr Range key_range = {-9, 9};

music::Note* note_starting_at(int time, music::Voice& voice) {
  int group_start = 0;
  float within_tuplet = 0;
  for (music::Note& note : voice.notes) {
    if (about_equal(within_tuplet, static_cast<float>(time - group_start))) return &note;
    group_start += note.duration;
    within_tuplet = note.duration == 0 ? within_tuplet + note.length : 0;
  }
  return nullptr;
}

}  // namespace

void Signatures::read_meter() {
  block_.meter = input::read_meter(cursor_);
  block_.changes_meter = !grid_.in_first_block();  // else the page opens with it
  grid_.change_meter(block_.meter);
  if (recorder_ != nullptr) recorder_->change_meter(block_.meter);
}

void Signatures::read_key() {
  while (cursor_.take() == 'n') block_.style.omit_naturals = true;
  if (cursor_.current() == 'i') return read_instrument_keys();
  const auto [steps, key, transposes] = input::read_key_command(cursor_);
  if (transposes) {
    transpose(steps, within(key_range, key, cursor_));
  } else {
    change_key(within(key_range, key + key_shift_, cursor_));
  }
  cursor_.take();
}

/// Those of the first block are printed in the preamble.
void Signatures::read_instrument_keys() {
  std::vector<music::InstrumentKey> keys = input::read_instrument_keys(cursor_, survey_.setup.ensemble.instruments());
  staves_.transpose(keys);
  if (recorder_ != nullptr) recorder_->set_instrument_keys(keys, grid_.in_first_block());
  if (!grid_.in_first_block()) block_.instrument_keys = std::move(keys);
}

void Signatures::transpose(int steps, int key) {
  staves_.transpose_all(steps);
  key_shift_ = survey_.opening_key - survey_.setup.key;
  if (recorder_ != nullptr) recorder_->transpose_to(key);
}

/// The change goes with a note of the bottom voice, whichever voice it is typed in. Before the first note it is
/// heard all the same, but the page opens with it.
void Signatures::change_key(int key) {
  if (grid_.in_first_block() && voice_.bar() == 0 && voice_.at_bar_line()) {
    block_.key = key;
    block_.key_change = {0, key};
  } else if (voice_.is_bottom() || (voice_.at_bar_line() && voice_.bar() == count_of(block_.voices.front().bar_ends))) {
    voice_.next().key_change = key;
  } else if (music::Note* note = note_starting_at(voice_.time(), block_.voices.front())) {
    note->key_change = key;
  } else {
    cursor_.fail("No note of voice 1 starts at this key change!");
  }
}

void Signatures::end_block() {
  float time = 0;
  for (const music::Note& note : block_.voices.front().notes) {
    if (note.key_change) {
      block_.key = *note.key_change;
      block_.key_change = {nearest(time), block_.key};
    }
    time += note.length;
  }
}

}  // namespace tov::parse
