// What the store's panel and its two dialogs share: the open padlock of a bought cat, and the
// round buttons — red "close" with a cross, green "see" with a play sign, green "buy" with a shopping basket
// and a coin, orange "minigame" with a game pad — so the same button looks the same wherever it shows.
#pragma once

#include <cairo.h>

#include "paint/Canvas.h"

namespace assetgen::store {

// The round buttons' width; their pictures are a tenth taller for the shadow.
constexpr int kButtonSize = 104;

// A golden padlock with its shackle swung open, `size` tall, centred on (cx, cy).
void openPadlock(cairo_t* cr, double cx, double cy, double size);

// The white "play" triangle of a video, about `size` across, centred on (cx, cy).
void playSign(cairo_t* cr, double cx, double cy, double size);

Canvas closeButton();
Canvas seeButton();
Canvas buyButton();
Canvas gamesButton();

}  // namespace assetgen::store
