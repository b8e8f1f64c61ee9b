#include "CadreFenetre.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <thread>

#include "ServeurX.h"

namespace {

using namespace std::chrono_literals;

// A window manager answers at once, a busy one within a while; one that stays
// silent costs the start-up no more than this.
constexpr auto AttenteReponse = 2s;

struct Libere {
    void operator()(void* p) const { std::free(p); }
};
using Propriete = std::unique_ptr<xcb_get_property_reply_t, Libere>;

// None where the window or the property is missing; a window that is gone
// is no error to report.
Propriete Lit(xcb_connection_t* x, xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type) {
    xcb_generic_error_t* erreur = nullptr;
    Propriete reponse(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenetre, nom, type, 0, 1024), &erreur));
    std::free(erreur);
    if (reponse && reponse->format != 32) reponse.reset();
    return reponse;
}

std::span<const std::uint32_t> Valeurs(const Propriete& propriete) {
    if (!propriete) return {};
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(propriete.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(propriete.get())) / 4};
}

// A window manager runs, and says that it answers the request. The window
// that it names on the root must name itself: otherwise it is a dead one's.
bool GestionnaireRepond(xcb_connection_t* x, xcb_window_t racine, xcb_atom_t requete) {
    const xcb_atom_t verif = Atome(x, "_NET_SUPPORTING_WM_CHECK");
    const Propriete sienne = Lit(x, racine, verif, XCB_ATOM_WINDOW);
    if (Valeurs(sienne).empty()) return false;
    const xcb_window_t temoin = Valeurs(sienne)[0];
    const Propriete propre = Lit(x, temoin, verif, XCB_ATOM_WINDOW);
    if (Valeurs(propre).empty() || Valeurs(propre)[0] != temoin) return false;
    const Propriete prises = Lit(x, racine, Atome(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::ranges::count(Valeurs(prises), requete) > 0;
}

}  // namespace

QMargins CadreAnnonce(QWidget& fenetre) {
    xcb_connection_t* x = ConnexionX();
    if (!x) return {};
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t requete = Atome(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (requete == XCB_ATOM_NONE || !GestionnaireRepond(x, racine, requete)) return {};

    // The window must exist on the server to be asked about; it is not shown.
    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = requete;
    xcb_send_event(x, 0, racine,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);

    // The answer is a property of the window: left, right, top and bottom, in
    // the server's pixels.
    const xcb_atom_t etendue = Atome(x, "_NET_FRAME_EXTENTS");
    const auto limite = std::chrono::steady_clock::now() + AttenteReponse;
    do {
        const Propriete cadre = Lit(x, id, etendue, XCB_ATOM_CARDINAL);
        if (const auto v = Valeurs(cadre); v.size() == 4)
            return (QMarginsF(v[0], v[2], v[1], v[3]) / fenetre.devicePixelRatioF()).toMargins();
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < limite);
    return {};
}
