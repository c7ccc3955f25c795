#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace vt {
namespace {

constexpr int REELS = 5, CELL = 121, ROWS = 3;

BitmapDataPtr gradientPicture(int w, int h, std::uint32_t from, std::uint32_t to, bool opaque) {
  Shape shape;
  shape.graphics().beginGradientFill(GradientType::Linear, {from, to}, {1, opaque ? 1.0 : 0.8}, {0, 255},
                                     Graphics::gradientBox(w, h, 1.2));
  shape.graphics().drawRoundRect(0, 0, w, h, opaque ? 0 : 16);
  auto picture = std::make_shared<BitmapData>(w, h, !opaque, 0);
  picture->draw(shape);
  return picture;
}

// The main slot screen in outline: background, five reel windows of four cells each, meters and
// buttons, captions with outline and shadow, glowing winning cells and a dimming layer.
struct SlotScene {
  Stage stage;
  std::shared_ptr<Container> main = std::make_shared<Container>();
  std::vector<std::shared_ptr<Container>> reelStrips;
  std::vector<std::shared_ptr<Container>> glowing;
  std::vector<TextFieldPtr> captions;
  int frame = 0;

  SlotScene() {
    // As in the game: everything sits in one container masked to the design area.
    auto screenMask = std::make_shared<Shape>();
    screenMask->graphics().beginFill(0x000000);
    screenMask->graphics().drawRect(0, 0, 960, 576);
    stage.addChild(main);
    main->addChild(screenMask);
    main->setMask(screenMask);
    main->addChild(std::make_shared<Bitmap>(gradientPicture(960, 576, 0x203060, 0x601030, true)));
    const auto cells = gradientPicture(CELL, CELL * 10, 0xF0E0A0, 0x806020, false);
    for (int r = 0; r < REELS; ++r) {
      auto view = std::make_shared<Container>();
      view->setX(118 + r * 147);
      view->setY(90);
      view->setScrollRect(Rectangle{0, 0, CELL, CELL * ROWS});
      auto strip = std::make_shared<Container>();
      for (int c = 0; c < ROWS + 1; ++c) {
        auto cell = std::make_shared<BitmapData>(CELL, CELL, true, 0);
        cell->copyPixels(*cells, {0, double(((c + r) % 10) * CELL), CELL, CELL}, {0, 0});
        auto bitmap = std::make_shared<Bitmap>(cell);
        bitmap->setY(c * CELL);
        strip->addChild(bitmap);
      }
      view->addChild(strip);
      reelStrips.push_back(strip);
      main->addChild(view);
    }
    const auto button = gradientPicture(110, 48, 0x40C040, 0x106010, false);
    for (int i = 0; i < 20; ++i) {
      auto b = std::make_shared<Bitmap>(button);
      b->setX(20 + (i % 10) * 93);
      b->setY(i < 10 ? 470 : 520);
      main->addChild(b);
    }
    for (int i = 0; i < 12; ++i) {
      auto field = std::make_shared<TextField>();
      TextFormat format;
      format.font = "Arial Black";
      format.size = 18;
      format.color = 0xFFFF00;
      field->setTextFormat(format);
      field->setAutoSize(AutoSize::Left);
      field->setText("$" + std::to_string(1000 + i * 37) + ".00");
      field->setX(30 + (i % 6) * 155);
      field->setY(i < 6 ? 20 : 440);
      field->setFilters({GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 1.2, .blurY = 1.2, .strength = 10, .quality = 3},
                         DropShadowFilter{.distance = 2, .angle = 45, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 2,
                                          .quality = 3}});
      captions.push_back(field);
      main->addChild(field);
    }
    auto dim = std::make_shared<Shape>();
    dim->graphics().beginFill(0x808080);
    dim->graphics().drawRect(0, 0, 960, 576);
    dim->setBlendMode(BlendMode::Multiply);
    main->addChild(dim);
    for (int i = 0; i < 3; ++i) {
      auto item = std::make_shared<Container>();
      item->addChild(std::make_shared<Bitmap>(gradientPicture(CELL, CELL, 0xFFFFFF, 0xC0A000, false)));
      item->setX(118 + (i + 1) * 147);
      item->setY(90 + CELL);
      item->setFilters({GlowFilter{.color = 0xFFFF80, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 2, .quality = 2}});
      glowing.push_back(item);
      main->addChild(item);
    }
  }

  // One frame of spinning: every reel strip moves down by a few pixels.
  void spin() {
    ++frame;
    for (std::size_t r = 0; r < reelStrips.size(); ++r)
      reelStrips[r]->setY(double((frame * (23 + int(r) * 3)) % CELL) - CELL);
  }

  // One frame where the win presentation changes too: glows pulse and a meter counts up.
  void present() {
    spin();
    for (auto& item : glowing) item->setFilters({GlowFilter{.color = 0xFFFF80, .blurX = 20, .blurY = 20,
                                                            .strength = 1.5 + (frame % 10) / 10.0, .quality = 2}});
    captions[frame % captions.size()]->setText("$" + std::to_string(frame) + ".00");
  }
};

void BM_PlainFullScreenCopy(benchmark::State& state) {
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 576);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
  }
  cairo_surface_destroy(source);
  cairo_surface_destroy(target);
}

template <void (SlotScene::*Step)()>
void BM_SlotFrame(benchmark::State& state) {
  SlotScene scene;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  scene.stage.render(target);  // the first frame makes the kept images
  for (auto _ : state) {
    (scene.*Step)();
    scene.stage.render(target);
    cairo_surface_flush(target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
  }
  cairo_surface_destroy(target);
}

void BM_SlotFrameSpinning(benchmark::State& state) { BM_SlotFrame<&SlotScene::spin>(state); }
void BM_SlotFrameWinsShowing(benchmark::State& state) { BM_SlotFrame<&SlotScene::present>(state); }

BENCHMARK(BM_PlainFullScreenCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SlotFrameSpinning)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SlotFrameWinsShowing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vt
