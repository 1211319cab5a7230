#pragma once
// Copying the write-ahead log back into the database around a batch of small transactions.

namespace host::db {

// A batch of many small transactions on the thread's connection (an import that commits each
// document on its own): while it lasts the log is copied back into the database only past `pages`
// pages, and once when it ends. A copy-back waits for the disk twice; at the usual threshold a batch
// of a thousand commits paid that several times over. Read-only connections are left alone.
class CheckpointAtEnd {
public:
    explicit CheckpointAtEnd(int pages = 50000);
    ~CheckpointAtEnd();
    CheckpointAtEnd(const CheckpointAtEnd&) = delete;
    CheckpointAtEnd& operator=(const CheckpointAtEnd&) = delete;

private:
    long long connection_ = 0;  // the opening it changed (0: none)
    long long previous_ = 0;
};

}  // namespace host::db
