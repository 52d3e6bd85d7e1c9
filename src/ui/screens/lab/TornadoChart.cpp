#include "ui/screens/lab/TornadoChart.h"

#include "domain/format/Display.h"
#include "ui/kit/Theme.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr double kTop = 30;     // room for the current profit's label
constexpr double kRow = 32;     // height of one factor's row
constexpr double kBar = 16;     // thickness of a bar
constexpr double kBottom = 46;  // axis values and the legend
constexpr int kLabelFont = 12;

QColor lowColor() {
  return themeColor(colors::kTan);
}

QColor highColor() {
  return themeColor(colors::kPrimary);
}

}  // namespace

TornadoChart::TornadoChart(QWidget* parent) : Chart(parent) {
  setAccessibleName(u"Biểu đồ lợi nhuận tháng theo từng yếu tố"_s);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  fitHeight();
}

QSize TornadoChart::sizeHint() const {
  return {520, height()};
}

QSize TornadoChart::minimumSizeHint() const {
  return {320, height()};
}

void TornadoChart::fitHeight() {
  setFixedHeight(int(kTop + std::max<qsizetype>(1, bars_.size()) * kRow + kBottom));
}

void TornadoChart::setTable(const SensitivityTable& table) {
  reference_ = table.referenceProfitVnd;
  const qsizetype before = bars_.size();
  bars_.clear();
  QFont labelFont = font();
  labelFont.setPixelSize(kLabelFont);
  const QFontMetricsF metrics(labelFont);
  double widest = 0;
  QStringList described;
  for (const SensitivityRow& row : table.rows) {
    Bar bar;
    bar.label = scenarioKeyLabLabel(row.variable);
    widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    if (!row.cells.isEmpty()) {
      bar.lowStep = row.cells.first().step;
      bar.highStep = row.cells.last().step;
      if (row.profitRangeVnd) {
        bar.lowProfit = row.cells.first().operatingProfitVnd;
        bar.highProfit = row.cells.last().operatingProfitVnd;
      }
    }
    described.append(bar.lowProfit ? QString(bar.label + u": "_s + formatVnd(bar.lowProfit) +
                                             u" đến "_s + formatVnd(bar.highProfit))
                                   : QString(bar.label + u": —"_s));
    bars_.append(bar);
  }
  labelWidth_ = std::clamp(widest + 24, 120.0, 240.0);
  setAccessibleDescription(described.join(u"; "_s));
  if (before != bars_.size()) fitHeight();
  update();
}

TornadoChart::Scale TornadoChart::scale() const {
  Scale sc;
  sc.plot = QRectF(labelWidth_, kTop, width() - labelWidth_ - 24, bars_.size() * kRow);
  chart::Range profits;
  if (reference_) profits.include(*reference_);
  for (const Bar& bar : bars_) {
    if (!bar.lowProfit) continue;
    profits.include(*bar.lowProfit);
    profits.include(*bar.highProfit);
  }
  const chart::Range x = profits.padded(0.06);
  sc.x = {x.min, x.max, sc.plot.left(), sc.plot.right()};
  return sc;
}

double TornadoChart::rowTop(int row) const {
  return kTop + row * kRow;
}

QRectF TornadoChart::barRect(int row) const {
  if (row < 0 || row >= bars_.size() || !bars_.at(row).lowProfit) return {};
  const Scale sc = scale();
  const double a = sc.x.at(*bars_.at(row).lowProfit);
  const double b = sc.x.at(*bars_.at(row).highProfit);
  return QRectF(std::min(a, b), rowTop(row) + (kRow - kBar) / 2, std::max(1.0, std::abs(b - a)),
                kBar);
}

QString TornadoChart::hoverText(const QPointF& pos) const {
  if (pos.x() < 0 || pos.x() > width() || pos.y() < kTop) return {};
  const int row = int((pos.y() - kTop) / kRow);
  if (row < 0 || row >= bars_.size()) return {};
  const Bar& bar = bars_.at(row);
  if (!bar.lowProfit) return bar.label + u"\nChưa đủ số liệu để tính."_s;
  return bar.label + u"\n"_s + signedPercentText(bar.lowStep) + u": "_s + formatVnd(bar.lowProfit) +
         u"\n"_s + signedPercentText(bar.highStep) + u": "_s + formatVnd(bar.highProfit);
}

void TornadoChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p);
  const Scale sc = scale();
  const QRectF& plot = sc.plot;
  if (plot.width() < 40 || bars_.isEmpty()) return;

  // Without a single bar there is no scale to show: only the factors and their dashes.
  const bool anyBar =
      std::any_of(bars_.cbegin(), bars_.cend(), [](const Bar& bar) { return bar.lowProfit; });
  // Zero and the current profit first, so the bars lie over them.
  const double zeroX = sc.x.at(0);
  if (anyBar) chart::paintZeroLine(p, plot, Qt::Vertical, zeroX);
  std::optional<double> referenceX;
  if (reference_ && anyBar) {
    referenceX = sc.x.at(*reference_);
    chart::paintReferenceLine(p, plot.adjusted(0, -6, 0, 0), Qt::Vertical, *referenceX);
    chart::paintLabel(p, QRectF(*referenceX - 120, 6, 240, 16), Qt::AlignHCenter,
                      u"Kịch bản: "_s + chart::compactVnd(*reference_));
  }

  for (int row = 0; row < bars_.size(); ++row) {
    const Bar& bar = bars_.at(row);
    const QRectF band(0, rowTop(row), width(), kRow);
    QFont labelFont = font();
    labelFont.setPixelSize(kLabelFont);
    p.setFont(labelFont);
    p.setPen(themeColor(colors::kText));
    p.drawText(QRectF(12, band.top(), labelWidth_ - 20, kRow), Qt::AlignRight | Qt::AlignVCenter,
               bar.label);
    if (!bar.lowProfit || !referenceX) {
      chart::paintLabel(p,
                        QRectF(referenceX.value_or(plot.center().x()) - 20, band.top(), 40, kRow),
                        Qt::AlignCenter, u"—"_s);
      continue;
    }
    // Each end drawn from the current profit, coloured by its step's sign.
    const double top = band.top() + (kRow - kBar) / 2;
    const auto segment = [&](double profit, const QColor& color) {
      const double x = sc.x.at(profit);
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawRect(
          QRectF(std::min(x, *referenceX), top, std::max(1.0, std::abs(x - *referenceX)), kBar));
    };
    segment(*bar.lowProfit, lowColor());
    segment(*bar.highProfit, highColor());
    p.setBrush(Qt::NoBrush);
  }

  if (!anyBar) return;
  // Axis ends under the plot and the legend of the two colours.
  p.setPen(QPen(themeColor(colors::kMuted), 1));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  const QRectF under(plot.left(), plot.bottom() + 4, plot.width(), 16);
  chart::paintLabel(p, under, Qt::AlignLeft, chart::compactVnd(sc.x.min));
  chart::paintLabel(p, under, Qt::AlignRight, chart::compactVnd(sc.x.max));
  if (zeroX > plot.left() + 40 && zeroX < plot.right() - 40)
    chart::paintLabel(p, QRectF(zeroX - 20, plot.bottom() + 4, 40, 16), Qt::AlignHCenter, u"0"_s);
  const Bar& any = bars_.first();
  double x = plot.left();
  const double y = plot.bottom() + 24;
  for (const auto& [step, color] :
       {std::pair{any.lowStep, lowColor()}, std::pair{any.highStep, highColor()}}) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(x, y + 3, 12, 10));
    p.setBrush(Qt::NoBrush);
    const QString text = u"Đổi "_s + signedPercentText(step);
    chart::paintLabel(p, QRectF(x + 16, y, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += 16 + QFontMetricsF(p.font()).horizontalAdvance(text) + 18;
  }
}

}  // namespace brelmora
