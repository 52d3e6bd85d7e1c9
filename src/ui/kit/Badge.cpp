#include "ui/kit/Badge.h"

#include "ui/kit/Theme.h"

using namespace Qt::StringLiterals;

namespace brelmora {

Badge::Badge(const QString& text, std::optional<Tone> tone, QWidget* parent)
    : QLabel(text, parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setTone(tone);
}

void Badge::setTone(std::optional<Tone> tone) {
  setProperty("tone", tone ? toneName(*tone) : QString());
  setStyleRole(this, "brmRole", u"badge"_s);
}

}  // namespace brelmora
