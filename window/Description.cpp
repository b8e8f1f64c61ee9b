/*
 * Turns a window's description into Qt settings. A Constructeur first sets the window's title,
 * flags, fixed size, icon and background; Decrit then parents, names, captions, places and colours
 * each control, converting twips to pixels, and records it with any tab index. Termine comes last:
 * it chains the recorded tab stops in index order and hands back the controls. CentreSurEcran
 * places the window in the middle of its screen's available area, counting the frame that the
 * window manager announces.
 */
#include "Description.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "CadreFenetre.h"

// Each system colour index maps to a role of the application palette; a value outside the enum
// falls back to the window text colour.
QColor Couleur(CouleurSysteme couleur) {
    const QPalette palette = QApplication::palette();
    switch (couleur) {
        case CouleurSysteme::TexteMenu:
            return palette.color(QPalette::WindowText);
        case CouleurSysteme::TexteSelection:
            return palette.color(QPalette::HighlightedText);
        case CouleurSysteme::Relief3D:
            return palette.color(QPalette::Light);
    }
    return palette.color(QPalette::WindowText);
}

QFont Police(const char* famille, double points, int poids, bool souligne) {
    QFont police(QString::fromUtf8(famille));
    police.setPointSizeF(points);
    // poids is taken as a Qt weight as it stands, with no conversion.
    police.setWeight(static_cast<QFont::Weight>(poids));
    police.setUnderline(souligne);
    return police;
}

namespace {

// Only the colours given are set; an absent one keeps the widget's current colour for that role.
void Colore(QWidget& widget, std::optional<QColor> fond, std::optional<QColor> texte) {
    QPalette palette = widget.palette();
    if (fond) {
        palette.setColor(widget.backgroundRole(), *fond);
        // A text box paints its own field.
        widget.setAutoFillBackground(qobject_cast<QLineEdit*>(&widget) == nullptr);
    }
    if (texte) palette.setColor(widget.foregroundRole(), *texte);
    widget.setPalette(palette);
}

}  // namespace

Constructeur::Constructeur(QWidget& fenetre, const DescriptionFenetre& description) {
    fenetre.setWindowTitle(QString::fromUtf8(description.Caption));
    fenetre.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    // Pixels rounds to the nearest pixel: 4800 twips gives (4800 + 7) / 15 = 320 pixels, and 22
    // twips gives 1.
    fenetre.setFixedSize(Pixels(description.ClientWidth), Pixels(description.ClientHeight));
    fenetre.setWindowIcon(description.Icon);
    Colore(fenetre, description.BackColor, std::nullopt);
}

void Constructeur::Decrit(Controle& controle, QWidget& conteneur,
                          const DescriptionControle& description) {
    QWidget& widget = controle.Widget();
    widget.setParent(&conteneur);
    widget.setObjectName(QString::fromStdString(description.Name));
    if (description.Caption) controle.Caption(*description.Caption);
    // A line has no height: it is drawn one pixel thick.
    widget.setGeometry(Pixels(description.Left), Pixels(description.Top), Pixels(description.Width),
                       std::max(1, Pixels(description.Height)));
    if (description.Font) widget.setFont(*description.Font);
    Colore(widget, description.BackColor, description.ForeColor);
    controles_.push_back(&controle);
    // A control with no TabIndex stays out of the tab chain but is still returned by Termine.
    if (description.TabIndex) tabulation_.emplace_back(*description.TabIndex, &widget);
}

std::vector<Controle*> Constructeur::Termine() {
    // A stable sort keeps controls that share a tab index in the order they were described.
    std::stable_sort(tabulation_.begin(), tabulation_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* precedent = nullptr;
    for (const auto& [index, widget] : tabulation_) {
        // A widget that takes no tab focus is skipped, so the chain links its neighbours directly.
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (precedent)
            QWidget::setTabOrder(precedent, widget);
        else
            widget->setFocus();  // the first stop of the tab order starts with the focus
        precedent = widget;
    }
    // The list is moved out, so after this call it belongs to the caller.
    return std::move(controles_);
}

void CentreSurEcran(QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    // The user sees the window centred with its frame.
    const QMargins cadre = CadreAnnonce(fenetre);
    const QSize exterieur = fenetre.size().grownBy(cadre);
    // With an available area of 1920 by 1040 at the origin, a 400 by 300 window and a frame of 1,
    // 1, 30 and 1, the outside is 402 by 331 and the corner is (759, 354); the window itself then
    // goes at (760, 384).
    const QPoint coin(zone.x() + (zone.width() - exterieur.width()) / 2,
                      zone.y() + (zone.height() - exterieur.height()) / 2);
    if (cadre.isNull())
        fenetre.move(coin);
    else  // Qt learns of the frame once the window is shown: the window goes inside it.
        fenetre.setGeometry(QRect(coin + QPoint(cadre.left(), cadre.top()), fenetre.size()));
}
