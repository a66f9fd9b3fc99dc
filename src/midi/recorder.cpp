/*
 * Keeps one player for each voice of each staff, and a conductor for tempo, meter and key, and
 * moves them all forward together. Commands act at the time reached so far; record then adds a
 * block, in which a player without a voice rests for the whole length so that the tracks stay
 * level. The current key, the settings and the state of the macros carry over from block to block.
 * write_files comes last, since it releases the channels and takes the instruments' final
 * settings.
 */
#include "midi/recorder.h"

#include <algorithm>

#include "common/files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "input/error_report.h"
#include "midi/file_writer.h"

namespace tov::midi {
namespace {

constexpr int default_tempo = 96;
constexpr int most_chord_notes = 20;
constexpr int percussion_channel = 9;

/// The voices take the channels in order, and the conductor the next. It gets the percussion's if no other is left.
constexpr int channel_number(int index) {
  // Index 8 gives channel 8, index 9 gives 10 and index 14 gives 15, so channel 9 is skipped until
  // index 15 falls back on it.
  if (index >= max_channels) return percussion_channel;
  return index < percussion_channel ? index : index + 1;
}

// The block must have at least one bar; record returns early for one that has none.
int length_of(const music::Block& block) { return block.bars.back().start + block.bars.back().length; }

}  // namespace

// The conductor's index is the number of players, one past the last of them. With three staves,
// one of which has two voices, the players take 0 to 3 and the conductor 4.
Recorder::Recorder(const input::Setup& setup, const Settings& settings, std::bitset<music::max_voices> two_voice_staves,
                   const input::LineStore& store, Reporter& reporter)
    : setup_(setup),
      store_(store),
      reporter_(reporter),
      settings_(settings),
      key_signature_(setup.key),
      conductor_(channel_number(setup.ensemble.staves() + static_cast<int>(two_voice_staves.count())), reporter) {
  // No macro is open in this pass yet, whatever the settings handed over say; open_macro_ starts
  // empty too.
  settings_.recording_macro = false;
  // These hold from where they are set.
  settings_.gap_ticks = Settings{}.gap_ticks;
  for (InstrumentSettings& instrument : settings_.instruments) instrument.transposition = 0;
  // This order decides both the channels and the order of the tracks in the file. With two staves,
  // of which staff 1 has two voices, channel 0 is its upper voice, 1 its other voice, and 2 is
  // staff 0.
  for (int staff = setup.ensemble.staves() - 1; staff >= 0; --staff) {
    if (two_voice_staves[staff]) add_player(staff, true);
    add_player(staff, false);
  }
  if (setup.pickup_length() > 0) {
    conductor_.set_pickup_meter(setup.meter, setup.pickup_beats);
  } else {
    conductor_.set_meter(setup.meter);
  }
  // Without a key event a player reads C major.
  if (setup.key != 0) conductor_.set_key(setup.key);
}

void Recorder::add_player(int staff, bool upper) {
  const int instrument = setup_.ensemble.instrument_of(staff);
  players_.push_back(
      {staff, upper, instrument, ToneReader(),
       Channel(channel_number(count_of(players_)), settings_.instruments[instrument].velocity, reporter_)});
}

void Recorder::perform_command(input::Cursor& cursor) {
  for (const Action& action : read_command(cursor, setup_.ensemble.instruments(), settings_)) {
    switch (action.kind) {
      case Action::Kind::tempo: conductor_.set_tempo(nearest(action.value)); break;
      case Action::Kind::pause: pause(action.value); break;
      default: perform_macro_action(action, cursor.bar());
    }
  }
  // Comes after the actions, so that a tempo in this command wins. A command without one gets 96,
  // unless an earlier command has already set a tempo.
  if (!conductor_.has_tempo()) conductor_.set_tempo(default_tempo);
}

void Recorder::pause(float quarters) {
  const int length = conductor_.pause(quarters);
  // The voices rest for the length that the conductor returns. A pause that rounds to no
  // sixteenths leaves an open macro unfilled.
  for (Player& player : players_) player.channel.rest(static_cast<float>(length));
  if (length > 0) mark_macro_as_filled();
}

void Recorder::perform_macro_action(const Action& action, int bar) {
  const int number = nearest(action.value);
  // Must come before the lookup below, because the number is an index into filled_macros_. The
  // call to fail does not return.
  if (number > highest_macro_number) fail(action.spot, bar, "MidiMacro ID cannot exceed 20!");
  if (action.kind == Action::Kind::play_macro && !filled_macros_[number]) {
    fail(action.spot, bar, "Cannot play a MIDI macro before recording it!");
  }
  // Generic because channels and the conductor's track offer the same three passage functions but
  // share no type here.
  const auto perform = [&](auto& part) {
    if (action.kind == Action::Kind::record_macro) part.start_passage(number);
    if (action.kind == Action::Kind::end_macro) part.end_passage();
    if (action.kind == Action::Kind::play_macro) part.replay_passage(number);
  };
  for (Player& player : players_) {
    // The voices go through catch_up, and the conductor's track through mark_time, before the
    // passage starts, ends or is replayed.
    player.channel.catch_up(settings_.gap_ticks);
    perform(player.channel);
  }
  conductor_.track().mark_time();
  perform(conductor_.track());
  // Ending or playing a macro also leaves none open. Recording over a number empties it first, so
  // it cannot be played again until a pause or a block has given it time.
  open_macro_ = action.kind == Action::Kind::record_macro ? std::optional(number) : std::nullopt;
  if (open_macro_) filled_macros_.reset(number);
}

void Recorder::mark_macro_as_filled() {
  if (open_macro_) filled_macros_.set(*open_macro_);
}

void Recorder::change_meter(const music::Meter& meter) { conductor_.set_meter(meter); }

// Takes effect at once, unlike the key change of a block, which conduct places at its own time and
// record adopts only at the end.
void Recorder::transpose_to(int key) {
  key_signature_ = key;
  conductor_.set_key(key);
}

void Recorder::set_instrument_keys(std::span<const music::InstrumentKey> keys, bool from_start) {
  instrument_keys_.set(keys, from_start);
}

void Recorder::record(const music::Block& block) {
  if (block.bars.empty()) return;
  for (Player& player : players_) {
    const auto voice = std::ranges::find_if(block.voices, [&](const music::Voice& candidate) {
      return candidate.original_staff == player.staff && candidate.upper == player.upper;
    });
    if (voice != block.voices.end()) {
      record_voice(player, *voice, block);
    } else {
      player.reader.fall_silent();
      player.channel.rest(static_cast<float>(length_of(block)));
    }
  }
  conduct(block);
  // Only after all voices are done, since each of them starts the block in the old key and works
  // out the changed one for itself.
  if (block.key_change) {
    key_signature_ = block.key_change->key;
    instrument_keys_.change_key();
  }
  mark_macro_as_filled();
}

void Recorder::record_voice(Player& player, const music::Voice& voice, const music::Block& block) {
  // Keys count sharps, with flats below zero: in a piece with one flat, an instrument with two
  // sharps more reads a signature of -1 + 2, one sharp.
  Tuning tuning = {signature_of(key_signature_ + instrument_keys_.of(player.instrument, false)),
                   settings_.instruments[player.instrument].transposition, block.style.relative_accidentals};
  const std::optional<music::KeyChange>& change = block.key_change;
  const Signature changed_signature =
      change ? signature_of(change->key + instrument_keys_.of(player.instrument, true)) : tuning.signature;
  for (int bar = 0; bar < count_of(block.bars); ++bar) {
    const std::span<const music::Note> notes = voice.notes_of_bar(bar);
    float time = 0;  // within the bar, which keeps rounding errors small
    BarLineCrossing crossing(block.inner_bar_lines[bar]);
    for (const music::Note& note : notes) {
      // Once switched, the signature holds for the rest of the block, as tuning outlives the bar.
      if (block.has_changed_key(bar, time)) tuning.signature = changed_signature;
      // Before the note is read, so that accidentals from before an inner bar line no longer
      // affect it. The crossing needs the previous note for this, hence the call to pass
      // afterwards.
      crossing.reach(time, player.reader);
      record_note(player, note, tuning, block.bars[bar].number);
      crossing.pass(note);
      time += note.length;
    }
    // A bar without notes has no last note to give, and its accidentals are left as they are.
    if (!notes.empty()) player.reader.end_bar(notes.back());
  }
}

void Recorder::record_note(Player& player, const music::Note& note, const Tuning& tuning, int bar) {
  if (note.rest) {
    player.reader.read_rest();
    player.channel.rest(note.length);
    return;
  }
  const std::span<Tone> tones = player.reader.read_note(note, tuning);
  // One tone for the main note, and one for each chord note.
  if (count_of(tones) > 1 + most_chord_notes) {
    fail(head_of(note, 1 + most_chord_notes).spot, bar, "21 chord notes is too many for midi processor");
  }
  const auto outside =
      std::ranges::find_if(tones, [](const Tone& tone) { return tone.key < 0 || tone.key > highest_data_byte; });
  if (outside != tones.end()) {
    fail(head_of(note, static_cast<int>(outside - tones.begin())).spot, bar, "This note is outside the midi range!");
  }
  const int ticks = player.channel.next_note_ticks(note.length);
  // The gap is taken off the end of the note, so it must fit. With the default of 10, a note of 10
  // ticks passes and one of 9 is reported.
  if (ticks < settings_.gap_ticks) {
    input::report_error(reporter_, store_, note.spot, bar, R"(This note is shorter than the midi gap, set by "Ig"!)");
    fail_on_delta_time(reporter_);
  }
  player.channel.play(tones, ticks, settings_.gap_ticks);
}

// Waits only lead forward, so the events must be sent in order of time. With a pickup of 16, a key
// change at 80 and a length of 144, the waits are 16, 64 and 64.
void Recorder::conduct(const music::Block& block) {
  int now = 0;
  const auto wait_until = [&](int time) {
    conductor_.wait((time - now) * ticks_per_64th);
    now = time;
  };
  const auto change_key = [&] {
    wait_until(block.key_change->time);
    conductor_.set_key(block.key_change->key);
  };
  const int pickup = block.bars.front().pickup ? block.bars.front().length : 0;
  // A key change inside the pickup goes out before the full meter; one right at its end follows
  // the meter. Exactly one of the two tests holds, so the key is sent once.
  if (block.key_change && block.key_change->time < pickup) change_key();
  if (pickup > 0) {
    wait_until(pickup);
    conductor_.set_meter(block.meter);
  }
  if (block.key_change && block.key_change->time >= pickup) change_key();
  // Brings the conductor to the end of the block, level with the voices, ready for the commands of
  // the next.
  wait_until(length_of(block));
}

void Recorder::write_files(const std::string& job, std::string_view version, OutputFiles& outputs) {
  reporter_.message(" ");
  reporter_.message(concat("Writing ", job, ".mid"));
  FileWriter file(count_of(players_), settings_.dump);
  file.add_conductor(conductor_.track(), job, version);
  for (int index = 0; index < count_of(players_); ++index) {
    Player& player = players_[index];
    // Read only now, yet written at the start of the track, so the last program and balance that
    // the commands gave hold for the whole piece.
    const InstrumentSettings& instrument = settings_.instruments[player.instrument];
    player.channel.release();
    file.add_voice(player.channel.track(), instrument, setup_.instrument_names[player.instrument]);
    reporter_.message(concat("MIDI instrument ", Padded{index, 2}, " is ", Padded{instrument.program, 3}));
  }
  outputs.add(job + ".mid", file.bytes());
  if (settings_.dump) outputs.add(job + ".dbm", file.dump());
  report_bytes_used();
}

void Recorder::report_bytes_used() {
  constexpr int counts_per_line = 10;
  std::string text = " Bytes used: ";
  // Runs one past the players to take in the conductor. With 12 players there are 13 counts: ten
  // on the first line and three on the second.
  for (int index = 0; index <= count_of(players_); ++index) {
    const Track& track = index < count_of(players_) ? players_[index].channel.track() : conductor_.track();
    if (index == counts_per_line) text += '\n';
    append(text, Padded{track.bytes_recorded(), 6});
  }
  reporter_.both(text);
}

void Recorder::fail(Spot spot, int bar, std::string_view message) const {
  input::fail_at(reporter_, store_, spot, bar, message);
}

}  // namespace tov::midi
