// The reel symbols and pay lines as data.
#include "ReelArt.h"

namespace vt::media {

// Ids 0 to 9 are the paying symbols of this machine: 0 wild, 1 jackpot, 2 to 7 plain, 8 bonus,
// 9 scatter. Ids 10 to 29 have no role; each still gets its own gem so that it reads on the reels.
const SymbolArt SYMBOLS[SYMBOL_COUNT] = {
    {Glyph::Wild, "WILD", 0x8A1FA8},     {Glyph::Jackpot, "JACKPOT", 0xD4A017}, {Glyph::Seven, "7", 0xE0262B},
    {Glyph::Bar, "BAR", 0x2F6FD6},       {Glyph::Bell, "", 0xF2B705},          {Glyph::Cherry, "", 0xC8102E},
    {Glyph::Diamond, "", 0x22B8D6},      {Glyph::Clover, "", 0x1FA84A},        {Glyph::Bonus, "BONUS", 0xE08A00},
    {Glyph::Scatter, "SCATTER", 0x1B4F8A}, {Glyph::Gem, "10", 0xFF6F61},       {Glyph::Gem, "11", 0x6B5B95},
    {Glyph::Gem, "12", 0x88B04B},        {Glyph::Gem, "13", 0xF7CAC9},         {Glyph::Gem, "14", 0x92A8D1},
    {Glyph::Gem, "15", 0x955251},        {Glyph::Gem, "16", 0xB565A7},         {Glyph::Gem, "17", 0x009B77},
    {Glyph::Gem, "18", 0xDD4124},        {Glyph::Gem, "19", 0xD65076},         {Glyph::Gem, "20", 0x45B8AC},
    {Glyph::Gem, "21", 0xEFC050},        {Glyph::Gem, "22", 0x5B5EA6},         {Glyph::Gem, "23", 0x9B2335},
    {Glyph::Gem, "24", 0xDFCFBE},        {Glyph::Gem, "25", 0x55B4B0},         {Glyph::Gem, "26", 0xE15D44},
    {Glyph::Gem, "27", 0x7FCDCD},        {Glyph::Gem, "28", 0xBC243C},         {Glyph::Gem, "29", 0xC3447A},
};

// Rows per reel and the picture corner in the reel set's coordinates.
const PayLineArt PAY_LINES[PAY_LINE_COUNT] = {
    {{1, 1, 1, 1, 1}, 3, 184},  {{0, 0, 0, 0, 0}, 3, 63},   {{2, 2, 2, 2, 2}, 3, 305},  {{0, 1, 2, 1, 0}, 3, 29},
    {{2, 1, 0, 1, 2}, 3, 63},   {{1, 2, 2, 2, 1}, 3, 218},  {{1, 0, 0, 0, 1}, 3, 63},   {{0, 2, 2, 2, 0}, 3, 97},
    {{2, 0, 0, 0, 2}, 19, 63},  {{0, 0, 1, 2, 2}, 19, 29},  {{2, 2, 1, 0, 0}, 19, 29},  {{0, 1, 1, 1, 0}, 19, 63},
    {{1, 0, 1, 2, 1}, 19, 63},  {{1, 2, 1, 0, 1}, 19, 63},  {{0, 2, 1, 1, 1}, 19, 63},  {{2, 0, 1, 1, 1}, 3, 63},
    {{2, 1, 2, 1, 2}, 19, 184}, {{0, 1, 0, 1, 0}, 19, 63},
};

const std::uint32_t PAY_LINE_COLOURS[PAY_LINE_COUNT] = {
    0xFF3B3B, 0x3BFF6E, 0x3BA4FF, 0xFFD23B, 0xFF3BD8, 0x3BFFF2, 0xFF8A3B, 0xA63BFF, 0xC8FF3B,
    0xFF3B8A, 0x3B6EFF, 0xFFFFFF, 0x8AFF3B, 0xFFB03B, 0x3BFFB0, 0xD83BFF, 0xFF6E6E, 0x6EE0FF,
};

}  // namespace vt::media
