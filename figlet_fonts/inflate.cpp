// Decodes deflate blocks (stored, fixed and dynamic Huffman codes) with one lookup table per code,
// indexed by the next bits of the stream.
#include "figlet_fonts/inflate.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace inscriber::figlet {
namespace {

// Thrown inside the decoder only; Inflate turns it into the error.
struct Damaged {
  // Points to a string literal, so it outlives the decoder that throws it.
  const char* reason;
};

class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  // The next `count` bits (up to 24) without using them; bits past the end read as zero.
  std::uint32_t peek(unsigned count) {
    // At least eight bytes must remain for the word read. Near the end of the input the loop below
    // goes byte by byte instead.
    if (held_ < count && next_ + 8 <= bytes_.size()) {
      // Whole bytes up to 56 bits held at once, read as one little-endian word.
      std::uint64_t word = 0;
      for (unsigned k = 0; k < 8; ++k) {
        word |= std::uint64_t{static_cast<unsigned char>(bytes_[next_ + k])} << (8 * k);
      }
      buffer_ |= word << held_;
      // Counts only the whole bytes that fit. With 20 bits held, (63 - 20) / 8 = 5 bytes are
      // added, and 20 | 56 = 60 = 20 + 40. Bits of the next byte that also landed in the buffer do
      // no harm: they are the same bits that a later refill ORs into the same place.
      next_ += (63 - held_) / 8;
      held_ |= 56;
    }
    while (held_ < count) {
      const std::uint64_t byte =
          next_ < bytes_.size() ? static_cast<unsigned char>(bytes_[next_]) : 0u;
      // Moves on even past the end, which is how Skip notices that the input has run out.
      ++next_;
      buffer_ |= byte << held_;
      held_ += 8;
    }
    return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
  }
  void Skip(unsigned count) {
    buffer_ >>= count;
    held_ -= count;
    // Some bytes past the end are tolerated, because a table lookup peeks at more bits than the
    // last code may use. The throw also stops a decoder that is being fed nothing but zeros.
    if (next_ > bytes_.size() + 4) throw Damaged{"the compressed data ends too early"};
  }
  std::uint32_t take(unsigned count) {
    const std::uint32_t bits = peek(count);
    Skip(count);
    return bits;
  }
  // Drops the bits up to the next byte boundary and returns the position of that byte.
  std::size_t alignToByte() {
    // Bits enter in whole bytes, so held_ % 8 is what remains of the current byte. After the three
    // header bits of a long stream, next_ is 7 and 53 bits are held: 5 are dropped, 48 remain, and
    // the position is 7 - 6 = 1.
    Skip(held_ % 8);
    return next_ - held_ / 8;
  }
  void JumpTo(std::size_t position) {
    next_ = position;
    buffer_ = 0;
    held_ = 0;
  }
  std::size_t size() const { return bytes_.size(); }
  std::string_view bytes() const { return bytes_; }

 private:
  // A view only: the compressed bytes must outlive the reader.
  std::string_view bytes_;
  std::size_t next_ = 0;
  // The next bit of the stream is the lowest one.
  std::uint64_t buffer_ = 0;
  unsigned held_ = 0;
};

constexpr unsigned kMaxCodeBits = 15;
// How far past its end a copy of eight bytes at a time may write.
constexpr std::size_t kCopyOverrun = 8;

// A canonical Huffman code as a table of 2^bits entries: symbol << 4 | code length.
class HuffmanTable {
 public:
  // Gives out canonical codes: shorter codes first, and symbol order within a length. Lengths 2,
  // 1, 3, 3 for the symbols 0 to 3 give the codes 10, 0, 110, 111. The lengths must not exceed
  // kMaxCodeBits.
  void Build(const std::uint8_t* lengths, std::size_t count) {
    std::array<unsigned, kMaxCodeBits + 1> perLength{};
    // At least one bit, so that a code without symbols still has a table, whose empty entries
    // Decode rejects.
    bits_ = 1;
    for (std::size_t i = 0; i < count; ++i) {
      ++perLength[lengths[i]];
      if (lengths[i] > bits_) bits_ = lengths[i];
    }
    // Symbols of length 0 have no code and must not shift where the others start.
    perLength[0] = 0;
    std::array<unsigned, kMaxCodeBits + 2> nextCode{};
    unsigned code = 0;
    for (unsigned length = 1; length <= kMaxCodeBits; ++length) {
      code = (code + perLength[length - 1]) << 1;
      nextCode[length] = code;
      if (perLength[length] > (1u << length)) throw Damaged{"a Huffman code is oversubscribed"};
    }
    entries_.assign(std::size_t{1} << bits_, 0);
    for (std::size_t symbol = 0; symbol < count; ++symbol) {
      const unsigned length = lengths[symbol];
      if (length == 0) continue;
      // Codes are packed from their top bit, while the reader delivers the first bit lowest, so
      // the table is indexed by the reversed code.
      const unsigned reversed = Reverse(nextCode[length]++, length);
      if (reversed >= (1u << length)) throw Damaged{"a Huffman code is oversubscribed"};
      const auto entry = static_cast<std::uint32_t>(symbol << 4 | length);
      // The bits above a short code belong to whatever follows it, so each of their values gets
      // the same entry. In a table of 8, the code 10 reversed is 1 and fills the entries 1 and 5.
      for (std::size_t fill = reversed; fill < entries_.size(); fill += std::size_t{1} << length) {
        entries_[fill] = entry;
      }
    }
  }

  unsigned Decode(BitReader& reader) const {
    const std::uint32_t entry = entries_[reader.peek(bits_)];
    // A used entry holds a length of at least 1, so zero marks bits that no code starts with.
    if (entry == 0) throw Damaged{"a Huffman code is not in the table"};
    // The peek was as wide as the longest code; only this code's own bits are used up.
    reader.Skip(entry & 15u);
    return entry >> 4;
  }

 private:
  static unsigned Reverse(unsigned code, unsigned length) {
    unsigned reversed = 0;
    for (unsigned i = 0; i < length; ++i) reversed = (reversed << 1) | ((code >> i) & 1u);
    return reversed;
  }

  unsigned bits_ = 1;
  std::vector<std::uint32_t> entries_;
};

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of its code length code. Those it leaves
// out at the end stay 0.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

class Decoder {
 public:
  Decoder(std::string_view compressed, std::size_t maxOutput)
      : reader_(compressed), maxOutput_(maxOutput) {}

  // Good for one call, since it moves the output away. The memory taken depends on the ceiling,
  // not on how much the data unpacks to.
  std::string run() {
    // The output is written in place up to the ceiling (and room for one copy's overrun), and cut
    // to its length at the end.
    out_.resize(maxOutput_ + kCopyOverrun);
    bool last = false;
    while (!last) {
      // The first bit of a block marks the last one, and the two after it give the type. Bytes
      // after the last block are not looked at.
      last = reader_.take(1) == 1;
      switch (reader_.take(2)) {
        case 0:
          Stored();
          break;
        case 1:
          FixedTables();
          Codes();
          break;
        case 2:
          DynamicTables();
          Codes();
          break;
        default:
          throw Damaged{"a block has the reserved type 3"};
      }
    }
    out_.resize(size_);
    return std::move(out_);
  }

 private:
  // Checks the room and must come before each write. size_ never exceeds maxOutput_, so the
  // subtraction cannot wrap.
  void Grow(std::size_t count) {
    if (count > maxOutput_ - size_) throw Damaged{"it unpacks to more than the limit"};
  }

  void Stored() {
    // The reader may have buffered bytes of this block already. The position it returns steps back
    // over them, and the rest is read straight from the input.
    const std::size_t start = reader_.alignToByte();
    const std::string_view bytes = reader_.bytes();
    if (start + 4 > bytes.size()) throw Damaged{"the compressed data ends too early"};
    const auto byte = [&](std::size_t i) -> unsigned {
      return static_cast<unsigned char>(bytes[start + i]);
    };
    const unsigned length = byte(0) | byte(1) << 8;
    const unsigned complement = byte(2) | byte(3) << 8;
    // The second number is the first with its bits flipped: length 5 comes with 0xFFFA.
    if ((length ^ 0xFFFFu) != complement) throw Damaged{"a stored block's length is damaged"};
    if (start + 4 + length > bytes.size()) throw Damaged{"the compressed data ends too early"};
    Grow(length);
    bytes.copy(out_.data() + size_, length, start + 4);
    size_ += length;
    reader_.JumpTo(start + 4 + length);
  }

  void FixedTables() {
    std::array<std::uint8_t, 288> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      // Symbols 286 and 287 are no valid lengths but take part in the code. Without them the 9-bit
      // codes would start at 396 instead of 400. Codes rejects them if they turn up.
      lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    }
    literals_.Build(lengths.data(), lengths.size());
    std::array<std::uint8_t, 30> distances;
    // Only 30 of the 32 five-bit patterns get an entry; the other two fail in Decode.
    distances.fill(5);
    distances_.Build(distances.data(), distances.size());
  }

  void DynamicTables() {
    const unsigned literalCount = reader_.take(5) + 257;
    const unsigned distanceCount = reader_.take(5) + 1;
    const unsigned codeLengthCount = reader_.take(4) + 4;
    // Also keeps both counts together within the 316 places of `lengths`.
    if (literalCount > 286 || distanceCount > 30) throw Damaged{"a block has too many codes"};
    std::array<std::uint8_t, 19> codeLengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i) {
      codeLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(reader_.take(3));
    }
    HuffmanTable lengthCode;
    lengthCode.Build(codeLengths.data(), codeLengths.size());
    std::array<std::uint8_t, 286 + 30> lengths{};
    // Literal and distance lengths form one sequence, so a repeat may run from the first set into
    // the second.
    for (unsigned i = 0; i < literalCount + distanceCount;) {
      const unsigned symbol = lengthCode.Decode(reader_);
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      if (symbol == 16 && i == 0) throw Damaged{"a repeat has no length before it"};
      const std::uint8_t value = symbol == 16 ? lengths[i - 1] : 0;
      const unsigned repeat = symbol == 16   ? 3 + reader_.take(2)
                              : symbol == 17 ? 3 + reader_.take(3)
                                             : 11 + reader_.take(7);
      if (i + repeat > literalCount + distanceCount) throw Damaged{"a repeat runs too far"};
      for (unsigned k = 0; k < repeat; ++k) lengths[i++] = value;
    }
    // Codes returns only on symbol 256. At least 257 literal lengths are read, so this index is
    // never a distance.
    if (lengths[256] == 0) throw Damaged{"a block has no end code"};
    literals_.Build(lengths.data(), literalCount);
    distances_.Build(lengths.data() + literalCount, distanceCount);
  }

  void Codes() {
    for (;;) {
      const unsigned symbol = literals_.Decode(reader_);
      if (symbol < 256) {
        Grow(1);
        out_[size_++] = static_cast<char>(symbol);
        continue;
      }
      if (symbol == 256) return;
      if (symbol > 285) throw Damaged{"a length code is out of range"};
      // Symbol 266 has base 13 and one extra bit, so it means 13 or 14. The extra bits come before
      // the distance code, so these reads must keep their order.
      const std::size_t length =
          kLengthBase[symbol - 257] + reader_.take(kLengthExtra[symbol - 257]);
      const unsigned distanceSymbol = distances_.Decode(reader_);
      if (distanceSymbol > 29) throw Damaged{"a distance code is out of range"};
      const std::size_t distance =
          kDistanceBase[distanceSymbol] + reader_.take(kDistanceExtra[distanceSymbol]);
      // size_ counts the output of all blocks so far, so a copy may reach back into an earlier
      // block.
      if (distance > size_) throw Damaged{"a distance reaches before the start"};
      Grow(length);
      CopyBack(distance, length);
    }
  }

  // Repeats `length` bytes from `distance` back. A copy may overlap what it writes, repeating a
  // short run, so eight bytes go at once only when the run is at least that far back.
  void CopyBack(std::size_t distance, std::size_t length) {
    char* to = out_.data() + size_;
    const char* from = to - distance;
    size_ += length;
    if (distance == 1) {
      // The run is a single byte repeated.
      std::memset(to, *from, length);
    } else if (distance >= 8) {
      // The last eight may run past the copy into the room kept after the output.
      for (std::size_t k = 0; k < length; k += 8) std::memcpy(to + k, from + k, 8);
    } else {
      // One byte at a time, so that bytes just written are read again: "abc" at distance 3 and
      // length 7 gives "abcabca".
      for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
    }
  }

  BitReader reader_;
  std::size_t maxOutput_;
  std::string out_;
  std::size_t size_ = 0;
  HuffmanTable literals_;
  HuffmanTable distances_;
};

}  // namespace

Inflation Inflate(std::string_view compressed, std::size_t maxOutput) {
  Inflation inflation;
  try {
    // On damage the assignment never happens, so no partial output is returned. Other exceptions,
    // such as a failed allocation, pass through to the caller.
    inflation.bytes = Decoder(compressed, maxOutput).run();
  } catch (const Damaged& damaged) {
    inflation.error = damaged.reason;
  }
  return inflation;
}

}  // namespace inscriber::figlet
