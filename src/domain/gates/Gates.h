#pragma once

#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace brelmora {

// One thing to get done before a stage; its automatic rule, if any, lives in the rule table.
struct GateItem {
  QString id;
  QString label;
  QString description;
  std::optional<QString> toolId;
  std::optional<QString> projectField;  // "founder.{field}" the item is about
};

struct Gate {
  QString id;
  QString title;
  QString summary;
  QString checkpointBefore;  // the lifecycle stage the gate stands before
  QList<GateItem> items;
};

// The five stage gates, in order.
extern const QList<Gate> GATES;

class UnknownGateError : public std::exception {
 public:
  explicit UnknownGateError(const QString& gateId);
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  QString message_;
  std::string what_;
};

// Throws UnknownGateError for an id not in GATES.
const Gate& gateById(QStringView gateId);

// The item with this id in any gate, or nullptr.
const GateItem* findGateItem(QStringView itemId);

// Position of a gate: the lifecycle index of its checkpoint stage.
int gatePosition(const Gate& gate);

}  // namespace brelmora
