#include "random/performance.h"

#include <array>
#include <string_view>

#include "common/numbers.h"
#include "random/keyboard.h"

namespace tov::test::random {
namespace {

struct Settings {
  int gap = 10;
  std::map<int, int> transpositions;  // by instrument

  void follow(const Cue& cue) {
    if (cue.kind == Cue::Kind::gap) gap = cue.value;
    if (cue.kind == Cue::Kind::transposition) transpositions[cue.instrument] = cue.value;
  }
};

int white_key(int level) {
  constexpr std::array semitones = {0, 2, 4, 5, 7, 9, 11};
  const int step = modulo(level - 1, 7);
  return 12 * ((level - 1 - step) / 7 + 1) + semitones[step];
}

int signature_semitones(int level, int key) {
  constexpr std::string_view order_of_sharps = "fcgdaeb";
  const auto place = static_cast<int>(order_of_sharps.find("cdefgab"[modulo(level - 1, 7)]));
  return place < key ? 1 : 6 - place < -key ? -1 : 0;
}

/// Whether the note ends the slur of that label on a head of that level.
bool ends_on(const Note& note, char label, int level) {
  const auto end = std::ranges::find(note.slur_tips, label, &SlurTip::label);
  return !note.rest && end != note.slur_tips.end() && !end->starts && end->level == level;
}

/// The slurs that a note starts and does not end again.
std::vector<SlurTip> slurs_from(const Note& note) {
  std::vector<SlurTip> open;
  if (note.rest) return open;
  for (const SlurTip& tip : note.slur_tips) {
    std::erase_if(open, [&](const SlurTip& earlier) { return earlier.label == tip.label; });
    if (tip.starts) open.push_back(tip);
  }
  return open;
}

/// Plays one voice of one staff.
class Player {
 public:
  Player(const Manuscript& manuscript, int staff, bool upper)
      : manuscript_(manuscript), staff_(staff), instrument_(manuscript.instrument_of_staff[staff]), upper_(upper) {}

  /// A gap and a transposition hold from where they are given.
  std::vector<MidiNote> play() {
    for (const Block& block : manuscript_.blocks) {
      for (const Cue& cue : block.cues) follow(cue);
      play_block(block);
    }
    return keyboard_.finish();
  }

 private:
  /// A slur or tie from the last note, labelled or not, which holds the key if it ends on the same level of the next.
  struct Tie {
    SlurTip start;
    int key = 0;
  };

  struct Carried {
    SlurTip slur;
    int semitones = 0;
  };

  void follow(const Cue& cue) {
    settings_.follow(cue);
    if (cue.kind == Cue::Kind::pause) keyboard_.rest(static_cast<float>(cue.value));
    if (cue.kind == Cue::Kind::start_passage) keyboard_.start_passage(cue.value);
    if (cue.kind == Cue::Kind::end_passage) keyboard_.end_passage();
    if (cue.kind == Cue::Kind::replay_passage) keyboard_.replay_passage(cue.value);
  }

  void play_block(const Block& block) {
    for (const Voice& voice : block.voices) {
      if (voice.original_staff != staff_ || voice.upper != upper_) continue;
      for (const std::vector<Note>& bar : voice.bars) play_bar(bar, block);
      return;
    }
    keyboard_.rest(static_cast<float>(block.length));
    carried_.clear();
    ties_.clear();
  }

  /// A bar line drawn inside the bar ends the accidentals as the one at its end does.
  void play_bar(const std::vector<Note>& bar, const Block& block) {
    in_bar_.clear();
    const Note* last = nullptr;
    for (const Note& note : bar) {
      const auto between = [&](float line) { return last->time < line - 0.01F && note.time > line - 0.01F; };
      if (last != nullptr && std::ranges::any_of(block.inner_bar_lines, between)) cross_bar_line(*last);
      play_note(note, block);
      last = &note;
    }
    cross_bar_line(bar.back());
  }

  /// A slur from the last note carries that note's accidental over the bar line, to the note that it ties.
  void cross_bar_line(const Note& last) {
    for (const SlurTip& slur : slurs_from(last)) {
      if (const std::optional<int> semitones = accidental_on(slur.level)) carried_.push_back({slur, *semitones});
    }
    in_bar_.clear();
  }

  void play_note(const Note& note, const Block& block) {
    tied_.clear();
    for (const Carried& carried : std::exchange(carried_, {})) {
      if (ends_on(note, carried.slur.label, carried.slur.level)) tied_[carried.slur.level] = carried.semitones;
    }
    std::erase_if(ties_, [&](const Tie& tie) { return !ends_on(note, tie.start.label, tie.start.level); });
    if (note.rest) return keyboard_.rest(note.length);

    std::vector<int> keys(note.heads.size());
    std::vector<int> tied;
    for (std::size_t turn = 1; turn <= keys.size(); ++turn) {
      const std::size_t index = turn % keys.size();  // the main head is read last
      const Head& head = note.heads[index];
      if (head.accidental) in_bar_[head.level] = *head.accidental;
      const auto tie = std::ranges::find(ties_, head.level, [](const Tie& t) { return t.start.level; });
      keys[index] = tie != ties_.end() && !head.accidental ? tie->key : key_of(head.level, note.time, block);
      // A chord note may restate its accidental, where the main note has none.
      const bool may_be_tied = !head.accidental || !note.heads.front().accidental;
      if (may_be_tied && tie != ties_.end() && tie->key == keys[index]) tied.push_back(tie->key);
    }
    keyboard_.play(keys, tied, note.length, settings_.gap);
    open_ties(note, keys);
  }

  void open_ties(const Note& note, const std::vector<int>& keys) {
    ties_.clear();
    for (const SlurTip& slur : slurs_from(note)) {
      ties_.push_back({slur, keys[std::ranges::find(note.heads, slur.level, &Head::level) - note.heads.begin()]});
    }
  }

  std::optional<int> accidental_on(int level) const {
    if (in_bar_.contains(level)) return in_bar_.at(level);
    return tied_.contains(level) ? std::optional(tied_.at(level)) : std::nullopt;
  }

  int key_of(int level, float time, const Block& block) {
    const bool key_has_changed = block.key_change && time > block.key_change->time - 0.01F;
    const int sounding = level + settings_.transpositions[instrument_];
    const int own_key = block.own_keys.contains(instrument_) ? block.own_keys.at(instrument_) : 0;
    const int by_signature =
        signature_semitones(sounding, (key_has_changed ? block.key_change->key : block.key) + own_key);
    const std::optional<int> accidental = accidental_on(level);
    return white_key(sounding) + accidental.value_or(0) +
           (!accidental || block.relative_accidentals ? by_signature : 0);
  }

  const Manuscript& manuscript_;
  int staff_;
  int instrument_;
  bool upper_;
  Settings settings_;
  Keyboard keyboard_;
  std::map<int, int> in_bar_;  // semitones by level
  std::vector<Carried> carried_;
  std::map<int, int> tied_;  // semitones by level, carried to the note that is played
  std::vector<Tie> ties_;
};

bool has_upper_voice(const Manuscript& manuscript, int staff) {
  return std::ranges::any_of(manuscript.blocks, [&](const Block& block) {
    return std::ranges::count(block.voices, staff, &Voice::original_staff) == 2;
  });
}

}  // namespace

std::vector<std::vector<MidiNote>> perform(const Manuscript& manuscript) {
  std::vector<std::vector<MidiNote>> tracks;
  for (int staff = count_of(manuscript.instrument_of_staff) - 1; staff >= 0; --staff) {
    if (has_upper_voice(manuscript, staff)) tracks.push_back(Player(manuscript, staff, true).play());
    tracks.push_back(Player(manuscript, staff, false).play());
  }
  return tracks;
}

}  // namespace tov::test::random
