// The first track of the file, which holds tempo, meter and key.
#pragma once

#include "common/reporter.h"
#include "midi/track.h"
#include "music/meter.h"

namespace tov::midi {

class Conductor {
 public:
  /// No voice may use the channel.
  Conductor(int channel, Reporter& reporter) : track_(channel, reporter), reporter_(reporter) {}

  void wait(int ticks) { track_.wait(ticks); }

  void set_tempo(int quarters_a_minute);
  bool has_tempo() const { return has_tempo_; }
  void set_key(int key);
  void set_meter(const music::Meter& meter);
  /// A meter of which the pickup is one whole bar.
  void set_pickup_meter(const music::Meter& meter, float pickup_beats);
  /// Waits, in a bar of its own. Returns the time that the voices rest: whole sixteenths, in 64ths.
  int pause(float quarters);

  Track& track() { return track_; }

 private:
  struct TimeSignature {
    int beats = 0;
    int halvings = 0;  // that take a whole note to the beat
  };

  static TimeSignature signature_of(int beats, int beat_length, int further_halvings = 0);
  void write(TimeSignature signature);

  Track track_;
  Reporter& reporter_;
  TimeSignature signature_;
  bool has_tempo_ = false;
};

}  // namespace tov::midi
