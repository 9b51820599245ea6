// Finds the archive's central directory from its end record, reads its one entry (with the zip64
// sizes where the entry asks for them) and unpacks the data the entry's local header leads to.
#include "figlet_fonts/zip_member.h"

#include <array>
#include <cstdint>

#include "figlet_fonts/inflate.h"

namespace inscriber::figlet {
namespace {

// Turns a one-file archive into a checked string or an error message. ReadOnlyZipMember drives the
// steps: FindEndRecord scans back from the end, ReadOnlyEntry follows the end record to the
// directory and fills an Entry, and the entry's offset leads to the local header in front of the
// data. Header fields are read through Little, which throws Failure when a read would leave the
// bytes. Sizes, method and checksum come from the central directory, and the local header supplies
// just the lengths needed to step over its name and extra field.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralEntry = 0x02014b50;
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCentralEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint32_t kZip64Marker = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// Carries a message out of the helpers. Only ReadOnlyZipMember catches it, so a call that can
// throw it belongs inside that function's try block.
struct Failure {
  std::string reason;
};

// Reads a number stored lowest byte first by taking the highest byte first and shifting it up: 50
// 4B 03 04 becomes 0x04034b50. Room is tested by subtracting from the size, because at + width
// could wrap round for a huge offset. A width above 8 would lose the high bytes.
std::uint64_t Little(std::string_view bytes, std::size_t at, std::size_t width) {
  if (at > bytes.size() || width > bytes.size() - at) throw Failure{"the archive is cut short"};
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The CRC-32 of zip archives, sixteen bytes at a time (slicing by sixteen).
std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::size_t kSlices = 16;
  static const std::array<std::array<std::uint32_t, 256>, kSlices> tables = [] {
    std::array<std::array<std::uint32_t, 256>, kSlices> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
      // Table k holds a byte's effect after k further zero bytes, made by applying the one-byte
      // step to table k - 1. Table 0 must be complete first, since any of its entries may be
      // looked up here.
      for (std::size_t k = 1; k < kSlices; ++k) {
        t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
      }
    }
    return t;
  }();
  const auto byte = [&bytes](std::size_t i) -> std::uint32_t {
    return static_cast<unsigned char>(bytes[i]);
  };
  std::uint32_t crc = 0xFFFFFFFFu;
  std::size_t i = 0;
  for (; i + kSlices <= bytes.size(); i += kSlices) {
    // The first four bytes meet the running CRC; each byte's table is the one for its distance
    // from the end of the sixteen.
    std::uint32_t next = 0;
    for (std::size_t k = 0; k < kSlices; ++k) {
      const std::uint32_t value = k < 4 ? ((crc >> (8 * k)) ^ byte(i + k)) & 0xFFu : byte(i + k);
      next ^= tables[kSlices - 1 - k][value];
    }
    crc = next;
  }
  // The last 0 to 15 bytes go singly through table 0: 20 bytes make one round of sixteen and four
  // single steps. Empty input skips both loops and gives 0.
  for (; i < bytes.size(); ++i) crc = tables[0][(crc ^ byte(i)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::size_t FindEndRecord(std::string_view archive) {
  if (archive.size() < kEndRecordSize) throw Failure{"the archive is cut short"};
  // The record ends the file, followed only by a comment of up to 65535 bytes.
  const std::size_t lowest =
      archive.size() > kEndRecordSize + 0xFFFF ? archive.size() - kEndRecordSize - 0xFFFF : 0;
  // The at-- in the test undoes the + 1, so the first offset tried is size - 22 and the last is
  // `lowest`: 78 down to 0 for 100 bytes. Whichever offset matches has a full record's 22 bytes
  // from there on, enough for the fields ReadOnlyEntry reads.
  for (std::size_t at = archive.size() - kEndRecordSize + 1; at-- > lowest;) {
    if (Little(archive, at, 4) == kEndRecord) return at;
  }
  throw Failure{"the archive has no central directory"};
}

// The sizes and offset are 64 bits wide so that ReadZip64Sizes can overwrite the 32-bit values in
// place.
struct Entry {
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t localHeader = 0;
};

// The zip64 extra field holds, in order, the sizes and offset whose 32-bit fields are full.
void ReadZip64Sizes(std::string_view extra, Entry& entry) {
  // Each record is a two-byte id, a two-byte length and that many bytes of data, so a foreign
  // record of length 5 moves `at` on by 9. Fewer than 4 bytes left over end the walk.
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    const auto id = Little(extra, at, 2);
    const auto length = static_cast<std::size_t>(Little(extra, at + 2, 2));
    std::size_t field = at + 4;
    if (id == kZip64Extra) {
      // The order of this list is the order in the record, and a value that is not full has no
      // slot there. With both sizes full and an offset of 0, size is read at at + 4, packedSize at
      // at + 12, and the offset stays as it is.
      for (std::uint64_t* value : {&entry.size, &entry.packedSize, &entry.localHeader}) {
        if (*value != kZip64Marker) continue;
        if (field + 8 > at + 4 + length) throw Failure{"the archive's zip64 sizes are cut short"};
        *value = Little(extra, field, 8);
        field += 8;
      }
      return;
    }
    at += 4 + length;
  }
}

Entry ReadOnlyEntry(std::string_view archive) {
  const std::size_t end = FindEndRecord(archive);
  const auto entries = Little(archive, end + 10, 2);
  if (entries != 1) {
    throw Failure{"the archive holds " + std::to_string(entries) + " files, not one font"};
  }
  const auto directory = static_cast<std::size_t>(Little(archive, end + 16, 4));
  if (Little(archive, directory, 4) != kCentralEntry) {
    throw Failure{"the archive's central directory is damaged"};
  }
  Entry entry;
  entry.method = static_cast<std::uint16_t>(Little(archive, directory + 10, 2));
  entry.crc = static_cast<std::uint32_t>(Little(archive, directory + 16, 4));
  entry.packedSize = Little(archive, directory + 20, 4);
  entry.size = Little(archive, directory + 24, 4);
  entry.localHeader = Little(archive, directory + 42, 4);
  const auto nameLength = static_cast<std::size_t>(Little(archive, directory + 28, 2));
  const auto extraLength = static_cast<std::size_t>(Little(archive, directory + 30, 2));
  const std::size_t extraStart = directory + kCentralEntrySize + nameLength;
  // A read of no bytes, made for its bounds check. Past the end, substr would throw
  // std::out_of_range, which ReadOnlyZipMember does not catch; Little throws Failure instead.
  Little(archive, extraStart, 0);
  ReadZip64Sizes(archive.substr(extraStart, extraLength), entry);
  return entry;
}

}  // namespace

// The length test comes first because Little would throw on shorter input, and no try block
// surrounds it here.
bool LooksLikeZip(std::string_view bytes) {
  return bytes.size() >= 4 && Little(bytes, 0, 4) == kLocalHeader;
}

ZipMember ReadOnlyZipMember(std::string_view archive, std::size_t maxBytes) {
  ZipMember member;
  try {
    const Entry entry = ReadOnlyEntry(archive);
    // Must come before Inflate, which reserves its whole ceiling up front: the size claimed by the
    // entry decides how much memory that is.
    if (entry.size > maxBytes) throw Failure{"the packed font is larger than the limit"};
    const auto local = static_cast<std::size_t>(entry.localHeader);
    if (Little(archive, local, 4) != kLocalHeader) throw Failure{"the archive's entry is damaged"};
    const std::size_t dataStart = local + kLocalHeaderSize +
                                  static_cast<std::size_t>(Little(archive, local + 26, 2)) +
                                  static_cast<std::size_t>(Little(archive, local + 28, 2));
    // The first test keeps the subtraction from wrapping. packedSize may be any 64-bit number from
    // a zip64 record, so adding it to dataStart could overflow and pass.
    if (dataStart > archive.size() || entry.packedSize > archive.size() - dataStart) {
      throw Failure{"the archive is cut short"};
    }
    const std::string_view packed =
        archive.substr(dataStart, static_cast<std::size_t>(entry.packedSize));
    if (entry.method == kStored) {
      member.bytes = packed;
    } else if (entry.method == kDeflated) {
      // The claimed size is the ceiling, so a stream that unpacks to more fails in Inflate, and
      // one that unpacks to less fails the size comparison below.
      Inflation inflation = Inflate(packed, static_cast<std::size_t>(entry.size));
      if (!inflation.error.empty()) throw Failure{"the packed font is damaged: " + inflation.error};
      member.bytes = std::move(inflation.bytes);
    } else {
      throw Failure{"the archive uses packing method " + std::to_string(entry.method) +
                    "; only stored and deflate are read"};
    }
    if (member.bytes.size() != entry.size || Crc32(member.bytes) != entry.crc) {
      throw Failure{"the packed font is damaged: its size or checksum does not match"};
    }
  } catch (const Failure& failure) {
    // Content that failed the last check is already in `bytes`; clearing it keeps a caller from
    // receiving both content and an error.
    member.bytes.clear();
    member.error = failure.reason;
  }
  return member;
}

}  // namespace inscriber::figlet
