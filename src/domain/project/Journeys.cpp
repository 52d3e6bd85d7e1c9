#include "domain/project/Journeys.h"

#include "domain/Numeric.h"
#include "domain/Time.h"
#include "domain/format/NumberInput.h"
#include "domain/project/ProjectJson.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

const QList<QString> HANOI_DISTRICTS = {
    u"Hoàn Kiếm"_s, u"Ba Đình"_s,     u"Đống Đa"_s,     u"Hai Bà Trưng"_s,
    u"Tây Hồ"_s,    u"Cầu Giấy"_s,    u"Thanh Xuân"_s,  u"Hoàng Mai"_s,
    u"Long Biên"_s, u"Nam Từ Liêm"_s, u"Bắc Từ Liêm"_s, u"Hà Đông"_s,
};

const QList<QString> HAS_SHOP_STAGES = {
    u"SITE_SELECTED"_s,   u"LEASE_SIGNED"_s, u"DESIGN_SETUP"_s,
    u"HIRING_TRAINING"_s, u"SOFT_OPENING"_s, u"OPEN_FIRST_90_DAYS"_s,
};

QString siteStatusStage(QStringView siteStatus) {
  if (siteStatus == u"NONE") return u"IDEA"_s;
  if (siteStatus == u"LOOKING") return u"LOOKING_FOR_SITE"_s;
  if (siteStatus == u"CANDIDATE") return u"SITE_SELECTED"_s;
  return {};
}

namespace {

// Trimmed text, or null when nothing is left.
Json clean(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return nullptr;
  return trimmed.toStdString();
}

Json code(const std::optional<QString>& value) {
  if (!value) return nullptr;
  return value->toStdString();
}

// Whole numbers go in as integers; anything else (a fraction, a value too large) as a double,
// which validation then refuses rather than silently converting.
Json number(const std::optional<double>& value, bool whole) {
  if (!value) return nullptr;
  if (whole && isSafeInteger(*value)) return qint64(*value);
  return *value;
}

Json base(const QString& name, const char* journey, const CreationContext& context) {
  const QString cleanName = name.trimmed();
  const std::string stamp = formatIsoTimestampUtc(context.now).toStdString();
  Json project;
  project["schemaVersion"] = kProjectSchemaVersion;
  project["id"] = context.id.toStdString();
  project["name"] =
      cleanName.isEmpty() ? u"Quán cà phê của tôi"_s.toStdString() : cleanName.toStdString();
  project["city"] = "HANOI";
  project["createdAt"] = stamp;
  project["updatedAt"] = stamp;
  project["journey"] = journey;
  return project;
}

}  // namespace

Project buildNoShopProject(const JourneyAAnswers& answers, const CreationContext& context) {
  Json project = base(answers.name, "NO_SHOP_YET", context);
  const QString stage = answers.siteStatus ? siteStatusStage(*answers.siteStatus) : QString();
  project["lifecycleState"] = stage.isEmpty() ? std::string("IDEA") : stage.toStdString();
  project["founder"] = Json{{"areaPreference", clean(answers.areaPreference)},
                            {"budgetRange", code(answers.budgetRange)},
                            {"preferredModel", code(answers.preferredModel)},
                            {"targetCustomer", clean(answers.targetCustomer)},
                            {"currentGoal", clean(answers.currentGoal)}};
  return normalizeProject(project);
}

Project buildHasShopProject(const JourneyBAnswers& answers, const CreationContext& context) {
  Json project = base(answers.name, "HAS_SHOP", context);
  project["lifecycleState"] = answers.stage ? answers.stage->toStdString() : "SITE_SELECTED";

  const Json siteFields{{"address", clean(answers.siteAddress)},
                        {"area", clean(answers.area)},
                        {"rentVnd", number(answers.rentVnd, true)},
                        {"depositVnd", number(answers.depositVnd, true)},
                        {"floorAreaM2", number(answers.floorAreaM2, false)},
                        {"floors", number(answers.floors, true)},
                        {"frontageM", number(answers.frontageM, false)},
                        {"estimatedSeats", number(answers.estimatedSeats, true)}};
  bool anySiteField = false;
  for (const auto& [key, value] : siteFields.items())
    anySiteField |= !value.is_null();

  Json sites = Json::array();
  Json activeSiteId = nullptr;
  if (anySiteField) {
    const QString siteId =
        context.newSiteId ? context.newSiteId() : u"site-"_s + context.id.left(8);
    Json site{{"id", siteId.toStdString()}, {"name", u"Mặt bằng của tôi"_s.toStdString()}};
    site.update(siteFields);
    sites.push_back(std::move(site));
    activeSiteId = siteId.toStdString();
  }
  project["founder"] = Json{{"areaPreference", clean(answers.area)},
                            {"capitalVnd", number(answers.capitalVnd, true)},
                            {"concept", clean(answers.concept_)},
                            {"targetOpeningDate", clean(answers.targetOpeningDate)}};
  project["sites"] = std::move(sites);
  project["activeSiteId"] = std::move(activeSiteId);
  return normalizeProject(project);
}

JourneyBNumberCheck readJourneyBNumbers(const JourneyBNumberTexts& texts,
                                        JourneyBAnswers& answers) {
  struct Field {
    const char* name;
    const QString& text;
    std::optional<double>& value;
    bool decimal;
  };
  // Form order: the site card, then the optional section.
  const Field fields[] = {
      {"rentVnd", texts.rentVnd, answers.rentVnd, false},
      {"depositVnd", texts.depositVnd, answers.depositVnd, false},
      {"floors", texts.floors, answers.floors, false},
      {"frontageM", texts.frontageM, answers.frontageM, true},
      {"estimatedSeats", texts.estimatedSeats, answers.estimatedSeats, false},
      {"floorAreaM2", texts.floorAreaM2, answers.floorAreaM2, true},
      {"capitalVnd", texts.capitalVnd, answers.capitalVnd, false},
  };
  JourneyBNumberCheck check;
  for (const Field& field : fields) {
    const NumberInput input = parseNumberInput(field.text, field.decimal);
    QString error = input.error;
    if (error.isEmpty() && !field.decimal && input.value &&
        std::floor(*input.value) != *input.value) {
      error = u"Nhập số nguyên"_s;
    }
    if (!error.isEmpty()) {
      check.errors.append({QString::fromLatin1(field.name), error});
    } else {
      field.value = input.value;
    }
  }
  if (!check.ok()) {
    check.alert = u"Một số ô số chưa đúng định dạng. Hãy kiểm tra các ô được đánh dấu."_s;
  }
  return check;
}

}  // namespace brelmora
