// The "G" symbol: a group of grace notes before the next note, or after the last one.
#pragma once

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

void read_grace_group(input::Cursor& cursor, VoiceBuilder& voice);

}  // namespace tov::parse
