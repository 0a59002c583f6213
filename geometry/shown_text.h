#pragma once
// KELMO_TEXT marks a text that the program shows and that a layer without Qt
// writes itself, because what it returns is that text. It stands for the
// text unchanged; tools/ts_update.py collects the marked texts for
// translation, and the layers that translate look each up by its constant.
#define KELMO_TEXT(text) text
