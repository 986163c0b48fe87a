// Places and sizes are kept in twips, as the window was drawn: 15 twips make
// one logical pixel at 96 DPI, and Qt scales pixels for high-DPI screens.
#pragma once

constexpr int twipsPerPixel = 15;
