#include "Programme.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Room for a desktop that starts its X server when a program first asks for it.
constexpr auto AttenteX = 3s;

// Leaving through _Exit runs nothing more: no pending event reaches a handler.
void FinParDefaut() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

FinProgramme& Fin() {
    static FinProgramme fin = FinParDefaut;
    return fin;
}

}  // namespace

bool PrefereX() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A display named but out of reach would stop Qt's X platform dead. One
    // that takes the connection and never answers (a stopped server, a
    // dropped network) would hold the connection for ever: it is tried aside,
    // and left to itself once the wait is over.
    std::packaged_task<bool(const std::string&)> essai([](const std::string& ecran) {
        xcb_connection_t* x = xcb_connect(ecran.c_str(), nullptr);
        const bool repond = xcb_connection_has_error(x) == 0;
        xcb_disconnect(x);
        return repond;
    });
    std::future<bool> reponse = essai.get_future();
    std::thread(std::move(essai), qgetenv("DISPLAY").toStdString()).detach();
    const bool joignable = reponse.wait_for(AttenteX) == std::future_status::ready && reponse.get();
    if (joignable) qputenv("QT_QPA_PLATFORM", "xcb");
    return joignable;
}

bool TraduitTextesQt() {
    static QTranslator traduction;
    static const bool installee =
        traduction.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&traduction);
    return installee;
}

void Unload(QWidget& fenetre) {
    fenetre.close();
}

void End() {
    Fin()();
}

FinProgramme RemplaceFinProgramme(FinProgramme fin) {
    return std::exchange(Fin(), std::move(fin));
}
