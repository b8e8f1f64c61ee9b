// The X server that the window runs on, when it runs on one.
#pragma once

#include <xcb/xcb.h>

#include <string_view>

// Qt's own connection to the X server; none on other platforms, which may
// answer as X11 too without their windows on it.
xcb_connection_t* ConnexionX();

// The atom of that name, made if need be; XCB_ATOM_NONE if the server refuses.
xcb_atom_t Atome(xcb_connection_t* connexion, std::string_view nom);
