/*
 * Keeps the reader's place while a block is read staff by staff: start_block goes back to the
 * bottom staff, next_staff moves up, and open_second_voice adds a voice to the current staff.
 */
#include "scan/voice_order.h"

#include <numeric>
#include <utility>

#include "common/text.h"

namespace tov::scan {

VoiceOrder::VoiceOrder(int staves) : original_staves_(staves) {
  std::iota(original_staves_.begin(), original_staves_.end(), 0);
}

void VoiceOrder::open_second_voice(const input::Cursor& cursor) {
  if (in_second_voice_) cursor.fail("Cannot have more than two voices on a staff!");
  in_second_voice_ = true;
  ++second_voices_;
  // The new voice is already counted here: with 3 staves, the first second voice is number 4.
  if (voice_number() > music::max_voices) {
    cursor.fail(concat("Cannot have more than ", music::max_voices, " lines of music at once"));
  }
}

void VoiceOrder::next_staff() {
  ++staff_;
  in_second_voice_ = false;
}

void VoiceOrder::start_block() {
  staff_ = 0;
  second_voices_ = 0;
  in_second_voice_ = false;
}

void VoiceOrder::start_block(std::vector<int> original_staves) {
  original_staves_ = std::move(original_staves);
  start_block();
}

}  // namespace tov::scan
