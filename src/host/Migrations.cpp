#include "host/Migrations.h"

using namespace Qt::StringLiterals;

namespace brelmora {

const QList<Migration>& migrationList() {
  static const QList<Migration> list{
      {1, u"create projects and backups"_s,
       uR"sql(CREATE TABLE IF NOT EXISTS projects (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  journey TEXT NOT NULL,
  lifecycle_state TEXT NOT NULL,
  schema_version INTEGER NOT NULL,
  updated_at TEXT NOT NULL,
  data TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS idx_projects_updated_at ON projects (updated_at);

CREATE TABLE IF NOT EXISTS backups (
  project_id TEXT PRIMARY KEY NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  last_exported_at TEXT NOT NULL,
  exported_project_updated_at TEXT NOT NULL
);
)sql"_s},
      {2, u"create document vault index"_s,
       uR"sql(CREATE TABLE IF NOT EXISTS documents (
  id TEXT PRIMARY KEY NOT NULL,
  project_id TEXT NOT NULL,
  category TEXT NOT NULL,
  original_name TEXT NOT NULL,
  stored_name TEXT NOT NULL,
  size_bytes INTEGER NOT NULL,
  added_at TEXT NOT NULL,
  note TEXT,
  kind TEXT NOT NULL DEFAULT 'DOCUMENT',
  site_id TEXT,
  evidence_category TEXT,
  annotations TEXT NOT NULL DEFAULT '[]'
);

CREATE INDEX IF NOT EXISTS idx_documents_project ON documents (project_id);

CREATE UNIQUE INDEX IF NOT EXISTS idx_documents_file ON documents (project_id, category, stored_name);
)sql"_s},
  };
  return list;
}

}  // namespace brelmora
