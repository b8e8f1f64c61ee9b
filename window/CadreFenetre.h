// The frame that the desktop's window manager draws around a window.
#pragma once

#include <QMargins>
#include <QWidget>

// The frame that the window manager will draw around the window, as it tells
// it before the window is shown: on X, where it answers the window's request
// for its frame extents within a short while. Elsewhere, with no window
// manager, or with no answer, no frame.
QMargins CadreAnnonce(QWidget& fenetre);
