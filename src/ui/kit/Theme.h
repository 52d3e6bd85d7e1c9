#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;
class QWidget;

namespace brelmora {

// The one palette of the application. Screens never carry colours of their own: they set a
// role property (see Theme.cpp) and the stylesheet does the rest.
namespace colors {
inline constexpr QRgb kPrimary = 0x4f7a5e;
inline constexpr QRgb kPrimaryDark = 0x3d6149;
inline constexpr QRgb kPrimarySoft = 0xe4ede6;
inline constexpr QRgb kCream = 0xfaf6ef;
inline constexpr QRgb kTan = 0xe9c9a3;
inline constexpr QRgb kSurface = 0xffffff;
inline constexpr QRgb kText = 0x1f2a24;
inline constexpr QRgb kMuted = 0x56625b;
inline constexpr QRgb kBorder = 0xe2dacb;
inline constexpr QRgb kInfo = 0x2d5f86;
inline constexpr QRgb kInfoSoft = 0xe7f0f7;
inline constexpr QRgb kSuccess = 0x2e6e44;
inline constexpr QRgb kSuccessSoft = 0xe5f1e8;
inline constexpr QRgb kWarning = 0x7d5300;
inline constexpr QRgb kWarningSoft = 0xfcf1d8;
inline constexpr QRgb kDanger = 0x9c2f27;
inline constexpr QRgb kDangerSoft = 0xfbe8e5;
}  // namespace colors

inline QColor themeColor(QRgb rgb) {
  return QColor(rgb);
}

// Palette and stylesheet of every window.
QPalette brelmoraPalette();
QString brelmoraStyleSheet();

// Installs the palette, the stylesheet and the font on the application.
void applyTheme(QApplication& app);

// Choice lists and date pickers draw on the button colour; this gives them the look of the
// other inputs (white, dark text) instead of the green of the action buttons.
void useInputColors(QWidget* widget);

// Sets a styling property on a widget and re-polishes it, so the stylesheet follows at once.
void setStyleRole(QWidget* widget, const char* property, const QString& value);
void setStyleFlag(QWidget* widget, const char* property, bool on);

}  // namespace brelmora
