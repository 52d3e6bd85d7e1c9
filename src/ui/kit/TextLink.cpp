#include "ui/kit/TextLink.h"

#include "ui/shell/Navigator.h"

using namespace Qt::StringLiterals;

namespace brelmora {

TextLink::TextLink(const QString& text, const QString& target, Navigator& navigator,
                   QWidget* parent)
    : QLabel(parent), linkText_(text), target_(target) {
  setTextFormat(Qt::RichText);
  // The address travels in the signal below, never through the anchor text.
  setText(u"<a href=\"#\">"_s % text.toHtmlEscaped() % u"</a>"_s);
  setWordWrap(true);
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(text);
  connect(this, &QLabel::linkActivated, &navigator,
          [&navigator, target] { navigator.navigate(target); });
}

}  // namespace brelmora
