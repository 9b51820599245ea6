// Reading a bitmap strike from a font's own tables: Tahoma's 11-pixel strike gives the line
// metrics and the whole-pixel advances the preview lays the Standard rows out with; a size without
// a strike and malformed tables give none.
#include "window_win32/bitmap_strike.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace inscriber {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int n = 0; n < size; ++n) value = value << 8 | bytes[at + static_cast<std::size_t>(n)];
  return value;
}

// One table of a TrueType file, by its tag.
Bytes Table(const Bytes& font, const char* tag) {
  const std::uint32_t tables = BigEndian(font, 4, 2);
  for (std::uint32_t n = 0; n < tables; ++n) {
    const std::size_t record = 12 + 16 * n;
    if (std::memcmp(&font[record], tag, 4) != 0) continue;
    const std::size_t offset = BigEndian(font, record + 8, 4);
    const std::size_t length = BigEndian(font, record + 12, 4);
    return Bytes(font.begin() + static_cast<std::ptrdiff_t>(offset),
                 font.begin() + static_cast<std::ptrdiff_t>(offset + length));
  }
  return {};
}

class TahomaStrike : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::filesystem::path(WINE_FONT_DIR) / "tahoma.ttf", std::ios::binary);
    const Bytes font{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(font.size(), 12u) << "tahoma.ttf (fonts-wine) is missing";
    locations_ = Table(font, "EBLC");
    images_ = Table(font, "EBDT");
  }
  Bytes locations_;
  Bytes images_;
};

// Glyph indices of Wine's Tahoma: "l" is 79, the grave accent 67.
constexpr std::uint16_t kSmallL = 79;
constexpr std::uint16_t kGraveAccent = 67;

TEST_F(TahomaStrike, ElevenPixelsGiveTheStrikeMetricsAndAdvances) {
  const auto strike = ReadBitmapStrike(locations_, images_, 11);
  ASSERT_TRUE(strike.has_value());
  EXPECT_EQ(strike->ascent, 9);
  EXPECT_EQ(strike->descent, 2);
  EXPECT_EQ(strike->advances.at(kSmallL), 2);
  EXPECT_EQ(strike->advances.at(kGraveAccent), 6);
}

TEST_F(TahomaStrike, ASizeWithoutAStrikeGivesNone) {
  EXPECT_FALSE(ReadBitmapStrike(locations_, images_, 14).has_value());
}

TEST_F(TahomaStrike, MalformedTablesGiveNone) {
  EXPECT_FALSE(ReadBitmapStrike({}, {}, 11).has_value());
  // The table still claims all its strikes but holds only the first (8 pixels).
  Bytes cut = locations_;
  cut.resize(8 + 48);
  EXPECT_FALSE(ReadBitmapStrike(cut, images_, 11).has_value());
}

}  // namespace
}  // namespace inscriber
