/*
 * Walks through a TeX file token by token, without typesetting it, and gathers the note heads and
 * the faults. read_all picks a handler by the next character, and read_macro reads arguments by
 * the shapes in the macro table; arguments and groups that hold music lead back into read_all, so
 * nesting in the file becomes recursion here. Along the way voices_ keeps steps and octave marks,
 * the three span trackers keep numbered beams, slurs and hairpins, and complaints collect in
 * faults_.
 */
#include "support/tex_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "support/tex_faults.h"
#include "support/tex_macros.h"
#include "support/tex_spans.h"
#include "support/tex_tokens.h"
#include "support/tex_vocabulary.h"
#include "support/tex_voices.h"

namespace tov::test {
namespace {

/// Where plain characters may stand: nowhere in music, outside notes groups in a definition, and anywhere in text.
enum class Mode : std::uint8_t { music, definition, text };

constexpr double largest_transposition = 1000;  // levels; only keeps a wild number within an int

// Serves for one reading, as read() moves its results out. The text handed to faults_ must be a
// view into the file itself, never a copy, because the line number is counted from the start of
// the file up to that address.
class Reader {
 public:
  explicit Reader(std::string_view tex) : tex_(tex), faults_(tex) {}

  TexReading read() {
    read_all(tex_, Mode::music);
    // The empty view at the end of the file gives this fault the last line. Both closing checks
    // must come before the faults are taken. Beams must have ended by now, but slurs and hairpins
    // may stay open.
    voices_.expect_closed(tex_.substr(tex_.size()));
    beams_.end_piece();
    reading_.faults = faults_.take();
    return std::move(reading_);
  }

 private:
  void read_all(std::string_view text, Mode mode) {
    for (TexTokens tokens(text); !tokens.at_end();) {
      switch (tokens.peek()) {
        case '\\': read_macro(tokens); break;
        case '{': read_braces(tokens, mode); break;
        case '}': faults_.add(tokens.token(), "closes no brace"); break;
        default: read_characters(tokens, mode);
      }
    }
  }

  void read_braces(TexTokens& tokens, Mode mode) {
    // Reads the brace through a copy, so that tokens still stands before it when argument() takes
    // the whole group.
    const std::string_view brace = TexTokens(tokens).token();
    const auto inside = tokens.argument();
    if (!inside) return faults_.add(brace, "is never closed");
    const int transpose = voices_.place().transpose;
    read_all(*inside, mode);
    // As in TeX, octave marks end with the group; steps taken inside it still count.
    voices_.place().transpose = transpose;
  }

  void read_characters(TexTokens& tokens, Mode mode) {
    std::string_view characters = tokens.run();
    // Where no plain run starts, one token is taken instead, which keeps read_all moving on.
    if (characters.empty()) characters = tokens.token();
    if (mode == Mode::text) return;
    if (characters == "&" || characters == "|") return voices_.next_staff(characters);
    // Blanks and line ends do no harm between notes groups, but inside a group even they are
    // stray: the blank in "\qu c \qu d" is a fault.
    const bool harmless = characters == " " || characters == "\n" || mode == Mode::definition;
    if (voices_.in_notes() || !harmless) faults_.add(characters, "is stray text");
  }

  void read_macro(TexTokens& tokens) {
    const std::string_view word = tokens.token();
    const TexMacro* macro = look_up(word);
    if (macro == nullptr) return;
    std::optional<double> number;
    for (const char letter : macro->shapes) {
      const auto value = read_argument(static_cast<Shape>(letter), tokens, word);
      // Just integer arguments give a value, and the first one found is kept: "\Icresc1{-3}{1.2}"
      // yields 1, the hairpin number.
      if (!number) number = value;
    }
    // The order matters: a head is recorded while its argument is read, then the voice steps on,
    // and the effect comes last. So "\qb1c" joins beam 1 after its step.
    if (macro->steps != 0) voices_.move(macro->steps, word);
    if (macro->effect != Effect::none) apply(macro->effect, number, tokens, word);
  }

  /// Every control word of the file comes by here, save where it is being defined.
  const TexMacro* look_up(std::string_view token) {
    // Callers may pass a unit such as "pt" or other plain text, which is passed over without a
    // fault.
    if (!is_control_word(token)) return nullptr;
    const auto meaning = vocabulary_.look_up(token);
    if (!meaning.defined) faults_.add(token, "is not defined");
    return meaning.macro;
  }

  /// Gives the value of an integer argument.
  std::optional<double> read_argument(Shape shape, TexTokens& tokens, std::string_view word) {
    if (shape == Shape::bare_count || shape == Shape::bare_length || shape == Shape::bare_glue) {
      read_assigned_value(shape, tokens, word);
    } else if (const auto argument = tokens.argument(); !argument) {
      faults_.add(word, "lacks an argument or a closing brace");
    } else if (!argument->starts_with('#')) {  // a parameter of a definition may stand for anything
      return interpret(shape, *argument, word);
    }
    return std::nullopt;
  }

  std::optional<double> interpret(Shape shape, std::string_view argument, std::string_view word) {
    switch (shape) {
      case Shape::integer: return whole(argument, &TexTokens::integer, "is not an integer");
      case Shape::decimal: whole(argument, &TexTokens::decimal, "is not a number"); break;
      case Shape::length:
      case Shape::shift: read_length(shape, argument); break;
      case Shape::pitch:
      case Shape::head:
      case Shape::grace_head: read_pitch(shape, argument); break;
      case Shape::graces:
      case Shape::grouped_graces: read_graces(shape, argument, word); break;
      case Shape::box: read_box(argument, Mode::music); break;
      case Shape::text: read_box(argument, Mode::text); break;
      // This is Shape::music, read in place, so its octave marks and steps carry on into what
      // follows.
      default: read_all(argument, Mode::music);
    }
    return std::nullopt;
  }

  /// The value that fills the whole argument.
  template <typename Value>
  std::optional<Value> whole(std::string_view argument, std::optional<Value> (TexTokens::*parse)(),
                             std::string_view complaint) {
    TexTokens tokens(argument);
    const std::optional<Value> value = (tokens.*parse)();
    // A value with anything left behind it is refused too, as "12x" would be for an integer.
    if (value && tokens.at_end()) return value;
    faults_.add(argument, complaint);
    return std::nullopt;
  }

  void read_length(Shape shape, std::string_view argument) {
    const auto length = whole(argument, &TexTokens::length, "is not a length");
    if (!length) return;
    // A unit may be a control word, which then has to be defined like any other.
    look_up(length->unit);
    // "\off{-.50\noteskip}" moves the voice back by half a step; a shift in another unit leaves
    // its place alone.
    if (shape == Shape::shift && length->unit == "\\noteskip") voices_.move(length->factor, argument);
  }

  void read_pitch(Shape shape, std::string_view argument) {
    if (shape == Shape::pitch && is_control_word(argument)) return read_all(argument, Mode::music);  // a named level
    const auto pitch = whole(argument, &TexTokens::pitch, "is not a pitch");
    if (!pitch) return;
    // Comes before the returns below, since the marks on an accidental or a beam also hold for the
    // notes after it.
    voices_.follow(*pitch);
    if (shape == Shape::pitch) return;
    if (!pitch->level) return faults_.add(argument, "is not the letter of a note");
    voices_.add_head(*pitch->level, shape == Shape::grace_head, argument);
  }

  void read_graces(Shape shape, std::string_view argument, std::string_view word) {
    const int transpose = voices_.place().transpose;
    voices_.begin_graces(word);
    read_all(argument, Mode::music);
    voices_.end_graces(word);
    // "\gaft" sets its notes in a TeX group, so their octave marks end here; those of "\shlft"
    // stay in force.
    if (shape == Shape::grouped_graces) voices_.place().transpose = transpose;
  }

  void read_box(std::string_view argument, Mode mode) {
    // The whole place is saved, not just the octave, so steps inside the box do not move the voice
    // outside.
    const TexVoices::Place outside = voices_.place();
    read_all(argument, mode);
    voices_.place() = outside;
  }

  void read_assigned_value(Shape shape, TexTokens& tokens, std::string_view word) {
    tokens.skip("=");
    checked(shape == Shape::bare_count ? tokens.count() : tokens.length(), word);
    if (shape != Shape::bare_glue) return;
    // Glue may have stretch and shrink: "0pt plus 12\Interligne minus 99\Interligne" has three
    // lengths to check.
    if (tokens.skip("plus")) checked(tokens.length(), word);
    if (tokens.skip("minus")) checked(tokens.length(), word);
  }

  Quantity checked(const std::optional<Quantity>& quantity, std::string_view word) {
    if (!quantity) faults_.add(word, "is not followed by a value");
    // After a missing value the reading goes on with zero, so "\advance" then adds nothing.
    const Quantity value = quantity.value_or(Quantity{0, {}});
    look_up(value.unit);
    return value;
  }

  void apply(Effect effect, std::optional<double> number, TexTokens& tokens, std::string_view word) {
    switch (effect) {
      case Effect::open_notes: return voices_.open_notes(TexVoices::Group::spaced, word);
      case Effect::open_widthless_notes: return voices_.open_notes(TexVoices::Group::widthless, word);
      case Effect::next_voice: return voices_.next_voice(word);
      case Effect::close_notes: return voices_.close_notes(word);
      case Effect::begin_graces: return voices_.begin_graces(word);
      case Effect::end_graces: return voices_.end_graces(word);
      case Effect::define: return read_definition(tokens, word);
      case Effect::let: return read_alias(tokens);
      case Effect::load_font: return read_font(tokens, word);
      case Effect::input: return vocabulary_.input(tokens.run());
      case Effect::advance: return read_advance(tokens, word);
      default:
        // Without a number its argument has already been reported, and the span is left alone.
        if (number) apply_to_span(effect, *number, word);
    }
  }

  void apply_to_span(Effect effect, double value, std::string_view word) {
    // Must come before the cast, as a negative or huge double has no valid std::size_t.
    if (value < 0 || value >= span_numbers) return faults_.add(word, "has a number out of range");
    const auto number = static_cast<std::size_t>(value);
    switch (effect) {
      case Effect::open_beam: return beams_.open(number, word);
      case Effect::join_beam: return beams_.join(number, word);
      case Effect::change_beam: return beams_.change(number, word);
      case Effect::end_beam: return beams_.end(number, word);
      case Effect::open_slur: return slurs_.open(number, word);
      case Effect::end_slur: return slurs_.end(number, word);
      case Effect::open_hairpin: return hairpins_.open(number, word);
      // Stands for end_hairpin. A new effect that gets no case of its own in apply or here would
      // end up closing hairpins.
      default: return hairpins_.end(number, word);
    }
  }

  /// The body is read once, where it stands, and apart from the music around it.
  void read_definition(TexTokens& tokens, std::string_view word) {
    vocabulary_.define(tokens.token());
    tokens.run();  // the parameters
    const auto body = tokens.argument();
    if (!body) return faults_.add(word, "lacks an argument or a closing brace");
    // The body starts from a fresh place, so a definition inside a notes group can open a group of
    // its own. What it leaves open is reported at its end, and the outer place then returns
    // unchanged.
    const TexVoices::Place outside = std::exchange(voices_.place(), {});
    read_all(*body, Mode::definition);
    voices_.expect_closed(body->substr(body->size()));
    voices_.place() = outside;
  }

  void read_alias(TexTokens& tokens) {
    const std::string_view alias = tokens.token();
    // The target is looked up before the alias is defined, so an unknown word cannot become known
    // by being let to itself.
    look_up(tokens.token());
    vocabulary_.define(alias);
  }

  void read_font(TexTokens& tokens, std::string_view word) {
    vocabulary_.define(tokens.token());
    tokens.run();  // "=" and the font's name
    if (tokens.skip("at")) checked(tokens.length(), word);
  }

  void read_advance(TexTokens& tokens, std::string_view word) {
    const std::string_view counter = tokens.token();
    look_up(counter);
    tokens.skip("by");
    const double amount = checked(tokens.count(), word).factor;
    if (counter != "\\transpose") return;
    // Clamped before the cast, and counted in levels: after "\advance\transpose-14" a c at 29 is
    // read as 15.
    voices_.place().transpose += static_cast<int>(std::clamp(amount, -largest_transposition, largest_transposition));
  }

  std::string_view tex_;
  TexReading reading_;
  // Members are built in the order of declaration, so faults_, reading_ and beams_ must stay above
  // those that are given them.
  TexFaults faults_;
  TexVocabulary vocabulary_;
  OpenBeams beams_{faults_};
  OpenSpans slurs_{faults_};
  // Apart from slurs_, so slur 0 and hairpin 0 can be open at the same time.
  OpenSpans hairpins_{faults_};
  TexVoices voices_{reading_, beams_, faults_};
};

}  // namespace

TexReading read_tex(std::string_view tex) { return Reader(tex).read(); }

}  // namespace tov::test
