/*
 * Parses a MIDI file held in memory into a conductor track and the voices after it. Bytes is a
 * cursor that checks each step and throws a Fault; read_file cuts the file into chunks with it and
 * gives each track chunk to a fresh TrackReader. Only read_midi catches the Fault, so the tracks
 * finished before it stay in the result.
 */
#include "support/midi_reader.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace tov::test {
namespace {

constexpr int ticks_per_quarter = 240;
// Channels count from 0 here, so this is the one that General MIDI calls channel 10.
constexpr int percussion_channel = 9;
constexpr int pan_controller = 10;
constexpr int high_bit = 0x80;
constexpr int longest_quantity = 4;  // bytes

// These kinds have a channel of 0 in their low four bits; the reader takes the channel off before
// it compares.
constexpr int note_off = 0x80;
constexpr int note_on = 0x90;
constexpr int control_change = 0xB0;
constexpr int program_change = 0xC0;
constexpr int meta_status = 0xFF;

constexpr int text_type = 0x01;
constexpr int name_type = 0x03;
constexpr int end_type = 0x2F;

struct MetaLength {
  int type;
  std::size_t bytes;
};
// A type that is not listed may have any length.
constexpr MetaLength meta_lengths[] = {
    {MetaEvent::tempo, 3}, {MetaEvent::meter, 4}, {MetaEvent::key, 2}, {end_type, 0}};

/// Nothing after a fault can be trusted, so the first one ends the reading.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The file, or one chunk of it.
class Bytes {
 public:
  // The offset counts from the start of the file, also for a chunk, so that complaints name a
  // place in the whole file.
  Bytes(std::string_view bytes, std::size_t offset) : rest_(bytes), offset_(offset) {}

  bool at_end() const { return rest_.empty(); }

  // Names the next unread byte; a value already taken lies before it.
  void require(bool sound, std::string_view complaint) const {
    if (!sound) throw Fault("byte " + std::to_string(offset_) + ": " + std::string(complaint));
  }

  // The check must come first, since remove_prefix may not go past the end. The result is a view
  // into the caller's bytes, which must outlive it.
  std::string_view take(std::size_t count) {
    require(count <= rest_.size(), "the data ends before its length says");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    offset_ += count;
    return taken;
  }

  // Where char is signed, 0xFF would be -1 without the cast and never match meta_status.
  int byte() { return static_cast<unsigned char>(take(1)[0]); }

  int data_byte() {
    const int value = byte();
    require(value < high_bit, "a data byte is 128 or more");
    return value;
  }

  /// Most significant byte first.
  std::size_t number(int bytes) {
    // The bytes 00 F0 give 0 * 256 + 240 = 240.
    std::size_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::size_t>(byte());
    return value;
  }

  /// Seven bits to a byte; the high bit says that another follows.
  int quantity() {
    // The bytes 83 60 give 3 * 128 + 96 = 480. Four bytes hold at most 28 bits, so the int cannot
    // overflow.
    int value = 0;
    for (int count = 1;; ++count) {
      const int next = byte();
      value = value * high_bit + next % high_bit;
      if (next < high_bit) return value;
      require(count < longest_quantity, "a quantity is longer than four bytes");
    }
  }

  Bytes chunk(std::string_view kind) {
    require(take(kind.size()) == kind, "a chunk is not of the kind that is due");
    const std::size_t length = number(4);
    // Kept before take() moves the offset on to the end of the chunk.
    const std::size_t start = offset_;
    return {take(length), start};
  }

 private:
  std::string_view rest_;
  std::size_t offset_;
};

class TrackReader {
 public:
  explicit TrackReader(Bytes bytes) : bytes_(bytes) {}

  // The loop ends at the end event or by a Fault, as running out of bytes throws. Good for one
  // call, since the track is moved out.
  MidiTrack read() {
    while (!ended_) read_event();
    bytes_.require(bytes_.at_end(), "the track goes on after its end");
    bytes_.require(held_.empty(), "a note never ends");
    // Notes were stored as they ended: one from 0 to 480 comes after one from 240 to 360 until
    // they are sorted. Velocities are sorted along with them and so stay matched.
    std::ranges::sort(played_);
    for (const auto& [note, velocity] : played_) {
      track_.notes.push_back(note);
      track_.velocities.push_back(velocity);
    }
    return std::move(track_);
  }

 private:
  using Stroke = std::pair<MidiNote, int>;  // a note and its velocity

  void read_event() {
    const int delta = bytes_.quantity();
    // Compared before the addition, which could otherwise overflow.
    bytes_.require(delta <= std::numeric_limits<int>::max() - time_, "the track is too long");
    time_ += delta;
    const int status = bytes_.byte();
    // Must precede the split into kind and channel, which would turn 0xFF into 0xF0 and 15.
    if (status == meta_status) return read_meta_event();
    // 0x93 is a note-on (0x90) on channel 3. A data byte in this place, as running status would
    // have it, gives a kind below 0x80 and is refused.
    const int channel = status % 16;
    read_channel_event(status - channel);
    bytes_.require(track_.channel == MidiTrack::unset || track_.channel == channel, "the track changes its channel");
    track_.channel = channel;
  }

  void read_channel_event(int kind) {
    bytes_.require(kind == note_off || kind == note_on || kind == control_change || kind == program_change,
                   "an event has no known status");
    const int first = bytes_.data_byte();
    // A program change has a single data byte; reading a second would eat into the next event.
    if (kind == program_change) {
      track_.program = first;
      return;
    }
    const int second = bytes_.data_byte();
    if (kind == control_change) {
      // Other controllers are read over, and the last pan wins.
      if (first == pan_controller) track_.pan = second;
    } else if (kind == note_on && second > 0) {
      // The length stays 0 until release() fills it in. A note-on of velocity 0 goes there too, as
      // it ends a note.
      held_.push_back({{time_, 0, first}, second});
    } else {
      release(first);
    }
  }

  /// A chord may hold one key twice; the earlier note ends first.
  void release(int key) {
    // Notes are appended as they start and erasing keeps their order, so the first match is the
    // earliest.
    const auto held = std::ranges::find(held_, key, [](const Stroke& stroke) { return stroke.first.key; });
    if (held == held_.end()) return;
    held->first.length = time_ - held->first.start;
    played_.push_back(*held);
    held_.erase(held);
  }

  void read_meta_event() {
    // Braces evaluate from left to right, so the type is read before the length below.
    MetaEvent event{time_, bytes_.data_byte(), {}};
    const std::string_view data = bytes_.take(static_cast<std::size_t>(bytes_.quantity()));
    for (const auto& [type, length] : meta_lengths) {
      bytes_.require(event.type != type || data.size() == length, "a meta event has the wrong length");
    }
    if (event.type == end_type) {
      ended_ = true;
    } else if (event.type == name_type || event.type == text_type) {
      // Text and name share one field; the later one stays.
      track_.name = data;
    } else {
      for (const char byte : data) event.data.push_back(static_cast<unsigned char>(byte));
      track_.meta.push_back(std::move(event));
    }
  }

  Bytes bytes_;
  MidiTrack track_;
  int time_ = 0;
  bool ended_ = false;
  std::vector<Stroke> held_;
  std::vector<Stroke> played_;
};

/// Gives the number of tracks.
std::size_t read_header(Bytes header) {
  header.require(header.number(2) == 1, "the format is not 1");
  const std::size_t tracks = header.number(2);
  header.require(header.number(2) == ticks_per_quarter, "a quarter note is not 240 ticks");
  header.require(header.at_end(), "the header is too long");
  return tracks;
}

void read_file(Bytes file, MidiReading& reading) {
  const std::size_t tracks = read_header(file.chunk("MThd"));
  reading.conductor = TrackReader(file.chunk("MTrk")).read();
  file.require(reading.conductor.notes.empty(), "the conductor plays notes");
  while (!file.at_end()) {
    MidiTrack voice = TrackReader(file.chunk("MTrk")).read();
    // A voice without channel events has channel -1, so a second such voice counts as sharing.
    const bool shared = std::ranges::count(reading.voices, voice.channel, &MidiTrack::channel) > 0;
    file.require(!shared && voice.channel != percussion_channel, "a voice has no channel of its own");
    reading.voices.push_back(std::move(voice));
  }
  // The header counts the conductor too.
  file.require(reading.voices.size() + 1 == tracks, "the header gives another number of tracks");
}

}  // namespace

MidiReading read_midi(std::string_view bytes) {
  MidiReading reading;
  try {
    read_file({bytes, 0}, reading);
  } catch (const Fault& fault) {
    // At most one fault is ever listed; other exceptions pass through to the caller.
    reading.faults.emplace_back(fault.what());
  }
  return reading;
}

std::ostream& operator<<(std::ostream& out, const MidiNote& note) {
  return out << '{' << note.start << ", " << note.length << ", " << note.key << '}';
}

std::ostream& operator<<(std::ostream& out, const MetaEvent& event) {
  // Back to decimal before the data, which also leaves the stream's base decimal for what is
  // printed next.
  out << '{' << event.time << ", 0x" << std::hex << event.type << std::dec << ", {";
  for (std::size_t i = 0; i < event.data.size(); ++i) out << (i == 0 ? "" : ", ") << event.data[i];
  return out << "}}";
}

}  // namespace tov::test
