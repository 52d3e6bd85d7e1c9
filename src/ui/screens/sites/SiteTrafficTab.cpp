#include "ui/screens/sites/SiteTrafficTab.h"

#include "domain/format/Display.h"
#include "domain/sites/SiteEdits.h"
#include "domain/sites/SiteMetrics.h"
#include "host/MessageService.h"
#include "storage/ProjectProvider.h"
#include "storage/UserMessage.h"
#include "ui/HostServices.h"
#include "ui/kit/Card.h"
#include "ui/kit/Commit.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"
#include "ui/shell/ScreenContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// A day type's card: the rates per hour followed, in muted text, by how much counting they rest
// on.
Card* summaryCard(const QString& title, QLabel*& rates, QWidget* parent) {
  auto* card = new Card(parent);
  card->body()->addWidget(roleLabel(title, u"cardTitle"_s, card));
  rates = roleLabel({}, {}, card);
  rates->setTextFormat(Qt::RichText);
  card->body()->addWidget(rates);
  return card;
}

void showDay(const std::optional<DayTraffic>& day, QLabel* rates) {
  if (!day) {
    rates->setText(u"Chưa có buổi đếm"_s);
    return;
  }
  const QString perHour = formatNumber(day->perHour.pedestrian) + u" người đi bộ · "_s +
                          formatNumber(day->perHour.motorbike) + u" xe máy · "_s +
                          formatNumber(day->perHour.car) + u" ô tô mỗi giờ"_s;
  const QString basis = u" ("_s + formatNumber(day->sessions) + u" buổi, "_s +
                        formatNumber(day->minutes) + u" phút đếm)"_s;
  rates->setText(perHour.toHtmlEscaped() + u"<span style=\"color:"_s +
                 themeColor(colors::kMuted).name() + u"\">"_s + basis.toHtmlEscaped() +
                 u"</span>"_s);
}

}  // namespace

SiteTrafficTab::SiteTrafficTab(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName(u"siteTrafficTab"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);

  auto* header = new QHBoxLayout;
  addHeading(header, this, u"Lưu lượng đã đếm"_s, HeadingLevel::Section);
  header->addStretch(1);
  auto* start = new QPushButton(u"Bắt đầu đếm"_s, this);
  start->setObjectName(u"startCounting"_s);
  start->setAutoDefault(false);
  connect(start, &QPushButton::clicked, this,
          [this] { context_.navigator->navigate(siteCountPath(siteId_)); });
  header->addWidget(start);
  layout->addLayout(header);
  QLabel* hint = roleLabel(
      u"Số liệu bạn tự đếm là dữ liệu quan sát. Lưu lượng qua lại không "
      u"đồng nghĩa với số khách sẽ vào quán."_s,
      u"hint"_s, this);
  hint->setWordWrap(true);
  layout->addWidget(hint);

  auto* cards = new QHBoxLayout;
  cards->setSpacing(12);
  Card* weekday = summaryCard(u"Ngày thường"_s, weekday_, this);
  weekday->setObjectName(u"weekdaySummary"_s);
  Card* weekend = summaryCard(u"Cuối tuần"_s, weekend_, this);
  weekend->setObjectName(u"weekendSummary"_s);
  cards->addWidget(weekday, 1);
  cards->addWidget(weekend, 1);
  layout->addLayout(cards);

  error_ = roleLabel({}, u"error"_s, this);
  error_->hide();
  layout->addWidget(error_);
  sessions_ = new QWidget(this);
  sessions_->setObjectName(u"trafficSessions"_s);
  auto* list = new QVBoxLayout(sessions_);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(0);
  layout->addWidget(sessions_);
  rows_ = std::make_unique<KeyedList<TrafficSession, TrafficSessionRow>>(
      list, [](const TrafficSession& s) { return s.id; },
      [this](const TrafficSession& s) {
        auto* row = new TrafficSessionRow(s, sessions_);
        connect(row, &TrafficSessionRow::continueAsked, this, [this](const QString& id) {
          context_.navigator->navigate(siteCountPath(siteId_, id));
        });
        connect(row, &TrafficSessionRow::removeAsked, this, &SiteTrafficTab::confirmRemoval);
        row->removeButton()->setEnabled(context_.host != nullptr);
        return row;
      },
      [](TrafficSessionRow* row, const TrafficSession& s) { row->showSession(s); });
}

SiteTrafficTab::~SiteTrafficTab() = default;

void SiteTrafficTab::showSite(const Project&, const Site& site) {
  if (site.id != siteId_) error_->hide();
  siteId_ = site.id;
  const TrafficSummary summary = trafficSummary(site.trafficSessions);
  showDay(summary.weekday, weekday_);
  showDay(summary.weekend, weekend_);
  rows_->reconcile(site.trafficSessions);
  sessions_->setVisible(!site.trafficSessions.isEmpty());
}

void SiteTrafficTab::confirmRemoval(const QString& sessionId) {
  // Without the host nothing could ask, and a removal is not done unasked.
  if (context_.host == nullptr) return;
  context_.host->messages().confirm(
      u"Xóa buổi đếm"_s, u"Xóa buổi đếm này?"_s,
      [this, guard = QPointer<SiteTrafficTab>(this), sessionId](bool yes) {
        if (guard.isNull() || !yes) return;
        error_->hide();
        const QFuture<void> removed(
            context_.projects->updateProject(removeTrafficSession(siteId_, sessionId)));
        whenCommitted(removed, this, [this](std::exception_ptr error) {
          if (!error) return;
          error_->setText(userMessage(error));
          error_->show();
        });
      });
}

}  // namespace brelmora
