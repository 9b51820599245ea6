// Writes laid-out cells as a row's UTF-8 text and its page form at once, a hardblank as a space,
// from a table of what each ASCII cell becomes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace inscriber::figlet {

class CellWriter {
 public:
  explicit CellWriter(char32_t hardblank);

  // Appends the cells to the row and to its page form, where the space and the markup characters
  // are written as references (as AppendRowEscaped writes them). Cells are char32_t, or char8_t
  // when all are ASCII. A long run is written a piece at a time through a small buffer, so that
  // the strings grow only by what is written.
  template <class Cell>
  void append(std::basic_string_view<Cell> cells, std::string& row, std::string& page) const;

 private:
  // The most bytes a cell takes in the row and in the page form ("&#160;").
  static constexpr std::size_t kLongestRowForm = 4;
  static constexpr std::size_t kLongestPageForm = 6;

  struct Written {
    std::size_t rowBytes = 0;
    std::size_t pageBytes = 0;
  };
  // Writes the cells as a row and as its page form into room for the longest forms.
  template <class Cell>
  Written Write(std::basic_string_view<Cell> cells, char* row, char* page) const;

  struct AsciiForm {
    char row = 0;
    std::uint8_t pageLength = 0;
    std::array<char, kLongestPageForm> page{};
  };

  char32_t hardblank_;
  std::array<AsciiForm, 128> ascii_{};
};

}  // namespace inscriber::figlet
