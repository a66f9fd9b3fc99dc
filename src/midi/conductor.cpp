/*
 * Turns tempo, key and meter into meta events on one track and moves that track's time forward.
 * The meter last asked for stays in signature_, so that a pause can put in a bar of its own length
 * and then restore it. An event lands at the time reached so far, so the caller waits first and
 * sets afterwards.
 */
#include "midi/conductor.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace tov::midi {
namespace {

constexpr int tempo_event = 0x51;
constexpr int meter_event = 0x58;
constexpr int key_event = 0x59;

constexpr float microseconds_a_minute = 6e7F;
constexpr int clocks_per_click = 24;
constexpr int thirty_seconds_per_quarter = 8;
constexpr int most_beats = 255;
constexpr int most_sharps = 7;
constexpr int major_mode = 0;

constexpr int sixteenth = music::quarter / 4;
constexpr int most_pickup_halvings = 5;

}  // namespace

void Conductor::set_tempo(int quarters_a_minute) {
  // At 96 quarters a minute this is 625000 microseconds, sent from the high byte down as 09 89 68.
  const int microseconds = nearest(microseconds_a_minute / static_cast<float>(quarters_a_minute));
  track_.add_event({meta_event, tempo_event, 3, microseconds >> 16, microseconds >> 8 & 0xFF, microseconds & 0xFF});
  has_tempo_ = true;
}

void Conductor::set_key(int key) {
  track_.add_event({meta_event, key_event, 2, std::clamp(key, -most_sharps, most_sharps), major_mode});
}

void Conductor::set_meter(const music::Meter& meter) {
  signature_ = signature_of(meter.beats, meter.beat_length);
  write(signature_);
}

void Conductor::set_pickup_meter(const music::Meter& meter, float pickup_beats) {
  int halvings = 0;
  // Doubles the count and halves the beat until the count is whole: 1.5 quarter beats become 3
  // eighths. A third of a beat never comes out whole, hence the limit.
  for (; halvings <= most_pickup_halvings && std::fmod(pickup_beats, 1.0F) >= tolerance; ++halvings) pickup_beats *= 2;
  if (halvings <= most_pickup_halvings) {
    signature_ = signature_of(nearest(pickup_beats), meter.beat_length, halvings);
  } else {
    reporter_.remark("Problem finding meter for pickup bar");
    signature_ = signature_of(1, meter.beat_length);
  }
  write(signature_);
}

int Conductor::pause(float quarters) {
  const int sixteenths = nearest(4 * quarters);
  // Written without touching signature_, which must still hold the meter to return to.
  write(signature_of(sixteenths, sixteenth));
  wait(nearest(ticks_per_quarter * quarters));
  write(signature_);
  return sixteenths * sixteenth;
}

Conductor::TimeSignature Conductor::signature_of(int beats, int beat_length, int further_halvings) {
  const int halvings = floor_log2(music::whole) - floor_log2(beat_length) + further_halvings;
  if (halvings < 0) return {2 * beats, 0};  // the file has no longer beat than a whole note
  return {beats, halvings};
}

/// A meter changes nothing that is heard, so one that the file cannot hold is left out.
void Conductor::write(TimeSignature signature) {
  // A pause of more than 255 sixteenths thus gets no meter of its own, but still takes its time.
  if (signature.beats < 1 || signature.beats > most_beats) return;
  track_.add_event(
      {meta_event, meter_event, 4, signature.beats, signature.halvings, clocks_per_click, thirty_seconds_per_quarter});
}

}  // namespace tov::midi
