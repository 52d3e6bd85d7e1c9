#include "domain/documents/DocumentRecord.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/project/schema/Walk.h"

#include <cmath>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxNameLength = 260;
constexpr qsizetype kMaxNoteLength = 5000;
constexpr qsizetype kMaxAnnotationNoteLength = 500;
constexpr qsizetype kMaxAnnotations = 10000;

[[noreturn]] void invalid(const std::string& field, const std::string& rule) {
  throw DocumentRecordError(field + ": " + rule);
}

const Json* member(const Json& json, const char* name) {
  const auto it = json.find(name);
  return it == json.end() || it->is_null() ? nullptr : &*it;
}

QString text(const Json& json, const char* name, qsizetype min, qsizetype max) {
  const Json* value = member(json, name);
  if (!value || !value->is_string()) invalid(name, "expected a text");
  const QString out = schema::textFromJson(value->get_ref<const std::string&>());
  if (out.size() < min || out.size() > max) invalid(name, "text length out of range");
  return out;
}

std::optional<QString> optionalText(const Json& json, const char* name, qsizetype max) {
  const Json* value = member(json, name);
  if (!value) return std::nullopt;
  if (!value->is_string()) invalid(name, "expected a text or null");
  const QString out = schema::trimText(schema::textFromJson(value->get_ref<const std::string&>()));
  if (out.size() > max) invalid(name, "text too long");
  return out.isEmpty() ? std::nullopt : std::optional<QString>(out);
}

double fraction(const Json& json, const char* name) {
  const Json* value = member(json, name);
  if (!value || !value->is_number()) invalid(name, "expected a number");
  const double out = value->get<double>();
  if (!(out >= 0 && out <= 1)) invalid(name, "expected a number from 0 to 1");
  return out;
}

QString code(const Json& json, const char* name, const CodeList& codes) {
  const QString value = text(json, name, 1, 64);
  if (!codes.contains(value)) invalid(name, "unknown code");
  return value;
}

Annotation parseAnnotation(const Json& json) {
  if (!json.is_object()) invalid("annotations", "expected an object");
  Annotation out;
  out.id = text(json, "id", 1, kMaxNameLength);
  const Json* kind = member(json, "kind");
  if (!kind || !kind->is_string() || (*kind != "POINT" && *kind != "RECT"))
    invalid("kind", "expected POINT or RECT");
  out.kind = QString::fromStdString(kind->get<std::string>());
  out.x = fraction(json, "x");
  out.y = fraction(json, "y");
  if (out.kind == u"RECT") {
    out.width = fraction(json, "width");
    out.height = fraction(json, "height");
  }
  if (const Json* note = member(json, "note")) {
    if (!note->is_string()) invalid("note", "expected a text");
    out.note = schema::textFromJson(note->get_ref<const std::string&>());
    if (out.note.size() > kMaxAnnotationNoteLength) invalid("note", "text too long");
  }
  return out;
}

Json textOrNull(const std::optional<QString>& value) {
  return value ? schema::textJson(*value) : Json(nullptr);
}

}  // namespace

const CodeList& vaultCategories() {
  static const CodeList list{
      {u"01_Business_Plan"_s, u"Kế hoạch kinh doanh"_s},
      {u"02_Site"_s, u"Mặt bằng"_s},
      {u"03_Lease"_s, u"Hợp đồng thuê"_s},
      {u"04_Design"_s, u"Thiết kế"_s},
      {u"05_Construction"_s, u"Thi công"_s},
      {u"06_Equipment"_s, u"Thiết bị"_s},
      {u"07_Menu"_s, u"Menu & công thức"_s},
      {u"08_Suppliers"_s, u"Nhà cung cấp"_s},
      {u"09_Staff"_s, u"Nhân sự"_s},
      {u"10_Legal"_s, u"Pháp lý & thuế"_s},
      {u"11_Marketing"_s, u"Marketing"_s},
      {u"12_Operations"_s, u"Vận hành"_s},
  };
  return list;
}

const CodeList& evidenceCategories() {
  static const CodeList list{
      {u"EXTERIOR"_s, u"Bên ngoài"_s}, {u"FRONTAGE"_s, u"Mặt tiền"_s},
      {u"SIDEWALK"_s, u"Vỉa hè"_s},    {u"PARKING"_s, u"Chỗ để xe"_s},
      {u"INTERIOR"_s, u"Bên trong"_s}, {u"CEILING"_s, u"Trần"_s},
      {u"ELECTRICAL"_s, u"Điện"_s},    {u"PLUMBING"_s, u"Cấp thoát nước"_s},
      {u"KITCHEN"_s, u"Bếp"_s},        {u"BAR"_s, u"Quầy bar"_s},
      {u"WC"_s, u"Nhà vệ sinh"_s},     {u"STORAGE"_s, u"Kho"_s},
  };
  return list;
}

QList<Annotation> parseAnnotations(const Json& json) {
  if (json.is_null()) return {};
  if (!json.is_array()) invalid("annotations", "expected a list");
  if (json.size() > size_t(kMaxAnnotations)) invalid("annotations", "too many marks");
  QList<Annotation> out;
  out.reserve(qsizetype(json.size()));
  for (const Json& entry : json)
    out.append(parseAnnotation(entry));
  return out;
}

DocumentRecord parseDocumentRecord(const Json& json) {
  if (!json.is_object()) invalid("record", "expected an object");
  DocumentRecord out;
  out.id = text(json, "id", 1, kMaxNameLength);
  out.category = code(json, "category", vaultCategories());
  out.originalName = text(json, "originalName", 1, kMaxNameLength);
  out.storedName = text(json, "storedName", 1, kMaxNameLength);
  const Json* size = member(json, "sizeBytes");
  if (!size || !size->is_number() || !isSafeInteger(size->get<double>()) || size->get<double>() < 0)
    invalid("sizeBytes", "expected a whole number of at least 0");
  out.sizeBytes = qint64(size->get<double>());
  const Json* addedAt = member(json, "addedAt");
  if (!addedAt || !addedAt->is_string() ||
      !schema::isTimestamp(addedAt->get_ref<const std::string&>()))
    invalid("addedAt", "expected an ISO-8601 date and time with a zone");
  out.addedAt = QString::fromStdString(addedAt->get<std::string>());
  out.note = optionalText(json, "note", kMaxNoteLength);
  if (member(json, "kind")) {
    out.kind = text(json, "kind", 1, 32);
    if (out.kind != u"DOCUMENT" && out.kind != u"SITE_EVIDENCE")
      invalid("kind", "expected DOCUMENT or SITE_EVIDENCE");
  }
  if (const Json* siteId = member(json, "siteId")) {
    if (!siteId->is_string()) invalid("siteId", "expected a text or null");
    out.siteId = schema::textFromJson(siteId->get_ref<const std::string&>());
  }
  if (member(json, "evidenceCategory"))
    out.evidenceCategory = code(json, "evidenceCategory", evidenceCategories());
  if (const Json* annotations = member(json, "annotations"))
    out.annotations = parseAnnotations(*annotations);
  return out;
}

void validateDocumentRecord(const DocumentRecord& record) {
  parseDocumentRecord(documentRecordJson(record));
}

Json annotationsJson(const QList<Annotation>& annotations) {
  Json list = Json::array();
  for (const auto& a : annotations) {
    Json mark{
        {"id", schema::textJson(a.id)}, {"kind", schema::textJson(a.kind)}, {"x", a.x}, {"y", a.y}};
    if (a.kind == u"RECT") {
      mark["width"] = a.width;
      mark["height"] = a.height;
    }
    mark["note"] = schema::textJson(a.note);
    list.push_back(std::move(mark));
  }
  return list;
}

Json documentRecordJson(const DocumentRecord& record) {
  return Json{{"id", schema::textJson(record.id)},
              {"category", schema::textJson(record.category)},
              {"originalName", schema::textJson(record.originalName)},
              {"storedName", schema::textJson(record.storedName)},
              {"sizeBytes", record.sizeBytes},
              {"addedAt", schema::textJson(record.addedAt)},
              {"note", textOrNull(record.note)},
              {"kind", schema::textJson(record.kind)},
              {"siteId", textOrNull(record.siteId)},
              {"evidenceCategory", textOrNull(record.evidenceCategory)},
              {"annotations", annotationsJson(record.annotations)}};
}

QString formatFileSize(qint64 bytes) {
  if (bytes < 1024) return u"%1 B"_s.arg(bytes);
  if (bytes < 1048576) return u"%1 KB"_s.arg(qint64(roundHalfUp(double(bytes) / 1024)));
  return formatNumber(roundTo(double(bytes) / 1048576, 1)) + u" MB"_s;
}

}  // namespace brelmora
