#include "ui/kit/Icon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

struct IconDrawing {
  const char16_t* name;
  const char16_t* body;  // SVG elements in a 24 × 24 box
};

// Our own drawings. Strokes only; the colour is filled in when the icon is rendered.
constexpr IconDrawing kDrawings[] = {
    {u"home", uR"(<path d="M3.5 10.5 12 3.5l8.5 7"/><path d="M5.5 9v11h4.5v-6h4v6h4.5V9"/>)"},
    {u"book",
     uR"(<path d="M12 6.5C10 5 7 4.5 3.5 5v13.5c3.5-.5 6.5 0 8.5 1.5 2-1.5 5-2 8.5-1.5V5C17 4.5 14 5 12 6.5z"/><path d="M12 6.5V20"/>)"},
    {u"folder",
     uR"(<path d="M3.5 7A1.5 1.5 0 0 1 5 5.5h4l2 2.2h8A1.5 1.5 0 0 1 20.5 9.2V18A1.5 1.5 0 0 1 19 19.5H5A1.5 1.5 0 0 1 3.5 18z"/>)"},
    {u"map",
     uR"(<path d="M3.5 6.5 9 4.5l6 2 5.5-2v13l-5.5 2-6-2-5.5 2z"/><path d="M9 4.5v13M15 6.5v13"/>)"},
    {u"cup",
     uR"(<path d="M4.5 9h11v4.5a4.5 4.5 0 0 1-4.5 4.5H9a4.5 4.5 0 0 1-4.5-4.5z"/><path d="M15.5 10.5h1.5a2.3 2.3 0 0 1 0 4.6h-1.8"/><path d="M3.5 20.5h14"/><path d="M8 3.5c-.7.9-.7 2 0 3M12 3.5c-.7.9-.7 2 0 3"/>)"},
    {u"chart", uR"(<path d="M4 4v16h16"/><path d="m7.5 15 3.5-4 3 2.5 5-6"/>)"},
    {u"flag", uR"(<path d="M5.5 21V4"/><path d="M5.5 4.5h12l-2.5 4 2.5 4h-12"/>)"},
    {u"library",
     uR"(<path d="M4 4.5h4v15H4zM10 4.5h4v15h-4z"/><path d="m16 5.5 3.3-.9 3.1 14.5-3.3.9z"/>)"},
    {u"tools",
     uR"(<path d="M14.5 4a4.5 4.5 0 0 0-4.1 6.3L4 16.7V20h3.3l6.4-6.4A4.5 4.5 0 0 0 20 9.5l-2.7 2.7-3-1-1-3L16 5.5"/>)"},
    {u"more",
     uR"(<circle cx="5.5" cy="12" r=".9"/><circle cx="12" cy="12" r=".9"/><circle cx="18.5" cy="12" r=".9"/>)"},
    {u"search", uR"(<circle cx="10.5" cy="10.5" r="6"/><path d="m15 15 5 5"/>)"},
    {u"save",
     uR"(<path d="M5 4h10.5L19 7.5V19a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1z"/><path d="M8 4v4.5h6.5V4M8 20v-5.5h8V20"/>)"},
    {u"windows",
     uR"(<rect x="4" y="4" width="16" height="16" rx="1.5"/><path d="M12 4v16M4 12h16"/>)"},
    {u"close", uR"(<path d="m6 6 12 12M18 6 6 18"/>)"},
    {u"check", uR"(<path d="m5 12.5 4.5 4.5L19 7.5"/>)"},
    {u"alert", uR"(<path d="M12 3.8 2.8 19.5h18.4z"/><path d="M12 9.8v4.6M12 17.1v.1"/>)"},
    {u"arrow", uR"(<path d="M4.5 12h15"/><path d="m13.5 6 6 6-6 6"/>)"},
    {u"clock", uR"(<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5V12l3 2"/>)"},
    {u"upload",
     uR"(<path d="M12 15V4.5"/><path d="M7.5 9 12 4.5 16.5 9"/><path d="M4.5 15v4a1 1 0 0 0 1 1h13a1 1 0 0 0 1-1v-4"/>)"},
    {u"document",
     uR"(<path d="M6.5 3.5h7.5l4.5 4.5v12a1 1 0 0 1-1 1h-11a1 1 0 0 1-1-1v-15.5a1 1 0 0 1 1-1z"/><path d="M14 3.5V8h4.5M8.5 12.5h7M8.5 16h5"/>)"},
    {u"layout",
     uR"(<rect x="3.5" y="3.5" width="17" height="17" rx="1.5"/><path d="M3.5 10h17M10 10v10.5"/>)"},
    {u"bolt", uR"(<path d="M13 2.5 5 13.5h6l-1 8 8-11h-6z"/>)"},
    {u"flow",
     uR"(<circle cx="6" cy="6" r="2.2"/><circle cx="18" cy="18" r="2.2"/><path d="M8.2 6H15a3 3 0 0 1 0 6H9a3 3 0 0 0 0 6h6.8"/>)"},
    {u"sliders",
     uR"(<path d="M4 6h9M17 6h3M4 12h3M11 12h9M4 18h11M19 18h1"/><circle cx="15" cy="6" r="2"/><circle cx="9" cy="12" r="2"/><circle cx="17" cy="18" r="2"/>)"},
    {u"game",
     uR"(<path d="M7.5 8h9a4 4 0 0 1 4 4.4l-.5 3.8a2.4 2.4 0 0 1-4.3 1.1L14.3 15H9.7l-1.4 2.3A2.4 2.4 0 0 1 4 16.2l-.5-3.8A4 4 0 0 1 7.5 8z"/><path d="M8.5 10.5v3M7 12h3"/><path d="M15.5 11.5v.1M17 13v.1"/>)"},
    {u"camera",
     uR"(<path d="M4 8.5a1 1 0 0 1 1-1h3l1.5-2h5L16 7.5h3a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1z"/><circle cx="12" cy="13" r="3.5"/>)"},
};

const IconDrawing* findDrawing(const QString& name) {
  for (const IconDrawing& d : kDrawings) {
    if (name == QStringView(d.name)) return &d;
  }
  return nullptr;
}

QByteArray svgFor(const IconDrawing& d, const QColor& color) {
  const QString svg =
      u"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" "
      u"height=\"24\"><g fill=\"none\" stroke=\""_s %
      color.name() %
      u"\" stroke-width=\"1.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"_s %
      QStringView(d.body) % u"</g></svg>"_s;
  return svg.toUtf8();
}

}  // namespace

QStringList iconNames() {
  QStringList names;
  for (const IconDrawing& d : kDrawings)
    names.append(QString::fromUtf16(d.name));
  return names;
}

bool hasIcon(const QString& name) {
  return findDrawing(name) != nullptr;
}

QPixmap iconPixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
  const IconDrawing* drawing = findDrawing(name);
  if (drawing == nullptr || size <= 0) return {};
  const QString key = u"brm-icon:"_s % name % u':' % color.name(QColor::HexArgb) % u':' %
                      QString::number(size) % u':' % QString::number(devicePixelRatio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const int device = qRound(size * devicePixelRatio);
  pixmap = QPixmap(device, device);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(svgFor(*drawing, color));
    renderer.render(&painter, QRectF(0, 0, device, device));
  }
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

namespace {

// Draws the icon when a size is asked for, so a button pays for the one pixmap it paints
// rather than for every ratio and state up front.
class LineIconEngine : public QIconEngine {
 public:
  LineIconEngine(const QString& name, const QColor& color, const QColor& checkedColor, int size)
      : name_(name), color_(color), checkedColor_(checkedColor), size_(size) {}

  QIconEngine* clone() const override { return new LineIconEngine(*this); }
  QString key() const override { return u"brm-line"_s; }
  QString iconName() override { return name_; }
  bool isNull() override { return !hasIcon(name_); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(size_, size_)}; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return iconPixmap(name_, colorFor(mode, state), qMin(size.width(), size.height()));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    const int side = qMin(rect.width(), rect.height());
    painter->drawPixmap(rect.topLeft(), iconPixmap(name_, colorFor(mode, state), side, ratio));
  }

 private:
  QColor colorFor(QIcon::Mode mode, QIcon::State state) const {
    QColor color = state == QIcon::On && checkedColor_.isValid() ? checkedColor_ : color_;
    if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.45f);
    return color;
  }

  QString name_;
  QColor color_;
  QColor checkedColor_;
  int size_;
};

}  // namespace

QIcon lineIcon(const QString& name, const QColor& color, const QColor& checkedColor, int size) {
  return QIcon(new LineIconEngine(name, color, checkedColor, size));
}

Icon::Icon(const QString& name, int size, QWidget* parent)
    : QWidget(parent), name_(name), size_(size) {
  setFixedSize(size, size);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString());
}

void Icon::setName(const QString& name) {
  name_ = name;
  update();
}

void Icon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(
      0, 0, iconPixmap(name_, palette().color(foregroundRole()), size_, devicePixelRatioF()));
}

}  // namespace brelmora
