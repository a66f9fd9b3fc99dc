// Reads a MIDI file back: says whether it is sound, and what it plays.
//
// A file is sound when its lengths add up, every event has its own status byte and data bytes below 128, every note
// that starts ends, and every voice keeps to a channel of its own. A note-off without a start only marks time.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tov::test {

/// Times are ticks, 240 to a quarter note.
struct MidiNote {
  int start = 0;
  int length = 0;  // from note-on to note-off, so without the gap before the next note
  int key = 0;

  auto operator<=>(const MidiNote&) const = default;
};

struct MetaEvent {
  static constexpr int tempo = 0x51;
  static constexpr int meter = 0x58;
  static constexpr int key = 0x59;

  int time = 0;
  int type = 0;
  std::vector<int> data;

  bool operator==(const MetaEvent&) const = default;
};

struct MidiTrack {
  static constexpr int unset = -1;

  int channel = unset;
  int program = unset;
  int pan = unset;
  std::string name;             // the instrument's name, or the conductor's line of text
  std::vector<MidiNote> notes;  // sorted
  std::vector<int> velocities;  // one for each note
  std::vector<MetaEvent> meta;  // in file order, without the name and the end of the track
};

struct MidiReading {
  std::vector<std::string> faults;  // empty when the file is sound; each names its byte
  MidiTrack conductor;
  std::vector<MidiTrack> voices;  // in file order: from the top staff down
};

MidiReading read_midi(std::string_view bytes);

std::ostream& operator<<(std::ostream& out, const MidiNote& note);
std::ostream& operator<<(std::ostream& out, const MetaEvent& event);

}  // namespace tov::test
