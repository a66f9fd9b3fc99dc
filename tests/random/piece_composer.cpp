// Puts a random piece together, block by block.
#include <algorithm>
#include <numeric>

#include "random/commands.h"
#include "random/desk.h"
#include "random/manuscript.h"
#include "random/rhythm.h"
#include "random/setup.h"
#include "random/voice_composer.h"

namespace tov::test::random {
namespace {

// Checked on the finished manuscript, all its files together, by is_too_long.
constexpr int most_characters = 131072;
constexpr int most_lines = 9599;
// Takes the place of most_voices in a piece that is heard. It limits the staves in the setup and,
// less those staves, the second voices.
constexpr int most_heard_voices = 15;
constexpr int most_bars_in_block = 15;
// This limit is for one block, so add_bar divides it by the bars of the block. The next one is for
// one bar, and is divided by the voices. With 3 bars and 4 voices a bar of one voice gets min(200
// / 3, 600 / 4) = 66 notes.
constexpr int most_notes_in_voice = 200;
constexpr int most_notes_in_bar = 600;
// Grace notes need one more of each for a moment.
constexpr int most_lasting_slurs = 23;
constexpr int most_lasting_beams = 23;

class PieceComposer {
 public:
  // The order of the members matters, since each may use those before it: dice_ refers to the dice
  // inside desk_, heard_ sets the limit for setup_, and commands_ and meter_ read the finished
  // setup. The order also fixes which random numbers each gets.
  explicit PieceComposer(unsigned seed)
      : desk_(seed),
        dice_(desk_.dice),
        heard_(dice_.one_in(2)),
        setup_(dice_, heard_ ? most_heard_voices : most_voices),
        commands_(desk_, setup_.staves_of_instruments),

        meter_(setup_.meter) {}

  // Can run only once for each composer, because it moves the blocks out at the end.
  Manuscript compose() {
    set_up_desk();
    choose_shared_staves();
    share_out_slurs();
    const bool optimised = dice_.one_in(30);
    if (optimised) desk_.type("Ao");
    for (int left = dice_.pick({1, 1, 2, 2, 3, 4, 6}); left > 0; --left) compose_block(left == 1);
    desk_.pages.end_piece();
    // The setup data stands first in the file but is written last, because its page and system
    // counts are known only when all blocks are done and end_piece has run.
    auto files = desk_.typist.files(setup_.text(dice_, desk_.pages, optimised));
    // The path starts with the directory that the test gives in TOVMODDIR.
    if (!optimised && dice_.one_in(30)) files["options/tov.mod"] = "Abd\n";
    return {.files = std::move(files),
            .instrument_of_staff = setup_.instrument_of_staff,
            .postscript_slurs = desk_.postscript_slurs,
            .makes_midi = heard_ && !optimised,
            .blocks = std::move(blocks_)};
  }

 private:
  void set_up_desk() {
    desk_.heard = heard_;
    desk_.postscript_slurs = dice_.one_in(2);
    desk_.staves[0].lower.may_have_figures = true;
    // The number of staves itself stands for the upper voice of staff 0. With 3 staves, 1 and 2
    // choose the lower voice of that staff and 3 the upper voice of staff 0; with one staff only 1
    // can come, so it is the upper voice.
    const int figured_staff = dice_.between(1, count_of(setup_.clefs));
    if (figured_staff < count_of(setup_.clefs)) {
      desk_.staves[figured_staff].lower.may_have_figures = true;
    } else {
      desk_.staves[0].upper.may_have_figures = true;
    }
    desk_.key = setup_.key;
    desk_.instrument_of_staff = setup_.instrument_of_staff;
    desk_.original_staves.resize(setup_.instrument_of_staff.size());
    std::iota(desk_.original_staves.begin(), desk_.original_staves.end(), 0);
    // Looks at the clef of the first staff of each instrument. For instruments of 2 and 1 staves
    // these are clefs[0] and clefs[2].
    for (int staff = 0, instrument = 0; const int staves : setup_.staves_of_instruments) {
      desk_.octave_clefs[instrument++] = setup_.clefs[staff] == '8';
      staff += staves;
    }
  }

  void choose_shared_staves() {
    const int staves = count_of(setup_.clefs);
    int spare_voices = dice_.one_in(2) ? 0 : (heard_ ? most_heard_voices : most_voices) - staves;
    // A spare voice is used up only when the first test passes, so a staff that declines leaves it
    // for a later one. When none are left, all further staves are refused.
    for (int staff = 0; staff < staves; ++staff) may_share_.push_back(!dice_.one_in(4) && spare_voices-- > 0);
  }

  void share_out_slurs() {
    for (int slur = 0; slur < most_lasting_slurs; ++slur) {
      const int staff = dice_.between(0, count_of(setup_.clefs) - 1);
      // Both branches are lvalues, so the increment reaches the chosen voice itself. The slurs are
      // dealt one at a time, so the limits of all voices add up to most_lasting_slurs, and some
      // voices may get none.
      ++(may_share_[staff] && dice_.one_in(2) ? desk_.staves[staff].upper : desk_.staves[staff].lower).most_slurs;
    }
  }

  // The local block is dropped at the end: voices without bars have no notes, so the manuscript
  // must not expect any from them.
  void compose_block_without_bars() {
    Block block;
    commands_.texts();
    for (int staff = 0; staff < count_of(desk_.instrument_of_staff); ++staff) {
      compose_voice(desk_, {staff, false, staff}, block);
      desk_.type("/");
    }
  }

  void compose_block(bool is_last) {
    if (dice_.one_in(20)) compose_block_without_bars();
    Block block;
    start_block(block, is_last);
    std::vector<VoicePlan> voices = plan_voices();
    const int bars = dice_.between(1, dice_.one_in(20) ? most_bars_in_block : 3);
    // A value equal to bars matches no bar in the loop below, and so means no multibar rest.
    const int multibar = dice_.wants(Feature::whole_bar_rests) ? dice_.between(0, bars - 1) : bars;
    for (int bar = 0; bar < bars; ++bar) {
      const bool is_pickup = blocks_.empty() && bar == 0 && setup_.pickup > 0;
      const int length = is_pickup ? setup_.pickup : meter_.bar_length();
      if (bar == multibar && !is_pickup) {
        add_multibar_rest(voices);
      } else {
        add_bar(voices, length, bars);
      }
      // A multibar rest adds the length of one bar, whatever number of bars is typed for it.
      block.length += length;
    }
    type_voices(voices, block, is_last);
    // Comes last, because an empty blocks_ is what marks the first block while the block is being
    // made.
    blocks_.push_back(std::move(block));
  }

  void start_block(Block& block, bool is_last) {
    const bool is_first = blocks_.empty();
    if (is_first) commands_.open_piece();
    block.key = desk_.key;
    if (!is_first && dice_.one_in(3)) force_break();
    commands_.texts();
    commands_.options();
    block.relative_accidentals = commands_.relative_accidentals();
    // A pickup was measured in beats of the setup's meter, so a first block that has one keeps
    // that meter.
    if ((!is_first || setup_.pickup == 0) && dice_.one_in(is_first ? 20 : 3)) {
      commands_.change_meter(meter_ = any_meter(dice_));
    }
    if (dice_.one_in(10)) {
      commands_.transpose_instruments();
      if (!is_first) change_key(desk_, 0, block);
    }
    block.own_keys = desk_.own_keys;  // a later list comes with a key change at the start of its block
    // Otherwise a matter of chance, the command is forced in the last block if none has come
    // before, so a heard piece has at least one.
    if (heard_ && ((is_last && !has_midi_command_) || !dice_.one_in(4))) {
      block.cues = commands_.midi();
      has_midi_command_ = true;
    }
  }

  void force_break() {
    const std::string line_break = desk_.pages.force_break();
    if (dice_.one_in(2)) return commands_.start_movement(line_break);
    desk_.typist.add(line_break);
  }

  // A second voice directly follows the first voice of its staff, which type_voices relies on.
  // First voices are numbered by staff and second voices from the number of staves on: with 3
  // staves and second voices on 0 and 2, the numbers run 0, 3, 1, 2, 4.
  std::vector<VoicePlan> plan_voices() {
    const int staves = count_of(desk_.instrument_of_staff);
    std::vector<VoicePlan> voices;
    for (int staff = 0, second_number = staves; staff < staves; ++staff) {
      voices.push_back({staff, false, staff});
      // Each second voice has a MIDI channel of its own, which goes with the staff of the setup data.
      if (may_share_[desk_.original_staves[staff]] && !dice_.one_in(4))
        voices.push_back({staff, true, second_number++});
    }
    return voices;
  }

  void add_multibar_rest(std::vector<VoicePlan>& voices) {
    // Drawn once, so that all voices rest for the same number of bars.
    const int bars = dice_.pick({1, 2, 9, 12, 120});
    const auto length = static_cast<float>(meter_.bar_length());
    for (VoicePlan& voice : voices) {
      const Slot::Kind kind = voice.upper ? Slot::Kind::whole_bar : Slot::Kind::multibar;
      voice.bars.push_back({{.kind = kind, .value = bars, .length = length, .rest = true}});
    }
  }

  void add_bar(std::vector<VoicePlan>& voices, int length, int bars_in_block) {
    const int most_notes = std::min(most_notes_in_voice / bars_in_block, most_notes_in_bar / count_of(voices));
    std::vector<BarPlan> plans(voices.size(), {length, most_notes, heard_});
    const int first = dice_.between(0, count_of(plans) - 1);
    // Deals the beams round the voices from a random first one. With 4 voices three get 6 and one
    // gets 5. A voice that got none would be given a whole-bar rest by fill_bar.
    for (int beam = 0; beam < most_lasting_beams; ++beam) ++plans[(first + beam) % count_of(plans)].beam_numbers;
    // fill_bar splits the notes of a voice with a jump into thirds, so 24 leaves at least 8 for
    // each.
    if (most_notes >= 24 && dice_.wants(Feature::jump_beams)) plan_jump(plans, length);
    for (int voice = 0; voice < count_of(voices); ++voice) voices[voice].bars.push_back(fill_bar(dice_, plans[voice]));
  }

  /// The beam goes through two or three voices in turn.
  void plan_jump(std::vector<BarPlan>& plans, int length) {
    // Each part starts and ends on a multiple of this, a sixteenth. In a bar of 64 with 3 voices a
    // part is at most 4 * (64 / 4 / 3) = 20 long; with parts of 12, the beam may start from 0 to
    // 64 - 36 = 28.
    constexpr int step = 4;
    std::vector<BarPlan*> takers;
    for (BarPlan& plan : plans) {
      if (plan.beam_numbers > 0) takers.push_back(&plan);
    }
    dice_.shuffle(takers);
    // Limiting the voices to length / step leaves each at least one step, so the range for the
    // part below is not empty.
    takers.resize(std::min({count_of(takers), length / step, dice_.pick({2, 2, 3})}));
    if (takers.size() < 2) return;
    const int part = step * dice_.between(1, std::min(length / step / count_of(takers), 6));
    int time = step * dice_.between(0, (length - part * count_of(takers)) / step);
    for (BarPlan* plan : takers) {
      plan->jump = {time, time + part, plan != takers.front(), plan != takers.back()};
      time += part;
    }
  }

  void type_voices(const std::vector<VoicePlan>& voices, Block& block, bool is_last) {
    for (int voice = 0; voice < count_of(voices); ++voice) {
      compose_voice(desk_, voices[voice], block);
      if (voice == 0 && dice_.wants(Feature::bar_lines)) desk_.type(is_last ? "R{r|d|D|b|z}" : "R{r|d|D|b}");
      // Two slashes mean that the next voice shares this staff, one that the staff is done.
      desk_.type(voice + 1 < count_of(voices) && voices[voice + 1].upper ? "//" : "/");
    }
  }

  Desk desk_;
  Dice& dice_;
  bool heard_;
  Setup setup_;
  Commands commands_;

  // The meter in force, which start_block may change. setup_ keeps the first one for the setup
  // data.
  Meter meter_;
  std::vector<bool> may_share_;
  bool has_midi_command_ = false;
  std::vector<Block> blocks_;
};

bool is_too_long(const Manuscript& manuscript) {
  std::string all;
  for (const auto& [name, contents] : manuscript.files) all += contents;
  return count_of(all) > most_characters || std::ranges::count(all, '\n') > most_lines;
}

}  // namespace

Manuscript compose(unsigned seed) {
  // Unsigned arithmetic wraps round, so any seed can be moved on. The retry depends on the seed
  // alone, and a seed gives the same piece each time.
  constexpr unsigned stride = 0x9E3779B9;  // to a seed that nobody is likely to ask for
  Manuscript manuscript = PieceComposer(seed).compose();
  // Without std::move the conditional expression would copy the manuscript.
  return is_too_long(manuscript) ? compose(seed + stride) : std::move(manuscript);
}

}  // namespace tov::test::random
