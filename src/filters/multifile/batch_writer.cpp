#include "filters/multifile/batch_writer.h"

#include <QHash>

#include "settings/safe_write.h"

namespace vt {

BatchWriter::BatchWriter(Done done) : m_done(std::move(done)) {}

BatchWriter::~BatchWriter() { commit(); }

int BatchWriter::add(const QString& path, const QByteArray& data, int after) {
  // A full batch is committed before a new file, never between a file and the
  // backup it depends on.
  if (after < 0 && (int(m_items.size()) >= MaxFiles || m_bytes >= MaxBytes)) commit();
  Item item;
  item.id = m_nextId++;
  item.after = after;
  item.file = std::make_unique<AtomicFileWriter>();
  // The data is synced for the whole batch at its commit.
  bool ready = item.file->open(path, &item.error);
  if (ready) {
    item.file->write(data);  // a failed write is reported by finish()
    ready = item.file->finish(&item.error, AtomicFileWriter::DataSync::Deferred);
  }
  if (!ready) item.file.reset();
  const int id = item.id;
  m_bytes += data.size();
  m_items.push_back(std::move(item));
  return id;
}

void BatchWriter::commit() {
  if (m_items.empty()) return;
  FileSystemSync disks;
  for (const Item& item : m_items)
    if (item.file) disks.add(*item.file);
  // The data of every new file is on the disk before any old file is replaced.
  QString reason;
  if (!disks.sync(&reason))
    for (Item& item : m_items)
      if (item.file) {
        item.error = writeErrorText(item.file->path(), reason);
        item.file.reset();
      }

  QHash<int, bool> renamed;
  for (Item& item : m_items) {
    bool ok = item.file != nullptr;
    if (ok && item.after >= 0 && !renamed.value(item.after, false)) {
      item.error = writeErrorText(item.file->path(), QStringLiteral("its backup could not be made"));
      ok = false;
    }
    if (ok) ok = item.file->replaceTarget(&item.error);
    item.file.reset();
    renamed.insert(item.id, ok);
  }
  // The renames themselves survive a power cut once the file systems are synced again.
  disks.sync(&reason);

  std::vector<Item> items;
  items.swap(m_items);
  m_bytes = 0;
  for (const Item& item : items) m_done(item.id, renamed.value(item.id), item.error);
}

}  // namespace vt
