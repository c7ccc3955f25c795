// The launcher's drawn splash: its row of coins shows whole, clear of the title and of the loading
// bar's box laid over the backdrop.
#include <gtest/gtest.h>

#include "shell/SplashArt.h"
#include "widgets/GameProgressBar.h"

namespace vt {
namespace {

constexpr int WIDTH = 960, HEIGHT = 576;

Rectangle boxOf(const SplashCoin& coin) {
  return {coin.x - coin.radius, coin.y - coin.radius, 2 * coin.radius, 2 * coin.radius};
}

TEST(SplashArt, EveryCoinOfTheRowShowsWhole) {
  const SplashMedia media = SplashArt::create();
  GameProgressBar loading(MString("Game Loading ...."), WIDTH, HEIGHT);
  const Rectangle box = loading.box()->getBounds(loading.box().get());
  const Rectangle title = media.title->getBounds(media.title.get());
  const Rectangle stage{0, 0, WIDTH, HEIGHT};
  const auto coins = SplashArt::coins();
  EXPECT_EQ(coins.size(), 12u) << "the whole row";
  for (const SplashCoin& coin : coins) {
    const Rectangle at = boxOf(coin);
    SCOPED_TRACE(testing::Message() << "the coin at (" << coin.x << ", " << coin.y << ")");
    EXPECT_EQ(at.intersected(stage), at) << "lies on the stage";
    EXPECT_TRUE(at.intersected(box).isEmpty()) << "clear of the loading box";
    EXPECT_TRUE(at.intersected(title).isEmpty()) << "clear of the title";
  }
}

}  // namespace
}  // namespace vt
