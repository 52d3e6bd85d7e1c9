#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace brelmora {

class Card;
class MessageLines;
class ProgressBar;
struct SiteMetrics;

// "Bằng chứng": how much of the checklist is known, the site's metrics with the finance plan, and
// its risks.
class SiteEvidenceTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteEvidenceTab(QWidget* parent = nullptr);

  // Metrics worked out with the finance inputs and the setup spend.
  void showMetrics(const SiteMetrics& metrics);

  QLabel* countLabel() const { return count_; }
  ProgressBar* progress() const { return progress_; }
  QLabel* missingLabel() const { return missing_; }
  // "Tiền thuê/m²", "Tiền thuê/chỗ ngồi", "Hòa vốn với tiền thuê này", "Thời gian hoàn vốn ước
  // tính", in that order.
  const QList<QLabel*>& metricValues() const { return metrics_; }
  Card* risksCard() const { return risksCard_; }
  QStringList riskTexts() const;

 private:
  QLabel* count_ = nullptr;
  ProgressBar* progress_ = nullptr;
  QLabel* missing_ = nullptr;
  QList<QLabel*> metrics_;
  Card* risksCard_ = nullptr;
  MessageLines* risks_ = nullptr;
};

}  // namespace brelmora
