/*
 * Builds the template machine's symbol information: the base class receives the symbol table, the
 * chain records become effect chains with settings supplied by a callback, and other symbols then
 * share those chains.
 */
#include "slots/reels/BaseSymbolInfo.h"

namespace vt {

BaseSymbolInfo::BaseSymbolInfo(IAssetAccess& loader, std::optional<Rectangle> defaultSymbolSize)
    : SymbolInfoTable(loader, "slot", symbolTable(defaultSymbolSize.value_or(DEFAULT_SIZE)), NUM_CHAIN_SLOTS,
                      SCANNED_SYMBOLS, "Symbol ") {
  const Rectangle size = defaultSymbolSize.value_or(DEFAULT_SIZE);
  buildChains(chainRecords(), [this, size](int symbol) {
    // Only the first three chains follow a media clip's size.
    const Point given{size.width, size.height};
    const Point chain = symbol <= 2 ? chainSize(symbol, given) : given;
    auto settings = std::make_shared<EffectSettings>(EffectSettings{
        {"sizeX", chain.x}, {"sizeY", chain.y}, {"startX", 0.0}, {"startY", 0.0}, {"endX", 0.0}, {"endY", 0.0}});
    if (symbol <= 1) {
      settings->set("spriteFrames", 50.0);
      settings->set("startView", Rectangle{0, 0, 120, 133});
      settings->set("pLocationX", 0.0);
      settings->set("pLocationY", 0.0);
    } else {
      settings->set("spriteFrames", std::nan(""));
    }
    return settings;
  });
  // Runs after buildChains because it hands out chains made there. The pairs are (symbol, owner)
  // while shareChain takes the owner first: {9, 8} gives symbol 9 the chain of 8.
  for (const auto& [symbol, owner] : sharedChains()) shareChain(owner, symbol);
}

}  // namespace vt
