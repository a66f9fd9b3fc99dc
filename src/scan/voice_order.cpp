#include "scan/voice_order.h"

#include "common/text.h"

namespace tov::scan {

void VoiceOrder::open_second_voice(const input::Cursor& cursor) {
  if (in_second_voice_) cursor.fail("Cannot have more than two voices on a staff!");
  in_second_voice_ = true;
  ++second_voices_;
  if (voice_number() > music::max_voices) {
    cursor.reporter().fail_on_console(concat("Cannot have more than ", music::max_voices, " lines of music at once"));
  }
}

void VoiceOrder::next_staff() {
  ++staff_;
  in_second_voice_ = false;
}

}  // namespace tov::scan
