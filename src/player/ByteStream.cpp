#include "player/ByteStream.h"

#include <cstring>

namespace {
// count bytes from at, least significant first.
uint64_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= uint64_t(uint8_t(bytes[at + size_t(i)])) << (8 * i);
  return value;
}

// value's count lowest bytes, least significant first.
void AppendLittleEndian(std::string& out, uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(char(uint8_t(value >> (8 * i))));
}
}  // namespace

uint8_t TByteReader::ReadByte() {
  if (Remaining() < 1) throw TShortRead();
  return uint8_t(bytes_[pos_++]);
}

uint32_t TByteReader::ReadU32() {
  if (Remaining() < 4) throw TShortRead();
  const auto value = uint32_t(LittleEndian(bytes_, pos_, 4));
  pos_ += 4;
  return value;
}

double TByteReader::ReadDouble() {
  if (Remaining() < 8) throw TShortRead();
  const uint64_t bits = LittleEndian(bytes_, pos_, 8);
  pos_ += 8;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void WriteU32(std::string& out, uint32_t value) { AppendLittleEndian(out, value, 4); }

void WriteDouble(std::string& out, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  AppendLittleEndian(out, bits, 8);
}
