#include "storage/documents/DocumentIndex.h"

#include "storage/StorageErrors.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

QVariant nullable(const std::optional<QString>& text) {
  return text ? QVariant(*text) : QVariant();
}

QString compact(const Json& json) {
  return QString::fromStdString(json.dump());
}

DocumentRecord recordOfRow(const DbRow& row) {
  const QString id = row.value(u"id"_s).toString();
  try {
    Json json = Json::object();
    const auto put = [&](const char* field, const QString& column) {
      const QVariant value = row.value(column);
      json[field] = value.isNull() ? Json(nullptr) : Json(value.toString().toStdString());
    };
    put("id", u"id"_s);
    put("category", u"category"_s);
    put("originalName", u"original_name"_s);
    put("storedName", u"stored_name"_s);
    json["sizeBytes"] = row.value(u"size_bytes"_s).toDouble();
    put("addedAt", u"added_at"_s);
    put("note", u"note"_s);
    put("kind", u"kind"_s);
    put("siteId", u"site_id"_s);
    put("evidenceCategory", u"evidence_category"_s);
    const QString annotations = row.value(u"annotations"_s).toString();
    json["annotations"] =
        annotations.trimmed().isEmpty() ? Json::array() : Json::parse(annotations.toStdString());
    return parseDocumentRecord(json);
  } catch (...) {
    throw StorageError(StorageError::Kind::CorruptRecord, id, std::current_exception());
  }
}

}  // namespace

QList<DocumentRecord> DocumentIndex::list(const QString& projectId) const {
  const DbRows rows = db_.select(
      u"SELECT id, category, original_name, stored_name, size_bytes, added_at, note, kind, "
      "site_id, evidence_category, annotations FROM documents WHERE project_id = $1 "
      "ORDER BY category, added_at, rowid"_s,
      {projectId});
  QList<DocumentRecord> records;
  records.reserve(rows.size());
  for (const DbRow& row : rows)
    records.append(recordOfRow(row));
  return records;
}

void DocumentIndex::insert(const QString& projectId, const DocumentRecord& record) {
  validateDocumentRecord(record);
  db_.execute(
      u"INSERT INTO documents (id, project_id, category, original_name, stored_name, "
      "size_bytes, added_at, note, kind, site_id, evidence_category, annotations) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)"_s,
      {record.id, projectId, record.category, record.originalName, record.storedName,
       record.sizeBytes, record.addedAt, nullable(record.note), record.kind,
       nullable(record.siteId), nullable(record.evidenceCategory),
       compact(annotationsJson(record.annotations))});
}

void DocumentIndex::update(const QString& projectId, const QString& id,
                           const std::function<void(DocumentRecord&)>& change) {
  for (DocumentRecord record : list(projectId)) {
    if (record.id != id) continue;
    change(record);
    validateDocumentRecord(record);
    db_.execute(
        u"UPDATE documents SET note = $1, annotations = $2, evidence_category = $3 "
        "WHERE id = $4 AND project_id = $5"_s,
        {nullable(record.note), compact(annotationsJson(record.annotations)),
         nullable(record.evidenceCategory), id, projectId});
    return;
  }
}

void DocumentIndex::remove(const QString& projectId, const QString& id) {
  db_.execute(u"DELETE FROM documents WHERE id = $1 AND project_id = $2"_s, {id, projectId});
}

void DocumentIndex::removeProject(const QString& projectId) {
  db_.execute(u"DELETE FROM documents WHERE project_id = $1"_s, {projectId});
}

}  // namespace brelmora
