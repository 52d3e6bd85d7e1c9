#include "domain/project/FounderFields.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

using TextMember = std::optional<QString> Founder::*;

struct TextSlot {
  QStringView key;
  TextMember member;
};

const TextSlot kTextSlots[] = {
    {u"founder.targetCustomer", &Founder::targetCustomer},
    {u"founder.preferredModel", &Founder::preferredModel},
    {u"founder.budgetRange", &Founder::budgetRange},
    {u"founder.concept", &Founder::concept_},
    {u"founder.areaPreference", &Founder::areaPreference},
    {u"founder.currentGoal", &Founder::currentGoal},
    {u"founder.targetOpeningDate", &Founder::targetOpeningDate},
};

constexpr QStringView kCapitalKey = u"founder.capitalVnd";

TextMember textMember(QStringView key) {
  for (const TextSlot& slot : kTextSlots) {
    if (slot.key == key) return slot.member;
  }
  return nullptr;
}

}  // namespace

const QList<FounderField>& FOUNDER_FIELDS() {
  static const QList<FounderField> fields = {
      {u"founder.targetCustomer"_s, u"Khách hàng mục tiêu"_s, FounderFieldKind::MultiLineText,
       u"Họ là ai, đến lúc nào, chi bao nhiêu mỗi lần, cần gì từ quán."_s},
      {u"founder.preferredModel"_s,
       u"Mô hình kinh doanh"_s,
       FounderFieldKind::Choice,
       {},
       &preferredModels()},
      {u"founder.budgetRange"_s,
       u"Khoảng ngân sách"_s,
       FounderFieldKind::Choice,
       {},
       &budgetRanges()},
      {u"founder.capitalVnd"_s, u"Tổng vốn dự kiến (đồng)"_s, FounderFieldKind::Money, {}},
      {u"founder.concept"_s, u"Concept quán"_s, FounderFieldKind::MultiLineText, {}},
      {u"founder.areaPreference"_s, u"Khu vực mong muốn ở Hà Nội"_s, FounderFieldKind::Text, {}},
      {u"founder.currentGoal"_s, u"Điều cần làm rõ trước tiên"_s, FounderFieldKind::Text, {}},
      {u"founder.targetOpeningDate"_s, u"Ngày dự kiến khai trương"_s, FounderFieldKind::Date, {}},
  };
  return fields;
}

const FounderField* findFounderField(QStringView key) {
  for (const FounderField& field : FOUNDER_FIELDS()) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

std::optional<QString> founderText(const Founder& founder, QStringView key) {
  const TextMember member = textMember(key);
  if (member == nullptr) return std::nullopt;
  return founder.*member;
}

std::optional<qint64> founderMoney(const Founder& founder, QStringView key) {
  if (key != kCapitalKey) return std::nullopt;
  return founder.capitalVnd;
}

Project withFounderText(const Project& project, QStringView key,
                        const std::optional<QString>& value) {
  const TextMember member = textMember(key);
  if (member == nullptr) return project;
  Project result = project;
  result.founder.*member = value;
  return result;
}

Project withFounderMoney(const Project& project, QStringView key, std::optional<qint64> value) {
  if (key != kCapitalKey) return project;
  Project result = project;
  result.founder.capitalVnd = value;
  return result;
}

}  // namespace brelmora
