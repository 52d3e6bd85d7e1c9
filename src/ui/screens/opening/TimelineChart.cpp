/*
 * Paints milestone entries on a horizontal date axis running from their earliest to their latest
 * date, with a today marker and one equal-width column per entry. Each column shows the label,
 * date, a progress bar and the count. span() derives the axis range from dated entries, xOf places
 * a date between the kSide margins, and column() splits the width evenly by entry count.
 * showTimeline stores the data and requests a repaint. hoverText and paintEvent both use dotOf and
 * column, so hover areas match what is drawn.
 */
#include "ui/screens/opening/TimelineChart.h"

#include "domain/format/Display.h"
#include "ui/kit/Theme.h"
#include "ui/kit/chart/ChartParts.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// kSide is the left and right margin, kAxisY the axis's y position, and kColumnTop the top of
// every column.
constexpr double kSide = 24;
constexpr double kAxisY = 44;
constexpr double kColumnTop = 84;

// For example, "3/5 việc" for three done out of five.
QString countText(const MilestoneEntry& entry) {
  return formatNumber(entry.done) + u"/"_s + formatNumber(entry.count) + u" việc"_s;
}

// Overdue outranks complete, and complete requires count > 0, so a milestone without tasks stays
// primary.
QRgb toneOf(const MilestoneEntry& entry) {
  if (entry.overdue) return colors::kDanger;
  if (entry.count > 0 && entry.done == entry.count) return colors::kSuccess;
  return colors::kPrimary;
}

}  // namespace

TimelineChart::TimelineChart(QWidget* parent) : Chart(parent) {
  setObjectName(u"timelineChart"_s);
  setAccessibleName(u"Biểu đồ các mốc khai trương"_s);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TimelineChart::sizeHint() const {
  return {720, 190};
}

QSize TimelineChart::minimumSizeHint() const {
  return {420, 190};
}

void TimelineChart::showTimeline(const QList<MilestoneEntry>& entries, const QDate& today) {
  entries_ = entries;
  today_ = today;
  // Lists the labels of overdue milestones; the description is cleared when there are none.
  QStringList described;
  for (const MilestoneEntry& entry : entries_) {
    if (entry.overdue) described << entry.label;
  }
  setAccessibleDescription(described.isEmpty() ? QString()
                                               : u"Có việc trễ: "_s + described.join(u", "_s));
  update();
}

// Undated entries are skipped. With no dated entry the result is nullopt, and paintEvent then
// draws only the panel.
std::optional<TimelineChart::Span> TimelineChart::span() const {
  Span s;
  for (const MilestoneEntry& entry : entries_) {
    if (!entry.date) continue;
    if (!s.first.isValid() || *entry.date < s.first) s.first = *entry.date;
    if (!s.last.isValid() || *entry.date > s.last) s.last = *entry.date;
  }
  if (!s.first.isValid()) return std::nullopt;
  return s;
}

double TimelineChart::xOf(const QDate& date) const {
  const std::optional<Span> s = span();
  if (!s) return -1;
  // The day range is at least 1, so a span whose first and last dates are the same (daysTo 0)
  // still gives a non-empty axis. Without a span the result is -1.
  const chart::Axis axis{0, double(std::max<qint64>(1, s->first.daysTo(s->last))), kSide,
                         width() - kSide};
  return axis.at(double(s->first.daysTo(date)));
}

QRectF TimelineChart::column(int index) const {
  // max(1) avoids dividing by zero with no entries. For example, width 768 and six entries give a
  // step of (768-48)/6 = 120, so column 2 starts at 24+240 = 264. With the fixed height of 190, a
  // column is 190-84-12 = 94 tall.
  const double step = (width() - 2 * kSide) / std::max<qsizetype>(1, entries_.size());
  return {kSide + step * index, kColumnTop, step, height() - kColumnTop - 12};
}

QPointF TimelineChart::dotOf(int index) const {
  // An out-of-range index or undated entry yields a null point at (0,0).
  if (index < 0 || index >= entries_.size() || !entries_.at(index).date) return {};
  return {xOf(*entries_.at(index).date), kAxisY};
}

double TimelineChart::todayX() const {
  const std::optional<Span> s = span();
  // Returns -1 for an invalid today or one outside the span; paintEvent then draws an edge arrow
  // instead of a line.
  if (!s || !today_.isValid() || today_ < s->first || today_ > s->last) return -1;
  return xOf(today_);
}

QString TimelineChart::hoverText(const QPointF& pos) const {
  for (int i = 0; i < entries_.size(); ++i) {
    const MilestoneEntry& entry = entries_.at(i);
    const QPointF dot = dotOf(i);
    // A hit is within 8 px of the dot or inside the column; the lowest matching index wins.
    const bool onDot = entry.date && QLineF(dot, pos).length() <= 8;
    if (!onDot && !column(i).contains(pos)) continue;
    QString text = entry.label + u": "_s +
                   (entry.date ? formatDate(calendarDateText(*entry.date)) : u"Chưa có ngày"_s) +
                   u" · "_s + countText(entry);
    if (entry.overdue) text += u" · có việc trễ"_s;
    return text;
  }
  return {};
}

void TimelineChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p);
  const std::optional<Span> s = span();
  // Below 200 px wide only the panel is drawn, though minimumSizeHint asks for 420.
  if (!s || width() < 200) return;

  // The axis with its two end dates.
  p.setPen(QPen(themeColor(colors::kBorder), 2));
  p.drawLine(QPointF(kSide, kAxisY), QPointF(width() - kSide, kAxisY));
  chart::paintLabel(p, QRectF(kSide, kAxisY + 6, 120, 16), Qt::AlignLeft,
                    formatDate(calendarDateText(s->first)));
  chart::paintLabel(p, QRectF(width() - kSide - 120, kAxisY + 6, 120, 16), Qt::AlignRight,
                    formatDate(calendarDateText(s->last)));

  // Today: a dashed line on the axis, or an arrow at the end it lies beyond.
  const QString todayText = u"Hôm nay "_s + formatDate(calendarDateText(today_));
  if (const double x = todayX(); x >= 0) {
    p.setPen(QPen(themeColor(colors::kText), 1.5, Qt::DashLine));
    p.drawLine(QPointF(x, 14), QPointF(x, kAxisY + 10));
    // Keeps the 140 px label inside the margins; for example, x = 30 gives left = max(-40, 24) =
    // 24.
    const double left = std::clamp(x - 70.0, kSide, width() - kSide - 140.0);
    chart::paintLabel(p, QRectF(left, 0, 140, 14), Qt::AlignHCenter, todayText);
  } else if (today_.isValid()) {
    // Today before the first date gets a left arrow; after the last date it gets a right arrow.
    const bool before = today_ < s->first;
    chart::paintLabel(p, QRectF(kSide, 6, width() - 2 * kSide, 16),
                      before ? Qt::AlignLeft : Qt::AlignRight,
                      before ? u"◀ "_s + todayText : todayText + u" ▶"_s);
  }

  QFont bold = font();
  bold.setPixelSize(12);
  bold.setBold(true);
  QFont plain = font();
  plain.setPixelSize(12);
  for (int i = 0; i < entries_.size(); ++i) {
    const MilestoneEntry& entry = entries_.at(i);
    const QColor tone = themeColor(toneOf(entry));
    // A 4 px inset on each side leaves a gap between neighbouring columns.
    const QRectF col = column(i).adjusted(4, 0, -4, 0);
    const double cx = col.center().x();
    if (entry.date) {
      // A thin leader from the dot down to the milestone's column.
      const QPointF dot = dotOf(i);
      p.setPen(QPen(themeColor(colors::kBorder), 1));
      p.drawLine(QPointF(dot.x(), kAxisY + 6), QPointF(cx, kColumnTop - 4));
      p.setPen(QPen(tone, 10, Qt::SolidLine, Qt::RoundCap));
      p.drawPoint(dot);
    }
    p.setFont(bold);
    p.setPen(tone);
    p.drawText(QRectF(col.left(), col.top(), col.width(), 32),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, entry.label);
    p.setFont(plain);
    p.setPen(themeColor(colors::kMuted));
    QString date = entry.date ? formatDate(calendarDateText(*entry.date)) : u"Chưa có ngày"_s;
    // A narrow column drops the year, which the axis ends already show.
    if (entry.date && QFontMetricsF(plain).horizontalAdvance(date) > col.width())
      date = date.left(5);
    p.drawText(QRectF(col.left(), col.top() + 32, col.width(), 16), Qt::AlignHCenter, date);
    // The done/count bar.
    const QRectF bar(col.left() + 6, col.top() + 54, col.width() - 12, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(themeColor(colors::kPrimarySoft));
    p.drawRoundedRect(bar, 3, 3);
    if (entry.count > 0 && entry.done > 0) {
      QRectF filled = bar;
      // bar.width() is a double, so the product keeps fractions; for example, a 100 px bar with 2
      // of 5 done fills 40 px.
      filled.setWidth(bar.width() * entry.done / entry.count);
      p.setBrush(tone);
      p.drawRoundedRect(filled, 3, 3);
    }
    p.setBrush(Qt::NoBrush);
    // The count text takes the tone colour only when the milestone is overdue.
    p.setPen(entry.overdue ? tone : themeColor(colors::kMuted));
    p.drawText(QRectF(col.left(), col.top() + 64, col.width(), 16), Qt::AlignHCenter,
               countText(entry));
  }
}

}  // namespace brelmora
