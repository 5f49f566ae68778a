// Basic integer types and status codes shared by every kit header.
// The kit mirrors the classic BeOS names so that application code reads as it
// did on that system; everything here is plain C++.
#pragma once

#include <cstdint>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using status_t = int32;

constexpr status_t B_OK = 0;
constexpr status_t B_ERROR = -1;
constexpr status_t B_BAD_VALUE = -2;
// The user cancelled (the save panel), or the application ended first.
constexpr status_t B_CANCELED = -3;
// A name that must be a regular file is a folder, a FIFO, a device or a socket.
constexpr status_t B_NOT_A_REGULAR_FILE = -4;
// A message holds no value of that name, or one of another type.
constexpr status_t B_NAME_NOT_FOUND = -10;
constexpr status_t B_BAD_TYPE = -11;
