#include "machine/reels/MainSlotsSymbolInfo.h"

namespace vt {

MainSlotsSymbolInfo::MainSlotsSymbolInfo(IAssetAccess& loader, std::optional<Rectangle> /*defaultSymbolSize*/)
    : SymbolInfoTable(loader, "MainSlots", symbolTable(), NUM_SYMBOLS, NUM_SYMBOLS, "symbol ") {
  buildChains(chainRecords(), [this](int symbol) {
    const Point size = chainSize(symbol, {SYMBOL_SIZE, SYMBOL_SIZE});
    return std::make_shared<EffectSettings>(EffectSettings{{"sizeX", size.x},
                                                           {"sizeY", size.y},
                                                           {"startX", 0.0},
                                                           {"startY", 0.0},
                                                           {"endX", 0.0},
                                                           {"endY", 0.0},
                                                           {"spriteFrames", 0.0},
                                                           {"spriteStartFrame", 0.0},
                                                           {"startView", Rectangle{0, 0, SYMBOL_SIZE, SYMBOL_SIZE}},
                                                           {"pLocationX", 0.0},
                                                           {"pLocationY", 0.0}});
  });
  for (int symbol : sharedWithSymbol0()) shareChain(0, symbol);
}

}  // namespace vt
