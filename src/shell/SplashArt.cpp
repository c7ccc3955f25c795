#include "shell/SplashArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/MediaFolder.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/sound/Sound.h"

namespace vt {

namespace {
constexpr double WIDTH = 960;
constexpr double HEIGHT = 576;
constexpr Millis TUNE_MS = 4000;

std::shared_ptr<TextField> caption(const std::string& text, const char* font, double size, std::uint32_t color,
                                   double y) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.font = font;
  format.size = size;
  format.color = color;
  format.bold = true;
  format.align = TextAlign::Center;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setWidth(WIDTH);
  field->setHeight(size * 1.6);
  field->setY(y);
  field->setText(text);
  return field;
}

void putLittleEndian(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::byte((value >> (8 * i)) & 0xFF));
}
}  // namespace

SplashMedia SplashArt::create() {
  SplashMedia media;
  media.background = picture("Vantrello-SplashBackground.jpg");
  if (!media.background) media.background = background();
  media.title = picture("Vantrello-SplashTitle.png");
  if (!media.title) media.title = title();
  media.notice = picture("Vantrello-SplashNotice.png");
  if (!media.notice) media.notice = notice();
  media.tune = tune();
  return media;
}

std::shared_ptr<DisplayObject> SplashArt::picture(const std::string& fileName) {
  const auto file = MediaFolder::locate(fileName);
  if (!file) return nullptr;
  std::string error;
  auto data = BitmapData::load(file->string(), &error);
  if (!data) {
    log("The splash picture " + file->string() + " could not be read (" + error + "); the built-in one is shown");
    return nullptr;
  }
  return std::make_shared<Bitmap>(data, true);
}

std::shared_ptr<DisplayObject> SplashArt::background() {
  auto shape = std::make_shared<Shape>();
  auto& g = shape->graphics();
  g.beginGradientFill(GradientType::Radial, {0x3A1C71, 0x120A2A}, {1, 1}, {0, 255},
                      Graphics::gradientBox(WIDTH * 1.4, HEIGHT * 1.6, 0, -WIDTH * 0.2, -HEIGHT * 0.5));
  g.drawRect(0, 0, WIDTH, HEIGHT);
  g.endFill();
  // Gold coins, each with a darker rim and a lighter face.
  for (const SplashCoin& coin : coins()) {
    g.beginFill(0xB8860B, 1);
    g.drawCircle(coin.x, coin.y, coin.radius);
    g.endFill();
    g.beginFill(0xFFC93C, 1);
    g.drawCircle(coin.x, coin.y, coin.radius - 3);
    g.endFill();
    g.beginFill(0xFFE38A, 1);
    g.drawCircle(coin.x - coin.radius * 0.25, coin.y - coin.radius * 0.25, coin.radius * 0.3);
    g.endFill();
  }
  return shape;
}

std::vector<SplashCoin> SplashArt::coins() {
  // Twelve coins on a shallow arc across the screen, between the title and the loading bar's box.
  constexpr int COUNT = 12;
  constexpr double RADIUS = 16, LEFT = 80, RIGHT = 880, LOW = 436, RISE = 40;
  std::vector<SplashCoin> row;
  for (int i = 0; i < COUNT; ++i) {
    const double t = static_cast<double>(i) / (COUNT - 1);
    row.push_back({LEFT + t * (RIGHT - LEFT), LOW - RISE * std::sin(M_PI * t), RADIUS});
  }
  return row;
}

std::shared_ptr<DisplayObject> SplashArt::title() {
  auto title = std::make_shared<Container>();
  title->addChild(caption("VANTRELLO", "Arial Black", 96, 0xFFD24A, 170));
  title->addChild(caption("FREE SLOTS", "Arial Bold", 34, 0xFFFFFF, 300));
  return title;
}

std::shared_ptr<DisplayObject> SplashArt::notice() {
  auto notice = std::make_shared<Container>();
  auto box = std::make_shared<Shape>();
  box->graphics().beginFill(0x000000, 0.45);
  box->graphics().drawRoundRect(0, 0, 250, 30, 12);
  box->graphics().endFill();
  notice->addChild(box);
  auto text = std::make_shared<TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = 13;
  format.color = 0xE8E8E8;
  text->setDefaultTextFormat(format);
  text->setSelectable(false);
  text->setWidth(240);
  text->setHeight(24);
  text->setX(8);
  text->setY(5);
  text->setText("Play money only. No real prizes.");
  notice->addChild(text);
  return notice;
}

// A quiet arpeggio, made as WAV bytes: the launcher carries its tune with it.
std::shared_ptr<Sound> SplashArt::tune() {
  constexpr int RATE = 22050;
  const int samples = static_cast<int>(RATE * TUNE_MS / 1000);
  const double notes[] = {261.63, 329.63, 392.0, 523.25};
  std::vector<std::byte> wav;
  const std::uint32_t dataBytes = samples * 2;
  for (char c : std::string("RIFF")) wav.push_back(std::byte(c));
  putLittleEndian(wav, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(std::byte(c));
  putLittleEndian(wav, 16, 4);
  putLittleEndian(wav, 1, 2);  // PCM
  putLittleEndian(wav, 1, 2);  // mono
  putLittleEndian(wav, RATE, 4);
  putLittleEndian(wav, RATE * 2, 4);
  putLittleEndian(wav, 2, 2);
  putLittleEndian(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(std::byte(c));
  putLittleEndian(wav, dataBytes, 4);
  const int noteLength = samples / 4;
  for (int i = 0; i < samples; ++i) {
    const int note = std::min(i / noteLength, 3);
    const double t = double(i % noteLength) / RATE;
    const double envelope = std::exp(-3.0 * t);
    const double value = 0.3 * envelope * std::sin(2 * M_PI * notes[note] * i / RATE);
    putLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
  }
  auto sound = Sound::fromBytes(wav, "the splash tune");
  return sound ? sound : Sound::ofLength(TUNE_MS);
}

}  // namespace vt
