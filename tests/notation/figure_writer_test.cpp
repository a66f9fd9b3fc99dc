/*
 * Checks the TeX written for a figured bass figure: how its text is split into rows, and how the
 * whole is moved up, down or sideways.
 */
#include "notation/figure_writer.h"

#include <string>

#include <gtest/gtest.h>

#include "tex/document.h"

namespace tov::notation {
namespace {

std::string written(const music::Figure& figure, int figure_line = 0, float steps_back = 0) {
  tex::Document document;
  tex::Line line(document);
  write_figure(line, figure, figure_line, steps_back);
  line.end();
  std::string text = document.text();
  // Comment signs and line ends are taken out, so the cases don't depend on where the lines are
  // broken.
  std::erase_if(text, [](char c) { return c == '%' || c == '\n'; });
  return text;
}

// Each "_" goes down a row of 4, and a sharp stands 1 higher than a digit: nine of them and a "#"
// give 9 * 4 - 1 = 35.
TEST(FigureWriter, StacksTheRowsOfAFigure) {
  const struct {
    std::string text;
    std::string tex;
  } cases[] = {
      {"6s4", R"(\Figu0{\ligfont6}\Figu4{4})"},
      {"7_5", R"(\Figu0{7}\Figu8{5})"},
      {"#", R"(\Figu{-1}{\sharpfig})"},
      {"7-", R"(\Figu0{7}\Figu3{\flatfig})"},
      {"6n5n", R"(\Figu0{6}\Figu3{\fsmna}\Figu4{5}\Figu7{\natfig})"},
      {"03:5", R"(\Cont0{3}\Figu4{5})"},
      {"601.5-3", R"(\Figu0{6}\Cont4{1.5}\Figu7{\fsmfl}\Figu8{3})"},
      {"01.5.", R"(\Cont0{1.5}\Figu4{.})"},
      {"_________#", R"(\Figu{35}{\sharpfig})"},
      {"#_5", R"(\Figu{-1}{\fsmsh}\Figu4{5})"},
      {"##", R"(\Figu{-1}{\fsmsh}\Figu{-1}{\sharpfig})"},
      {"_ss", R"(\Figu4{s}\Figu8{s})"},
  };
  for (const auto& [text, tex] : cases) EXPECT_EQ(written({.text = text}), tex);
}

TEST(FigureWriter, MovesAFigure) {
  // Raising by 2 is subtracted, since levels count downwards: -1 becomes -3 and 0 becomes -2.
  EXPECT_EQ(written({.text = "#6", .raise_levels = 2}), R"(\Figu{-3}{\fsmsh}\Figu{-2}{6})");
  EXPECT_EQ(written({.text = "6", .drop_change = -2}, 0, 0.5F),
            R"(\global\advance\figdrop-2\off{-.50\noteskip}\Figu0{6}\off{.50\noteskip})");
  // A negative step back moves forwards, and a second \off with the opposite sign returns to the
  // old place.
  EXPECT_EQ(written({.text = "602"}, 1, -12.5F), R"(\off{12.50\noteskip}\Figt0{6}\Cott4{2}\off{-12.50\noteskip})");
}

}  // namespace
}  // namespace tov::notation
