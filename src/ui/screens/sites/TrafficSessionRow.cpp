/*
 * Shows one stored TrafficSession as a row. It has a rich-text summary, a warning badge and a
 * continue button that appear only while the session has no end time, and a remove button. Both
 * buttons emit the session id kept from the last showSession call. showSession can be called again
 * on the same row to repaint it with updated data.
 */
#include "ui/screens/sites/TrafficSessionRow.h"

#include "domain/format/Display.h"
#include "domain/project/Codes.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

TrafficSessionRow::TrafficSessionRow(const TrafficSession& session, QWidget* parent)
    : QFrame(parent) {
  setStyleRole(this, "brmRole", u"itemRow"_s);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 10, 0, 10);
  row->setSpacing(8);
  summary_ = roleLabel({}, {}, this);
  summary_->setTextFormat(Qt::RichText);
  row->addWidget(summary_, 1);
  unfinished_ = new Badge(u"Đang dở"_s, Tone::Warning, this);
  row->addWidget(unfinished_);
  continue_ = new QPushButton(u"Đếm tiếp"_s, this);
  continue_->setAutoDefault(false);
  setStyleRole(continue_, "brmRole", u"secondary"_s);
  row->addWidget(continue_);
  remove_ = new QPushButton(u"Xóa"_s, this);
  remove_->setAutoDefault(false);
  setStyleRole(remove_, "brmRole", u"secondary"_s);
  row->addWidget(remove_);
  connect(continue_, &QPushButton::clicked, this, [this] { emit continueAsked(sessionId_); });
  connect(remove_, &QPushButton::clicked, this, [this] { emit removeAsked(sessionId_); });
  showSession(session);
}

void TrafficSessionRow::showSession(const TrafficSession& session) {
  sessionId_ = session.id;
  // Renamed on every call, so after a repaint the row is found by its current id.
  setObjectName(u"session-"_s + session.id);
  started_ = formatTimestamp(session.startedAt);
  const TrafficCounts& c = session.counts;
  rest_ = u" · "_s + dayTypes().label(session.dayType) + u" · "_s +
          formatNumber(session.activeMinutes) + u" phút · "_s + QString::number(c.pedestrian) +
          u" đi bộ, "_s + QString::number(c.motorbike) + u" xe máy, "_s + QString::number(c.car) +
          u" ô tô"_s;
  // Both parts are HTML-escaped before going into the rich-text label, so characters such as < in
  // them show as text.
  summary_->setText(u"<b>"_s + started_.toHtmlEscaped() + u"</b>"_s + rest_.toHtmlEscaped());
  // A session counts as unfinished while endedAt is empty, and only then are the badge and
  // continue button shown.
  const bool unfinished = !session.endedAt.has_value();
  unfinished_->setVisible(unfinished);
  continue_->setVisible(unfinished);
  continue_->setAccessibleName(u"Đếm tiếp buổi "_s + started_);
  remove_->setAccessibleName(u"Xóa buổi đếm "_s + started_);
}

QString TrafficSessionRow::summaryText() const {
  // Gives the summary as plain text, without the bold markup.
  return started_ + rest_;
}

}  // namespace brelmora
