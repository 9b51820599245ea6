// The reading fonts' advance table, the drift of rows laid out in them, the built-in styles' shape
// in every reading font, and fitting a cell style's ink and blank to one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/unicode_text.h"
#include "reading_fonts/advance_table.h"
#include "reading_fonts/ink_fit.h"
#include "reading_fonts/style_shape.h"

namespace inscriber::reading {
namespace {

TEST(AdvanceTable, ReadsRunsAndRefusesMalformedLines) {
  const auto faces = ReadAdvanceTable(
      "; comment\nfont mono 1000\nU+0041 500\nU+2500-U+257F 600\n\nfont other 2048\nU+0020 1024\n");
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].AdvanceEm(U'A'), 0.5);
  EXPECT_EQ(faces[0].AdvanceEm(U'═'), 0.6);
  EXPECT_FALSE(faces[0].AdvanceEm(U'B'));
  EXPECT_FALSE(faces[0].AdvanceEm(U' '));
  EXPECT_EQ(faces[1].AdvanceEm(U' '), 0.5);

  const struct {
    const char* text;
    const char* line;
  } malformed[] = {
      {"U+0041 500\n", "line 1"},                          // before any font
      {"font mono\n", "line 1"},                           // no units per em
      {"font mono 0\n", "line 1"},                         // zero units
      {"font mono 1000\nU+0041\n", "line 2"},              // no advance
      {"font mono 1000\nU+0042 5\nU+0041 5\n", "line 3"},  // out of order
      {"font mono 1000\nU+0045-U+0041 5\n", "line 2"},     // a run backwards
      {"font mono 1000\nU+110000 5\n", "line 2"},          // beyond Unicode
      {"font mono 1000\nX+0041 5\n", "line 2"},
  };
  for (const auto& row : malformed) {
    SCOPED_TRACE(row.text);
    try {
      ReadAdvanceTable(row.text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(row.line), std::string::npos) << error.what();
    }
  }
}

TEST(AdvanceTable, HoldsEveryFaceTheReadingFontsName) {
  for (const ReadingFont& font : ReadingFonts()) {
    for (std::string_view face : font.faces) {
      EXPECT_NE(FindFontFace(face), nullptr) << font.id << " names " << face;
    }
  }
  EXPECT_EQ(FindReadingFont("tahoma-11")->sizePx, 11);
  EXPECT_EQ(FindReadingFont("nonesuch"), nullptr);
}

// The programs carry the table packed; it must say what the text table says, code by code and pair
// by pair, so a packed file left stale after the text changed fails here.
TEST(AdvanceTable, PackedFacesHoldWhatTheTextTableHolds) {
  std::ifstream file(INSCRIBER_ADVANCE_TABLE_TEXT);
  ASSERT_TRUE(file) << INSCRIBER_ADVANCE_TABLE_TEXT;
  std::stringstream text;
  text << file.rdbuf();
  const auto expected = ReadAdvanceTable(text.str());
  const auto packed = FontFaces();
  ASSERT_EQ(packed.size(), expected.size());
  std::u32string kerned =
      U"\u00B7\u2591\u25A1\u25CB\u25AF\u25C7\u2588\u25A0\u25CF\u25AE\u25C6\u28FF\u2802\u2800";
  for (char32_t code = 0x20; code < 0x7F; ++code) kerned += code;
  for (std::size_t i = 0; i < packed.size(); ++i) {
    SCOPED_TRACE(expected[i].Id());
    EXPECT_EQ(packed[i].Id(), expected[i].Id());
    for (char32_t code = 0; code < 0x20000; ++code) {
      ASSERT_EQ(packed[i].AdvanceEm(code), expected[i].AdvanceEm(code))
          << std::hex << static_cast<unsigned>(code);
    }
    for (char32_t left : kerned) {
      for (char32_t right : kerned) {
        ASSERT_EQ(packed[i].KerningEm(left, right), expected[i].KerningEm(left, right))
            << std::hex << static_cast<unsigned>(left) << " " << static_cast<unsigned>(right);
      }
    }
  }
}

TEST(CellCutting, TakesTheLongerOfInkAndBlankFirst) {
  const struct {
    std::u32string_view row, ink, blank;
    std::vector<std::u32string_view> cells;
  } cases[] = {
      {U"lll`lll``", U"lll", U"`", {U"lll", U"`", U"lll", U"`", U"`"}},
      {U"ll`l", U"lll", U"`", {U"l", U"l", U"`", U"l"}},  // no whole ink: a character each
      {U"╔═╗", U"", U"", {U"╔", U"═", U"╗"}},
      {U"ab ab", U"", U"ab", {U"ab", U" ", U"ab"}},  // an outline's blank of two characters
      {U"", U"lll", U"`", {}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(CutIntoCells(row.row, row.ink, row.blank), row.cells) << EncodeUtf8(row.row);
  }
}

TEST(Drift, IsTheSpreadOfAColumnsLeftEdgeInCells) {
  const ReadingFont& font = *FindReadingFont("dejavu-sans-13");
  DriftMeter meter(font, U"", U"");
  meter.AddRow(U"lWl");
  meter.AddRow(U"Wll");
  const double narrow = *CharacterAdvancePx(font, U'l');
  const double wide = *CharacterAdvancePx(font, U'W');
  const double cell = (narrow * 4 + wide * 2) / 6;
  EXPECT_NEAR(meter.Result().cells, (wide - narrow) / cell, 1e-9);
  // Letter spacing counts once per character, so an ink of three characters moves further.
  EXPECT_NEAR(*CharacterAdvancePx(font, U'l') + 0.1, 13 * 569 / 2048.0, 1e-9);
}

TEST(Drift, OfACharacterNoFaceDrawsIsUnknownNeverAligned) {
  DriftMeter meter(*FindReadingFont("roboto-13"), U"\uE000", U"`");
  meter.AddRow(U"\uE000`\uE000");
  meter.AddRow(U"``\uE000");
  const Drift drift = meter.Result();
  EXPECT_FALSE(drift.Known());
  EXPECT_FALSE(drift.KeepsShape());
  EXPECT_EQ(DescribeDrift(drift), "unknown width of U+E000");
}

TEST(StyleShape, EveryBuiltInStyleButTheStandardKeepsItsShapeInEveryReadingFont) {
  for (const Style& style : BuiltInStyles()) {
    const auto drifts = StyleDrifts(style, ShapeCheckWord());
    const auto fonts = ReadingFonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      SCOPED_TRACE(style.name + " in " + std::string(fonts[i].id));
      EXPECT_TRUE(drifts[i].Known());
      // The Standard style's rows are the seed's, byte for byte, and drift where "lll" and the
      // grave accent differ in width; the window and --check say so.
      EXPECT_EQ(drifts[i].KeepsShape(), style.name != "standard") << DescribeDrift(drifts[i]);
    }
  }
}

TEST(StyleShape, SummaryNamesEveryFontTheStyleDriftsIn) {
  const auto drifts = StyleDrifts(*FindStyle("standard"), U"Привет");
  const std::string summary = SummariseShape(drifts);
  EXPECT_TRUE(summary.starts_with("does not keep its shape in Tahoma 11 px (drifts ")) << summary;
  EXPECT_NE(summary.find("Roboto 13 px"), std::string::npos);
  EXPECT_EQ(SummariseShape(StyleDrifts(*FindStyle("old"), U"Привет")),
            "keeps its shape in every reading font");
}

TEST(InkFit, KeepsTheGridOfEveryCellStyleInEveryReadingFont) {
  for (const Style& style : BuiltInStyles()) {
    if (!style.drawing->TakesInk()) continue;
    for (const ReadingFont& font : ReadingFonts()) {
      SCOPED_TRACE(style.name + " fitted to " + std::string(font.id));
      const FittedCells fitted = FitCells(style, font, ShapeCheckWord());
      EXPECT_TRUE(fitted.drift.KeepsShape())
          << fitted.ink << " " << fitted.blank << ": " << DescribeDrift(fitted.drift);
    }
  }
}

TEST(InkFit, KeepsAGivenInkAndTheStylesOwnWhereTheyFit) {
  const Style& standard = *FindStyle("standard");
  const ReadingFont& roboto = *FindReadingFont("roboto-13");
  RenderOptions options;
  options.ink = "lll";
  const FittedCells blankOnly = FitCells(standard, roboto, U"Привет", options);
  EXPECT_EQ(blankOnly.ink, "lll");
  EXPECT_NE(blankOnly.blank, "`");
  EXPECT_TRUE(blankOnly.drift.KeepsShape()) << DescribeDrift(blankOnly.drift);

  options = {};
  options.ink = "█";
  options.blank = "░";
  const FittedCells alreadyFit = FitCells(standard, roboto, U"Привет", options);
  EXPECT_EQ(alreadyFit.ink, "█");
  EXPECT_EQ(alreadyFit.blank, "░");
}

}  // namespace
}  // namespace inscriber::reading
