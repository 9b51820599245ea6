// The advance table as the programs carry it (packed_advance_widths.cpp, written from
// advance_widths.txt by tools/reading_fonts/pack_advance_table.py): plain arrays of bytes that
// hold every font's advances and kerning in a few kilobytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace inscriber::reading {

struct PackedFace {
  std::string_view id;
  int unitsPerEm;
  std::size_t firstKernedPair;  // its pairs' index in kernRights, kernLow and kernHigh
};

struct PackedAdvanceTable {
  // The codes any font has, as first and last of each range, in code order.
  std::span<const char32_t[2]> codeRanges;
  // The characters kerned pairs are made of, in code order.
  std::span<const char32_t> kerned;
  // Face by face, the advance of every code of codeRanges, low and high bytes apart; 0xFFFF for a
  // code the font lacks.
  std::span<const unsigned char> advanceLow;
  std::span<const unsigned char> advanceHigh;
  // Face by face, for each character of `kerned`, how many pairs it starts.
  std::span<const unsigned char> kernCounts;
  // The pairs in that order: the right character (an index into `kerned`) and the adjustment in
  // font units (two's complement, low and high bytes apart).
  std::span<const unsigned char> kernRights;
  std::span<const unsigned char> kernLow;
  std::span<const unsigned char> kernHigh;
  std::span<const PackedFace> faces;
};

PackedAdvanceTable PackedAdvanceWidths();

}  // namespace inscriber::reading
