// The events of one track, as the bytes of the file, and the passages that a MidiMacro plays again.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "common/reporter.h"
#include "music/duration.h"

namespace tov::midi {

inline constexpr int ticks_per_quarter = 240;
inline constexpr int ticks_per_64th = ticks_per_quarter / music::quarter;

inline int ticks_of(float length) { return nearest(length * ticks_per_64th); }

inline constexpr int highest_macro_number = 20;

/// Of a key, a velocity and every other value that follows a status byte.
inline constexpr int highest_data_byte = 127;

// Status bytes. All but the last have the channel added.
inline constexpr int note_off = 0x80;
inline constexpr int note_on = 0x90;
inline constexpr int control_change = 0xB0;
inline constexpr int program_change = 0xC0;
inline constexpr int meta_event = 0xFF;

/// The stop for a time between two events that the file cannot hold.
[[noreturn]] void fail_on_delta_time(Reporter& reporter);

class Track {
 public:
  Track(int channel, Reporter& reporter) : channel_(channel), reporter_(reporter) {}

  /// Lets time pass before the next event.
  void wait(int ticks);
  /// The event is written in the room after the track's bytes.
  void add_event(std::initializer_list<int> bytes) {
    make_room(most_groups + bytes.size());
    char* event = put_delta_time(end_, std::exchange(waiting_ticks_, 0));
    for (const int byte : bytes) *event++ = static_cast<char>(byte);
    end_ = event;
  }
  /// Writes the time that has passed, with an event that does nothing.
  void mark_time();

  // A passage starts and ends where no note sounds and no time is left unwritten. Its lag is the time by which the
  // track falls short of the music there: a voice's last note ended a gap early.
  void start_passage(int number, int lag_ticks = 0);
  void end_passage(int lag_ticks = 0);
  /// Plays the passage as if its events had been written out here. Returns the lag at its end.
  int replay_passage(int number, int lag_ticks = 0);

  int channel() const { return channel_; }
  std::string_view bytes() const { return {buffer_.get(), size()}; }
  /// Without the passages that were played again.
  int bytes_recorded() const { return static_cast<int>(size() - bytes_replayed_); }

 private:
  // A delta time is written in up to four groups of seven bits, of which all but the last are flagged.
  static constexpr int group_bits = 7;
  static constexpr int most_groups = 4;
  static constexpr int group_flag = 1 << group_bits;
  static constexpr int group_mask = group_flag - 1;
  static constexpr int longest_delta = (1 << most_groups * group_bits) - 1;

  struct Passage {
    std::size_t start = 0;
    std::size_t size = 0;
    int start_lag_ticks = 0;
    int end_lag_ticks = 0;
  };

  /// Returns the end of the delta time written at `out`. Most events follow the one before within a single group.
  static char* put_delta_time(char* out, int ticks) {
    if (ticks <= group_mask) {
      *out++ = static_cast<char>(ticks);
      return out;
    }
    int shift = group_bits;  // of the highest group that is not empty
    while (ticks >> (shift + group_bits) > 0) shift += group_bits;
    for (; shift > 0; shift -= group_bits) *out++ = static_cast<char>(group_flag | (ticks >> shift & group_mask));
    *out++ = static_cast<char>(ticks & group_mask);
    return out;
  }
  /// Of the track's bytes.
  std::size_t size() const { return static_cast<std::size_t>(end_ - buffer_.get()); }
  /// Gives the buffer room for `more` bytes after the track's.
  void make_room(std::size_t more) {
    if (static_cast<std::size_t>(room_end_ - end_) < more) grow(size() + more);
  }
  void grow(std::size_t least_capacity);
  /// Moves `position` past the delta time that starts there.
  int read_delta_time(std::size_t& position) const;

  int channel_;
  Reporter& reporter_;
  std::unique_ptr<char[]> buffer_;  // the track's bytes, then room for those that follow
  char* end_ = nullptr;             // of the track's bytes
  char* room_end_ = nullptr;        // of the buffer
  int waiting_ticks_ = 0;
  std::array<Passage, highest_macro_number + 1> passages_;
  int open_passage_ = 0;
  std::size_t bytes_replayed_ = 0;
};

}  // namespace tov::midi
