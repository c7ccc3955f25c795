#pragma once
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace vt {

class IAssetAccess;
class M2TextField;

// A developer's about panel: a game's "about_background" picture with the version text near its
// bottom left, on a translucent box.
class AboutBox : public Container {
 public:
  static inline const std::string PICTURE = "about_background";
  static constexpr std::uint32_t TEXT_COLOR = 0xCFCFCF;
  static constexpr double TEXT_X = 20;
  static constexpr double TEXT_ABOVE_BOTTOM = 35;

  AboutBox(const std::shared_ptr<IAssetAccess>& assets, const std::string& gameName);

  const std::shared_ptr<M2TextField>& versionText() const { return _text; }

 private:
  std::shared_ptr<M2TextField> _text;
};

}  // namespace vt
