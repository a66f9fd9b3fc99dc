/*
 * Writes everything that TeX reads before the first bar, in three steps: the opening with its
 * \input lines, the settings, and the commands that start the piece. The first two go to named
 * sections of the document, while the last goes out with the plain lines that the music follows.
 * Sizes, signatures and fonts come from the survey; the bar line spacing and the first page come
 * from the layout. The bar number height is offered to the score writer too, which raises it for
 * single systems.
 */
#include "score/preamble.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "score/pages.h"
#include "score/signatures.h"
#include "tex/instruments.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

using tex::Section;

constexpr int usual_bar_number_height = 3;  // as in tov.tex
constexpr float least_offset_points = 0.1F;

void write_opening(tex::Document& document, const std::string& job, const input::Setup& setup) {
  document.line_in(Section::opening, "%%%%%%%%%%%%%%%%%\n%\n% ", job, ".tex\n%\n%%%%%%%%%%%%%%%%");
  // The user's leading lines stand ahead of both \input lines, so the macros load with them
  // already in force.
  for (const std::string& line : setup.leading_tex) document.line_in(Section::opening, line);
  document.line_in(Section::opening, "\\input musixtex");
  document.line_in(Section::opening, "\\input tov");
}

/// What TeX must know before the user's own preamble.
class Settings {
 public:
  Settings(tex::Document& document, const scan::Survey& survey)
      : document_(document), survey_(survey), setup_(survey.setup) {}

  void write(const std::string& job, const layout::Layout& layout) {
    line("\\setmaxslurs{24}\\setmaxinstruments{24}%");
    if (survey_.postscript_slurs) line("\\input musixps");
    write_music_size();
    write_staff_sizes();
    write_page_size();
    // At the usual height the definition in tov.tex already holds, so no line is needed.
    if (const int height = bar_number_height(survey_); height != usual_bar_number_height) {
      line(bar_number_setting(height));
    }
    write_instruments();
    write_signatures();
    write_horizontal_spacing(layout.bar_line_elemskips);
    // The layout must have at least one page, since front() of an empty list is undefined.
    write_vertical_spacing(layout.pages.front());
    if (setup_.ensemble.staves() == 1) line("\\nostartrule");
    // This comes last, so that what \readmod brings in finds all the settings above made and can
    // still change them.
    line("\\readmod{", job, '}');
  }

 private:
  template <typename... Parts>
  void line(const Parts&... parts) {
    document_.line_in(Section::settings, parts...);
  }

  // The two largest sizes also redefine \meterfont, so that the meter grows with the staff. A size
  // outside the four writes nothing and leaves what the macros have set.
  void write_music_size() {
    switch (setup_.music_size) {
      case 16: line("\\smallmusicsize%"); break;
      case 20: line("\\normalmusicsize%"); break;
      case 24: line("\\largemusicsize%\n\\def\\meterfont{\\meterlargefont}%"); break;
      case 29: line("\\Largemusicsize%\n\\def\\meterfont{\\meterLargefont}%"); break;
      default: break;
    }
  }

  void write_staff_sizes() {
    for (int instrument = 0; instrument < setup_.ensemble.instruments(); ++instrument) {
      const scan::StaffSize size = survey_.staff_sizes[instrument];
      if (size == scan::StaffSize::normal) continue;
      // Instruments count from 0 here and from 1 in TeX, so instrument 0 is written as 1.
      line("\\setsize", tex::arg(instrument + 1), size == scan::StaffSize::small ? "\\smallvalue%" : "\\tinyvalue%");
    }
  }

  void write_page_size() {
    const scan::PageSize& page = survey_.page_size;
    line("\\nopagenumbers");
    line("\\tracingstats=2\\relax");
    line("\\hsize=", Padded{nearest(page.width), 3}, "pt");
    line("\\vsize", whole_part(page.height), "pt");
    if (std::abs(page.left_offset) > least_offset_points) line("\\hoffset", nearest(page.left_offset), "pt");
    if (std::abs(page.top_offset) > least_offset_points) line("\\voffset", nearest(page.top_offset), "pt");
  }

  void write_instruments() {
    const music::Ensemble& ensemble = setup_.ensemble;
    std::vector<music::Clef> clefs;
    clefs.reserve(ensemble.staves());
    for (int staff = 0; staff < ensemble.staves(); ++staff) clefs.push_back(setup_.clef_of(staff));

    line("\\def\\nbinstruments{", ensemble.instruments(), '}');
    for (int instrument = 0; instrument < ensemble.instruments(); ++instrument) {
      // Staves are numbered from the bottom up: an instrument with two staves, the first of them
      // 2, has its top staff at 2 + 2 - 1 = 3.
      const int top_staff = ensemble.first_staff_of(instrument) + ensemble.staves_of(instrument) - 1;
      line(tex::staves_setting(ensemble, instrument));
      line(tex::clef_setting(ensemble, instrument, clefs));
      if (clefs[top_staff].is_octave_treble()) line(tex::octave_clef_setting(instrument));
      line(tex::name_setting(instrument, setup_.instrument_names[instrument]));
    }
  }

  void write_signatures() {
    line("\\generalsignature{", Padded{survey_.printed_opening_key(), 2}, "}%");
    write_instrument_keys(document_, survey_.opening_instrument_keys, Section::settings);
    write_meter(document_, survey_.printed_opening_meter(), Section::settings);
  }

  void write_horizontal_spacing(float bar_line_elemskips) {
    // The indentation is a fraction of the page width: 0.1 of 500 points gives 50pt.
    line("\\parindent ", nearest(setup_.indentation * survey_.page_size.width), "pt");
    line("\\elemskip1pt\\afterruleskip", tex::fixed(bar_line_elemskips, 3, 5), "pt\\beforeruleskip0pt\\relax");
  }

  void write_vertical_spacing(const layout::Page& page) {
    // Decides by the same functions and the same flag as Pages does when it opens the first page,
    // so that the preamble and the body agree on whether that page is compact.
    const bool shrunk = is_shrunk(page, survey_.first_page_may_shrink);
    const tex::Fixed distance = printed_staff_distance(chosen_staff_distance(page, shrunk), survey_);
    if (!shrunk) {
      line("\\stafftopmarg0pt\\staffbotmarg0pt\\interstaff{", distance, "}\\relax");
    } else if (page.staff_distance_factor == 1) {
      // Without a factor from the user the bare constant is written, as 10. A factor of 1.5 takes
      // the branch below, where 10 * 1.5 is printed with a decimal, as 15.0 unless the ensemble is
      // large.
      line("\\stafftopmarg0pt\\staffbotmarg5\\Interligne\\interstaff{", shrunk_staff_distance, "}\\relax");
    } else {
      line("\\stafftopmarg0pt\\staffbotmarg5\\Interligne\\interstaff{", distance, "}\\relax");
    }
  }

  tex::Document& document_;
  const scan::Survey& survey_;
  const input::Setup& setup_;
};

void write_figure_fonts(tex::Document& document, const scan::Survey& survey) {
  // Figures are set in eight-point type at music size 16, and the font for \ligfont follows with
  // 8pt in place of 10pt.
  const bool small = survey.setup.music_size == 16;
  if (survey.has_figures && small) document.line("\\def\\figfont{\\eightrm}%");
  if (survey.needs_figure_font) document.line("\\font\\ligfont=cmrj at ", small ? 8 : 10, "pt%");
}

void start_piece(tex::Document& document, const scan::Survey& survey) {
  if (survey.tuplet_macros) {
    document.line(R"(\input tuplet\def\xnumt#1#2#3{\zcharnote{#2}{~}\def\tuplettxt{\smalltype\it{#3}\/\/}}%)");
    document.line("\\let\\ovbkt\\uptuplet\\let\\unbkt\\downtuplet%");
  }
  document.line("\\startmuflex\\startpiece\\addspace\\afterruleskip%");
  write_figure_fonts(document, survey);
  // A pickup bar sets the count back by one, so that the first full bar gets the number that the
  // pickup would have had.
  if (survey.setup.pickup_length() != 0) document.line("\\advance\\barno by -1");
}

}  // namespace

void write_preamble(tex::Document& document, const std::string& job, const scan::Survey& survey,
                    const layout::Layout& layout) {
  write_opening(document, job, survey.setup);
  Settings(document, survey).write(job, layout);
  start_piece(document, survey);
}

// Three sharps under a treble clef on the top staff give 3 + 1 = 4, and other openings give 3. The
// ensemble must have at least one staff, as the top clef is looked up at staves() - 1.
int bar_number_height(const scan::Survey& survey) {
  // The third sharp of a treble staff stands above the top line, where the number would be.
  const char top_clef = survey.setup.clef_names[survey.setup.ensemble.staves() - 1];
  return usual_bar_number_height + (survey.printed_opening_key() == 3 && top_clef == 't' ? 1 : 0);
}

std::string bar_number_setting(int height) { return concat("\\def\\raisebarno{", height, ".5\\internote}"); }

}  // namespace tov::score
