/*
 * Gives Qt's own X connection only when Qt runs on xcb, and turns a name into its atom with one
 * blocking request to the server.
 */
#include "ServeurX.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

xcb_connection_t* ConnexionX() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atome(xcb_connection_t* connexion, std::string_view nom) {
    // Each call waits for the server's reply, so it costs one round trip.
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(
        connexion,
        xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(nom.size()), nom.data()), nullptr);
    const xcb_atom_t atome = reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reponse);
    return atome;
}
