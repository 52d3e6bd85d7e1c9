#include "ui/kit/LinkButton.h"
#include "ui/kit/ButtonText.h"

#include "ui/kit/Theme.h"
#include "ui/shell/Navigator.h"

using namespace Qt::StringLiterals;

namespace brelmora {

LinkButton::LinkButton(const QString& text, const QString& target, Navigator& navigator,
                       LinkStyle style, QWidget* parent)
    : QPushButton(literalButtonText(text), parent), target_(target) {
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(text);
  setAutoDefault(false);
  if (style == LinkStyle::Link) setStyleRole(this, "brmRole", u"link"_s);
  if (style == LinkStyle::Secondary) setStyleRole(this, "brmRole", u"secondary"_s);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QPushButton::clicked, &navigator,
          [&navigator, target] { navigator.navigate(target); });
}

}  // namespace brelmora
